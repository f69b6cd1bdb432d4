/*
 * Turns a finished explanation into the sentences and grids of the report, appending to a string
 * or returning pieces of it. An Iras passed along decides how names, symbols and sentences are
 * written, so the LaTeX handout shares the sentence builders and draws its own tables. Every text
 * grid goes through one drawing template, which measures the columns, has them cut into groups
 * that fit the line, and then prints group after group. Rows and columns are counted from 0 in the
 * data and from 1 in the printed text. The explanation itself is read and never changed here.
 */
#include "jelentes/szoveges.h"

#include <algorithm>

#include "explain/naplo.h"
#include "input/kodolas.h"
#include "jelentes/iras.h"
#include "kozos/uzenet.h"

namespace {

// A dependency's text longer than this is named by its number in steps, so
// that the steps do not repeat it.
constexpr size_t kLegfeljebbIdezett = 120;
// A grid's lines are at most this wide, where its columns allow.
constexpr size_t kRacsSorhossz = 100;

}  // namespace

std::string Szam(uint64_t n) { return std::to_string(n); }

// The columns are put in reading order first, so the order of `oszlopok` does not show in the
// text. An empty list gives an empty name; callers that want a word or a sign there test for it
// themselves.
std::string Nevek(const std::vector<uint32_t>& oszlopok, const Bemenet& be,
                  const Iras& ir) {
  // Joined first, so that a line may break after each comma.
  std::string ki;
  // The commas go only when both the notation and the input allow it: columns A and B then read
  // AB, otherwise A,B.
  const bool osszeirva = ir.osszeir && be.egybetus;
  for (uint32_t p : Olvasasi_sorrendben(oszlopok, be.Attributumok)) {
    if (!ki.empty() && !osszeirva) ki += ",";
    ki += be.Szoveg(be.Attributumok[p]);
  }
  return ir.nev(ki);
}

namespace {

// Width on screen: one column per character of UTF-8 text.
size_t Szelesseg(std::string_view s) {
  // Bytes of the form 10xxxxxx continue a character and are skipped: the two bytes C3 A9 of an
  // accented e count as one column.
  return std::count_if(s.begin(), s.end(),
                       [](char c) { return (c & 0xC0) != 0x80; });
}

}  // namespace

// Gives half-open ranges [first, last) that follow each other and cover every column; no columns
// give no range. With widths 3, 3, 3, a label of 1 and a line of 13, the label takes 3 and each
// column 5: two columns reach 13 exactly and the third starts a new group, so the result is {0,2},
// {2,3}.
std::vector<std::pair<uint32_t, uint32_t>> Oszlopcsoportok(
    const std::vector<size_t>& szeles, size_t cimke, size_t sorhossz) {
  std::vector<std::pair<uint32_t, uint32_t>> csoportok;
  size_t hossz = 0;
  for (uint32_t p = 0; p < szeles.size(); ++p) {
    // The 2 is the gap that the grid puts before each field, the label's included.
    const size_t w = szeles[p] + 2;
    // A column wider than the line stands alone.
    if (csoportok.empty() || hossz + w > sorhossz) {
      // The range starts empty and is extended below, in the same pass. The test for an empty list
      // comes first above, so back() has a group to refer to even when the first column is already
      // too wide.
      csoportok.push_back({p, p});
      hossz = cimke + 2;
    }
    hossz += w;
    csoportok.back().second = p + 1;
  }
  return csoportok;
}

