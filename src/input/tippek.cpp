#include "input/tippek.h"

#include <algorithm>

#include "input/bontas.h"
#include "input/kodolas.h"
#include "kozos/uzenet.h"

std::string Tipp::Szoveg() const { return Kitolt(_(minta), {elso, masodik}); }
std::string Tipp::Angolul() const { return Kitolt(minta, {elso, masodik}); }

namespace {

bool Szokozzel(Nev nev) {
  return !nev.empty() && (nev.front() == ' ' || nev.back() == ' ');
}

// The name with its spaces shown, as U+2423.
std::string Lathato(const Bemenet& be, Nev nev) {
  std::string ki;
  for (char c : be.Szoveg(nev)) {
    ki += c == ' ' ? std::string("\xe2\x90\xa3") : std::string(1, c);
  }
  return ki;
}

Tipp Szokoz_tipp(const Bemenet& be, Nev nev, size_t sor) {
  return {sor, N_("the name '{1}' begins or ends with a space"),
          Lathato(be, nev), ""};
}

Tipp Nyil_tipp(size_t sor) {
  return {sor,
          N_("a component line holds '->': the empty line before the "
             "dependencies is probably missing"),
          "", ""};
}

Tipp Unicode_nyil_tipp(size_t sor) {
  return {sor,
          N_("a component line holds an arrow: the empty line before the "
             "dependencies is probably missing"),
          "", ""};
}

// Whether a component line holds an arrow: '->', or one of the sheet's in
// UTF-8 input.
bool Nyilas(std::string_view sor, bool utf8) {
  return sor.find("->") != std::string_view::npos ||
         (utf8 && (sor.find("\xe2\x86\x92") != std::string_view::npos ||
                   sor.find("\xe2\x86\xa0") != std::string_view::npos));
}

Tipp Nyil_tipp(std::string_view sor, size_t r) {
  return sor.find("->") != std::string_view::npos ? Nyil_tipp(r)
                                                  : Unicode_nyil_tipp(r);
}

// R(A,B: a named component whose closing parenthesis is missing, and
// whose names hold `nev`; the line as it was meant, or empty.
std::string Zarojel_nelkul(const Bemenet& be, std::string_view sor, Nev nev) {
  const size_t p = sor.find('(');
  if (p == 0 || p == std::string_view::npos ||
      sor.find(')') != std::string_view::npos) {
    return "";
  }
  for (size_t i = 0; i < p; ++i) {
    const auto c = static_cast<unsigned char>(sor[i]);
    if (c == ',' || c == '{' || c == '}') return "";
  }
  Nevlista nevek;
  Komponens_bont(sor.substr(p + 1), nevek);
  for (Nev n : nevek) {
    const size_t k = n.find_first_not_of(' ');
    if (k != Nev::npos && n.substr(k) == nev) return be.Szoveg(sor) + ")";
  }
  return "";
}

Tipp Ures_tipp() {
  return {0,
          N_("the input starts with an empty line, so it has no "
             "components"),
          "", ""};
}

Tipp Nem_szoveg_tipp() {
  return {0, N_("this does not look like a text file"), "", ""};
}

Tipp Ures_bemenet_tipp() { return {0, N_("the input is empty"), "", ""}; }

Tipp Utana_tipp(size_t sor) {
  return {sor,
          N_("a dependency after the second empty line is not read: "
             "the empty line before it is probably one too many"),
          "", ""};
}

// Whether line i is empty as the parser reads it: a first line that holds
// only a byte-order mark is.
bool Ures(const std::vector<std::string_view>& sorok, size_t i) {
  return sorok[i].empty() || (i == 0 && sorok[0] == kUtf8_jel);
}

// The component lines up to the first empty one: their count.
size_t Komponens_sorok(const std::vector<std::string_view>& sorok) {
  size_t n = 0;
  while (n < sorok.size() && !Ures(sorok, n)) ++n;
  return n;
}

// `nev` as two or more attribute names run together, comma-separated, or
// empty.
std::string Szetvalaszt(const Bemenet& be, Nev nev) {
  if (nev.size() < 2 || nev.size() > 64) return "";
  // elozo[i]: where the last name of a split of the first i bytes starts.
  std::vector<int> elozo(nev.size() + 1, -1);
  elozo[0] = 0;
  for (size_t i = 1; i <= nev.size(); ++i) {
    for (size_t j = 0; j < i && elozo[i] < 0; ++j) {
      if (elozo[j] < 0 || (j == 0 && i == nev.size())) continue;
      if (Index(be.Attributumok, nev.substr(j, i - j))) elozo[i] = j;
    }
  }
  if (elozo[nev.size()] < 0) return "";
  std::vector<Nev> reszek;  // from the end
  for (size_t i = nev.size(); i > 0; i = elozo[i]) {
    reszek.push_back(nev.substr(elozo[i], i - elozo[i]));
  }
  std::string ki;
  for (size_t k = reszek.size(); k-- > 0;) {
    if (!ki.empty()) ki += ",";
    ki += be.Szoveg(reszek[k]);
  }
  return ki;
}

// Whether every part of `nev` between `jel` bytes is an attribute.
bool Csupa_attributum(const Bemenet& be, Nev nev, char jel) {
  for (size_t i = 0;;) {
    const size_t j = std::min(nev.find(jel, i), nev.size());
    if (!Index(be.Attributumok, nev.substr(i, j - i))) return false;
    if (j == nev.size()) return true;
    i = j + 1;
  }
}

// `nev` in ASCII lower case, and whether some attribute differs from it
// in case only: that attribute, or empty.
Nev Csak_kisbetuben(const Bemenet& be, Nev nev) {
  const auto kicsi = [](Nev s) {
    std::string k(s);
    for (char& c : k) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return k;
  };
  const std::string keresett = kicsi(nev);
  for (Nev a : be.Attributumok) {
    if (a.size() == nev.size() && kicsi(a) == keresett) return a;
  }
  return Nev();
}

// `nev` as two attribute lists around `nyil`, typed for the arrow '->':
// the dependency as it was meant, or empty.
std::string Nyil_helyett(const Bemenet& be, Nev nev, std::string_view nyil) {
  const size_t i = nev.find(nyil);
  if (i == Nev::npos || i == 0 ||
      !Csupa_attributum(be, nev.substr(0, i), ',') ||
      !Csupa_attributum(be, nev.substr(i + nyil.size()), ',')) {
    return "";
  }
  return be.Szoveg(nev.substr(0, i)) + "->" +
         be.Szoveg(nev.substr(i + nyil.size()));
}

// The name's text with each `jel` written as a comma.
std::string Vesszovel(const Bemenet& be, Nev nev, char jel) {
  std::string ki = be.Szoveg(nev);
  for (char& c : ki) c = c == jel ? ',' : c;
  return ki;
}

}  // namespace

