#include "kozos/ideiglenes.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace {

// The temporary file's name, as mkostemp filled it in. The name and whether
// the file exists change together, with the signals below blocked.
char nev[PATH_MAX + 32];
volatile sig_atomic_t van = 0;

constexpr int kJelzesek[] = {SIGINT, SIGTERM, SIGHUP, SIGXFSZ};
struct sigaction regi[std::size(kJelzesek)];

void Jelzesre(int jel) {
  Ideiglenest_torol();
  signal(jel, SIG_DFL);
  raise(jel);
}

void Tilt(bool tilt) {
  sigset_t s;
  sigemptyset(&s);
  for (int jel : kJelzesek) sigaddset(&s, jel);
  sigprocmask(tilt ? SIG_BLOCK : SIG_UNBLOCK, &s, nullptr);
}

}  // namespace

void Ideiglenest_torol() {
  if (van) {
    unlink(nev);
    van = 0;
  }
}

int Ideiglenes::Letrehoz(const std::string& konyvtar) {
  const std::string sablon = konyvtar + "/.felbontas-XXXXXX";
  if (sablon.size() >= sizeof nev) {
    errno = ENAMETOOLONG;
    return -1;
  }
  for (size_t i = 0; i < std::size(kJelzesek); ++i) {
    struct sigaction uj {};
    uj.sa_handler = Jelzesre;
    sigemptyset(&uj.sa_mask);
    sigaction(kJelzesek[i], nullptr, &regi[i]);
    if (regi[i].sa_handler != SIG_IGN) sigaction(kJelzesek[i], &uj, nullptr);
  }
  fogva_ = true;
  Tilt(true);
  std::memcpy(nev, sablon.c_str(), sablon.size() + 1);
  const int fd = mkostemp(nev, O_CLOEXEC);
  const int hiba = errno;
  van = fd >= 0;
  Tilt(false);
  errno = hiba;
  return fd;
}

bool Ideiglenes::Atnevez(const std::string& cel) {
  Tilt(true);
  const bool ok = std::rename(nev, cel.c_str()) == 0;
  const int hiba = errno;
  if (ok) van = 0;
  Tilt(false);
  errno = hiba;
  return ok;
}

Ideiglenes::~Ideiglenes() {
  Tilt(true);
  Ideiglenest_torol();
  Tilt(false);
  if (!fogva_) return;
  for (size_t i = 0; i < std::size(kJelzesek); ++i) {
    sigaction(kJelzesek[i], &regi[i], nullptr);
  }
}
