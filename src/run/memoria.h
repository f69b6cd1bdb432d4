#ifndef FELBONTAS_RUN_MEMORIA_H_
#define FELBONTAS_RUN_MEMORIA_H_

// From now on, an allocation that fails ends the process at once: the
// temporary output file is removed, "PROGRAM: out of memory" goes to stderr
// and the exit status is 1. Nothing is thrown.
void Memoriahiany_eseten_kilep(const char* program);

#endif  // FELBONTAS_RUN_MEMORIA_H_
