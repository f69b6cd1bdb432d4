/*
 * Rewrites lines from the sheet's notation into the tool's and words a report of each such
 * reading. A dependency first has its arrows replaced, is then split into items if it is a braced
 * list, and each item has its names matched against the sorted attributes. What was unusual about
 * a line gathers as bits in `fajtak`, which the sentences at the end turn into reasons. The
 * rewriters report when there is no new reading, so that a caller can keep the line as it was.
 */
#include "input/olvasat.h"

#include <algorithm>
#include <utility>

#include "kozos/uzenet.h"

namespace {

constexpr std::string_view kNyil = "\xe2\x86\x92";       // →
constexpr std::string_view kKetfeju = "\xe2\x86\xa0";    // ↠
constexpr std::string_view kIllesztes = "\xe2\x8b\x88";  // ⋈

bool Ures_betu(char c) { return c == ' ' || c == '\t'; }

// The result is a view into `s`, also when nothing is left, so it lives as long as the text it was
// cut from.
std::string_view Vag(std::string_view s, std::string_view mit = " \t") {
  const size_t eleje = s.find_first_not_of(mit);
  if (eleje == std::string_view::npos) return s.substr(0, 0);
  return s.substr(eleje, s.find_last_not_of(mit) + 1 - eleje);
}

// A component's or a list's name: R, R1, F, Ψ.
bool Azonosito(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    const auto b = static_cast<unsigned char>(c);
    // Every byte from 0x80 up passes, so a letter outside ASCII is accepted in either encoding
    // without being decoded.
    const bool jo = (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') ||
                    (b >= 'a' && b <= 'z') || b == '_' || b == '\'' ||
                    b >= 0x80;
    if (!jo) return false;
  }
  return true;
}

// "R =", "R", or nothing before a bracket: the name, and whether the text
// before the bracket is one of these.
bool Elotag(std::string_view s, std::string_view& nev) {
  // `nev` is set even when the answer is false. A blank text, or a lone '=', is accepted with an
  // empty name.
  s = Vag(s);
  if (!s.empty() && s.back() == '=') s = Vag(s.substr(0, s.size() - 1));
  nev = s;
  return s.empty() || Azonosito(s);
}

// Gives one piece more than there are commas, empty ones included: A,,B gives three, and an empty
// text gives one empty piece. Callers must deal with the empty pieces themselves.
std::vector<std::string_view> Vesszonel(std::string_view s) {
  std::vector<std::string_view> ki;
  for (size_t i = 0;;) {
    const size_t j = std::min(s.find(',', i), s.size());
    ki.push_back(s.substr(i, j - i));
    if (j == s.size()) return ki;
    i = j + 1;
  }
}

std::string Osszefuz(const std::vector<std::string_view>& nevek,
                     std::string_view koze) {
  std::string ki;
  for (size_t i = 0; i < nevek.size(); ++i) {
    if (i > 0) ki += koze;
    ki += nevek[i];
  }
  return ki;
}

char Masik_kis_nagy(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 32);
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c + 32);
  return c;
}

// Holds references to the attributes and to the caller's flags, so it must not outlive them.
// `ures_nev` is never cleared: with one Olvaso for a whole list, a bad name in one item makes
// Egy_fugges refuse the later ones too.
struct Olvaso {
  const Nevlista& attr;
  bool egybetus;
  bool utf8;
  unsigned& fajtak;
  // A name read as nothing, or as what the tool's notation would read
  // otherwise: no reading at all.
  bool ures_nev = false;