void Tippek(const std::vector<std::string_view>& sorok, const Bemenet& be,
            std::vector<Tipp>& ki) {
  const size_t n = Komponens_sorok(sorok);
  if (Nem_szoveg(sorok)) ki.push_back(Nem_szoveg_tipp());
  const bool ures = sorok.size() <= 1 && (sorok.empty() || sorok[0].empty());
  if (ures) ki.push_back(Ures_bemenet_tipp());
  if (n == 0 && sorok.size() > 1 && !ures) ki.push_back(Ures_tipp());
  for (size_t r = 0; r < be.Felbontas.size(); ++r) {
    if (Nyilas(sorok[r], be.utf8)) ki.push_back(Nyil_tipp(sorok[r], r + 1));
    for (Nev nev : be.Felbontas[r]) {
      if (Szokozzel(nev)) ki.push_back(Szokoz_tipp(be, nev, r + 1));
    }
  }
  for (size_t d = 0; d < be.fugges_sorok.size(); ++d) {
    for (const Nevlista* oldal : {&be.Fuggesek.Bal[d], &be.Fuggesek.Jobb[d]}) {
      for (Nev nev : *oldal) {
        if (Szokozzel(nev)) {
          ki.push_back(Szokoz_tipp(be, nev, be.fugges_sorszamok[d]));
        }
      }
    }
  }
  // Past the dependencies' empty line nothing is read: the first hundred
  // lines there that read as dependencies are named.
  size_t vege = n + 1;
  while (vege < sorok.size() && !sorok[vege].empty()) ++vege;
  for (size_t r = vege + 1, db = 0; r < sorok.size() && db < 100; ++r) {
    if (sorok[r].find("->") != std::string_view::npos) {
      ki.push_back(Utana_tipp(r + 1));
      ++db;
    }
  }
}