namespace {

// A grid of `sorok` rows over the columns `oszlopok`, cell(r, i) the symbol
// in row r's i-th of them, and after each row what `utana` gives.
template <typename C, typename U>
void Racsban(const std::vector<uint32_t>& oszlopok, uint32_t sorok, C cella,
             U utana, const Bemenet& be, std::string& ki) {
  // The label column is as wide as the largest row number: 12 rows need 2 characters.
  const size_t cimke = std::to_string(sorok).size();
  const uint32_t n = static_cast<uint32_t>(oszlopok.size());
  std::vector<std::string> fejlec(n);
  std::vector<size_t> szeles(n);
  // Widths are taken over all rows before anything is drawn, so a column keeps its width in every
  // row. This means `cella` is called twice for each cell and must give the same symbol both
  // times.
  for (uint32_t i = 0; i < n; ++i) {
    fejlec[i] = be.Szoveg(be.Attributumok[oszlopok[i]]);
    szeles[i] = Szelesseg(fejlec[i]);
    for (uint32_t r = 0; r < sorok; ++r) {
      szeles[i] =
          std::max(szeles[i], Szimbolum(cella(r, i), oszlopok[i]).size());
    }
  }
  std::string sor;
  auto mezo = [&sor](std::string_view s, size_t w) {
    sor += "  ";
    sor += s;
    // The width is unsigned: without the min, a text wider than its field would wrap round to a
    // huge padding. Padding counts characters, not bytes, so accented names stay aligned.
    sor.append(w - std::min(w, Szelesseg(s)), ' ');
  };
  auto sor_vege = [&sor, &ki]() {
    // Drops the padding after the last field. On a line of blanks find_last_not_of gives npos, and
    // npos + 1 is 0, so the whole line is erased.
    sor.erase(sor.find_last_not_of(' ') + 1);
    ki += sor + "\n";
    sor.clear();
  };
  const auto csoportok = Oszlopcsoportok(szeles, cimke, kRacsSorhossz);
  for (size_t c = 0; c < csoportok.size(); ++c) {
    const auto [tol, ig] = csoportok[c];
    if (c > 0) ki += "\n";
    // An empty field above the row numbers, so that the headers stand over their columns. Each
    // group repeats it, as it does the row numbers.
    mezo("", cimke);
    for (uint32_t i = tol; i < ig; ++i) mezo(fejlec[i], szeles[i]);
    sor_vege();
    for (uint32_t r = 0; r < sorok; ++r) {
      mezo(std::to_string(r + 1), cimke);
      for (uint32_t i = tol; i < ig; ++i) {
        mezo(Szimbolum(cella(r, i), oszlopok[i]), szeles[i]);
      }
      // What `utana` gives is printed once per row, after the group that ends with the last
      // column, not after every piece of a cut row.
      if (ig == n) sor += utana(r);
      sor_vege();
    }
  }
}

}  // namespace

// Each name of the component must be among the attributes, since the result of Index is
// dereferenced unchecked. Sorting has to come before unique, which drops only neighbouring
// duplicates: columns 2, 0, 2 give 0, 2. Callers pair the k-th column here with the k-th code of a
// projection's row, so this order must match the order in which those rows were filled.
std::vector<uint32_t> Komponens_oszlopai(const Bemenet& be, size_t i) {
  std::vector<uint32_t> oszlopok;
  for (Nev n : be.Felbontas[i]) oszlopok.push_back(*Index(be.Attributumok, n));
  std::sort(oszlopok.begin(), oszlopok.end());
  oszlopok.erase(std::unique(oszlopok.begin(), oszlopok.end()), oszlopok.end());
  return oszlopok;
}

// Without a computed join all the sentences stay empty. Otherwise `vetuletek` has one heading per
// projection under the same index, which the callers rely on when they print the grids between the
// sentences.
Illesztes_mondatai Illesztes_mondatokban(const Magyarazat& m, const Iras& ir) {
  Illesztes_mondatai ki;
  if (!m.illesztve) return ki;
  const Bemenet& be = m.be.bemenet;
  const Vetuletek_illesztese& v = m.illesztes;
  ki.bevezeto = ir.minta(
      _("The loss: r's projections onto the components, and their join."));
  for (size_t i = 0; i < v.vetuletek.size(); ++i) {
    const std::string nev = be.Komponens_neve(i);
    // A component without a name is called by its position, the first one R1.
    const std::string jel = ir.nev(nev.empty() ? "R" + Szam(i + 1) : nev);
    const std::string nevek = Nevek(Komponens_oszlopai(be, i), be, ir);
    std::string komponens = jel;
    // The label and the names are already formatted, so only the brackets pass through ir.nev
    // here; formatting the joined text again would treat the names twice.
    komponens += ir.nev(ir.tankonyvi ? "(" : " = {");
    komponens += nevek;
    komponens += ir.nev(ir.tankonyvi ? ")" : "}");
    ki.vetuletek.push_back(
        Kitolt(ir.minta(_("Projection onto {1}:")), {komponens}));
  }
  // Counts the marked rows of the join, the ones that r lacks.
  uint64_t uj = 0;
  for (char c : v.r_nelkul) uj += c != 0;
  // Three cases: a join that is listed row by row, one that is only counted, and one too large to
  // count. The join holds at least the all-a row, so a size of 0 cannot be a real count and stands
  // for the last case.
  ki.illesztes =
      !v.kifer && v.meret == 0
          ? Kitolt(ir.minta(_("Their join has more than {1} rows, the all-a "
                              "row among them, which r lacks.")),
                   {Szam(Vetuletek_illesztese::kLegtobbSzamolt)})
      : !v.kifer ? Kitolt(ir.minta(_("Their join has {1} rows, the all-a row "
                                     "among them, which r lacks.")),
                          {Szam(v.meret)})
                 : Kitolt(ir.minta(_("Their join: {1} rows, of which r lacks "
                                     "{2} (marked *), the all-a row among "
                                     "them:")),
                          {Szam(v.meret), Szam(uj)});
  return ki;
}