  // One name of a side, a group or a list: as written if it is an
  // attribute, else without its spaces and braces, else cut into
  // characters where each is an attribute, or one in the other case (which
  // the refusal then names).
  void Nev_olvas(std::string_view nyers, std::vector<std::string_view>& ki) {
    // An empty name, even an attribute's, has no place between commas in
    // the tool's notation, and one that the arrow written after it or
    // before it would change (A-, >B, A->B) reads no way there.
    const auto rossz = [](std::string_view n) {
      return n.empty() || n.back() == '-' || n.front() == '>' ||
             n.find("->") != std::string_view::npos;
    };
    // The exact match comes first, so an attribute whose own name contains spaces or braces is not
    // trimmed into another one.
    if (Index(attr, nyers)) {
      ures_nev = ures_nev || rossz(nyers);
      ki.push_back(nyers);
      return;
    }
    const std::string_view nev = Vag(nyers, " \t{}");
    if (nev != nyers) fajtak |= kSzokozok;
    ures_nev = ures_nev || rossz(nev);
    if (Index(attr, nev) || !egybetus) {
      ki.push_back(nev);
      return;
    }
    // With the attributes A, B and C, AB is cut into A and B. Ab is cut too, into A and b, and b
    // stays as typed although only B is an attribute. AX stays whole when neither X nor x is one.
    const std::vector<std::string_view> betuk = Betuk(nev, utf8);
    const bool mind =
        betuk.size() > 1 && std::all_of(betuk.begin(), betuk.end(), [&](Nev b) {
          if (Index(attr, b)) return true;
          const std::string m(1, Masik_kis_nagy(b[0]));
          return b.size() == 1 && Index(attr, m).has_value();
        });
    if (!mind) {
      ki.push_back(nev);
      return;
    }
    fajtak |= kOsszeirt;
    ki.insert(ki.end(), betuk.begin(), betuk.end());
  }

  std::string Nevek_olvas(std::string_view s) {
    std::vector<std::string_view> nevek;
    for (std::string_view n : Vesszonel(s)) Nev_olvas(n, nevek);
    return Osszefuz(nevek, ",");
  }

  // One dependency or join dependency, in the tool's notation; empty where
  // it is neither.
  std::string Egy_fugges(std::string_view s) {
    s = Vag(s);
    const size_t nyil = s.find("->");
    if (!s.empty() && s[0] == '*') {
      // An arrow and a leading star exclude each other, so a text with both is neither kind.
      if (nyil != std::string_view::npos) return "";
      const std::string_view zarojeles = Vag(s.substr(1));
      if (zarojeles.size() < 2 || zarojeles.front() != '(' ||
          zarojeles.back() != ')') {
        return "";
      }
      const std::string_view belso = zarojeles.substr(1, zarojeles.size() - 2);
      std::vector<std::string_view> csoportok;
      // A ')' inside the outer pair means several groups. For *(A,B) (B,C) the inner text is "A,B)
      // (B,C": it is cut at ')', and only blanks may stand before the next '('. The result is
      // *(A,B)(B,C).
      if (belso.find(')') != std::string_view::npos) {
        // *(A,B) (B,C): the tool's groups, spaced.
        for (size_t i = 0;;) {
          const size_t j = std::min(belso.find(')', i), belso.size());
          csoportok.push_back(belso.substr(i, j - i));
          if (j == belso.size()) break;
          i = belso.find_first_not_of(" \t", j + 1);
          if (i == std::string_view::npos || belso[i] != '(') return "";
          if (i > j + 1) fajtak |= kSzokozok;
          ++i;
        }
      } else {
        // *(AB, BC, CA): a component between commas.
        fajtak |= kIllesztesi;
        // Here the comma parts components, so their names can only be told apart by cutting them
        // into characters: *(AB, BC) becomes *(A,B)(B,C) when A, B and C are the attributes.
        for (std::string_view c : Vesszonel(belso)) csoportok.push_back(c);
      }
      std::string ki = "*";
      for (std::string_view c : csoportok) ki += "(" + Nevek_olvas(c) + ")";
      return ures_nev ? "" : ki;
    }
    if (nyil == std::string_view::npos) return "";
    // One arrow a dependency: more is no reading of the sheet's either.
    if (s.find("->", nyil + 2) != std::string_view::npos) return "";
    std::string_view jobb = s.substr(nyil + 2);
    // The first "->" of A->>B leaves ">B" on the right, and its leading '>' marks the multivalued
    // kind.
    const bool mvd = !jobb.empty() && jobb[0] == '>';
    if (mvd) jobb.remove_prefix(1);
    // A side with no name has no other reading than its own.
    if (Vag(s.substr(0, nyil), " \t{}").empty() || Vag(jobb, " \t{}").empty()) {
      return "";
    }
    // Both calls only add flags, so it does not matter which side is read first. `ures_nev` is
    // complete only after both, hence the test below.
    std::string ki = Nevek_olvas(s.substr(0, nyil)) + (mvd ? "->>" : "->") +
                     Nevek_olvas(jobb);
    return ures_nev ? "" : ki;
  }
};

