// The implication question of felbontas-magyaraz --implies, chased on a
// two-row tableau with the chase that adds rows.
#include <algorithm>

#include "explain/magyarazat.h"
#include "explain/naplo.h"
#include "input/beolvasas.h"
#include "kozos/szabvanyos.h"
#include "kozos/uzenet.h"
#include "tableau/dontes.h"
#include "tableau/ellenpelda.h"

namespace {

// Builds the tableau the goal is chased on. An FD goal X->Y starts with row 1 all a-symbols and
// row 2 with a-symbols only on X. For an MVD goal A->>B over A, B, C, D, row 1 has them on A, B
// and row 2 on A, C, D, so the row the goal asks for is the one of a-symbols only.
void Kezdo_tabla(const Kerdes& k, const Nevlista& attr, Tabla& t) {
  // A join dependency's tableau: one row for each of its components.
  if (k.cel.Illesztesi()) {
    Felepit(attr, k.osszetevok, t);
    return;
  }
  const uint32_t oszlopok = attr.size();
  std::vector<bool> bal(oszlopok), jobb(oszlopok);
  for (uint32_t p : k.cel.bal) bal[p] = true;
  for (uint32_t p : k.cel.jobb) jobb[p] = true;
  std::vector<bool> a1(oszlopok, true), a2 = bal;
  if (k.cel.tobbertekes) {
    // Row 1 holds X and Y, row 2 holds X and everything outside X and Y.
    for (uint32_t p = 0; p < oszlopok; ++p) {
      a1[p] = bal[p] || jobb[p];
      a2[p] = bal[p] || !jobb[p];
    }
  }
  Ket_sorbol(a1, a2, t);
}

// Tells whether the goal holds in every relation, whatever the input's dependencies, so that no
// chase is needed. The order matters: a right side inside the left one is reported as
// kJobb_a_balban even when the two also cover every column.
Kerdes::Trivialis Trivialis(const Kerdes& k, uint32_t oszlopok) {
  if (k.cel.Illesztesi()) {
    for (const std::vector<uint32_t>& o : k.cel.osszetevok) {
      // A component with every column projects to the whole relation, so the join can add no row.
      // Comparing sizes is enough only while a component lists a column once.
      if (o.size() == oszlopok) return Kerdes::kEgy_osszetevo;
    }
    return Kerdes::kNem;
  }
  std::vector<bool> benne(oszlopok);
  for (uint32_t p : k.cel.bal) benne[p] = true;
  // An empty right side passes this test too, as all_of is true of an empty range.
  if (std::all_of(k.cel.jobb.begin(), k.cel.jobb.end(),
                  [&benne](uint32_t p) { return benne[p]; })) {
    return Kerdes::kJobb_a_balban;
  }
  // From here `benne` is X and Y together. Over A, B, C the goal A->>B,C leaves no other columns,
  // so it is trivial; the FD A->B,C is not, hence the test of `tobbertekes`.
  for (uint32_t p : k.cel.jobb) benne[p] = true;
  if (k.cel.tobbertekes &&
      std::all_of(benne.begin(), benne.end(), [](bool b) { return b; })) {
    return Kerdes::kMindent_lefed;
  }
  return Kerdes::kNem;
}

// For each right-hand column of an FD goal, the step after which rows 1
// and 2 agreed on it; the steps replayed on the two rows.
void Egyezok(Magyarazat& m) {
  // The replay starts from the initial tableau and needs the whole step list, so Kerdez calls this
  // only when the steps are kept.
  const Tabla& t = m.kezdo;
  std::vector<Kod> sor[2];
  for (uint32_t r = 0; r < 2; ++r) {
    for (uint32_t p = 0; p < t.oszlopok; ++p) sor[r].push_back(t.Cella(r, p));
  }
  const std::vector<uint32_t>& jobb = m.kerdes.cel.jobb;
  std::vector<uint64_t>& egyezok = m.kerdes.egyezok;
  egyezok.assign(jobb.size(), 0);
  std::vector<bool> kesz(jobb.size());
  for (size_t j = 0; j < jobb.size(); ++j) {
    // Columns that agree from the start are done at once and keep the 0.
    kesz[j] = sor[0][jobb[j]] == sor[1][jobb[j]];
  }
  for (size_t k = 0; k < m.lepesek.size(); ++k) {
    const Lepes& l = m.lepesek[k];
    // An added row leaves rows 1 and 2 as they are, but it still counts in k, so the numbers stay
    // those of the full step list.
    if (l.uj_sor_e) continue;
    // A step renames the symbol in the whole column, so both rows are updated even when the step
    // found its agreement in other rows.
    for (auto& s : sor) {
      if (s[l.oszlop] == l.regi) s[l.oszlop] = l.uj;
    }
    for (size_t j = 0; j < jobb.size(); ++j) {
      // Only the first agreement is recorded: equal symbols are renamed together and never part
      // again. Agreement brought by lepesek[1] is stored as 2.
      if (kesz[j] || sor[0][jobb[j]] != sor[1][jobb[j]]) continue;
      kesz[j] = true;
      egyezok[j] = k + 1;
    }
  }
}

// Reads the goal, decides it and checks a negative answer. The status is 0 whether or not the goal
// follows; the answer itself is in m.kovetkezik.
int Kerdez(Magyarazat& m, std::string& hiba) {
  const Bemenet& be = m.be.bemenet;
  const Nevlista& attr = be.Attributumok;
  Kerdes& k = m.kerdes;
  m.feladat = Feladat::kKovetkezmeny;
  // The goal's names will point into k.szoveg, so both this conversion and the rewriting below
  // must come before the goal is parsed.
  k.szoveg = Bemenet_kodolasaban(k.szoveg, be.utf8);
  Tippek(m.be.sorok, be, m.tippek);
  // Another reading is tried only when the text cannot be read as it stands. If that gives nothing
  // either, the text is left alone and the parsing below reports the error.
  if (!Olvashato(k.szoveg, attr)) {
    std::vector<std::string> olvasva;
    unsigned fajtak = 0;
    std::string ketfele[2];
    const Atiras a = Fuggest_atir(k.szoveg, attr, Egybetus(attr, be.utf8),
                                  be.utf8, olvasva, fajtak, ketfele);
    if (a == Atiras::kKetertelmu ||
        (a == Atiras::kKesz && olvasva.size() > 1)) {
      hiba = Kitolt(_("--implies: '{1}' is more than one dependency; ask "
                      "about one at a time"),
                    {be.Szoveg(k.szoveg)});
      return 1;
    }
    if (a == Atiras::kKesz) {
      m.kerdes_olvasatai.push_back({0, "--implies", fajtak, be.Szoveg(k.szoveg),
                                    be.Szoveg(olvasva[0]), ""});
      k.szoveg = olvasva[0];
    }
  }
  bool tobbertekes = false;
  Nev ismeretlen;
  Funkc_Fugg cel;
  // The join form is tested first because it needs no arrow, and the next branch refuses a goal
  // without one.
  if (Illesztesi_alaku(k.szoveg)) {
    bool ures = false;
    if (!Illesztesit_olvas(k.szoveg, attr, k.osszetevok, ismeretlen, ures)) {
      hiba = ures ? Kitolt(_("--implies: the join dependency '{1}' has an "
                             "empty component"),
                           {be.Szoveg(k.szoveg)})
                  : Ismeretlen_tippel("--implies", m.be.sorok, be, ismeretlen);
      return 1;
    }
    const std::string hianyzik = Hianyzo_nevek(be, k.osszetevok);
    if (!hianyzik.empty()) {
      hiba = Kitolt(_("--implies: the join dependency '{1}' leaves out {2}; "
                      "its components must hold every attribute"),
                    {be.Szoveg(k.szoveg), hianyzik});
      return 1;
    }
    cel.Osszetevok = {k.osszetevok};
  } else if (k.szoveg.find("->") == std::string::npos) {
    // A goal without an arrow would read as a trivial one.
    hiba = Kitolt(_("--implies: '{1}' is not a dependency; write one as "
                    "A->C, A->>C or *(A,B)(B,C)"),
                  {be.Szoveg(k.szoveg)});
    return 1;
  } else if (!Fuggest_olvas(k.szoveg, attr, k.bal, k.jobb, tobbertekes,
                            ismeretlen)) {
    hiba = Ismeretlen_tippel("--implies", m.be.sorok, be, ismeretlen);
    return 1;
  }
  // Runs for each kind of goal: lists of one entry make the goal dependency 0 of a set of its own,
  // so it gets its columns the same way as the input's dependencies. For a join goal both sides
  // are empty.
  cel.Bal = {k.bal};
  cel.Jobb = {k.jobb};
  cel.Tobbertekes = {tobbertekes};
  k.cel = Oszlopokra(attr, cel)[0];
  // A join goal is chased as an MVD goal is: until a row holds only
  // a-symbols.
  const bool sorok = tobbertekes || k.cel.Illesztesi();
  m.fuggesek = Oszlopokra(attr, be.Fuggesek);
  m.sort_adhat = be.Fuggesek.Sort_adhat_e();
  // Built in `vegso` because the chase works on that tableau in place.
  Kezdo_tabla(k, attr, m.vegso);
  k.trivialis = Trivialis(k, attr.size());
  if (k.trivialis != Kerdes::kNem) {
    // Without a chase the initial tableau is also the final one.
    m.kezdo = m.vegso;
    m.kovetkezik = true;
  } else {
    Naplo naplo(false, m);
    Dontes_modja mod;
    mod.lepeses_sor = kLegtobbSor;
    mod.lepeses_cella = kLegtobbLepesCella;
    mod.figyelo = &naplo;
    mod.tabla = &m.vegso;
    Kovetkezmeny_dontes d;
    Kovetkezmenyt_dont(m.fuggesek, be.Fuggesek.Van_e_illesztesi(), k.cel, mod,
                       d);
    // A chase stopped by a limit has decided nothing, so it is an error and not a "does not
    // follow".
    if (!d.kesz) {
      hiba = Korlat_hiba(Lancolas_dontese(d.vege), "");
      return 1;
    }
    m.kovetkezik = d.kovetkezik;
    m.elmeletbol = d.elmeletbol;
    if (m.elmeletbol && !m.kovetkezik) {
      m.kulonbozo = std::move(d.kulonbozo);
      Ket_soros(m.kulonbozo, attr.size(), m.ket_sor);
    }
  }
  Lepeseket_tart(m);
  // The proof needs an FD goal, FDs alone and columns that fit the bits of a Halmaz. A trivial FD
  // goal gets one too.
  if (m.kovetkezik && !sorok && !m.sort_adhat && attr.size() <= 64) {
    k.bizonyitva = Armstrong_bizonyitas(m.fuggesek, Halmazza(k.cel.bal),
                                        Halmazza(k.cel.jobb), k.bizonyitas);
  }
  if (m.kovetkezik && k.trivialis == Kerdes::kNem && m.lepesekkel) {
    // The scan has no end test: it relies on the chase having ended with a row without b-symbols.
    // Adoi explains that row, so it comes after the scan.
    if (sorok) {
      while (m.vegso.b_cellak[m.tiszta_sor] > 0) ++m.tiszta_sor;
      Adoi(m);
    } else {
      Egyezok(m);
    }
  }
  if (!m.kovetkezik) {
    // A counterexample: every dependency holds, the goal does not.
    std::string nem_ok;
    // When the basis decided, `vegso` is not a finished chase and the two-row relation is the
    // counterexample.
    const Tabla& r = m.elmeletbol ? m.ket_sor : m.vegso;
    if (!Teljesulnek(r, m.fuggesek, hiba)) {
      hiba = Nem_ellenpelda(hiba);
      return 3;
    }
    // Here failure is the expected outcome, so its reason goes to `nem_ok` and is dropped, leaving
    // `hiba` untouched.
    if (Teljesulnek(r, {k.cel}, nem_ok)) {
      hiba = Nem_ellenpelda(_("it satisfies the goal"));
      return 3;
    }
    m.ellenpelda_ellenorizve = true;
  }
  return 0;
}

}  // namespace

int Kovetkezest_ker(const std::string& utvonal, const std::string& cel,
                    Magyarazat& m, std::string& hiba) {
  // Kept in `m` rather than read from `cel`, since the parsed names must live as long as the
  // explanation.
  m.kerdes.szoveg = cel;
  if (!Beolvas(utvonal, m.be, hiba)) return 1;
  return Kerdez(m, hiba);
}

int Kovetkezest_ker_tartalmat(const std::string& nev, const std::string& cel,
                              Magyarazat& m, std::string& hiba) {
  m.kerdes.szoveg = cel;
  if (!Elemez_tartalmat(nev, m.be, hiba)) return 1;
  return Kerdez(m, hiba);
}