void Illesztes_szovegesen(const Magyarazat& m, std::string& ki,
                          const Iras& ir) {
  if (!m.illesztve) return;
  const Bemenet& be = m.be.bemenet;
  const Vetuletek_illesztese& v = m.illesztes;
  const Illesztes_mondatai s = Illesztes_mondatokban(m, ir);
  ki += "\n" + s.bevezeto + "\n";
  for (size_t i = 0; i < v.vetuletek.size(); ++i) {
    ki += s.vetuletek[i] + "\n";
    const auto& sorok = v.vetuletek[i];
    // A projection's rows hold codes for the component's own columns, so `k` is a position in that
    // list, not a column of the tableau. Racsban needs the real column as well, to build the
    // symbol.
    Racsban(
        Komponens_oszlopai(be, i), static_cast<uint32_t>(sorok.size()),
        [&](uint32_t r, uint32_t k) { return sorok[r][k]; },
        [](uint32_t) { return std::string(); }, be, ki);
  }
  ki += s.illesztes + "\n";
  // The closing sentence has already given the size or its bound, so a join that is not listed
  // ends here.
  if (!v.kifer) return;
  // The join spans all attributes, so position and column coincide and the list is simply 0, 1, 2
  // and so on.
  std::vector<uint32_t> mind(be.Attributumok.size());
  for (uint32_t p = 0; p < mind.size(); ++p) mind[p] = p;
  // `r_nelkul` is read by row number and needs an entry for each row of the join.
  Racsban(
      mind, static_cast<uint32_t>(v.sorok.size()),
      [&](uint32_t r, uint32_t k) { return v.sorok[r][k]; },
      [&](uint32_t r) { return std::string(v.r_nelkul[r] ? "  *" : ""); }, be,
      ki);
}

// The tableau's columns are the attributes in their stored order, so it may not have more columns
// than `be` has attributes.
void Racs(const Tabla& t, const Bemenet& be, std::string& ki) {
  std::vector<uint32_t> oszlopok(t.oszlopok);
  for (uint32_t p = 0; p < t.oszlopok; ++p) oszlopok[p] = p;
  Racsban(
      oszlopok, t.sorok, [&t](uint32_t r, uint32_t p) { return t.Cella(r, p); },
      [](uint32_t) { return std::string(); }, be, ki);
}

// A list of up to kLegtobbOszlop names is given whole, a longer one as its beginning and the full
// count. The count includes the names shown.
std::string Nevek_roviden(const std::vector<uint32_t>& oszlopok,
                          const Bemenet& be, const Iras& ir) {
  if (oszlopok.size() <= kLegtobbOszlop) return Nevek(oszlopok, be, ir);
  // Ordered before the cut, so that the names kept are the ones a reader would meet first in the
  // full list, not those with the lowest column numbers.
  const std::vector<uint32_t> sorban =
      Olvasasi_sorrendben(oszlopok, be.Attributumok);
  const std::vector<uint32_t> eleje(sorban.begin(),
                                    sorban.begin() + kLegtobbOszlop);
  return Kitolt(ir.minta(_("{1}, ... ({2} in all)")),
                {Nevek(eleje, be, ir), Szam(oszlopok.size())});
}

// An empty left side is legal and gets the empty-set sign; otherwise the arrow would follow
// nothing.
std::string Bal_oldal(const std::vector<uint32_t>& oszlopok, const Bemenet& be,
                      const Iras& ir) {
  return oszlopok.empty() ? ir.nev("\u2205") : Nevek_roviden(oszlopok, be, ir);
}