// `F = {…}` or `{…}` round dependencies: the text between the braces.
bool Lista(std::string_view s, std::string_view& belso) {
  s = Vag(s);
  const size_t p = s.find('{');
  std::string_view nev;
  if (p == std::string_view::npos || s.back() != '}' ||
      !Elotag(s.substr(0, p), nev)) {
    return false;
  }
  int mely = 0;
  for (size_t i = p; i < s.size(); ++i) {
    if (s[i] == '{') ++mely;
    // The first brace must close at the very last character. In {A}->{B} the depth is back to 0
    // after A, so that is a dependency with braced sides and no list.
    if (s[i] == '}' && --mely == 0 && i + 1 < s.size()) return false;
  }
  belso = s.substr(p + 1, s.size() - p - 2);
  // Requiring an arrow inside keeps a braced set of names such as {A,B} from being taken for a
  // list.
  return mely == 0 && belso.find("->") != std::string_view::npos;
}

struct Darab {
  std::string_view szoveg;
  bool laza_utana = false;  // the comma after it is followed by a space
};

}  // namespace

std::string Nyilakat_atir(std::string_view szoveg, bool utf8,
                          unsigned& fajtak) {
  // All three symbols start with the byte E2, so a text without it returns unchanged. In an ISO
  // 8859-2 input the same bytes are other characters and must stay.
  if (!utf8 || szoveg.find('\xe2') == std::string_view::npos) {
    return std::string(szoveg);
  }
  std::string ki;
  for (size_t i = 0; i < szoveg.size();) {
    const std::string_view itt = szoveg.substr(i);
    // The doubled arrow is tested before the single one, which would otherwise turn it into
    // "->->", a text with two arrows that Egy_fugges refuses.
    if (itt.substr(0, 6) == "\xe2\x86\x92\xe2\x86\x92" ||
        itt.substr(0, 3) == kKetfeju) {
      ki += "->>";
      i += itt.substr(0, 3) == kKetfeju ? 3 : 6;
      fajtak |= kNyilak;
    } else if (itt.substr(0, 3) == kNyil) {
      ki += "->";
      i += 3;
      fajtak |= kNyilak;
    } else if (itt.substr(0, 3) == kIllesztes &&
               szoveg.find_first_not_of(" \t") == i) {
      // ⋈ that starts a join dependency.
      ki += "*";
      i += 3;
      fajtak |= kIllesztesi;
    } else {
      ki += szoveg[i++];
    }
  }
  return ki;
}

// With `utf8` the lead byte alone gives the length, so the text must be valid UTF-8. Otherwise
// each byte is a character. The pieces are views into `szoveg`.
std::vector<std::string_view> Betuk(std::string_view szoveg, bool utf8) {
  std::vector<std::string_view> ki;
  for (size_t i = 0; i < szoveg.size();) {
    size_t n = 1;
    if (utf8) {
      const auto b = static_cast<unsigned char>(szoveg[i]);
      n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    }
    ki.push_back(szoveg.substr(i, n));
    i += n;
  }
  return ki;
}

// True for an empty list. An empty name is no character and makes it false.
bool Egybetus(const Nevlista& attributumok, bool utf8) {
  return std::all_of(attributumok.begin(), attributumok.end(), [&](Nev a) {
    if (a.size() == 1) return true;
    if (!utf8 || a.empty()) return false;
    const auto b = static_cast<unsigned char>(a[0]);
    return a.size() == (b >= 0xF0 ? 4u : b >= 0xE0 ? 3u : b >= 0xC0 ? 2u : 1u);
  });
}

