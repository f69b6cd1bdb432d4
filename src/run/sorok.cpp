/*
 * Reads a whole file into memory and cuts text into lines. The lines are views into the caller's
 * text, which must outlive them and stay unchanged.
 */
#include "run/sorok.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

bool Fajl_beolvas(const std::string& utvonal, std::string& tartalom,
                  std::string& hiba) {
  std::FILE* f = std::fopen(utvonal.c_str(), "rb");
  if (f == nullptr) {
    hiba = utvonal + ": cannot open: " + std::strerror(errno);
    return false;
  }
  struct stat st {};
  // The size just spares regrowth; the loop below finds the real end, for pipes too.
  if (fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode)) {
    tartalom.reserve(st.st_size);
  }
  char puffer[1 << 16];
  size_t n;
  while ((n = std::fread(puffer, 1, sizeof puffer, f)) > 0) {
    tartalom.append(puffer, n);
  }
  const bool hibas = std::ferror(f) != 0;
  // Saved before fclose, which may change errno.
  const int ok = errno;
  std::fclose(f);
  if (hibas) {
    hiba = utvonal + ": cannot read: " + std::strerror(ok);
    return false;
  }
  return true;
}

std::vector<std::string_view> Sorokra_bont(std::string_view szoveg) {
  // Text from the first \x1a byte on is dropped.
  szoveg = szoveg.substr(0, szoveg.find('\x1a'));
  std::vector<std::string_view> sorok;
  size_t eleje = 0;
  for (size_t i = szoveg.find('\n'); i != std::string_view::npos;
       i = szoveg.find('\n', eleje)) {
    size_t vege = i;
    if (vege > eleje && szoveg[vege - 1] == '\r') --vege;
    sorok.push_back(szoveg.substr(eleje, vege - eleje));
    eleje = i + 1;
  }
  // What follows the last line break is a line too, even when empty: "a\r\nb\n" gives "a", "b" and
  // "".
  sorok.push_back(szoveg.substr(eleje));
  return sorok;
}
