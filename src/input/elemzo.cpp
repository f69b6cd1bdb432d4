#include "input/elemzo.h"

#include <algorithm>
#include <cstdint>

#include "input/bontas.h"
#include "input/tippek.h"
#include "kozos/uzenet.h"

namespace {

void Tomorit(Nevlista& nevek, size_t rendezett) {
  Lex_Rendez(nevek, rendezett);
  nevek.erase(std::unique(nevek.begin(), nevek.end()), nevek.end());
}

}  // namespace

bool Fuggest_olvas(std::string_view sor, const Nevlista& attributumok,
                   Nevlista& bal, Nevlista& jobb, bool& tobbertekes,
                   Nev& ismeretlen) {
  Fugges_bont(sor, bal, jobb);
  // 'A->>B': the first right-hand name is '>B', which names no attribute.
  tobbertekes = !jobb.empty() && !jobb[0].empty() && jobb[0][0] == '>' &&
                !Index(attributumok, jobb[0]);
  if (tobbertekes) jobb[0].remove_prefix(1);
  for (const Nevlista* oldal : {&bal, &jobb}) {
    for (const Nev& nev : *oldal) {
      if (Index(attributumok, nev)) continue;
      ismeretlen = nev;
      return false;
    }
  }
  return true;
}

std::string Hianyzo_nevek(const Bemenet& be,
                          const std::vector<Nevlista>& osszetevok) {
  std::vector<bool> van(be.Attributumok.size());
  for (const Nevlista& o : osszetevok) {
    for (const Nev& nev : o) van[*Index(be.Attributumok, nev)] = true;
  }
  std::string ki;
  for (size_t p = 0; p < van.size(); ++p) {
    if (van[p]) continue;
    ki += (ki.empty() ? "" : ",") + be.Szoveg(be.Attributumok[p]);
  }
  return ki;
}

bool Illesztesi_alaku(std::string_view sor) {
  return sor.size() >= 3 && sor.substr(0, 2) == "*(" && sor.back() == ')' &&
         sor.find("->") == std::string_view::npos;
}

bool Illesztesit_olvas(std::string_view sor, const Nevlista& attributumok,
                       std::vector<Nevlista>& osszetevok, Nev& ismeretlen,
                       bool& ures) {
  ures = false;
  osszetevok.clear();
  const std::string_view belso = sor.substr(2, sor.size() - 3);
  for (size_t eleje = 0;;) {
    const size_t vege = belso.find(")(", eleje);
    const std::string_view csoport = belso.substr(
        eleje, vege == std::string_view::npos ? vege : vege - eleje);
    if (csoport.empty()) {
      ures = true;
      return false;
    }
    osszetevok.emplace_back();
    Komponens_bont(csoport, osszetevok.back());
    for (const Nev& nev : osszetevok.back()) {
      if (Index(attributumok, nev)) continue;
      ismeretlen = nev;
      return false;
    }
    if (vege == std::string_view::npos) return true;
    eleje = vege + 2;
  }
}

std::string Ismeretlen_nev(const std::string& hely, const std::string& nev) {
  return Kitolt(_("{1}: '{2}' does not occur in any component"), {hely, nev});
}

bool Tul_nagy_tabla(const Bemenet& be) {
  return uint64_t{be.Felbontas.size()} * be.Attributumok.size() > kLegtobbCella;
}

std::string Tabla_meret_hiba(const Bemenet& be, const std::string& fajlnev) {
  const uint64_t cellak =
      uint64_t{be.Felbontas.size()} * be.Attributumok.size();
  const std::string hiba =
      Kitolt(_("{1} components over {2} attributes make a tableau of "
               "{3} cells, more than {4}"),
             {std::to_string(be.Felbontas.size()),
              std::to_string(be.Attributumok.size()), std::to_string(cellak),
              std::to_string(kLegtobbCella)});
  return fajlnev.empty() ? hiba : fajlnev + ": " + hiba;
}