// R1(A, B) gives "A,B" in `ki` and "R1" in `nev`. `fajtak` changes only when the answer is true.
bool Komponenst_atir(std::string_view sor, std::string& ki, std::string& nev,
                     unsigned& fajtak) {
  const std::string_view s = Vag(sor);
  std::string_view belso = s;
  std::string_view elotag;
  const size_t p = s.find_first_of("({");
  if (p != std::string_view::npos) {
    const char zaro = s[p] == '(' ? ')' : '}';
    if (s.back() != zaro || !Elotag(s.substr(0, p), elotag)) return false;
    belso = s.substr(p + 1, s.size() - p - 2);
    // One pair of brackets at most: a second or nested one is refused, as is a closing bracket
    // with no opening one.
    if (belso.find_first_of("(){}") != std::string_view::npos) return false;
  } else if (s.find_first_of(")}") != std::string_view::npos) {
    return false;
  }
  std::vector<std::string_view> nevek;
  for (std::string_view n : Vesszonel(belso)) {
    nevek.push_back(Vag(n));
    // An empty name refuses the line, so blank lines and A,,B have no reading here.
    if (nevek.back().empty()) return false;
  }
  ki = Osszefuz(nevek, ",");
  nev = std::string(elotag);
  // A line that comes out as it was written is no new reading. `ki` and `nev` are already set by
  // then, so only the return value tells.
  if (ki == sor) return false;
  fajtak |= nev.empty() ? kSzokozok : kNevesitett;
  return true;
}

bool Halmazt_atir(std::string_view szoveg, const Nevlista& attributumok,
                  bool egybetus, bool utf8, std::string& ki, unsigned& fajtak) {
  Olvaso o{attributumok, egybetus, utf8, fajtak};
  ki = o.Nevek_olvas(szoveg);
  // False means the tool's notation would read the same text, an empty one included.
  return ki != szoveg;
}

