// felbontas-magyaraz --normalize: the proposed decomposition, checked by
// the chase of the proposal and by its analysis.
#include <algorithm>

#include "elemzes/normalizalas.h"
#include "explain/magyarazat.h"
#include "input/kodolas.h"
#include "kozos/szabvanyos.h"
#include "kozos/uzenet.h"
#include "tableau/fugges.h"

namespace {

const char* Forma_neve(Normalforma f) {
  const char* const nevek[] = {"1NF", "2NF", "3NF", "BCNF", "4NF"};
  return nevek[static_cast<int>(f)];
}

// A component as a line that reads back as it: a comma before the empty
// name, which must come first, and otherwise first a name that does not
// start with a comma (after a comma, the next character always starts a
// name); a comma at the end after a CR. False when every name starts with
// a comma.
bool Komponens_sora(const Bemenet& be, Halmaz r, std::string& sor) {
  std::vector<std::string_view> nevek;
  for (uint32_t p : Olvasasi_sorrendben(Oszlopai(r), be.Attributumok))
    nevek.push_back(be.Attributumok[p]);
  auto elol = std::find_if(nevek.begin(), nevek.end(),
                           [](std::string_view n) { return n.empty(); });
  if (elol == nevek.end()) {
    elol = std::find_if(nevek.begin(), nevek.end(),
                        [](std::string_view n) { return n[0] != ','; });
    if (elol == nevek.end()) return false;
  }
  std::rotate(nevek.begin(), elol, elol + 1);
  sor.clear();
  for (size_t i = 0; i < nevek.size(); ++i) {
    if (i > 0) sor += ',';
    sor += nevek[i];
  }
  if (nevek.size() == 1 && nevek[0].empty()) sor = ",";
  // A CR before the line break would read as CRLF: a comma after it adds
  // no name.
  if (sor.back() == '\r') sor += ',';
  return true;
}

// The proposal as an input file: its components, an empty line, the
// input's dependency lines as written. False, with the component in
// `hibas`, when one cannot be written as a line.
bool Javaslat_bemenete(const Beolvasott& b,
                       const std::vector<Halmaz>& felbontas, std::string& ki,
                       Halmaz& hibas) {
  const Bemenet& be = b.bemenet;
  const size_t lf = b.tartalom.find('\n');
  const std::string veg =
      lf != std::string::npos && lf > 0 && b.tartalom[lf - 1] == '\r' ? "\r\n"
                                                                      : "\n";
  ki.clear();
  std::string sor;
  for (Halmaz r : felbontas) {
    if (!Komponens_sora(be, r, sor)) {
      hibas = r;
      return false;
    }
    ki += sor + veg;
  }
  // A first name that would read as a byte-order mark: the UTF-8 mark
  // before it, which the reader drops.
  if (Utf16_jellel(ki) || Utf8_jellel(ki)) {
    ki.insert(0, kUtf8_jel);
  }
  ki += veg;
  for (std::string_view sor : be.fugges_sorok) {
    ki += std::string(sor);
    // A line's own last CR reads back only before a CRLF, whatever the
    // file's line ends.
    ki += !sor.empty() && sor.back() == '\r' ? "\r\n" : veg;
  }
  return true;
}

std::string Nevsor(const Bemenet& be, Halmaz r) {
  std::string nevek;
  for (uint32_t p : Olvasasi_sorrendben(Oszlopai(r), be.Attributumok)) {
    nevek += (nevek.empty() ? "" : ",") + be.Szoveg(be.Attributumok[p]);
  }
  return nevek;
}

std::string Nagy_komponens(const Bemenet& be, Halmaz r) {
  const std::string nevek = Nevsor(be, r);
  return Kitolt(_("--normalize: the component {1} has {2} attributes: "
                  "whether it is in BCNF is a coNP-complete question, which "
                  "the quick tests leave open here, and its dependencies are "
                  "projected for at most {3}"),
                {nevek, std::to_string(__builtin_popcountll(r)),
                 std::to_string(kLegtobbKomponensOszlop)});
}

// Whether the proposal holds what it promises: lossless, every component
// in the form, and for 3NF every FD preserved. Exit status as for
// Normalizalast_ker.
int Ellenoriz(Magyarazat& m, std::string& hiba) {
  const Normalizalas& n = m.normalizalas;
  const Magyarazat& j = *m.javaslat;
  const Bemenet& be = m.be.bemenet;
  // Without MVDs 4NF is BCNF, and the analysis names it so.
  const Normalforma igert = n.forma == Normalforma::k4NF && !m.sort_adhat
                                ? Normalforma::kBCNF
                                : n.forma;
  std::string hibak;
  auto hibas = [&](const std::string& s) {
    if (hibak.empty()) hibak = s;
  };
  if (!j.vesztesegmentes) hibas(_("its chase is not lossless"));
  if (n.forma == Normalforma::k3NF) {
    if (j.megorzes == Magyarazat::kNemVizsgalt) {
      hiba =
          _("--normalize: dependency preservation of the proposal could "
            "not be checked within its limits");
      return 1;
    }
    if (j.megorzes == Magyarazat::kNemMegorzott) {
      hibas(_("it does not preserve every functional dependency"));
    }
  }
  if (!j.elemzes.komponensenkent || j.elemzes.ok != Elemzes::kKesz) {
    hiba = Kitolt(_("--normalize: the proposal has more than {1} components, "
                    "and their normal forms are not analysed"),
                  {std::to_string(kLegtobbKomponens)});
    return 1;
  }
  for (size_t i = 0; i < j.elemzes.komponensek.size(); ++i) {
    const Komponens_elemzes& k = j.elemzes.komponensek[i];
    if (!k.elemezve) {
      // A component of the synthesis is in 3NF by its construction.
      if (n.forma == Normalforma::k3NF) continue;
      Halmaz x = 0;
      switch (Szeles_bcnf_e(n.felbontas[i], m.elemzes.fedes, x)) {
        case Szeles_bcnf::kIgen:
          break;
        case Szeles_bcnf::kNem:
          hibas(Kitolt(_("its component R{1} is not in {2}"),
                       {std::to_string(i + 1), Forma_neve(igert)}));
          break;
        case Szeles_bcnf::kNyitott:
          hiba = Nagy_komponens(be, n.felbontas[i]);
          return 1;
      }
    } else if (static_cast<int>(k.forma) < static_cast<int>(igert)) {
      hibas(Kitolt(_("its component R{1} is not in {2}"),
                   {std::to_string(i + 1), Forma_neve(igert)}));
    }
  }
  if (!hibak.empty()) {
    hiba = Kitolt(_("the proposed decomposition fails its own check: {1}"),
                  {hibak});
    return 3;
  }
  m.ellenorizve = true;
  return 0;
}

int Normalizalj(Normalforma forma, Magyarazat& m, std::string& hiba) {
  const Bemenet& be = m.be.bemenet;
  const uint32_t C = be.Attributumok.size();
  m.feladat = Feladat::kNormalizalas;
  Tippek(m.be.sorok, be, m.tippek);
  m.fuggesek = Oszlopokra(be.Attributumok, be.Fuggesek);
  m.sort_adhat = be.Fuggesek.Sort_adhat_e();
  if (C == 0) {
    hiba = _("--normalize: the input has no attributes to decompose");
    return 1;
  }
  Elemzest_keszit(C, m.fuggesek, {}, m.elemzes);
  Normalizalas& n = m.normalizalas;
  Normalizal(C, m.fuggesek, m.elemzes, forma, n);
  switch (n.ok) {
    case Normalizalas::kKesz:
      break;
    case Normalizalas::kNagy_komponens:
      hiba = Nagy_komponens(be, n.nagy);
      return 1;
    case Normalizalas::kTul_sok_oszlop:
      hiba = Kitolt(_("--normalize: the schema has more than {1} attributes"),
                    {std::to_string(m.sort_adhat ? kLegtobbOszlopMvd
                                                 : kLegtobbOszlopFd)});
      return 1;
    case Normalizalas::kIllesztesi:
      hiba =
          _("--normalize: the input has join dependencies, which the "
            "analysis does not take");
      return 1;
    case Normalizalas::kTul_sok_fugges:
      hiba = Kitolt(_("--normalize: there are more than {1} functional "
                      "dependencies"),
                    {std::to_string(kLegtobbFd)});
      return 1;
  }
  Halmaz hibas = 0;
  if (!Javaslat_bemenete(m.be, n.felbontas, m.javaslat_bemenet, hibas)) {
    hiba = Kitolt(_("--normalize: the component {1} cannot be written as an "
                    "input line: every name of it starts with a comma"),
                  {Nevsor(be, hibas)});
    return 1;
  }
  m.javaslat = std::make_unique<Magyarazat>();
  m.javaslat->be.tartalom = m.javaslat_bemenet;
  // A split proposal is lossless by its splits, where its chase is too
  // large to show. The proposal's columns are the schema's.
  for (const Normalizalasi_lepes& l : n.levezetes) {
    if (l.fajta != Normalizalasi_lepes::kVagas) continue;
    m.javaslat->vagasok.push_back(
        {Oszlopai(l.elso & l.masodik), Oszlopai(l.elso), Oszlopai(l.masodik)});
  }
  const int allapot = Magyaraz_tartalmat(_("the proposal"), *m.javaslat, hiba);
  if (allapot != 0) return allapot;
  return Ellenoriz(m, hiba);
}

}  // namespace

int Normalizalast_ker(const std::string& utvonal, Normalforma forma,
                      Magyarazat& m, std::string& hiba) {
  if (!Beolvas(utvonal, m.be, hiba)) return 1;
  return Normalizalj(forma, m, hiba);
}

int Normalizalast_ker_tartalmat(const std::string& nev, Normalforma forma,
                                Magyarazat& m, std::string& hiba) {
  if (!Elemez_tartalmat(nev, m.be, hiba)) return 1;
  return Normalizalj(forma, m, hiba);
}
