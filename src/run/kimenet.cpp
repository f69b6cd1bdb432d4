/*
 * Writes the result file and compares two paths. Write errors are gathered in one flag, so the
 * file is closed before the outcome is judged.
 */
#include "run/kimenet.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

bool Kiir(std::FILE* f, std::string_view szoveg) {
  return std::fwrite(szoveg.data(), 1, szoveg.size(), f) == szoveg.size() &&
         std::fputc('\n', f) != EOF;
}

}  // namespace

bool Kimenet_ir(const std::string& utvonal,
                const std::vector<std::string_view>& sorok,
                std::string_view verdikt, std::string& hiba) {
  std::FILE* f = std::fopen(utvonal.c_str(), "wb");
  if (f == nullptr) {
    hiba = utvonal + ": cannot create: " + std::strerror(errno);
    return false;
  }
  bool ok = true;
  for (std::string_view sor : sorok) ok = ok && Kiir(f, sor);
  ok = ok && Kiir(f, verdikt) && std::fflush(f) == 0;
  // fclose may change errno, so the reason of a failed write is kept first; when writing went
  // well, a failing fclose supplies the reason.
  const int ok_hiba = errno;
  const bool lezarva = std::fclose(f) == 0;
  if (!ok || !lezarva) {
    hiba = utvonal + ": cannot write: " + std::strerror(ok ? errno : ok_hiba);
    return false;
  }
  return true;
}

bool Ugyanaz_a_fajl(const std::string& egyik, const std::string& masik) {
  std::error_code ec;
  // An error, such as neither path existing, counts as different files.
  return std::filesystem::equivalent(egyik, masik, ec) && !ec;
}
