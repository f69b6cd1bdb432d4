#include "run/memoria.h"

#include <unistd.h>

#include <new>
#include <string>

#include "kozos/ideiglenes.h"
#include "kozos/uzenet.h"

namespace {

// Made up front: nothing can be allocated once memory has run out.
std::string uzenet;

void Kilep() {
  Ideiglenest_torol();
  (void)!write(STDERR_FILENO, uzenet.data(), uzenet.size());
  _exit(1);
}

}  // namespace

void Memoriahiany_eseten_kilep(const char* program) {
  uzenet =
      Helyi_kodolasban(std::string(program) + ": " + _("out of memory") + "\n");
  std::set_new_handler(Kilep);
}