Atiras Fuggest_atir(std::string_view szoveg, const Nevlista& attributumok,
                    bool egybetus, bool utf8, std::vector<std::string>& ki,
                    unsigned& fajtak, std::string ketfele[2]) {
  ki.clear();
  // Flags are collected here and reach `fajtak` only with kKesz, so a failed attempt leaves no
  // trace in the caller's.
  unsigned f = 0;
  const std::string nyilakkal = Nyilakat_atir(szoveg, utf8, f);
  Olvaso o{attributumok, egybetus, utf8, f};
  std::string_view belso;
  if (!Lista(nyilakkal, belso)) {
    std::string egy = o.Egy_fugges(nyilakkal);
    if (egy.empty() || egy == szoveg) return Atiras::kNincs;
    ki.push_back(std::move(egy));
    fajtak |= f;
    return Atiras::kKesz;
  }
  f |= kLista;
  // The items: between semicolons where there are any, else between the
  // commas that part dependencies, which lie between an arrow's side and
  // the next arrow's.
  std::vector<Darab> darabok;
  // One semicolon anywhere makes semicolons the only separators, and commas then belong to the
  // names inside an item.
  const char jel = belso.find(';') != std::string_view::npos ? ';' : ',';
  for (size_t i = 0;;) {
    const size_t j = std::min(belso.find(jel, i), belso.size());
    const std::string_view d = Vag(belso.substr(i, j - i));
    const bool laza = j + 1 < belso.size() && Ures_betu(belso[j + 1]);
    if (!d.empty()) {
      darabok.push_back({d, laza});
    } else if (!darabok.empty()) {
      // An empty piece is dropped, but the comma before it then counts as loose: in A->B,,C,D->E
      // the double comma parts the two items.
      darabok.back().laza_utana = true;
    }
    if (j == belso.size()) break;
    i = j + 1;
  }
  std::vector<std::string> elemek;
  if (jel == ';') {
    for (const Darab& d : darabok) elemek.emplace_back(d.szoveg);
  } else {
    std::vector<size_t> nyilas;
    for (size_t i = 0; i < darabok.size(); ++i) {
      if (darabok[i].szoveg.find("->") != std::string_view::npos) {
        nyilas.push_back(i);
      }
    }
    // Item k runs over the pieces [hatar[k], hatar[k + 1]).
    std::vector<size_t> hatar = {0};
    for (size_t k = 0; k + 1 < nyilas.size(); ++k) {
      // In "A->B, C,D->E" the pieces are A->B, C and D->E, with arrows in 0 and 2. Only the comma
      // after piece 0 is loose, so the border is 1 and the items are A->B and C,D->E.
      std::vector<size_t> lazak;  // a loose comma after piece i parts items
      for (size_t i = nyilas[k]; i < nyilas[k + 1]; ++i) {
        if (darabok[i].laza_utana) lazak.push_back(i);
      }
      // Neighbouring arrow pieces, as in A->B,C->D, have a single comma between them, which must
      // be the border whether it is loose or not.
      if (lazak.size() == 1 || nyilas[k + 1] == nyilas[k] + 1) {
        hatar.push_back((lazak.size() == 1 ? lazak[0] : nyilas[k]) + 1);
        continue;
      }
      // Both ends of the run named: each piece between goes with the
      // arrow before it, or with the arrow after it.
      for (int v = 0; v < 2; ++v) {
        // For A->B,C,D->E the first reading cuts at 2, giving A->B,C and D->E; the second cuts at
        // 1, giving A->B and C,D->E. No loose comma, or several, leaves both open.
        const size_t kozep = v == 0 ? nyilas[k + 1] : nyilas[k] + 1;
        std::string elso, masodik;
        for (size_t i = hatar.back(); i < kozep; ++i) {
          elso +=
              (i > hatar.back() ? "," : "") + std::string(darabok[i].szoveg);
        }
        // With a further arrow to come, the second item is shown only up to its own arrow's piece,
        // since where it ends is not settled yet.
        const size_t vege =
            k + 2 < nyilas.size() ? nyilas[k + 1] + 1 : darabok.size();
        for (size_t i = kozep; i < vege; ++i) {
          masodik += (i > kozep ? "," : "") + std::string(darabok[i].szoveg);
        }
        ketfele[v] = o.Egy_fugges(elso) + "; " + o.Egy_fugges(masodik);
      }
      return Atiras::kKetertelmu;
    }
    hatar.push_back(darabok.size());
    for (size_t k = 0; k + 1 < hatar.size(); ++k) {
      std::string e;
      for (size_t i = hatar[k]; i < hatar[k + 1]; ++i) {
        e += (i > hatar[k] ? "," : "") + std::string(darabok[i].szoveg);
      }
      elemek.push_back(std::move(e));
    }
  }
  for (const std::string& e : elemek) {
    std::string egy = o.Egy_fugges(e);
    // One item without a reading refuses the whole list. `ki` may then hold the items before it,
    // so it counts only with kKesz.
    if (egy.empty()) return Atiras::kNincs;
    ki.push_back(std::move(egy));
  }
  if (ki.empty()) return Atiras::kNincs;
  fajtak |= f;
  return Atiras::kKesz;
}

// True for "F = {A->B,", whose closing brace is still to come, and false once the braces balance.
bool Lista_nyitva(std::string_view sor) {
  const std::string_view s = Vag(sor);
  const size_t p = s.find('{');
  std::string_view nev;
  return p != std::string_view::npos && Elotag(s.substr(0, p), nev) &&
         Zarojel_merleg(s) > 0;
}

// The sums of successive lines can be added: "F = {A->B," gives 1 and "C->D}" gives -1, so the
// list is closed at 0.
int Zarojel_merleg(std::string_view sor) {
  int ki = 0;
  for (char c : sor) ki += c == '{' ? 1 : c == '}' ? -1 : 0;
  return ki;
}