std::string Magyarazo_tipp(const std::vector<std::string_view>& sorok,
                           const Bemenet& be, Nev nev) {
  if (Nem_szoveg(sorok)) return Nem_szoveg_tipp().Szoveg();
  const size_t n = Komponens_sorok(sorok);
  for (size_t r = 0; r < n; ++r) {
    const std::string zarva = Zarojel_nelkul(be, sorok[r], nev);
    if (!zarva.empty()) {
      return Kitolt(_("line {1}: '{2}' has no closing parenthesis: write {3}"),
                    {std::to_string(r + 1), be.Szoveg(sorok[r]), zarva});
    }
  }
  // An arrow of the sheet's, in UTF-8, in a file that is no UTF-8.
  if (!be.utf8 && (nev.find("\xe2\x86\x92") != Nev::npos ||
                   nev.find("\xe2\x86\xa0") != Nev::npos)) {
    return Kitolt(_("'{1}' holds an arrow written in UTF-8, in a file that "
                    "is not UTF-8: write -> (or ->> for \xe2\x86\xa0), or "
                    "save the whole file as UTF-8"),
                  {be.Szoveg(nev)});
  }
  const std::string reszek = Szetvalaszt(be, nev);
  if (!reszek.empty()) {
    return Kitolt(_("'{1}' runs attribute names together: write {2}"),
                  {be.Szoveg(nev), reszek});
  }
  // An arrow typed without its '>' or as '=>': B-C, A,B=>C.
  const std::string kotojellel = Nyil_helyett(be, nev, "-");
  if (!kotojellel.empty()) {
    return Kitolt(_("'{1}' has '-' for the arrow '->': write {2}"),
                  {be.Szoveg(nev), kotojellel});
  }
  const std::string egyenlovel = Nyil_helyett(be, nev, "=>");
  if (!egyenlovel.empty()) {
    return Kitolt(_("'{1}' has '=>' for the arrow '->': write {2}"),
                  {be.Szoveg(nev), egyenlovel});
  }
  // Names separated by semicolons: A;B, in a dependency or a component.
  if (nev.find(';') != Nev::npos && Csupa_attributum(be, nev, ';')) {
    return Kitolt(_("'{1}' separates names with ';': write {2}"),
                  {be.Szoveg(nev), Vesszovel(be, nev, ';')});
  }
  for (size_t r = 0; r < be.Felbontas.size(); ++r) {
    for (Nev a : be.Felbontas[r]) {
      if (a.find(';') == Nev::npos) continue;
      for (size_t i = 0;;) {
        const size_t j = std::min(a.find(';', i), a.size());
        if (a.substr(i, j - i) == nev) {
          return Kitolt(
              _("line {1}: '{2}' separates names with ';': write "
                "{3}"),
              {std::to_string(r + 1), be.Szoveg(a), Vesszovel(be, a, ';')});
        }
        if (j == a.size()) break;
        i = j + 1;
      }
    }
  }
  // Names separated by spaces: A B.
  if (nev.find(' ') != Nev::npos && Csupa_attributum(be, nev, ' ')) {
    return Kitolt(_("'{1}' separates names with spaces: write {2}"),
                  {be.Szoveg(nev), Vesszovel(be, nev, ' ')});
  }
  const Nev masik = Csak_kisbetuben(be, nev);
  if (!masik.empty()) {
    return Kitolt(_("'{1}' differs from the attribute '{2}' only in case"),
                  {be.Szoveg(nev), be.Szoveg(masik)});
  }
  const size_t eleje = nev.find_first_not_of(' ');
  const Nev vagott =
      eleje == Nev::npos
          ? Nev()
          : nev.substr(eleje, nev.find_last_not_of(' ') + 1 - eleje);
  for (size_t r = 0; r < be.Felbontas.size(); ++r) {
    for (Nev a : be.Felbontas[r]) {
      const size_t k = a.find_first_not_of(' ');
      const Nev a_vagott =
          k == Nev::npos ? Nev() : a.substr(k, a.find_last_not_of(' ') + 1 - k);
      if ((Szokozzel(a) && a_vagott == nev) ||
          (Szokozzel(nev) && vagott == a)) {
        const Tipp t = Szokoz_tipp(be, Szokozzel(a) ? a : nev, r + 1);
        return t.Szoveg();
      }
    }
  }
  for (size_t r = 0; r < n; ++r) {
    if (Nyilas(sorok[r], be.utf8)) {
      return Kitolt(_("line {1}: {2}"), {std::to_string(r + 1),
                                         Nyil_tipp(sorok[r], r + 1).Szoveg()});
    }
  }
  if (n == 0) return Ures_tipp().Szoveg();
  return "";
}

std::string Ismeretlen_tippel(const std::string& hely,
                              const std::vector<std::string_view>& sorok,
                              const Bemenet& be, Nev nev) {
  std::string ki = Ismeretlen_nev(hely, be.Szoveg(nev));
  const std::string tipp = Magyarazo_tipp(sorok, be, nev);
  if (!tipp.empty()) ki += "\n" + Kitolt(_("  hint: {1}"), {tipp});
  return ki;
}