bool Elemez(const std::vector<std::string_view>& sorok,
            const std::string& fajlnev, Bemenet& be, std::string& hiba) {
  // Attributumok is sorted and rid of repeats whenever it has doubled, so
  // that a name written millions of times takes no room.
  be.utf8 = std::all_of(sorok.begin(), sorok.end(), Ervenyes_utf8);
  const std::string_view eleje = sorok.empty() ? "" : sorok[0];
  if (Utf16_jellel(eleje) || Utf16_jel_nelkul(sorok)) {
    hiba = fajlnev.empty()
               ? _("The file is UTF-16 text; save it as UTF-8 or ISO 8859-2")
               : fajlnev + ": " +
                     _("is UTF-16 text; save it as UTF-8 or ISO 8859-2");
    return false;
  }
  // A UTF-8 byte-order mark, as Notepad writes it, starts no name.
  const size_t bom = Utf8_jellel(eleje) ? kUtf8_jel.size() : 0;
  size_t i = 0;
  size_t tomoritve = 0;
  for (; i < sorok.size() && sorok[i].size() > (i == 0 ? bom : 0); ++i) {
    be.Felbontas.emplace_back();
    be.komponens_sorok.push_back(sorok[i].substr(i == 0 ? bom : 0));
    Komponens_bont(be.komponens_sorok.back(), be.Felbontas.back());
    for (const Nev& nev : be.Felbontas.back()) {
      be.Attributumok.push_back(nev);
      if (be.Attributumok.size() > 2 * tomoritve + 1024) {
        Tomorit(be.Attributumok, tomoritve);
        tomoritve = be.Attributumok.size();
      }
    }
  }
  Tomorit(be.Attributumok, tomoritve);

  // Every name that no component holds is named, each once with the line
  // it is first on, up to kLegtobbIsmeretlen; the lines past them are
  // counted.
  std::vector<Nev> ismeretlenek;
  std::vector<std::string> tippek;
  size_t tovabbi = 0;
  hiba.clear();
  auto ismeretlen_sor = [&](const std::string& hely,
                            std::initializer_list<const Nevlista*> oldalak) {
    bool uj = false;
    for (const Nevlista* oldal : oldalak) {
      for (const Nev& nev : *oldal) {
        if (Index(be.Attributumok, nev) ||
            std::find(ismeretlenek.begin(), ismeretlenek.end(), nev) !=
                ismeretlenek.end()) {
          continue;
        }
        if (ismeretlenek.size() == kLegtobbIsmeretlen) {
          uj = true;
          continue;
        }
        ismeretlenek.push_back(nev);
        // A hint said once is not said again.
        std::string uzenet = Ismeretlen_tippel(hely, sorok, be, nev);
        const size_t tipp = uzenet.find('\n');
        if (tipp != std::string::npos) {
          const std::string t = uzenet.substr(tipp);
          if (std::find(tippek.begin(), tippek.end(), t) != tippek.end()) {
            uzenet.resize(tipp);
          } else {
            tippek.push_back(t);
          }
        }
        hiba += (hiba.empty() ? "" : "\n") + uzenet;
      }
    }
    tovabbi += uj;
  };
  // The empty line that ended the first section is skipped.
  for (++i; i < sorok.size() && !sorok[i].empty(); ++i) {
    Nevlista bal, jobb;
    bool tobbertekes = false;
    Nev ismeretlen;
    std::vector<Nevlista> osszetevok;
    std::string hely = fajlnev.empty() ? "" : fajlnev + ":";
    hely += std::to_string(i + 1);
    if (!Fuggest_olvas(sorok[i], be.Attributumok, bal, jobb, tobbertekes,
                       ismeretlen)) {
      bool ures = false;
      if (!Illesztesi_alaku(sorok[i])) {
        ismeretlen_sor(hely, {&bal, &jobb});
        continue;
      }
      if (!Illesztesit_olvas(sorok[i], be.Attributumok, osszetevok, ismeretlen,
                             ures)) {
        if (!ures) {
          const Nevlista egy = {ismeretlen};
          ismeretlen_sor(hely, {&egy});
          continue;
        }
        if (!ismeretlenek.empty()) continue;
        hiba = Kitolt(_("{1}: the join dependency '{2}' has an empty "
                        "component"),
                      {hely, Utf8_kent(sorok[i], be.utf8)});
        return false;
      }
      const std::string hianyzik = Hianyzo_nevek(be, osszetevok);
      if (!hianyzik.empty() && ismeretlenek.empty()) {
        hiba = Kitolt(_("{1}: the join dependency '{2}' leaves out {3}; its "
                        "components must hold every attribute"),
                      {hely, Utf8_kent(sorok[i], be.utf8), hianyzik});
        return false;
      }
      bal.clear();
      jobb.clear();
      tobbertekes = false;
    }
    be.Fuggesek.Osszetevok.push_back(std::move(osszetevok));
    be.Fuggesek.Bal.push_back(std::move(bal));
    be.Fuggesek.Jobb.push_back(std::move(jobb));
    be.Fuggesek.Tobbertekes.push_back(tobbertekes);
    be.fugges_sorok.push_back(sorok[i]);
    be.fugges_sorszamok.push_back(i + 1);
  }
  // Its size is said before its unknown names, as the first fault.
  if (Tul_nagy_tabla(be) &&
      (!be.Fuggesek.Sort_adhat_e() || be.Fuggesek.Van_e_illesztesi())) {
    hiba = Tabla_meret_hiba(be, fajlnev);
    return false;
  }
  if (ismeretlenek.empty()) return true;
  if (tovabbi > 0) {
    hiba += "\n" + Kitolt(_("and {1} more lines with names that no component "
                            "holds"),
                          {std::to_string(tovabbi)});
  }
  return false;
}
