#ifndef FELBONTAS_RUN_PARANCSSOR_H_
#define FELBONTAS_RUN_PARANCSSOR_H_

#include <map>
#include <string>
#include <vector>

// One of a program's own long options, beside --help and --version.
struct Kapcsolo {
  std::string nev;       // "--json"
  bool ertekes = false;  // takes a value: "--implies DEP" or "--implies=DEP"
  // What is wrong with a value, or nothing: a value that is wrong is a
  // usage error at once, before the operands are counted, so that
  // "--normalize FILE" names FILE as the form it was taken for.
  std::string (*hibaja)(const std::string& ertek) = nullptr;
};

// What a command line asks for.
struct Parancs {
  enum Mit { kFuttat, kSugo, kVerzio, kHasznalat };
  Mit mit = kFuttat;
  std::map<std::string, std::string> kapcsolok;  // given options: value
  std::vector<std::string> fajlok;  // the operands, options taken out
  std::string hiba;  // with kHasznalat: the message, "PROGRAM: ..."
};

// Reads the arguments after the program's name with glibc's getopt_long:
// options anywhere before "--" (before the first operand under
// POSIXLY_CORRECT), unambiguous abbreviations, "-" an operand. The first
// of --help, --version or a faulty option decides; a faulty option gets
// glibc's own message. At least `kell` operands must remain, and at most
// `legfeljebb` (further ones are an error, unless `legfeljebb` is 0, when
// they are ignored).
Parancs Parancssor(const std::string& program,
                   const std::vector<std::string>& argumentumok, size_t kell,
                   size_t legfeljebb, const std::vector<Kapcsolo>& kapcsolok);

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
