#include "run/parancssor.h"

#include <algorithm>

#include "kozos/uzenet.h"

Parancs Parancssor(const std::vector<std::string>& argumentumok, size_t kell,
                   const std::vector<std::string>& kapcsolok) {
  Parancs p;
  size_t i = 0;
  if (!argumentumok.empty() && std::find(kapcsolok.begin(), kapcsolok.end(),
                                         argumentumok[0]) != kapcsolok.end()) {
    p.kapcsolo = argumentumok[0];
    i = argumentumok.size() > 1 && argumentumok[1] == "--" ? 2 : 1;
  } else if (!argumentumok.empty()) {
    const std::string& elso = argumentumok[0];
    if (elso == "--help") {
      p.mit = Parancs::kSugo;
      return p;
    }
    if (elso == "--version") {
      p.mit = Parancs::kVerzio;
      return p;
    }
    if (elso == "--") {
      i = 1;
    } else if (elso.size() > 1 && elso[0] == '-') {
      p.mit = Parancs::kHasznalat;
      p.hiba = Kitolt(_("unknown option '{1}'"), {elso});
      return p;
    }
  }
  p.fajlok.assign(argumentumok.begin() + i, argumentumok.end());
  if (p.fajlok.size() < kell) p.mit = Parancs::kHasznalat;
  return p;
}

bool Kapcsolora_valaszol(const Parancs& p, const char* program,
                         const char* hasznalat, const char* sugo, Valasz& v) {
  switch (p.mit) {
    case Parancs::kSugo:
      v.kimenet = std::string(_(hasznalat)) + _(sugo);
      return true;
    case Parancs::kVerzio:
      v.kimenet = std::string(program) + " " FELBONTAS_VERZIO "\n";
      return true;
    case Parancs::kHasznalat:
      if (!p.hiba.empty()) v.hibakimenet = program + (": " + p.hiba) + "\n";
      v.hibakimenet += _(hasznalat);
      v.allapot = 2;
      return true;
    case Parancs::kFuttat:
      break;
  }
  return false;
}