// Sorts copies, leaving the dependency as it was. The arrow is the multivalued one whatever kind
// `f` is marked as, so callers pass only what they mean to state as an MVD. The sides use the Iras
// from Oldalkent, the arrow the caller's own.
std::string Mvd_szoveg(const Fugges& f, const Bemenet& be, const Iras& ir) {
  std::vector<uint32_t> jobb = f.jobb;
  std::sort(jobb.begin(), jobb.end());
  std::vector<uint32_t> bal = f.bal;
  std::sort(bal.begin(), bal.end());
  const Iras oldal = Oldalkent(ir);
  return Bal_oldal(bal, be, oldal) + Nyil(ir, true) +
         Nevek_roviden(jobb, be, oldal);
}

// The union of both sides, each column once: left 0, 2 and right 2, 3 give 0, 2, 3.
std::string Ket_oldal(const Fugges& f, const Bemenet& be, const Iras& ir) {
  std::vector<uint32_t> ki = f.bal;
  ki.insert(ki.end(), f.jobb.begin(), f.jobb.end());
  std::sort(ki.begin(), ki.end());
  ki.erase(std::unique(ki.begin(), ki.end()), ki.end());
  return Nevek_roviden(ki, be, ir);
}

namespace {

// The verdict of implication on the lossless question.
void Elmeleti_indok(const Magyarazat& m, std::string& ki, const Iras& ir) {
  const Bemenet& be = m.be.bemenet;
  const Elmeleti_dontes& e = m.elmelet;
  if (m.vesztesegmentes) {
    std::string lista;
    // Bounded both by the edges stored and by the limit for printing; how many are left out is
    // worked out from `fa_db`, the total. The subtraction below is unsigned and relies on the test
    // before it.
    for (size_t i = 0; i < e.fa.size() && i < kLegtobbFaEl; ++i) {
      lista += (i == 0 ? "" : "; ") + Mvd_szoveg(e.fa[i], be, ir);
    }
    if (e.fa_db > kLegtobbFaEl) {
      lista += "; " + Kitolt(ir.minta(_("and {1} more")),
                             {Szam(e.fa_db - kLegtobbFaEl)});
    }
    // An empty tree is tested first, because both other sentences would end in an empty list.
    ki += e.fa.empty() ? ir.minta(_("One component holds every attribute."))
          : e.vagasokbol
              ? Kitolt(ir.minta(_("The decomposition can be made by "
                                  "splitting one component in two at a time, "
                                  "and the "
                                  "multivalued dependency that justifies each "
                                  "split follows from the dependencies: "
                                  "{1}.")),
                       {lista})
              : Kitolt(ir.minta(_("The decomposition is acyclic, and the "
                                  "multivalued dependency of each edge of its "
                                  "join tree follows from the dependencies: "
                                  "{1}.")),
                       {lista});
    ki += "\n";
    return;
  }
  // For a refuted A ->> B over A, B, C, take rows (a, b1, c1) and (a, b2, c2), which differ on B
  // and C. The join holds (a, b1, c2): A and B, both sides of the MVD, from row 1 and C from row
  // 2. Neither row is that tuple.
  ki += Kitolt(
      ir.minta(_("Counterexample: every lossless decomposition into these "
                 "components satisfies {1}, which does not follow from the "
                 "dependencies. Let r be the relation of two rows that "
                 "differ exactly on {2}: r satisfies every dependency, yet the "
                 "natural join of r's projections onto the components contains "
                 "the tuple that takes {3} from row 1 and the rest from row 2, "
                 "which r does not contain (both checked).")),
      {Mvd_szoveg(e.cafolt, be, ir), Nevek_roviden(m.kulonbozo, be, ir),
       Ket_oldal(e.cafolt, be, ir)});
  ki += "\n";
}

}  // namespace

