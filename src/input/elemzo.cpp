/*
 * Turns the lines of an input into a Bemenet: components up to the first empty line, then
 * dependencies up to the next one. Elemez tries the tool's own notation first and goes on to
 * looser ones only when names were unknown, each time through Olvas with another Mod. The
 * attribute list must be complete before the first dependency is read, because every name there is
 * looked up in it. Names are views into the input lines or into be.atirt, so both must outlive
 * them.
 */
#include "input/elemzo.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "input/bontas.h"
#include "input/tippek.h"
#include "kozos/uzenet.h"

namespace {

// `rendezett` is the length of the front part that the previous call left sorted. Sorting has to
// come first, since std::unique removes only neighbouring repeats.
void Tomorit(Nevlista& nevek, size_t rendezett) {
  Lex_Rendez(nevek, rendezett);
  nevek.erase(std::unique(nevek.begin(), nevek.end()), nevek.end());
}

}  // namespace

// On failure `ismeretlen` holds the first unknown name, left side before right, while `bal` and
// `jobb` stay filled so that the caller can report the others too.
bool Fuggest_olvas(std::string_view sor, const Nevlista& attributumok,
                   Nevlista& bal, Nevlista& jobb, bool& tobbertekes,
                   Nev& ismeretlen) {
  Fugges_bont(sor, bal, jobb);
  // 'A->>B': the first right-hand name is '>B', which names no attribute.
  tobbertekes = !jobb.empty() && !jobb[0].empty() && jobb[0][0] == '>' &&
                !Index(attributumok, jobb[0]);
  // 'A->>B' thus leaves 'B' on the right. Where '>B' is itself an attribute, the line stays an
  // ordinary dependency on that name.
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

// Whether a dependency line reads in the tool's own notation, or fails
// there for another reason than a name no component holds.
bool Olvashato(std::string_view sor, const Nevlista& attr) {
  Nevlista bal, jobb;
  bool tobbertekes = false;
  Nev ismeretlen;
  if (Fuggest_olvas(sor, attr, bal, jobb, tobbertekes, ismeretlen)) {
    return true;
  }
  if (!Illesztesi_alaku(sor)) return false;
  std::vector<Nevlista> osszetevok;
  bool ures = false;
  // An empty component counts as readable, so the line goes on to the tool's own error message
  // instead of being rewritten.
  return Illesztesit_olvas(sor, attr, osszetevok, ismeretlen, ures) || ures;
}

std::string Hianyzo_nevek(const Bemenet& be,
                          const std::vector<Nevlista>& osszetevok) {
  std::vector<bool> van(be.Attributumok.size());
  for (const Nevlista& o : osszetevok) {
    // The result of Index is used unchecked, so every name must already be known;
    // Illesztesit_olvas returning true ensures that.
    for (const Nev& nev : o) van[*Index(be.Attributumok, nev)] = true;
  }
  std::string ki;
  for (size_t p = 0; p < van.size(); ++p) {
    if (van[p]) continue;
    ki += (ki.empty() ? "" : ",") + be.Szoveg(be.Attributumok[p]);
  }
  return ki;
}

// Three characters are the least, '*()'. A line with an arrow is left to the ordinary dependency
// reading even if it begins with '*('.
bool Illesztesi_alaku(std::string_view sor) {
  return sor.size() >= 3 && sor.substr(0, 2) == "*(" && sor.back() == ')' &&
         sor.find("->") == std::string_view::npos;
}

// Call only on a line that Illesztesi_alaku accepts, as the cut below relies on its length.
// '*(A,B)(B,C)' becomes 'A,B)(B,C'; the break at 3 gives 'A,B', and reading goes on at 5 with
// 'B,C'. False with `ures` set means an empty component, false without it an unknown name.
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
    // '*(A)()' gets here on its second round: the start then equals the length of 'A)(', which
    // substr allows, and the group is empty.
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

// Computed in 64 bits so that the product does not wrap at 32; exactly kLegtobbCella cells are
// still accepted.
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

namespace {

// kSajat takes lines as written, kLap lets Komponenst_atir rewrite component lines, and
// kLap_betukkel also cuts their names into characters. Dependencies may be rewritten in both of
// the latter.
enum class Mod { kSajat, kLap, kLap_betukkel };

// A component's names, each cut into its characters; unchanged where a
// name holds a sign other than a letter or a digit.
std::string Betukre(std::string_view sor, bool utf8) {
  Nevlista nevek;
  Komponens_bont(sor, nevek);
  for (Nev nev : nevek) {
    for (char c : nev) {
      // isalnum needs a value in the unsigned char range. Bytes from 0x80 up pass as parts of
      // letters, so 'AB,C' becomes 'A,B,C' while a name with '_' leaves the whole line alone.
      const auto b = static_cast<unsigned char>(c);
      if (b < 0x80 && std::isalnum(b) == 0) return std::string(sor);
    }
  }
  std::string ki;
  for (Nev nev : nevek) {
    for (std::string_view b : Betuk(nev, utf8)) {
      ki += (ki.empty() ? "" : ",") + std::string(b);
    }
  }
  return ki;
}

// R(A,B,C,D) above R1(A,B) and R2(B,C,D): the schema, which they
// decompose, not a component of its own. False, with `hiba`, for a schema
// that holds a name no component below does.
bool Sema_felul(Bemenet& be, const std::string& fajlnev, std::string& hiba) {
  const size_t n = be.Felbontas.size();
  if (n == 0 || be.komponens_nevek.empty() || be.komponens_nevek[0].empty()) {
    return true;
  }
  Olvasat* elso = nullptr;
  for (Olvasat& o : be.olvasatok) {
    if (o.sor == 1) elso = &o;
  }
  // A lone named line is schema and component at once, so it is marked but kept.
  if (n == 1) {
    if (elso != nullptr) elso->fajtak = (elso->fajtak & ~kNevesitett) | kSema;
    return true;
  }
  // One line below without a name, or with the first line's name, is enough to make the first line
  // an ordinary component.
  for (size_t r = 1; r < n; ++r) {
    if (be.komponens_nevek[r].empty() ||
        be.komponens_nevek[r] == be.komponens_nevek[0]) {
      return true;
    }
  }
  // A sorted copy, so that lower_bound works and the component keeps its own order. Repeats stay
  // in it: for A, A, B only the first A can be marked covered, and the loop over the missing names
  // skips the second.
  Nevlista sema = be.Felbontas[0];
  Lex_Rendez(sema);
  std::vector<bool> lefedve(sema.size());
  for (size_t r = 1; r < n; ++r) {
    for (Nev nev : be.Felbontas[r]) {
      const auto p = std::lower_bound(sema.begin(), sema.end(), nev);
      // A name outside the first line means that the lines below do not decompose it, so all of
      // them stay components.
      if (p == sema.end() || *p != nev) return true;
      lefedve[p - sema.begin()] = true;
    }
  }
  std::string hianyzik;
  for (size_t p = 0; p < sema.size(); ++p) {
    if (lefedve[p] || (p > 0 && sema[p] == sema[p - 1])) continue;
    hianyzik += (hianyzik.empty() ? "" : ",") + be.Szoveg(sema[p]);
  }
  if (!hianyzik.empty()) {
    hiba = Kitolt(_("{1}: the schema {2} holds {3}, which no component "
                    "below holds"),
                  {fajlnev.empty() ? "1" : fajlnev + ":1", be.Komponens_neve(0),
                   hianyzik});
    return false;
  }
  if (elso != nullptr) {
    elso->fajtak = (elso->fajtak & ~kNevesitett) | kSema | kSema_felette;
  }
  // The three vectors run in parallel and must lose the same entry. Attributumok needs no change,
  // because every schema name was just found in a component below.
  be.Felbontas.erase(be.Felbontas.begin());
  be.komponens_sorok.erase(be.komponens_sorok.begin());
  be.komponens_nevek.erase(be.komponens_nevek.begin());
  return true;
}

// Reads the input as Elemez does, in the one notation `mod` says;
// `ismeretlen_miatt` tells whether it was refused for names that no
// component holds.
bool Olvas(const std::vector<std::string_view>& sorok,
           const std::string& fajlnev, Mod mod, Bemenet& be, std::string& hiba,
           bool& ismeretlen_miatt) {
  ismeretlen_miatt = false;
  // Attributumok is sorted and rid of repeats whenever it has doubled, so
  // that a name written millions of times takes no room.
  be.utf8 = std::all_of(sorok.begin(), sorok.end(), Ervenyes_utf8);
  const std::string_view eleje = sorok.empty() ? "" : sorok[0];
  // A UTF-8 byte-order mark, as Notepad writes it, starts no name.
  const size_t bom = Utf8_jellel(eleje) ? kUtf8_jel.size() : 0;
  size_t i = 0;
  size_t tomoritve = 0;
  bool nevesitett = false;
  // On the first line only what follows the byte-order mark counts, so a line holding the mark
  // alone also ends the section.
  for (; i < sorok.size() && sorok[i].size() > (i == 0 ? bom : 0); ++i) {
    const std::string_view sor = sorok[i].substr(i == 0 ? bom : 0);
    std::string_view olvasott = sor;
    std::string ki, nev;
    unsigned fajtak = 0;
    if (mod != Mod::kSajat && Komponenst_atir(sor, ki, nev, fajtak)) {
      be.atirt.push_back(std::move(ki));
      // olvasott now views a string stored in be.atirt, and names cut from it are kept; the stored
      // strings must therefore not move as more are added.
      olvasott = be.atirt.back();
    }
    if (mod == Mod::kLap_betukkel) {
      std::string betuk = Betukre(olvasott, be.utf8);
      if (betuk != olvasott) {
        fajtak |= kOsszeirt;
        be.atirt.push_back(std::move(betuk));
        olvasott = be.atirt.back();
      }
    }
    if (fajtak != 0) {
      be.olvasatok.push_back({i + 1, "", fajtak, be.Szoveg(sor),
                              be.Szoveg(olvasott), be.Szoveg(nev)});
    }
    // Every line gets an entry, empty if unnamed, to keep step with Felbontas. nev is moved from
    // here, so its uses above have to come first.
    if (mod != Mod::kSajat) {
      nevesitett = nevesitett || !nev.empty();
      be.komponens_nevek.push_back(std::move(nev));
    }
    be.Felbontas.emplace_back();
    be.komponens_sorok.push_back(olvasott);
    Komponens_bont(olvasott, be.Felbontas.back());
    for (const Nev& n : be.Felbontas.back()) {
      be.Attributumok.push_back(n);
      // The first clean-up comes at 1025 names. If 1000 distinct ones remain, the next comes at
      // 3025, so the cost of sorting stays small beside the number of names read.
      if (be.Attributumok.size() > 2 * tomoritve + 1024) {
        Tomorit(be.Attributumok, tomoritve);
        tomoritve = be.Attributumok.size();
      }
    }
  }
  Tomorit(be.Attributumok, tomoritve);
  if (!nevesitett) be.komponens_nevek.clear();
  // A refusal here leaves ismeretlen_miatt false, so Elemez reports it and tries no further
  // notation.
  if (mod != Mod::kSajat && !Sema_felul(be, fajlnev, hiba)) return false;
  be.egybetus = Egybetus(be.Attributumok, be.utf8);
  const bool egybetus = be.egybetus;

  // Every name that no component holds is named, each once with the line
  // it is first on, up to kLegtobbIsmeretlen; the lines past them are
  // counted.
  std::vector<Nev> ismeretlenek;
  std::vector<std::string> tippek;
  size_t tovabbi = 0;
  hiba.clear();
  auto ismeretlen_sor = [&](const std::string& hely,
                            std::initializer_list<const Nevlista*> oldalak) {
    // Set at most once per line: a line with three names past the limit adds one to tovabbi, and a
    // line whose unknown names are all listed adds none.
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
        // Whatever follows the first line break of the message is taken as the hint; a repeated
        // one is cut off and the first line stays.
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
  // One dependency, the text of line i or what it reads as: false for a
  // fault that ends the reading.
  auto fugges = [&](std::string_view szoveg, size_t i) {
    Nevlista bal, jobb;
    bool tobbertekes = false;
    Nev ismeretlen;
    std::vector<Nevlista> osszetevok;
    std::string hely = fajlnev.empty() ? "" : fajlnev + ":";
    hely += std::to_string(i + 1);
    if (!Fuggest_olvas(szoveg, be.Attributumok, bal, jobb, tobbertekes,
                       ismeretlen)) {
      bool ures = false;
      if (!Illesztesi_alaku(szoveg)) {
        // The line is not stored, but true keeps the reading going so that later unknown names are
        // gathered too. The input is still refused at the end.
        ismeretlen_sor(hely, {&bal, &jobb});
        return true;
      }
      if (!Illesztesit_olvas(szoveg, be.Attributumok, osszetevok, ismeretlen,
                             ures)) {
        if (!ures) {
          const Nevlista egy = {ismeretlen};
          ismeretlen_sor(hely, {&egy});
          return true;
        }
        // Once a name is unknown, that is the fault to report, so this one no longer replaces the
        // message.
        if (!ismeretlenek.empty()) return true;
        hiba = Kitolt(_("{1}: the join dependency '{2}' has an empty "
                        "component"),
                      {hely, be.Szoveg(szoveg)});
        return false;
      }
      const std::string hianyzik = Hianyzo_nevek(be, osszetevok);
      if (!hianyzik.empty() && ismeretlenek.empty()) {
        hiba = Kitolt(_("{1}: the join dependency '{2}' leaves out {3}; its "
                        "components must hold every attribute"),
                      {hely, be.Szoveg(szoveg), hianyzik});
        return false;
      }
      // The attempt to read the line as an ordinary dependency left its pieces here; a join
      // dependency is stored with both sides empty.
      bal.clear();
      jobb.clear();
      tobbertekes = false;
    }
    // Entry k of all these vectors describes the same dependency, so they grow together.
    // Osszetevok gets an empty list for a dependency that is not a join.
    be.Fuggesek.Osszetevok.push_back(std::move(osszetevok));
    be.Fuggesek.Bal.push_back(std::move(bal));
    be.Fuggesek.Jobb.push_back(std::move(jobb));
    be.Fuggesek.Tobbertekes.push_back(tobbertekes);
    be.fugges_sorok.push_back(szoveg);
    be.fugges_sorszamok.push_back(i + 1);
    return true;
  };
  // The empty line that ended the first section is skipped.
  for (++i; i < sorok.size() && !sorok[i].empty(); ++i) {
    if (mod == Mod::kSajat || Olvashato(sorok[i], be.Attributumok)) {
      if (!fugges(sorok[i], i)) return false;
      continue;
    }
    // F = {AB→C, … spread over lines, up to its closing brace.
    std::string szoveg(sorok[i]);
    std::string irva(sorok[i]);
    size_t utolso = i;
    if (Lista_nyitva(sorok[i])) {
      // Lines are added until the brackets balance, the section ends or the input does. szoveg
      // joins them with commas for reading; irva joins them with single spaces, leading blanks
      // removed, for showing. A line of blanks adds just one space to irva.
      for (int merleg = Zarojel_merleg(sorok[i]); merleg > 0 &&
                                                  utolso + 1 < sorok.size() &&
                                                  !sorok[utolso + 1].empty();) {
        ++utolso;
        szoveg += ", " + std::string(sorok[utolso]);
        const std::string_view s = sorok[utolso];
        const size_t b = s.find_first_not_of(" \t");
        irva += " " + std::string(s.substr(b == s.npos ? s.size() : b));
        merleg += Zarojel_merleg(sorok[utolso]);
      }
    }
    std::vector<std::string> olvasva;
    unsigned fajtak = 0;
    std::string ketfele[2];
    switch (Fuggest_atir(szoveg, be.Attributumok, egybetus, be.utf8, olvasva,
                         fajtak, ketfele)) {
      case Atiras::kNincs:
        // Only line i is used and i is not moved, so lines joined above are read again one by one.
        if (!fugges(sorok[i], i)) return false;
        continue;
      case Atiras::kKetertelmu:
        hiba = Kitolt(
            _("{1}: '{2}' could be read as {3} or as {4}; write "
              "each dependency on a line of its own"),
            {(fajlnev.empty() ? "" : fajlnev + ":") + std::to_string(i + 1),
             be.Szoveg(szoveg), be.Szoveg(ketfele[0]), be.Szoveg(ketfele[1])});
        return false;
      case Atiras::kKesz:
        // Lines joined for a list that did not read as one are lines.
        if (utolso > i && (fajtak & kLista) == 0) {
          if (!fugges(sorok[i], i)) return false;
          continue;
        }
        break;
    }
    std::string mind;
    for (std::string& o : olvasva) {
      mind += (mind.empty() ? "" : "; ") + o;
      // Stored before it is parsed, because the names that fugges keeps point into the stored
      // string. Each dependency from one list carries the number of the line where the list began.
      be.atirt.push_back(std::move(o));
      if (!fugges(be.atirt.back(), i)) return false;
    }
    be.olvasatok.push_back(
        {i + 1, "", fajtak, be.Szoveg(irva), be.Szoveg(mind), ""});
    // Skips the lines that the list used up; the loop's own step then moves past the last one.
    i = utolso;
  }
  // Its size is said before its unknown names, as the first fault.
  if (Tul_nagy_tabla(be) &&
      (!be.Fuggesek.Sort_adhat_e() || be.Fuggesek.Van_e_illesztesi())) {
    hiba = Tabla_meret_hiba(be, fajlnev);
    return false;
  }
  if (ismeretlenek.empty()) return true;
  ismeretlen_miatt = true;
  if (tovabbi > 0) {
    hiba += "\n" + Kitolt(_("and {1} more lines with names that no component "
                            "holds"),
                          {std::to_string(tovabbi)});
  }
  return false;
}

}  // namespace

bool Elemez(const std::vector<std::string_view>& sorok,
            const std::string& fajlnev, Bemenet& be, std::string& hiba) {
  const std::string_view eleje = sorok.empty() ? "" : sorok[0];
  // Tested before any parsing, which works byte by byte and would take the zero bytes of UTF-16
  // for parts of names.
  if (Utf16_jellel(eleje) || Utf16_jel_nelkul(sorok)) {
    hiba = fajlnev.empty()
               ? _("The file is UTF-16 text; save it as UTF-8 or ISO 8859-2")
               : fajlnev + ": " +
                     _("is UTF-16 text; save it as UTF-8 or ISO 8859-2");
    return false;
  }
  // What the tool's notation reads is read so; only an input it refuses
  // for unknown names is read in the sheet's.
  bool ismeretlen = false;
  if (Olvas(sorok, fajlnev, Mod::kSajat, be, hiba, ismeretlen)) return true;
  if (!ismeretlen) return false;
  // Olvas appends to what it is given, so each further attempt starts from an empty Bemenet and
  // the half-filled one is left behind.
  Bemenet lap;
  if (Olvas(sorok, fajlnev, Mod::kLap, lap, hiba, ismeretlen)) {
    // Moved, not copied: the names may view strings in lap.atirt, and a copy would leave them
    // pointing into lap after it is gone.
    be = std::move(lap);
    return true;
  }
  // AB and BC for A,B and B,C: only where every name is letters alone.
  const auto betukbol = [](Nev a) {
    return std::all_of(a.begin(), a.end(), [](char c) {
      const auto b = static_cast<unsigned char>(c);
      return b >= 0x80 || std::isalpha(b) != 0;
    });
  };
  // 'AB' and 'BC' qualify; a single 'A1' among the attributes rules it out. With one-character
  // names alone, cutting would change nothing.
  const bool osszeirt =
      std::all_of(lap.Attributumok.begin(), lap.Attributumok.end(), betukbol) &&
      std::any_of(lap.Attributumok.begin(), lap.Attributumok.end(),
                  [&](Nev a) { return Betuk(a, lap.utf8).size() > 1; });
  if (ismeretlen && osszeirt) {
    Bemenet betukkel;
    std::string h;
    // The message of this last attempt goes to h and is dropped, so on failure the caller sees the
    // one from the kLap reading, which names the attributes as they were written.
    if (Olvas(sorok, fajlnev, Mod::kLap_betukkel, betukkel, h, ismeretlen)) {
      be = std::move(betukkel);
      return true;
    }
  }
  return false;
}
