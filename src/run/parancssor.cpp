/*
 * Turns the argument list into a Parancs with getopt_long, and turns a Parancs that is not a
 * normal run into the text and status to answer with. Parancssor prints nothing: it stops at the
 * first faulty option, help or version request and records it in `mit` and `hiba`. Error texts for
 * faulty options come from glibc's own catalog, so they follow the user's language.
 * Kapcsolora_valaszol then builds the reply, and its false result tells the caller to go on.
 */
#include "run/parancssor.h"

#include <getopt.h>
#include <libintl.h>

#include "kozos/uzenet.h"

namespace {

// glibc's own message `msgid`, as its catalog has it in the language in
// use, with %s, %c and %N$s filled in from `ertekek`, without its newline.
std::string Glibc_uzenet(const char* msgid,
                         const std::vector<std::string>& ertekek) {
  // dgettext finds a translation by the exact text, so every msgid passed in must match glibc's
  // byte for byte, final newline included. Without a translation it returns the msgid itself.
  const char* f = dgettext("libc", msgid);
  std::string ki;
  size_t kovetkezo = 0;
  for (const char* c = f; *c != '\0'; ++c) {
    if (*c != '%') {
      ki += *c;
      continue;
    }
    if (*++c == '%') {
      ki += '%';
      continue;
    }
    // A plain %s takes the next value in turn. A numbered one names its own: for %2$s, n is 2 and
    // `hely` becomes 1, the second value.
    size_t hely = kovetkezo++;
    size_t n = 0;
    const char* d = c;
    while (*d >= '0' && *d <= '9') n = n * 10 + (*d++ - '0');
    if (*d == '$' && n > 0) {
      hely = n - 1;
      c = d + 1;
    }
    if (*c == '\0') break;
    // `c` now stands on the conversion letter, which the loop's ++c steps over.
    if (hely < ertekek.size()) ki += ertekek[hely];
  }
  while (!ki.empty() && ki.back() == '\n') ki.pop_back();
  return ki;
}

// The message getopt_long would print for the faulty option `arg`, which
// it answered with `c` and `optopt`.
std::string Hibas(int c, int opt, const std::string& arg,
                  const std::string& program,
                  const std::vector<Kapcsolo>& mind) {
  // For a known long option with a missing or unwanted argument, optopt holds the option's number,
  // which is 256 plus its index in `mind`.
  if (opt >= 256) {
    const std::string& nev = mind[opt - 256].nev;
    return Glibc_uzenet(c == ':' ? "%s: option '%s%s' requires an argument\n"
                                 : "%s: option '%s%s' doesn't allow an "
                                   "argument\n",
                        {program, "--", nev.substr(2)});
  }
  // An unknown short option leaves its character in optopt; an unknown or ambiguous long one
  // leaves 0.
  if (opt != 0 || arg.size() < 2 || arg[1] != '-') {
    return Glibc_uzenet("%s: invalid option -- '%c'\n",
                        {program, std::string(1, static_cast<char>(opt))});
  }
  // "--no=x" is looked up as "--no", since an option may be shortened to a prefix of its name.
  const std::string nev = arg.substr(0, arg.find('='));
  std::string lehet;
  for (const Kapcsolo& k : mind) {
    if (k.nev.compare(0, nev.size(), nev) == 0) lehet += " '" + k.nev + "'";
  }
  // The list starts with a space, so another one after it means at least two candidates: "--no"
  // gives " '--normalize' '--notation'".
  if (lehet.find(' ', 1) != std::string::npos) {
    return Glibc_uzenet("%s: option '%s%s' is ambiguous; possibilities:",
                        {program, "--", nev.substr(2)}) +
           lehet;
  }
  return Glibc_uzenet("%s: unrecognized option '%s%s'\n",
                      {program, "--", arg.substr(2)});
}

}  // namespace

