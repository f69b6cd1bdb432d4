#include "run/parancssor.h"

#include "kozos/uzenet.h"

namespace {

// Reads the long option `arg` ("--name" or "--name=value"), taking its value
// from the next argument where it needs one. False with `p` a usage error.
bool Hosszu(const std::vector<std::string>& args, size_t& i,
            const std::vector<Kapcsolo>& kapcsolok, Parancs& p) {
  const std::string& arg = args[i];
  const size_t egyenlo = arg.find('=');
  const std::string nev = arg.substr(0, egyenlo);
  const bool erteke_van = egyenlo != std::string::npos;
  for (const Kapcsolo& k : kapcsolok) {
    if (k.nev != nev) continue;
    if (!k.ertekes && erteke_van) {
      p.hiba = Kitolt(_("option '{1}' doesn't allow an argument"), {nev});
    } else if (k.ertekes && !erteke_van && i + 1 >= args.size()) {
      p.hiba = Kitolt(_("option '{1}' requires an argument"), {nev});
    } else {
      p.kapcsolok[nev] = !k.ertekes   ? ""
                         : erteke_van ? arg.substr(egyenlo + 1)
                                      : args[++i];
      return true;
    }
    p.mit = Parancs::kHasznalat;
    return false;
  }
  p.mit = Parancs::kHasznalat;
  p.hiba = Kitolt(_("unrecognized option '{1}'"), {arg});
  return false;
}

}  // namespace

Parancs Parancssor(const std::vector<std::string>& argumentumok, size_t kell,
                   size_t legfeljebb, const std::vector<Kapcsolo>& kapcsolok) {
  Parancs p;
  bool vege = false;  // after "--"
  for (size_t i = 0; i < argumentumok.size(); ++i) {
    const std::string& arg = argumentumok[i];
    if (vege || arg == "-" || arg.empty() || arg[0] != '-') {
      p.fajlok.push_back(arg);
    } else if (arg == "--") {
      vege = true;
    } else if (arg == "--help") {
      p.mit = Parancs::kSugo;
      return p;
    } else if (arg == "--version") {
      p.mit = Parancs::kVerzio;
      return p;
    } else if (arg[1] != '-') {
      p.mit = Parancs::kHasznalat;
      p.hiba = Kitolt(_("invalid option -- '{1}'"), {arg.substr(1, 1)});
      return p;
    } else if (!Hosszu(argumentumok, i, kapcsolok, p)) {
      return p;
    }
  }
  if (p.fajlok.size() < kell) {
    p.mit = Parancs::kHasznalat;
  } else if (legfeljebb > 0 && p.fajlok.size() > legfeljebb) {
    p.mit = Parancs::kHasznalat;
    p.hiba = Kitolt(_("extra operand '{1}'"), {p.fajlok[legfeljebb]});
  }
  return p;
}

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
      if (p.hiba.empty()) {
        v.hibakimenet = _(hasznalat);
      } else {
        v.hibakimenet =
            program + (": " + p.hiba) + "\n" +
            Kitolt(_("Try '{1} --help' for more information."), {program}) +
            "\n";
      }
      v.allapot = 2;
      return true;
    case Parancs::kFuttat:
      break;
  }
  return false;
}
