/*
 * Writes the pieces of a report's sentences as plain UTF-8 or as LaTeX, through tables of function
 * pointers picked by notation. The two LaTeX walkers, for names and for message templates, match
 * arrows first and then pass one code point at a time through Kodpont and Karakter. Templates keep
 * their numbered places, so they can be escaped first and filled with escaped names afterwards. No
 * state is kept between calls.
 */
#include "jelentes/iras.h"

#include <cctype>
#include <cstdio>

namespace {

std::string Valtozatlan(std::string_view s) { return std::string(s); }

// Decodes one character of valid UTF-8 at `i` and moves past it.
uint32_t Kodpont(std::string_view s, size_t& i) {
  // The first byte is read without a test, so `i` must be below s.size().
  const auto b = static_cast<unsigned char>(s[i++]);
  if (b < 0x80) return b;
  const int tovabbi = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : 1;
  // The mask keeps the lead byte's own bits: for E2 86 92, tovabbi is 2 and the mask 0x0F, so c
  // runs 0x2, 0x86, 0x2192.
  uint32_t c = b & (0x3F >> tovabbi);
  for (int k = 0; k < tovabbi && i < s.size(); ++k) {
    c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return c;
}

// Characters past ASCII that T1 fonts and the utf8 input encoding set.
bool Szedheto(uint32_t c) {
  // These letters lie inside the range that the default accepts, so they are ruled out before it.
  switch (c) {
    case 0x126:
    case 0x127:
    case 0x138:
    case 0x13F:
    case 0x140:
    case 0x149:
    case 0x166:
    case 0x167:
    case 0x17F:
      return false;
    case 0x2013:
    case 0x2014:
    case 0x2018:
    case 0x2019:
    case 0x201C:
    case 0x201D:
    case 0x201E:
    case 0x2026:
    case 0x2423:
      return true;
    default:
      return c >= 0xA0 && c < 0x180;
  }
}

// Appends the LaTeX form of `c`, whose bytes in `s` run from `eleje` up to, not including, `vege`.
void Karakter(std::string_view s, size_t eleje, size_t vege, uint32_t c,
              std::string& ki) {
  switch (c) {
    // The empty group ends the command's name; without it TeX would swallow a space that follows.
    case '\\':
      ki += "\\textbackslash{}";
      return;
    case '{':
    case '}':
    case '$':
    case '&':
    case '#':
    case '%':
    case '_':
      ki += '\\';
      ki += static_cast<char>(c);
      return;
    case '^':
      ki += "\\textasciicircum{}";
      return;
    case '~':
      ki += "\\textasciitilde{}";
      return;
    case '\'':
      ki += "\\textquotesingle{}";
      return;
    case '`':
      ki += "\\textasciigrave{}";
      return;
    case '"':
      ki += "\\textquotedbl{}";
      return;
    // These form ligatures in T1 fonts: -- << >> ,,
    case '-':
    case '<':
    case '>':
    case ',':
      ki += static_cast<char>(c);
      ki += "{}";
      return;
    // Handled here because the range test below starts past 0x20 and would print a space as
    // U+0020.
    case ' ':
      ki += ' ';
      return;
    case 0x2205:
      ki += "\\ensuremath{\\emptyset}";
      return;
    case 0x2192:
      ki += "\\ensuremath{\\rightarrow}";
      return;
    case 0x21A0:
      ki += "\\ensuremath{\\twoheadrightarrow}";
      return;
    default:
      break;
  }
  if ((c > 0x20 && c < 0x7F) || Szedheto(c)) {
    ki.append(s.substr(eleje, vege - eleje));
    return;
  }
  // Large enough for "U+", eight hex digits and the terminator, whatever `c` holds.
  char kod[16];
  std::snprintf(kod, sizeof kod, "U+%04X", static_cast<unsigned>(c));
  ki += "\\texttt{";
  ki += kod;
  ki += "}";
}

std::string Latex_minta(std::string_view minta) {
  std::string ki;
  for (size_t i = 0; i < minta.size();) {
    // {N}, and {aN} or {AN} for N's article.
    const size_t n =
        i + 1 < minta.size() && (minta[i + 1] == 'a' || minta[i + 1] == 'A')
            ? 4
            : 3;
    // `n` is the length of the place, 3 for {2} and 4 for {a2}; the digit is the last character
    // but one in both. The place is copied whole, since Karakter would escape its braces.
    if (minta[i] == '{' && i + n - 1 < minta.size() &&
        minta[i + n - 1] == '}' && minta[i + n - 2] >= '1' &&
        minta[i + n - 2] <= '9') {
      ki.append(minta.substr(i, n));
      i += n;
      continue;
    }
    // The relation r, a word of its own, is set as mathematics.
    auto betu = [&minta](size_t j) {
      const unsigned char c = minta[j];
      return c >= 0x80 || std::isalnum(c) != 0;
    };
    if (minta[i] == 'r' && (i == 0 || !betu(i - 1)) &&
        (i + 1 == minta.size() || !betu(i + 1))) {
      ki += "$r$";
      ++i;
      continue;
    }
    // The sentences' arrows are the dependencies' arrows.
    if (minta.substr(i, 3) == "->>") {
      ki += "$\\twoheadrightarrow$";
      i += 3;
      continue;
    }
    if (minta.substr(i, 2) == "->") {
      ki += "$\\rightarrow$";
      i += 2;
      continue;
    }
    const size_t eleje = i;
    const uint32_t c = Kodpont(minta, i);
    Karakter(minta, eleje, i, c, ki);
  }
  return ki;
}

// Columns count from 0 and are printed from 1: kA in column 0 gives a_{1}.
std::string Latex_szimbolum(Kod kod, uint32_t oszlop) {
  const std::string szam = std::to_string(oszlop + 1);
  if (kod == kA) return "$a_{" + szam + "}$";
  return "$b_{" + std::to_string(kod) + "," + szam + "}$";
}

}  // namespace

std::string Latex_szoveg(std::string_view utf8) {
  std::string ki;
  // A line may break after every 20th character of a run without spaces,
  // so that a long name stays on the page.
  size_t futas = 0;
  for (size_t i = 0; i < utf8.size();) {
    // Arrows as arrows; an ordinal number stays with the word after it.
    if (utf8.substr(i, 3) == "->>") {
      ki += "$\\twoheadrightarrow$";
      i += 3;
      futas += 3;
      continue;
    }
    if (utf8.substr(i, 2) == "->") {
      ki += "$\\rightarrow$";
      i += 2;
      futas += 2;
      continue;
    }
    if (utf8.substr(i, 2) == ". " && i > 0 && utf8[i - 1] >= '0' &&
        utf8[i - 1] <= '9') {
      ki += ".~";
      i += 2;
      futas = 0;
      continue;
    }
    const size_t eleje = i;
    const uint32_t c = Kodpont(utf8, i);
    Karakter(utf8, eleje, i, c, ki);
    futas = c == ' ' ? 0 : futas + 1;
    // And after a comma that no space follows, as in a list of names.
    const bool vesszo = c == ',' && i < utf8.size() && utf8[i] != ' ';
    if (vesszo) futas = 0;
    if ((vesszo || (futas % 20 == 0 && futas > 0)) && i < utf8.size()) {
      ki += "\\allowbreak{}";
    }
  }
  return ki;
}

std::string Latex_fejlec(std::string_view utf8) {
  size_t i = 0;
  // Whole code points are skipped, so the cut never splits one: 24 characters stay whole, 25
  // become 24 and the ellipsis.
  for (size_t n = 0; n < kLegtobbFejlec && i < utf8.size(); ++n)
    Kodpont(utf8, i);
  if (i == utf8.size()) return Latex_szoveg(utf8);
  return Latex_szoveg(utf8.substr(0, i)) + "\\ldots{}";
}

namespace {

// A template's arrows as the sheet's.
std::string Tankonyvi_minta(std::string_view minta) {
  std::string ki;
  for (size_t i = 0; i < minta.size();) {
    if (minta.substr(i, 3) == "->>") {
      ki += "\u21a0";
      i += 3;
    } else if (minta.substr(i, 2) == "->") {
      ki += "\u2192";
      i += 2;
    } else {
      ki += minta[i++];
    }
  }
  return ki;
}

const Iras kTankonyviIras = {Valtozatlan, Szimbolum, Tankonyvi_minta, true};
const Iras kTankonyviLatexIras = {Latex_szoveg, Latex_szimbolum, Latex_minta,
                                  true};

}  // namespace

// The header's extern declarations give these two external linkage, which a namespace-scope const
// would otherwise lack.
const Iras kSzovegesIras = {Valtozatlan, Szimbolum, Valtozatlan};
const Iras kLatexIras = {Latex_szoveg, Latex_szimbolum, Latex_minta};

const Iras& Szoveges_iras(Jeloles j) {
  return j == Jeloles::kTankonyvi ? kTankonyviIras : kSzovegesIras;
}
const Iras& Latex_iras(Jeloles j) {
  return j == Jeloles::kTankonyvi ? kTankonyviLatexIras : kLatexIras;
}

// Works on a copy, so the shared tables keep `osszeir` false.
Iras Oldalkent(const Iras& ir) {
  Iras ki = ir;
  ki.osszeir = ir.tankonyvi;
  return ki;
}

std::string Latex_betu_szerint(std::string_view utf8) {
  std::string ki;
  for (size_t i = 0;;) {
    const size_t j = utf8.find("->", i);
    ki += Latex_szoveg(utf8.substr(i, j == std::string_view::npos ? j : j - i));
    if (j == std::string_view::npos) return ki;
    // The search goes on from the ">", so Latex_szoveg never sees the pair: "A->B" becomes
    // A-{}>{}B.
    ki += "-{}";
    i = j + 1;
  }
}
