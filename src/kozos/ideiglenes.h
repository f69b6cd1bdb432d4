#ifndef FELBONTAS_KOZOS_IDEIGLENES_H_
#define FELBONTAS_KOZOS_IDEIGLENES_H_

#include <string>

// The temporary file that replaces an output: made in the output's
// directory, renamed over the output once complete, and otherwise removed,
// also when a signal ends the run meanwhile: SIGINT, SIGTERM, SIGQUIT and
// every other whose default action ends the process, but the faults of the
// program itself (a signal already ignored stays ignored). One exists at a
// time.
class Ideiglenes {
 public:
  Ideiglenes() = default;
  Ideiglenes(const Ideiglenes&) = delete;
  Ideiglenes& operator=(const Ideiglenes&) = delete;
  ~Ideiglenes();

  // Creates it in `konyvtar` and opens it for writing: the descriptor, or -1
  // with errno set.
  int Letrehoz(const std::string& konyvtar);
  // Renames it over `cel`; false with errno set.
  bool Atnevez(const std::string& cel);

 private:
  bool fogva_ = false;  // the signal handlers are ours
};

// Removes the temporary file, if one exists. Safe in a signal handler or a
// handler of failed allocation.
void Ideiglenest_torol();

#endif  // FELBONTAS_KOZOS_IDEIGLENES_H_