namespace {

// Entry b belongs to the flag 1 << b, as both loops over this table assume, so the order must
// follow the flags. The first text is the key that Fajtak returns, the second the reason. An empty
// reason adds nothing in brackets.
const char* const kOkok[][2] = {
    {"arrows", N_("the arrows \xe2\x86\x92 and \xe2\x86\xa0 are -> and ->>")},
    {"named", ""},
    {"letters", N_("the schema's names are single letters")},
    {"spaces", N_("spaces and braces round names are not part of them")},
    {"list", N_("one dependency an item")},
    {"join", N_("a join dependency's components between commas")},
    {"schema", ""},
    {"schema_above", ""},
};

std::string Mondat(const Olvasat& o, const char* (*fordit)(const char*),
                   const std::string& fajlnev) {
  // Line number 0 means that the reading has no line of its own, and `hely` names its place
  // instead.
  const std::string hely =
      o.sor == 0 ? o.hely
      : fajlnev.empty()
          ? Kitolt(fordit(N_("line {1}")), {std::to_string(o.sor)})
          : fajlnev + ":" + std::to_string(o.sor);
  std::string okok;
  for (unsigned b = 0; b < std::size(kOkok); ++b) {
    if ((o.fajtak & (1u << b)) == 0 || *kOkok[b][1] == '\0') continue;
    // Spaces are worth a word only where nothing else was read.
    if ((1u << b) == kSzokozok &&
        (o.fajtak & ~static_cast<unsigned>(kSzokozok)) != 0) {
      continue;
    }
    okok += (okok.empty() ? "" : "; ") + std::string(fordit(kOkok[b][1]));
  }
  std::string ki;
  // The first matching flag picks the sentence, so a reading that carries several of them is
  // worded by the one tested earliest.
  if ((o.fajtak & kSema_felette) != 0) {
    ki = Kitolt(fordit(N_("{1}: read '{2}' as the schema {3}, named {4}, "
                          "which the components below decompose")),
                {hely, o.eredeti, o.olvasva, o.nev});
  } else if ((o.fajtak & kSema) != 0) {
    ki = Kitolt(fordit(N_("{1}: read '{2}' as the schema {3}, named {4}")),
                {hely, o.eredeti, o.olvasva, o.nev});
  } else if ((o.fajtak & kNevesitett) != 0) {
    ki = Kitolt(fordit(N_("{1}: read '{2}' as the component {3}, named {4}")),
                {hely, o.eredeti, o.olvasva, o.nev});
  } else {
    ki = Kitolt(fordit(N_("{1}: read '{2}' as {3}")),
                {hely, o.eredeti, o.olvasva});
  }
  if (!okok.empty()) ki += " (" + okok + ")";
  return ki;
}

// Mondat takes one of these two as its `fordit`, so the translated and the English sentence come
// from the same code and cannot drift apart.
const char* Forditva(const char* s) { return _(s); }
const char* Angol(const char* s) { return s; }

}  // namespace

std::string Olvasat::Szoveg(const std::string& fajlnev) const {
  return Mondat(*this, Forditva, fajlnev);
}
std::string Olvasat::Angolul() const { return Mondat(*this, Angol, ""); }

// Keeps a reading only if it brings a flag that none before it had: flags 1, 1, 3 keep the first
// and the third. The pointers lead into `o`, which must outlive them and not grow meanwhile.
std::vector<const Olvasat*> Fajtankent_elso(const std::vector<Olvasat>& o) {
  std::vector<const Olvasat*> ki;
  unsigned mondott = 0;
  for (const Olvasat& egy : o) {
    if ((egy.fajtak & ~mondott) == 0) continue;
    mondott |= egy.fajtak;
    ki.push_back(&egy);
  }
  return ki;
}

// The keys come in the table's order, whatever order the flags were set in.
std::vector<std::string> Olvasat::Fajtak() const {
  std::vector<std::string> ki;
  for (unsigned b = 0; b < std::size(kOkok); ++b) {
    if ((fajtak & (1u << b)) != 0) ki.emplace_back(kOkok[b][0]);
  }
  return ki;
}