// `adok` gives for each column the step that made its symbol an a-symbol, and `hozzaado` the step
// that added the row, 0 for a row of the initial tableau. For row 2 with hozzaado 0 and adok 0, 0,
// 3, the text says A,B from its component; C from step 3.
void Tiszta_sor_indoka(const Magyarazat& m, std::string& ki, const Iras& ir) {
  const Nevlista& attr = m.be.bemenet.Attributumok;
  // With no steps listed, a step number would refer to nothing, so the row alone is named.
  if (!m.lepesekkel) {
    ki += Kitolt(ir.minta(_("Row {1} holds only a-symbols.")),
                 {Szam(m.tiszta_sor + 1)});
    ki += "\n";
    return;
  }
  // The columns the row held from the start: from its component, or from
  // the step that added it.
  std::vector<uint32_t> sajat;
  for (uint32_t p = 0; p < attr.size(); ++p) {
    if (m.adok[p] == m.hozzaado) sajat.push_back(p);
  }
  const std::string nevek =
      sajat.empty() ? ir.minta(_("none")) : Nevek(sajat, m.be.bemenet, ir);
  // The rows of an implication question do not come from components, hence the separate wording.
  const char* eleve =
      m.feladat == Feladat::kKovetkezmeny
          ? _("Row {1} holds only a-symbols: {2} from the start")
          : _("Row {1} holds only a-symbols: {2} from its component");
  ki += m.hozzaado == 0
            ? Kitolt(ir.minta(eleve), {Szam(m.tiszta_sor + 1), nevek})
            : Kitolt(ir.minta(_("Row {1} holds only a-symbols: {2} from step "
                                "{3}, which added it")),
                     {Szam(m.tiszta_sor + 1), nevek, Szam(m.hozzaado)});
  // The columns not named above, each with its step. These step numbers count from 1 already and
  // are printed as they are, unlike the row number.
  for (uint32_t p = 0; p < attr.size(); ++p) {
    if (m.adok[p] == m.hozzaado) continue;
    ki += Kitolt(ir.minta(_("; {1} from step {2}")),
                 {ir.nev(m.be.bemenet.Szoveg(attr[p])), Szam(m.adok[p])});
  }
  ki += ".\n";
}

void Itelet(const Magyarazat& m, std::string& ki, const Iras& ir) {
  const Nevlista& attr = m.be.bemenet.Attributumok;
  // The bytes C3 A9 are written as escapes. A hex escape takes in all hex digits that follow it;
  // the g after it is not one, so the literal need not be split there.
  ki += m.vesztesegmentes
            ? ir.minta(_("Verdict: vesztes\xc3\xa9gmentes (lossless)"))
            : ir.minta(_("Verdict: nem vesztes\xc3\xa9gmentes (not lossless)"));
  ki += "\n";
  // Comes before the tableau's own reasons: here implication gave the verdict, and the text must
  // not cite a final tableau or an a-row as its ground. Both verdicts are explained by this one
  // call.
  if (m.elmeletbol) {
    Elmeleti_indok(m, ki, ir);
    return;
  }
  if (m.vesztesegmentes) {
    Tiszta_sor_indoka(m, ki, ir);
    return;
  }
  std::string minden_a;
  // Spells out the all-a tuple for at most kLegtobbOszlop columns; a wider one ends in dots.
  for (uint32_t p = 0; p < attr.size() && p < kLegtobbOszlop; ++p) {
    minden_a += (p == 0 ? "" : ", ") + ir.szimbolum(kA, p);
  }
  if (attr.size() > kLegtobbOszlop) minden_a += ", ...";
  ki += Kitolt(
      ir.minta(_("Counterexample: read as a relation r, the final tableau "
                 "satisfies every dependency, yet the natural join of r's "
                 "projections onto the components contains the all-a tuple "
                 "({1}), which r does not contain. Each row holds a-symbols on "
                 "its own component's attributes, so every projection holds "
                 "the all-a part, and no row of r is all a-symbols (both "
                 "checked).")),
      {minden_a});
  ki += "\n";
}

void Megorzes_szovegesen(const Magyarazat& m, std::string& ki, const Iras& ir) {
  const Bemenet& be = m.be.bemenet;
  switch (m.megorzes) {
    case Magyarazat::kNemVizsgalt:
      ki += ir.minta(
          _("Dependency preservation is not tested: the input is too large."));
      ki += "\n";
      break;
    case Magyarazat::kMegorzott:
      // Where other kinds of dependency are present, the claim is narrowed to the functional ones,
      // and the note at the end says what was left out.
      ki += ir.minta(m.sort_adhat ? _("Dependency preservation: every "
                                      "functional dependency is preserved.")
                                  : _("Dependency preservation: every "
                                      "dependency is preserved."));
      ki += "\n";
      break;
    case Magyarazat::kNemMegorzott:
      ki += ir.minta(_("Dependency preservation: not preserved:"));
      ki += "\n";
      for (uint32_t d : m.nem_megorzott) {
        ki += "  " + Fugges_sora(be, d, ir) + "\n";
      }
      break;
  }
  // Follows each of the three outcomes, with at most one note. Join dependencies are tested first
  // because their sentence covers the multivalued ones too.
  if (m.be.bemenet.Fuggesek.Van_e_illesztesi()) {
    ki += ir.minta(
        _("Multivalued and join dependencies are not part of this test."));
    ki += "\n";
  } else if (m.sort_adhat) {
    ki += ir.minta(_("Multivalued dependencies are not part of this test."));
    ki += "\n";
  }
}

