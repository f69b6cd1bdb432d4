#ifndef FELBONTAS_RUN_PARANCSSOR_H_
#define FELBONTAS_RUN_PARANCSSOR_H_

#include <string>
#include <vector>

// What a command line asks for.
struct Parancs {
  enum Mit { kFuttat, kSugo, kVerzio, kHasznalat };
  Mit mit = kFuttat;
  std::string kapcsolo;  // one of the program's own options, if given
  std::vector<std::string> fajlok;  // the file names, options taken out
  std::string hiba;  // with kHasznalat: what was wrong, if more than the count
};

// Reads the arguments after the program's name. Only the first can be an
// option: --help, --version, -- to end options, or one of `kapcsolok`
// (which -- may follow); any other one that starts with '-', except "-"
// itself, is unknown. At least `kell` file names must follow; further ones
// are ignored.
Parancs Parancssor(const std::vector<std::string>& argumentumok, size_t kell,
                   const std::vector<std::string>& kapcsolok = {});

// What a program says to --help, --version or a usage error: the text for
// stdout and for stderr (UTF-8, translated) and the exit status. False when
// the command line asks for a run.
struct Valasz {
  std::string kimenet, hibakimenet;
  int allapot = 0;
};
bool Kapcsolora_valaszol(const Parancs& p, const char* program,
                         const char* hasznalat, const char* sugo, Valasz& v);

#endif  // FELBONTAS_RUN_PARANCSSOR_H_
