/*
 * Loads an input whole into one string, and cuts text into line views without copying it.
 */
#include "kozos/sorok.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "kozos/szabvanyos.h"
#include "kozos/uzenet.h"

bool Fajl_beolvas(const std::string& utvonal, std::string& tartalom,
                  std::string& hiba) {
  const bool szabvanyos = utvonal == kSzabvanyos;
  const std::string nev = Bemenet_neve(utvonal);
  const int fd = szabvanyos ? STDIN_FILENO : open(utvonal.c_str(), O_RDONLY);
  if (fd < 0) {
    hiba = Kitolt(_("{1}: cannot open: {2}"), {nev, std::strerror(errno)});
    return false;
  }
  struct stat st {};
  // Only a hint to save regrowth: the loop reads to the end whatever the size says.
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    tartalom.reserve(st.st_size);
  }
  char puffer[1 << 16];
  ssize_t n;
  while ((n = read(fd, puffer, sizeof puffer)) != 0) {
    if (n > 0) {
      tartalom.append(puffer, n);
    } else if (errno != EINTR) {
      break;
    }
  }
  // Kept before close, which may overwrite errno; it counts only when n is negative.
  const int ok = errno;
  if (!szabvanyos) close(fd);
  if (n < 0) {
    hiba = Kitolt(_("{1}: cannot read: {2}"), {nev, std::strerror(ok)});
    return false;
  }
  return true;
}

std::vector<std::string_view> Sorokra_bont(std::string_view szoveg) {
  szoveg = szoveg.substr(0, szoveg.find('\x1a'));
  std::vector<std::string_view> sorok;
  size_t eleje = 0;
  for (size_t i = szoveg.find('\n'); i != std::string_view::npos;
       i = szoveg.find('\n', eleje)) {
    size_t vege = i;
    // A break at position 0 has no byte before it to test.
    if (vege > eleje && szoveg[vege - 1] == '\r') --vege;
    sorok.push_back(szoveg.substr(eleje, vege - eleje));
    eleje = i + 1;
  }
  // Runs for empty text too, so there is at least one line; "a\n" gives "a" and "".
  sorok.push_back(szoveg.substr(eleje));
  return sorok;
}