// Tells three kinds of step apart: a new row with a list of source rows is a join dependency's, a
// new row without one is an MVD's, and anything else is an FD replacing one symbol by another.
std::string Lepes_mondat(const Magyarazat& m, const Lepes& l, const Iras& ir) {
  const Bemenet& be = m.be.bemenet;
  const std::string_view szoveg = be.fugges_sorok[l.fugges];
  // The length is measured in bytes of the dependency as written, whatever the notation: 120 bytes
  // are still quoted, 121 give its number, which is the one it has in the list of dependencies.
  const std::string fugges =
      szoveg.size() <= kLegfeljebbIdezett
          ? Fugges_sora(be, l.fugges, ir)
          : Kitolt(ir.minta(_("dependency {1}")), {Szam(l.fugges + 1)});
  if (l.uj_sor_e && !l.sorok.empty()) {
    // Each row's columns that no earlier component gave.
    const std::vector<uint32_t> honnan =
        Illesztes_forrasai(m.fuggesek[l.fugges], l, be.Attributumok.size());
    std::string reszek;
    std::vector<uint64_t> sorok;
    for (size_t i = 0; i < l.sorok.size(); ++i) {
      // One entry for each component in turn, so a row used for two components appears twice in
      // this list, though only once among the sources below.
      sorok.push_back(l.sorok[i] + 1);
      std::vector<uint32_t> innen;
      // Gathers every column whose source is this row, across all the components that use it.
      for (uint32_t p = 0; p < honnan.size(); ++p) {
        if (honnan[p] == l.sorok[i]) innen.push_back(p);
      }
      // A repeated row was fully described at its first place: with rows 0, 2, 0 the third entry
      // is skipped. A row whose columns all came from earlier components has nothing to report and
      // is skipped as well.
      const bool elobb = std::find(l.sorok.begin(), l.sorok.begin() + i,
                                   l.sorok[i]) != l.sorok.begin() + i;
      if (innen.empty() || elobb) continue;
      reszek += (reszek.empty() ? "" : "; ") +
                Kitolt(ir.minta(_("{1} from row {2}")),
                       {Nevek(innen, be, ir), Szam(l.sorok[i] + 1)});
    }
    return Kitolt(ir.minta(_("{1}: rows {2} join into new row {3} ({4})")),
                  {fugges, Sorok_listaja(sorok), Szam(l.sor + 1), reszek});
  }
  if (l.uj_sor_e) {
    const Fugges& f = m.fuggesek[l.fugges];
    // Flags rather than two joined lists, so a column on both sides counts once. For A ->> B over
    // A, B, C the new row takes A and B from the first row and C, the rest, from the second.
    std::vector<char> sajat(be.Attributumok.size(), 0);
    for (uint32_t p : f.bal) sajat[p] = 1;
    for (uint32_t p : f.jobb) sajat[p] = 1;
    std::vector<uint32_t> elsobol, masikbol;
    for (uint32_t p = 0; p < sajat.size(); ++p) {
      (sajat[p] ? elsobol : masikbol).push_back(p);
    }
    return Kitolt(
        ir.minta(_("{1}: rows {2}, {3} agree on {4}; new row {5} ({6} from "
                   "row {2}; {7} from row {3})")),
        {fugges, Szam(l.elso + 1), Szam(l.masik + 1), Nevek(f.bal, be, ir),
         Szam(l.sor + 1), Nevek(elsobol, be, ir), Nevek(masikbol, be, ir)});
  }
  // Agreement is symmetric, so the two rows are named in ascending order. In the sentence for a
  // new row the order carries meaning and is kept.
  return Kitolt(ir.minta(_("{1}: rows {2}, {3} agree on {4}; {5}: {6} -> {7}")),
                {fugges, Szam(std::min(l.elso, l.masik) + 1),
                 Szam(std::max(l.elso, l.masik) + 1),
                 Nevek(m.fuggesek[l.fugges].bal, be, ir),
                 ir.nev(be.Szoveg(be.Attributumok[l.oszlop])),
                 ir.szimbolum(l.regi, l.oszlop), ir.szimbolum(l.uj, l.oszlop)});
}