Parancs Parancssor(const std::string& program,
                   const std::vector<std::string>& argumentumok, size_t kell,
                   size_t legfeljebb, const std::vector<Kapcsolo>& kapcsolok) {
  Parancs p;
  // The index in this list is the link between getopt's answers and the options. `opciok` also
  // points into its strings, so the list must not change once that table is filled.
  std::vector<Kapcsolo> mind = kapcsolok;
  mind.push_back({"--help"});
  mind.push_back({"--version"});
  std::vector<option> opciok;
  opciok.reserve(mind.size() + 1);
  for (size_t i = 0; i < mind.size(); ++i) {
    // getopt wants names without the leading "--". Numbers from 256 up cannot collide with '?' or
    // ':', which report errors.
    opciok.push_back({mind[i].nev.c_str() + 2,
                      mind[i].ertekes ? required_argument : no_argument,
                      nullptr, static_cast<int>(256 + i)});
  }
  // getopt_long finds the end of the table by this all-zero entry.
  opciok.push_back({nullptr, 0, nullptr, 0});
  std::vector<std::string> szovegek = {program};
  szovegek.insert(szovegek.end(), argumentumok.begin(), argumentumok.end());
  std::vector<char*> argv;
  argv.reserve(szovegek.size() + 1);
  // getopt needs writable char pointers; they point into `szovegek`, which must outlive the
  // parsing and stay unresized.
  for (std::string& s : szovegek) argv.push_back(s.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(szovegek.size());

  // Messages are ours to print; optind 0 starts afresh, POSIXLY_CORRECT
  // read again.
  opterr = 0;
  optind = 0;
  int c;
  // No short options are defined; the leading colon makes a missing argument come back as ':'
  // instead of '?', which Hibas tells apart.
  while ((c = getopt_long(argc, argv.data(), ":", opciok.data(), nullptr)) !=
         -1) {
    if (c < 256) {
      p.mit = Parancs::kHasznalat;
      p.hiba = Hibas(c, optopt, argv[optind - 1], program, mind);
      return p;
    }
    const Kapcsolo& k = mind[c - 256];
    // The first one met wins: "--help --bad" shows the help, while "--bad --help" is a usage
    // error.
    if (k.nev == "--help" || k.nev == "--version") {
      p.mit = k.nev == "--help" ? Parancs::kSugo : Parancs::kVerzio;
      return p;
    }
    // Stored under the full name even if it was shortened; when repeated, the last value stays,
    // though each one is checked.
    p.kapcsolok[k.nev] = k.ertekes ? optarg : "";
    if (k.ertekes && k.hibaja != nullptr) {
      const std::string hiba = k.hibaja(optarg);
      if (!hiba.empty()) {
        p.mit = Parancs::kHasznalat;
        p.hiba = program + ": ";
        p.hiba += hiba;
        return p;
      }
    }
  }
  // getopt_long has moved the operands behind the options by now, unless POSIXLY_CORRECT made it
  // stop at the first operand.
  for (int i = optind; i < argc; ++i) p.fajlok.emplace_back(argv[i]);
  if (p.fajlok.size() < kell) {
    p.mit = Parancs::kHasznalat;
    p.hiba = program + ": " +
             (p.fajlok.empty() ? std::string(_("missing operand"))
                               : Kitolt(_("missing operand after '{1}'"),
                                        {p.fajlok.back()}));
  } else if (legfeljebb > 0 && p.fajlok.size() > legfeljebb) {
    // Names the first operand too many: with a limit of 1, "a b" reports 'b'. A limit of 0 means
    // no limit.
    p.mit = Parancs::kHasznalat;
    p.hiba = program + ": " +
             Kitolt(_("extra operand '{1}'"), {p.fajlok[legfeljebb]});
  }
  return p;
}

// For help and version `v.allapot` keeps the value it came with; only a usage error sets it, to 2.
bool Kapcsolora_valaszol(const Parancs& p, const char* program,
                         const char* hasznalat, const char* sugo, Valasz& v) {
  switch (p.mit) {
    case Parancs::kSugo:
      v.kimenet = std::string(_(hasznalat)) + _(sugo);
      return true;
    case Parancs::kVerzio:
      v.kimenet = std::string(program) + " " FELBONTAS_VERZIO "\n" +
                  _("Copyright (C) 2026 the felbontas developers.\n"
                    "License: MIT <https://opensource.org/licenses/MIT>.\n"
                    "This is free software: you are free to change and "
                    "redistribute it.\n"
                    "There is NO WARRANTY, to the extent permitted by law.\n");
      return true;
    case Parancs::kHasznalat:
      v.hibakimenet =
          p.hiba + "\n" +
          Kitolt(_("Try '{1} --help' for more information."), {program}) + "\n";
      v.allapot = 2;
      return true;
    case Parancs::kFuttat:
      break;
  }
  return false;
}
