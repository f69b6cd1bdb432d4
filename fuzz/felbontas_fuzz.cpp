// Treats its bytes as an input file and runs the whole library path: line
// reading, parsing, checking, the chase and the explanation's renderings.
// Any broken invariant traps.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "explain/magyarazat.h"
#include "input/beolvasas.h"
#include "input/elemzo.h"
#include "input/kodolas.h"
#include "jelentes/jelentes_szoveg.h"
#include "jelentes/json_jelentes.h"
#include "jelentes/latex.h"
#include "kozos/sorok.h"
#include "kozos/uzenet.h"
#include "tableau/dontes.h"
#include "tableau/ellenpelda.h"
#include "tableau/elmeleti_dontes.h"
#include "tableau/kovetkeztetes.h"
#include "tableau/lancolas.h"
#include "tableau/referencia.h"
#include "tableau/tabla.h"
#include "tableau/tobbertekes.h"

namespace {

void Ellenoriz(bool feltetel) {
  if (!feltetel) __builtin_trap();
}

// The lines joined again must give the input as a text-mode reader sees it:
// up to the first 0x1A, with each CRLF read as LF.
void Visszhang(std::string_view szoveg,
               const std::vector<std::string_view>& sorok) {
  szoveg = szoveg.substr(0, szoveg.find('\x1a'));
  std::string vart;
  for (size_t i = 0; i < szoveg.size(); ++i) {
    if (szoveg[i] == '\r' && i + 1 < szoveg.size() && szoveg[i + 1] == '\n') {
      continue;
    }
    vart += szoveg[i];
  }
  std::string ujra;
  for (size_t i = 0; i < sorok.size(); ++i) {
    if (i > 0) ujra += '\n';
    ujra += sorok[i];
  }
  Ellenoriz(ujra == vart);
}

// Text in the encodings of a UTF-8 and an ISO 8859-2 locale, as the mains
// print it: the conversion must end, whatever the bytes, and lose no ASCII
// byte (a character that transliteration drops, as a lone byte-order mark,
// may go).
void Atalakit(const std::string& szoveg) {
  size_t ascii = 0;
  for (char c : szoveg) ascii += static_cast<unsigned char>(c) < 0x80;
  for (const char* kodolas : {"UTF-8", "ISO-8859-2"}) {
    Ellenoriz(Kodolasba(szoveg, kodolas).size() >= ascii);
  }
}

// "in.txt:LINE: 'NAME' does not occur in any component", where line LINE
// (or a list that it opens) holds NAME, both read as the input reads; a
// join dependency's refusal on its line; a list read two ways; a schema
// line above its components with a name none of them holds; or the refusal
// of UTF-16.
void Hibauzenet(const std::string& hiba, const Bemenet& be,
                const std::vector<std::string_view>& sorok) {
  if (Utf16_jel_nelkul(sorok) ||
      (!sorok.empty() && (sorok[0].substr(0, 2) == "\xff\xfe" ||
                          sorok[0].substr(0, 2) == "\xfe\xff"))) {
    Ellenoriz(hiba == "in.txt: is UTF-16 text; save it as UTF-8 or ISO 8859-2");
    return;
  }
  Ellenoriz(Ervenyes_utf8(hiba));
  // One line for each name, each maybe with a hint, and maybe a count of
  // the lines past them.
  size_t db = 0;
  for (size_t eleje = 0; eleje < hiba.size();) {
    size_t vege = hiba.find('\n', eleje);
    if (vege == std::string::npos) vege = hiba.size();
    const std::string sor = hiba.substr(eleje, vege - eleje);
    eleje = vege + 1;
    if (sor.compare(0, 8, "  hint: ") == 0 || sor.compare(0, 4, "and ") == 0) {
      continue;
    }
    ++db;
    const std::string kezd = "in.txt:";
    Ellenoriz(sor.compare(0, kezd.size(), kezd) == 0);
    char* utana = nullptr;
    const size_t sorszam = std::strtoul(sor.c_str() + kezd.size(), &utana, 10);
    Ellenoriz(sorszam >= 1 && sorszam <= sorok.size());
    const std::string uzenet = sor.substr(utana - sor.c_str());
    const std::string sajat = be.Szoveg(sorok[sorszam - 1]);
    const std::string ketfele = "; write each dependency on a line of its own";
    if (uzenet.size() > ketfele.size() &&
        uzenet.compare(uzenet.size() - ketfele.size(), ketfele.size(),
                       ketfele) == 0) {
      Ellenoriz(sajat.find('{') != std::string::npos);
      continue;
    }
    if (uzenet.rfind(": the schema ", 0) == 0) {
      Ellenoriz(sorszam == 1 && db == 1);
      continue;
    }
    // A join dependency's line that has an empty component or leaves out
    // an attribute.
    if (uzenet.compare(0, 22, ": the join dependency ") == 0) {
      Ellenoriz(Illesztesi_alaku(sorok[sorszam - 1]) ||
                sajat.find('*') != std::string::npos ||
                sajat.find("\u22c8") != std::string::npos);
      Ellenoriz(sor.find("' has an empty component") != std::string::npos ||
                sor.find("; its components must hold every attribute") !=
                    std::string::npos);
      continue;
    }
    const size_t nyit = sor.find('\'');
    const size_t zar = sor.rfind("' does not occur in any component");
    Ellenoriz(nyit != std::string::npos && zar != std::string::npos &&
              nyit <= zar);
    const std::string nev = sor.substr(nyit + 1, zar - nyit - 1);
    bool megvan = false;
    for (size_t i = sorszam - 1; i < sorok.size() && !megvan; ++i) {
      megvan = be.Szoveg(sorok[i]).find(nev) != std::string::npos;
      if (sorok[i].empty() || i + 1 == sorszam + 64) break;
    }
    Ellenoriz(megvan);
  }
  Ellenoriz(db >= 1 && db <= kLegtobbIsmeretlen);
}

bool Kicsi(const Bemenet& be) {
  // The naive chase pairs every row, and MVDs multiply the rows.
  const size_t legfeljebb = be.Fuggesek.Sort_adhat_e() ? 4 : 8;
  if (be.Felbontas.size() > legfeljebb || be.Attributumok.size() > legfeljebb) {
    return false;
  }
  if (be.Fuggesek.Bal.size() > 10) return false;
  for (const auto& k : be.Felbontas) {
    if (k.size() > 16) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* adat, size_t meret) {
  const std::string szoveg(reinterpret_cast<const char*>(adat), meret);
  const std::vector<std::string_view> sorok = Sorokra_bont(szoveg);
  Visszhang(szoveg, sorok);
  Atalakit(szoveg);  // raw bytes, as a file name brings them
  Bemenet be;
  std::string hiba;
  if (!Elemez(sorok, "in.txt", be, hiba)) {
    Hibauzenet(hiba, be, sorok);
    Atalakit(hiba);
    return 0;
  }
  const std::vector<Fugges> fuggesek = Oszlopokra(be.Attributumok, be.Fuggesek);
  Tabla tabla;
  Felepit(be.Attributumok, be.Felbontas, tabla);
  bool vesztesegmentes;
  if (be.Fuggesek.Sort_adhat_e()) {
    // MVDs can grow a tableau to gigabytes: the fuzzer keeps to 2^20 cells,
    // which runs the same code as the real limit.
    Bovulo_tabla bovulo = Bovulova(tabla);
    const Lancolas_vege v =
        Tobbertekes_lancol(fuggesek, bovulo, nullptr, uint64_t{1} << 20);
    if (v != Lancolas_vege::kCel && v != Lancolas_vege::kFixpont) return 0;
    vesztesegmentes = v == Lancolas_vege::kCel;
    Tablava(bovulo, tabla);
    // Implication, where it decides, agrees with the chase; it knows FDs
    // and MVDs only.
    const uint32_t n = be.Attributumok.size();
    Elmeleti_dontes e;
    if (!be.Fuggesek.Van_e_illesztesi()) {
      Elmeletbol_dont(n, Komponensek(be), Kovetkeztetes(n, fuggesek), e);
    }
    if (e.eredmeny != Elmeleti_dontes::kNem_dont) {
      Ellenoriz(vesztesegmentes ==
                (e.eredmeny == Elmeleti_dontes::kVesztesegmentes));
    }
  } else {
    vesztesegmentes = Dont(be) == Dontes::kVesztesegmentes;
    if (!vesztesegmentes) Ellenoriz(!Lancol(fuggesek, tabla));
  }
  if (Kicsi(be)) Ellenoriz(vesztesegmentes == Referencia_vesztesegmentes(be));
  // A lossy chase ends at its fixpoint: the final tableau satisfies every
  // dependency, functional and multivalued.
  if (!vesztesegmentes) {
    std::string hiba;
    Ellenoriz(Ellenpelda_e(tabla, fuggesek, hiba));
  }
  // The explanation's renderings: its self-check holds, and both are UTF-8
  // whatever bytes the names hold.
  if (Kicsi(be)) {
    Magyarazat m;
    m.be.tartalom = szoveg;
    std::string hiba2, jelentes, json;
    Ellenoriz(Magyaraz_tartalmat("in.txt", m, hiba2) == 0);
    Szovegesen(m, jelentes);
    Jsonban(m, json);
    Ellenoriz(Ervenyes_utf8(jelentes) && Ervenyes_utf8(json));
    // LaTeX: UTF-8, and no control character of a name reaches TeX raw.
    std::string latex;
    Latexben(m, latex);
    Ellenoriz(Ervenyes_utf8(latex) &&
              std::none_of(latex.begin(), latex.end(), [](char c) {
                return static_cast<unsigned char>(c) < 0x20 && c != '\n';
              }));
    Atalakit(jelentes);
    // Each dependency line as an implication goal: the answer's
    // counterexample check holds, and the renderings are UTF-8. A line
    // without an arrow, which the input reads as a trivial dependency, is
    // refused as a goal.
    for (size_t d = 0; d < be.fugges_sorok.size() && d < 3; ++d) {
      Magyarazat k;
      k.be.tartalom = szoveg;
      std::string hiba3;
      const std::string cel(be.fugges_sorok[d]);
      const int allapot = Kovetkezest_ker_tartalmat("in.txt", cel, k, hiba3);
      const bool nyil_nelkul =
          cel.find("->") == std::string::npos && !Illesztesi_alaku(cel);
      Ellenoriz(nyil_nelkul
                    ? allapot == 1 &&
                          hiba3.find("is not a dependency") != std::string::npos
                    : allapot == 0 ||
                          (allapot == 1 &&
                           hiba3.find("the chase grows") != std::string::npos));
      if (allapot != 0) continue;
      jelentes.clear();
      Szovegesen(k, jelentes);
      Jsonban(k, json);
      Ellenoriz(Ervenyes_utf8(jelentes) && Ervenyes_utf8(json));
    }
    // Each proposed decomposition passes its own check, or the schema is
    // past the analysis's limits.
    for (Normalforma forma :
         {Normalforma::k3NF, Normalforma::kBCNF, Normalforma::k4NF}) {
      if (be.Attributumok.size() > 12) break;
      Magyarazat k;
      k.be.tartalom = szoveg;
      std::string hiba4;
      const int allapot =
          Normalizalast_ker_tartalmat("in.txt", forma, k, hiba4);
      Ellenoriz(allapot == 0 ||
                (allapot == 1 &&
                 (hiba4.find("--normalize:") == 0 ||
                  hiba4.find("the chase grows") != std::string::npos)));
      if (allapot != 0) continue;
      jelentes.clear();
      Szovegesen(k, jelentes);
      Jsonban(k, json);
      Ellenoriz(Ervenyes_utf8(jelentes) && Ervenyes_utf8(json));
    }
  }
  return 0;
}
