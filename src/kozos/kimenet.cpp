#include "kozos/kimenet.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "kozos/ideiglenes.h"
#include "kozos/uzenet.h"

namespace {

// Writes through a buffer, keeping the first error.
class Iro {
 public:
  explicit Iro(int fd) : fd_(fd) {}
  // Writes what is buffered; false with errno set on failure.
  bool Urit() {
    if (hiba_ == 0) Kiir(puffer_, hossz_);
    hossz_ = 0;
    errno = hiba_;
    return hiba_ == 0;
  }

  void Ir(std::string_view s) {
    if (hossz_ + s.size() > sizeof puffer_) {
      Urit();
      if (s.size() > sizeof puffer_) {
        if (hiba_ == 0) Kiir(s.data(), s.size());
        return;
      }
    }
    std::memcpy(puffer_ + hossz_, s.data(), s.size());
    hossz_ += s.size();
  }

 private:
  void Kiir(const char* p, size_t n) {
    while (n > 0) {
      const ssize_t k = write(fd_, p, n);
      if (k < 0 && errno == EINTR) continue;
      if (k <= 0) {
        hiba_ = k < 0 ? errno : EIO;
        return;
      }
      p += k;
      n -= k;
    }
  }

  int fd_;
  int hiba_ = 0;
  size_t hossz_ = 0;
  char puffer_[1 << 16];
};

bool Tartalom(int fd, const std::vector<std::string_view>& sorok,
              std::string_view verdikt) {
  Iro iro(fd);
  Kimenet_reszei(sorok, verdikt, [&iro](std::string_view s) { iro.Ir(s); });
  return iro.Urit();
}

// Closes `fd` after writing it; `ok` tells whether the writing went well, and
// the first failure's errno ends up in `hiba`.
bool Bezar(int fd, bool ok, int& hiba) {
  if (!ok) hiba = errno;
  if (close(fd) != 0 && ok) {
    hiba = errno;
    return false;
  }
  return ok;
}

std::string Letrehozhatatlan(const std::string& nev, int hiba) {
  return Kitolt(_("{1}: cannot create: {2}"), {nev, std::strerror(hiba)});
}

std::string Irhatatlan(const std::string& nev, int hiba) {
  return Kitolt(_("{1}: cannot write: {2}"), {nev, std::strerror(hiba)});
}

// The path a write through `utvonal` lands on, symbolic links followed,
// whether or not the last one points at an existing file.
std::string Cel(std::string utvonal) {
  for (int i = 0; i < 40; ++i) {
    char puffer[PATH_MAX];
    const ssize_t n = readlink(utvonal.c_str(), puffer, sizeof puffer);
    if (n <= 0) break;
    const size_t per = utvonal.rfind('/');
    if (puffer[0] == '/' || per == std::string::npos) {
      utvonal.assign(puffer, n);
    } else {
      utvonal.resize(per + 1);
      utvonal.append(puffer, n);
    }
  }
  return utvonal;
}

std::string Konyvtara(const std::string& utvonal) {
  const size_t per = utvonal.rfind('/');
  if (per == std::string::npos) return ".";
  return per == 0 ? "/" : utvonal.substr(0, per);
}

// The descriptor that `utvonal` names, or -1: a path, symbolic links
// followed one at a time, that comes to a number in this process's own
// descriptor folder (/dev/stdout, /dev/fd/3, /proc/self/fd/3, /proc/PID/fd/3
// and the like). The folder is matched on its real path, so no spelling of
// it escapes.
int Leiro(std::string utvonal) {
  const std::string sajat = "/proc/" + std::to_string(getpid()) + "/fd";
  for (int i = 0; i < 40; ++i) {
    const size_t per = utvonal.rfind('/');
    const std::string szam =
        per == std::string::npos ? utvonal : utvonal.substr(per + 1);
    if (!szam.empty() && szam.size() < 10 &&
        szam.find_first_not_of("0123456789") == std::string::npos) {
      char valodi[PATH_MAX];
      if (realpath(Konyvtara(utvonal).c_str(), valodi) != nullptr &&
          (valodi == sajat ||
           (std::strncmp(valodi, sajat.c_str(), sajat.size() - 2) == 0 &&
            std::strstr(valodi, "/task/") != nullptr &&
            std::strcmp(valodi + std::strlen(valodi) - 3, "/fd") == 0))) {
        return std::stoi(szam);
      }
    }
    char puffer[PATH_MAX];
    const ssize_t n = readlink(utvonal.c_str(), puffer, sizeof puffer);
    if (n <= 0) break;
    if (puffer[0] == '/' || per == std::string::npos) {
      utvonal.assign(puffer, n);
    } else {
      utvonal.resize(per + 1);
      utvonal.append(puffer, n);
    }
  }
  return -1;
}

// While it lives, a file size limit makes a write fail with EFBIG instead
// of ending the process.
class Meretkorlat_hibakent {
 public:
  Meretkorlat_hibakent() {
    struct sigaction uj {};
    uj.sa_handler = SIG_IGN;
    sigemptyset(&uj.sa_mask);
    sigaction(SIGXFSZ, &uj, &regi_);
  }
  ~Meretkorlat_hibakent() { sigaction(SIGXFSZ, &regi_, nullptr); }
  Meretkorlat_hibakent(const Meretkorlat_hibakent&) = delete;
  Meretkorlat_hibakent& operator=(const Meretkorlat_hibakent&) = delete;

