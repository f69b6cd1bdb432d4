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

// Every signal whose default action ends the process, but those a fault of
// the program itself raises (SIGSEGV and the like), which are left to the
// system and to debuggers; SIGXFSZ is ignored while the output is written.
constexpr int kJelzesek[] = {
    SIGHUP,  SIGINT,    SIGQUIT, SIGABRT, SIGUSR1,   SIGUSR2, SIGPIPE, SIGALRM,
    SIGTERM, SIGSTKFLT, SIGXCPU, SIGIO,   SIGVTALRM, SIGPROF, SIGPWR,  SIGSYS};
constexpr int kValosIdejuek = 32;  // SIGRTMIN to SIGRTMAX, at most
constexpr size_t kHany = std::size(kJelzesek) + kValosIdejuek;
int jelzesek[kHany];
size_t hany = 0;
struct sigaction regi[kHany];

void Jelzesek_listaja() {
  if (hany > 0) return;
  for (int jel : kJelzesek) jelzesek[hany++] = jel;
  for (int jel = SIGRTMIN; jel <= SIGRTMAX && hany < kHany; ++jel) {
    jelzesek[hany++] = jel;
  }
}

void Jelzesre(int jel) {
  Ideiglenest_torol();
  signal(jel, SIG_DFL);
  raise(jel);
}

void Tilt(bool tilt) {
  sigset_t s;
  sigemptyset(&s);
  for (size_t i = 0; i < hany; ++i) sigaddset(&s, jelzesek[i]);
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
  Jelzesek_listaja();
  for (size_t i = 0; i < hany; ++i) {
    struct sigaction uj {};
    uj.sa_handler = Jelzesre;
    sigemptyset(&uj.sa_mask);
    sigaction(jelzesek[i], nullptr, &regi[i]);
    if (regi[i].sa_handler != SIG_IGN) sigaction(jelzesek[i], &uj, nullptr);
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
  for (size_t i = 0; i < hany; ++i) sigaction(jelzesek[i], &regi[i], nullptr);
}