// The pointers refer into `m` and hold only while it lives and its two lists stay unchanged.
// Readings of the input come before those of the question.
std::vector<const Olvasat*> Olvasatok(const Magyarazat& m) {
  std::vector<const Olvasat*> ki;
  for (const Olvasat& o : m.be.bemenet.olvasatok) ki.push_back(&o);
  for (const Olvasat& o : m.kerdes_olvasatai) ki.push_back(&o);
  return ki;
}

// Uses the component's text as written, not its column list, so the order of the input is kept.
// Without a name, the textbook form falls back on R1, R2 and so on, and the other form shows the
// bare attributes.
std::string Komponens_sora(const Bemenet& be, size_t r, const Iras& ir) {
  const std::string nev = be.Komponens_neve(r);
  const std::string sor = be.Szoveg(be.komponens_sorok[r]);
  if (ir.tankonyvi) {
    return ir.nev((nev.empty() ? "R" + Szam(r + 1) : nev) + "(" + sor + ")");
  }
  return ir.nev(nev.empty() ? sor : nev + " = " + sor);
}

std::string Nyil(const Iras& ir, bool mvd) {
  if (ir.tankonyvi) return ir.nev(mvd ? "\u21a0" : "\u2192");
  return ir.nev(mvd ? "->>" : "->");
}

namespace {

// Keeps the names in the order given, with no sorting and no removal of duplicates, so a rebuilt
// dependency follows the stored one; Nevek would reorder them.
std::string Irva(const Nevlista& nevek, const Bemenet& be, const Iras& ir) {
  std::string ki;
  for (Nev n : nevek) {
    if (!ki.empty() && !(ir.tankonyvi && be.egybetus)) ki += ",";
    ki += be.Szoveg(n);
  }
  return ki;
}

}  // namespace

// A non-empty `osszetevok` makes it a join dependency, and `bal`, `jobb` and `mvd` are then
// ignored. Otherwise the sides and the arrow are formatted separately, with the empty-set sign for
// an empty left side.
std::string Fugges_irva(const Nevlista& bal, const Nevlista& jobb, bool mvd,
                        const std::vector<Nevlista>& osszetevok,
                        const Bemenet& be, const Iras& ir) {
  if (!osszetevok.empty()) {
    // ⋈(AB, BC) where names run together, else *(A,B)(B,C).
    std::string ki = ir.tankonyvi && be.egybetus ? "\u22c8(" : "*";
    for (size_t i = 0; i < osszetevok.size(); ++i) {
      if (ir.tankonyvi && be.egybetus) {
        ki += (i > 0 ? ", " : "") + Irva(osszetevok[i], be, ir);
      } else {
        ki += "(" + Irva(osszetevok[i], be, ir) + ")";
      }
    }
    return ir.nev(ir.tankonyvi && be.egybetus ? ki + ")" : ki);
  }
  return ir.nev(bal.empty() ? "\u2205" : Irva(bal, be, ir)) + Nyil(ir, mvd) +
         ir.nev(Irva(jobb, be, ir));
}

// Outside the textbook notation the input's own line is returned; otherwise the text is rebuilt
// from the parsed dependency. Both are found under the same index `d`, so the lines and the parsed
// lists must stay parallel.
std::string Fugges_sora(const Bemenet& be, size_t d, const Iras& ir) {
  if (!ir.tankonyvi) return ir.nev(be.Szoveg(be.fugges_sorok[d]));
  const Funkc_Fugg& f = be.Fuggesek;
  return Fugges_irva(f.Bal[d], f.Jobb[d], f.Tobbertekes[d], f.Osszetevok[d], be,
                     ir);
}

void Tippek_szovegesen(const Magyarazat& m, std::string& ki) {
  if (!m.tippek.empty()) {
    ki += _("Hints:");
    ki += "\n";
    for (const Tipp& t : m.tippek) {
      ki +=
          "  " +
          (t.sor == 0 ? t.Szoveg()
                      : Kitolt(_("line {1}: {2}"), {Szam(t.sor), t.Szoveg()})) +
          "\n";
    }
    ki += "\n";
  }
  const std::vector<const Olvasat*> olvasatok = Olvasatok(m);
  if (olvasatok.empty()) return;
  ki += _("Read in the sheet's notation:");
  ki += "\n";
  for (const Olvasat* o : olvasatok) ki += "  " + o->Szoveg() + "\n";
  ki += "\n";
}