 private:
  struct sigaction regi_ {};
};

// Writes through an open descriptor, leaving its mode and position as they
// are.
bool Leiron(int fd, const std::string& nev,
            const std::vector<std::string_view>& sorok,
            std::string_view verdikt, std::string& hiba) {
  if (Tartalom(fd, sorok, verdikt)) return true;
  hiba = Irhatatlan(nev, errno);
  return false;
}

// Writes a file that cannot be replaced: a device, a FIFO, a directory.
bool Kozvetlenul(const std::string& utvonal,
                 const std::vector<std::string_view>& sorok,
                 std::string_view verdikt, std::string& hiba) {
  const int fd = open(utvonal.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) {
    hiba = Letrehozhatatlan(utvonal, errno);
    return false;
  }
  int ok_hiba = 0;
  const bool ok = Bezar(fd, Tartalom(fd, sorok, verdikt), ok_hiba);
  if (!ok) hiba = Irhatatlan(utvonal, ok_hiba);
  return ok;
}

}  // namespace

bool Kimenet_ir(const std::string& utvonal,
                const std::vector<std::string_view>& sorok,
                std::string_view verdikt, std::string& hiba) {
  const Meretkorlat_hibakent korlat;
  if (utvonal == kSzabvanyos) {
    return Leiron(STDOUT_FILENO, Kimenet_neve(utvonal), sorok, verdikt, hiba);
  }
  if (const int fd = Leiro(utvonal); fd >= 0) {
    return Leiron(fd, utvonal, sorok, verdikt, hiba);
  }
  const std::string cel = Cel(utvonal);
  struct stat st {};
  const bool van = stat(cel.c_str(), &st) == 0;
  if (van && !S_ISREG(st.st_mode)) {
    return Kozvetlenul(utvonal, sorok, verdikt, hiba);
  }
  if (van && access(cel.c_str(), W_OK) != 0) {
    hiba = Letrehozhatatlan(utvonal, errno);
    return false;
  }
  Ideiglenes ideiglenes;
  const int fd = ideiglenes.Letrehoz(Konyvtara(cel));
  if (fd < 0) {
    hiba = Letrehozhatatlan(utvonal, errno);
    return false;
  }

  if (van) {
    if (st.st_uid != geteuid() || st.st_gid != getegid()) {
      (void)!fchown(fd, st.st_uid, st.st_gid);  // where allowed
    }
    fchmod(fd, st.st_mode & 07777);
  } else {
    const mode_t maszk = umask(0);
    umask(maszk);
    fchmod(fd, 0666 & ~maszk);
  }
  int ok_hiba = 0;
  bool ok = Bezar(fd, Tartalom(fd, sorok, verdikt) && fsync(fd) == 0, ok_hiba);
  if (ok && !ideiglenes.Atnevez(cel)) {
    ok = false;
    ok_hiba = errno;
  }
  if (!ok) hiba = Irhatatlan(utvonal, ok_hiba);
  return ok;
}

bool Ugyanaz_a_fajl(const std::string& bemenet, const std::string& kimenet) {
  struct stat be {};
  struct stat ki {};
  const bool van_be = bemenet == kSzabvanyos ? fstat(STDIN_FILENO, &be) == 0
                                             : stat(bemenet.c_str(), &be) == 0;
  const bool van_ki = kimenet == kSzabvanyos ? fstat(STDOUT_FILENO, &ki) == 0
                                             : stat(kimenet.c_str(), &ki) == 0;
  return van_be && van_ki && be.st_dev == ki.st_dev && be.st_ino == ki.st_ino &&
         !S_ISCHR(be.st_mode);
}
