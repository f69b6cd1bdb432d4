// Runs a command and prints its wall time in seconds and its peak resident
// memory in bytes, as the operating system counts them: "SECONDS BYTES".
// A helper process of its own keeps the measuring program's memory out of
// the figure.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: felbontas-peak COMMAND [ARG...]\n", stderr);
    return 2;
  }
  const auto eleje = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  int allapot = 0;
  rusage hasznalat{};
  if (pid < 0 || wait4(pid, &allapot, 0, &hasznalat) < 0) return 1;
  const std::chrono::duration<double> ido =
      std::chrono::steady_clock::now() - eleje;
  std::printf("%.6f %ld\n", ido.count(), hasznalat.ru_maxrss * 1024L);
  return WIFEXITED(allapot) ? WEXITSTATUS(allapot) : 1;
}