void Attributumok(const Bemenet& be, std::string& ki) {
  ki += _("Attributes (columns, in the byte order of their names):");
  ki += "\n";
  for (uint32_t p = 0; p < be.Attributumok.size(); ++p) {
    ki += "  " + Szam(p + 1) + " " + be.Szoveg(be.Attributumok[p]) + "\n";
  }
  ki += "\n";
}

void Fuggosegek(const Magyarazat& m, std::string& ki, const Iras& ir) {
  const Bemenet& be = m.be.bemenet;
  ki += _("Dependencies:");
  ki += "\n";
  if (m.fuggesek.empty()) ki += std::string("  ") + _("none") + "\n";
  // Nothing is filtered or reordered here, because a step with a long dependency refers to it by
  // this number.
  for (size_t d = 0; d < m.fuggesek.size(); ++d) {
    ki += "  " + Szam(d + 1) + " " + Fugges_sora(be, d, ir);
    if (m.fuggesek[d].tobbertekes) ki += std::string("  ") + _("(multivalued)");
    if (m.fuggesek[d].Illesztesi()) {
      ki += std::string("  ") + _("(join dependency)");
    }
    ki += "\n";
  }
  ki += "\n";
}

void Lancolas(const Magyarazat& m, std::string& ki, const Iras& ir) {
  const Bemenet& be = m.be.bemenet;
  Fuggosegek(m, ki, ir);
  // The order of the tests matters: a tableau small enough to draw is drawn first of all, and an
  // answer from the dependency basis has no steps to show, so it ends the section. The last two
  // cases differ only in whether steps follow.
  if (m.racs) {
    ki += _("Initial tableau:");
    ki += "\n";
    Racs(m.kezdo, be, ki);
  } else if (m.elmeletbol) {
    ki += Elmelet_bevezetese(m);
    ki += "\n";
    return;
  } else if (m.lepesekkel) {
    ki += Kitolt(_("The tableau has {1} rows and {2} columns, too many for a "
                   "terminal: its grids are left out."),
                 {Szam(m.vegso.sorok), Szam(m.vegso.oszlopok)});
    ki += "\n";
  } else {
    ki += Kitolt(_("The tableau has {1} rows and {2} columns, too many for a "
                   "terminal: its grids and steps are left out."),
                 {Szam(m.vegso.sorok), Szam(m.vegso.oszlopok)});
    ki += "\n";
  }

  ki += "\n";
  ki += _("Chase steps:");
  ki += "\n";
  // Without steps only their number is given. The loop below does not look at the flag, so
  // `lepesek` has to be empty in that case.
  if (!m.lepesekkel) {
    ki += "  " + Kitolt(_("{1} in all"), {Szam(m.lepesszam)}) + "\n";
  } else if (m.lepesek.empty()) {
    ki += std::string("  ") + _("none") + "\n";
  }
  for (size_t k = 0; k < m.lepesek.size(); ++k) {
    ki += "  " + Szam(k + 1) + ". " + Lepes_mondat(m, m.lepesek[k], ir) + "\n";
  }
  if (m.racs) {
    ki += "\n";
    ki += _("Final tableau:");
    ki += "\n";
    Racs(m.vegso, be, ki);
  }
}

// Returned without an Iras, as plain text; the LaTeX handout escapes it on its own. The two
// wordings differ because only a decomposition is decided by way of implication.
std::string Elmelet_bevezetese(const Magyarazat& m) {
  const std::string sorok = Szam(m.vegso.sorok);
  const std::string oszlopok = Szam(m.vegso.oszlopok);
  return m.feladat == Feladat::kKovetkezmeny
             ? Kitolt(_("The chase of the tableau ({1} rows, {2} columns) "
                        "would grow too large to show its steps: the "
                        "dependency basis answers."),
                      {sorok, oszlopok})
             : Kitolt(_("The chase of the tableau ({1} rows, {2} columns) "
                        "would grow too large to show its steps: implication "
                        "decides, with the dependency basis."),
                      {sorok, oszlopok});
}

void Ket_soros_racs(const Magyarazat& m, std::string& ki) {
  // Zero rows mean that there is no such relation to show. One with too many columns is left out
  // whole, not cut into groups.
  if (!m.elmeletbol || m.ket_sor.sorok == 0 ||
      m.ket_sor.oszlopok > kLegtobbRacsOszlop) {
    return;
  }
  ki += "\n";
  ki += _("Counterexample relation r:");
  ki += "\n";
  Racs(m.ket_sor, m.be.bemenet, ki);
}
