// The rest of the exercise in the text report and the handout: keys, the
// minimal cover, each component's normal form.
#include "jelentes/iras.h"
#include "jelentes/szoveges.h"
#include "kozos/uzenet.h"

namespace {

// Forma indexes this by the enum's numeric value, so the names must keep the order of Normalforma,
// and a form added there needs its name here.
const char* const kFormak[] = {"1NF", "2NF", "3NF", "BCNF", "4NF"};

}  // namespace

std::string Forma(Normalforma f) { return kFormak[static_cast<int>(f)]; }

std::string Halmaz_nevei(Halmaz h, const Bemenet& be, const Iras& ir) {
  return Nevek(Oszlopai(h), be, ir);
}

namespace {

// Here `jobb` is the index of one attribute, not a set as in Fedes_lepes, so it is looked up
// directly; only the left side goes through Oldalkent.
std::string Fd_szoveg(const Fd& f, const Bemenet& be, const Iras& ir) {
  return Halmaz_nevei(f.bal, be, Oldalkent(ir)) + Nyil(ir, false) +
         ir.nev(be.Szoveg(be.Attributumok[f.jobb]));
}

// Joins the items' texts with "; ", or gives "none" for an empty list. `szoveg` must return a
// std::string, since the separator before it is a plain character pointer.
template <typename T, typename F>
std::string Felsorol(const std::vector<T>& lista, F szoveg, const Iras& ir) {
  if (lista.empty()) return ir.minta(_("none"));
  std::string ki;
  for (const T& x : lista) ki += (ki.empty() ? "" : "; ") + szoveg(x);
  return ki;
}

// A key as the set it is, {A,D}, so that two keys never read as one list
// of names; the key of a schema without attributes is {}.
std::string Kulcs_szoveg(Halmaz h, const Bemenet& be, const Iras& ir) {
  // Unlike Halmaz_szoveg, this keeps the braces in the textbook notation too.
  return ir.nev("{") + (h == 0 ? "" : Halmaz_nevei(h, be, ir)) + ir.nev("}");
}

// The name the input gives component i, else R and its number.
std::string Komponens_jele(size_t i, const Bemenet& be) {
  // `i` counts from 0 and the label from 1: an unnamed first component is R1.
  const std::string nev = be.Komponens_neve(i);
  return nev.empty() ? "R" + Szam(i + 1) : nev;
}

std::string Halmaz_szoveg(Halmaz h, const Bemenet& be, const Iras& ir) {
  if (ir.tankonyvi) return ir.nev("(") + Halmaz_nevei(h, be, ir) + ir.nev(")");
  return ir.nev("{") + Halmaz_nevei(h, be, ir) + ir.nev("}");
}

// "R1 = {A,B}", or R1(A,B) in the sheet's notation.
std::string Komponens_neve(size_t i, Halmaz h, const Bemenet& be,
                           const Iras& ir) {
  return ir.nev(Komponens_jele(i, be)) + (ir.tankonyvi ? "" : " = ") +
         Halmaz_szoveg(h, be, ir);
}

// The left side is written twice: as a side of the dependency, through Oldalkent, and as a plain
// list of names for the prose. `s.kulcs` is read only for a 2NF violation, and `s.mvd` chooses the
// arrow.
std::string Sertes_mondat(const Komponens_elemzes& k, size_t i,
                          const Bemenet& be, const Iras& ir) {
  const Sertes& s = k.sertes;
  const std::string r = Komponens_neve(i, k.oszlopok, be, ir);
  const std::string bal = Halmaz_nevei(s.bal, be, ir);
  const std::string jobb = Halmaz_nevei(s.jobb, be, ir);
  const std::string fugges = Halmaz_nevei(s.bal, be, Oldalkent(ir)) +
                             Nyil(ir, s.mvd) +
                             Halmaz_nevei(s.jobb, be, Oldalkent(ir));
  switch (s.forma) {
    case Normalforma::k2NF:
      return Kitolt(ir.minta(_("2NF fails: {1} holds in {2}, {3} is a proper "
                               "part of the key {4}, and {5} is not prime.")),
                    {fugges, r, bal, Kulcs_szoveg(s.kulcs, be, ir), jobb});
    case Normalforma::k3NF:
      return Kitolt(ir.minta(_("3NF fails: {1} holds in {2}, {3} is not a "
                               "superkey of it, and {4} is not prime.")),
                    {fugges, r, bal, jobb});
    // The remaining forms share one sentence and differ in the name alone. Whether the right side
    // is prime is not mentioned, because BCNF and 4NF make no exception for prime attributes.
    default:
      return Kitolt(ir.minta(_("{1} fails: {2} holds in {3}, and {4} is not a "
                               "superkey of it.")),
                    {Forma(s.forma), fugges, r, bal});
  }
}

// Keys one after the other, each a set: {A,C}, {B,C}.
std::string Kulcsok_listaja(const std::vector<Halmaz>& kulcsok,
                            const Bemenet& be, const Iras& ir) {
  // No keys at all reads "none", while a list holding just the empty key reads "{}"; the two must
  // stay distinct.
  if (kulcsok.empty()) return ir.minta(_("none"));
  std::string ki;
  for (Halmaz h : kulcsok) {
    ki += (ki.empty() ? "" : ", ") + Kulcs_szoveg(h, be, ir);
  }
  return ki;
}

// When `teljes` is false the number is the length of the list itself, so pass the same list that
// Kulcsok_listaja prints: 50 keys kept gives "the first 50; there are more".
std::string Kulcsok_cime(const std::vector<Halmaz>& kulcsok, bool teljes,
                         const Iras& ir) {
  return teljes ? ir.minta(_("Keys: "))
                : Kitolt(ir.minta(_("Keys (the first {1}; there are more): ")),
                         {Szam(kulcsok.size())});
}

// One step of the minimal cover, as a sentence.
std::string Fedes_lepes_mondat(const Fedes_lepes& l, const Bemenet& be,
                               const Iras& ir) {
  const Iras oldal = Oldalkent(ir);
  const auto fd = [&](Halmaz bal, Halmaz jobb) {
    // An empty left side is written as the empty set sign, so that the arrow never stands with
    // nothing before it.
    return (bal == 0 ? ir.nev("\u2205") : Halmaz_nevei(bal, be, oldal)) +
           Nyil(ir, false) + Halmaz_nevei(jobb, be, oldal);
  };
  const auto halmaz = [&](Halmaz h) {
    return ir.nev("{") + Halmaz_nevei(h, be, ir) + ir.nev("}");
  };
  switch (l.fajta) {
    case Fedes_lepes::kSzetvalaszt: {
      std::string egyenkent;
      // One dependency for each attribute of the right side: A->B,C becomes A->B, A->C. Bit(p)
      // turns each column back into a set, as `fd` takes sets on both sides.
      for (uint32_t p :
           Olvasasi_sorrendben(Oszlopai(l.jobb), be.Attributumok)) {
        egyenkent += (egyenkent.empty() ? "" : ", ") + fd(l.bal, Bit(p));
      }
      return Kitolt(ir.minta(_("{1} is split into {2}.")),
                    {fd(l.bal, l.jobb), egyenkent});
    }
    case Fedes_lepes::kFolosleges_oszlop:
      // `l.bal` still holds the extraneous column, so it is masked out to name the set whose
      // closure is shown. With A,B->C and B extraneous, the sentence gives A+ and says that it
      // holds C.
      return Kitolt(
          ir.minta(_("{1} is extraneous in {2}: {3}+ = {4} holds {5}.")),
          {ir.nev(be.Szoveg(be.Attributumok[l.oszlop])), fd(l.bal, l.jobb),
           halmaz(l.bal & ~Bit(l.oszlop)), halmaz(l.lezart),
           Halmaz_nevei(l.jobb, be, ir)});
    case Fedes_lepes::kFolosleges_fd:
      // The special cases come first, since the general sentence below would fit them but explain
      // less. The test is for overlap, which amounts to "part of" where the right side is a single
      // attribute.
      if ((l.bal & l.jobb) != 0) {
        return Kitolt(ir.minta(_("{1} is trivial: its right side is part of "
                                 "its left side.")),
                      {fd(l.bal, l.jobb)});
      }
      if (l.ismetelt) {
        return Kitolt(ir.minta(_("{1} stands twice: one of the two is "
                                 "dropped.")),
                      {fd(l.bal, l.jobb)});
      }
      break;
  }
  // Reached by the `break` above. The closure quoted is the one under the other dependencies,
  // without this one; with this one counted it would prove nothing.
  return Kitolt(
      ir.minta(_("{1} is redundant: under the others {2}+ = {3} holds {4}.")),
      {fd(l.bal, l.jobb), halmaz(l.bal), halmaz(l.lezart),
       Halmaz_nevei(l.jobb, be, ir)});
}

}  // namespace

// On an early return only `nem_elemzett` is set and the rest stays empty, so a caller must test it
// before using any other field.
Sema_mondatai Sema_mondatokban(const Magyarazat& m, const Iras& ir) {
  const Bemenet& be = m.be.bemenet;
  const Elemzes& e = m.elemzes;
  Sema_mondatai ki;
  if (e.ok == Elemzes::kIllesztesi) {
    ki.nem_elemzett =
        ir.minta(_("Keys and normal forms are not analysed: the input has "
                   "join dependencies."));
    return ki;
  }
  if (e.ok != Elemzes::kKesz) {
    // The column limit quoted depends on whether the input has multivalued dependencies. Any other
    // status left here reads as too many functional dependencies, so a new status needs a branch
    // of its own.
    ki.nem_elemzett =
        e.ok == Elemzes::kTul_sok_oszlop
            ? Kitolt(
                  ir.minta(_("Keys and normal forms are not analysed: the "
                             "schema has more than {1} attributes.")),
                  {Szam(e.tobbertekes ? kLegtobbOszlopMvd : kLegtobbOszlopFd)})
            : Kitolt(ir.minta(_("Keys and normal forms are not analysed: "
                                "there are more than {1} functional "
                                "dependencies.")),
                     {Szam(kLegtobbFd)});
    return ki;
  }
  ki.kulcsok_cime = Kulcsok_cime(e.kulcsok, e.kulcsok_teljes, ir);
  ki.kulcsok = Kulcsok_listaja(e.kulcsok, be, ir);
  const Kulcs_lepesei& kl = e.kulcs_lepesei;
  const auto halmaz = [&](Halmaz h) {
    return ir.nev("{") + Halmaz_nevei(h, be, ir) + ir.nev("}");
  };
  ki.kulcs_lepesei_cime = ir.minta(_("Keys, step by step:"));
  // An attribute on no right side cannot be derived, so every key must hold it. With attributes A,
  // B, C and the cover A->B, B->C, A is in every key, C (on a right side only) is in none, and B
  // is left to be tried.
  ki.kulcs_lepesei.push_back(
      kl.mindben != 0
          ? Kitolt(ir.minta(_("In every key: {1} (on no right side of the "
                              "cover).")),
                   {Halmaz_nevei(kl.mindben, be, ir)})
          : ir.minta(_("No attribute is in every key by the cover alone: "
                       "each is on some right side.")));
  if (kl.egyikben_sem != 0) {
    ki.kulcs_lepesei.push_back(
        Kitolt(ir.minta(_("In no key: {1} (on a right side, and on no left "
                          "side).")),
               {Halmaz_nevei(kl.egyikben_sem, be, ir)}));
  }
  // Three cases: the candidates were not enumerated; they were counted but no trials are listed,
  // so only the number is given; or each trial gets its line. The keys printed above hold in all
  // three.
  if (!kl.megszamolva) {
    ki.kulcs_lepesei.push_back(
        ir.minta(_("The candidates between are too many to try one by one; "
                   "the keys above come from a search that needs none of "
                   "them.")));
  } else if (kl.probak.empty()) {
    ki.kulcs_lepesei.push_back(Kitolt(ir.minta(_("{1} candidates were tried.")),
                                      {Szam(kl.probak_szama)}));
  } else {
    ki.kulcs_lepesei.push_back(
        ir.minta(_("The candidates, by size; a set that holds a key found "
                   "before is a superkey, and is not tried:")));
    // The trials go to a list of their own, which Sema_elemzese indents deeper than the steps.
    for (const Kulcs_probalkozas& p : kl.probak) {
      ki.kulcs_probai.push_back(
          Kitolt(ir.minta(p.eredmeny == Kulcs_probalkozas::kKulcs
                              ? _("{1}+ = {2}: a key.")
                              : _("{1}+ = {2}: not a key.")),
                 {halmaz(p.x), halmaz(p.lezart)}));
    }
  }
  const Fedes_lepesei& lepesek = e.fedes_lepesei;
  // Without steps the title stays empty, and Sema_elemzese takes that as the sign to leave out the
  // whole block.
  if (!lepesek.lepesek.empty()) {
    ki.fedes_lepesei_cime =
        lepesek.teljes
            ? ir.minta(_("Minimal cover, step by step:"))
            : Kitolt(ir.minta(_("Minimal cover, step by step (the first {1} "
                                "steps):")),
                     {Szam(lepesek.lepesek.size())});
    // The steps may then begin from FDs that the input does not spell out, so the starting set is
    // listed before them.
    if (e.tobbertekes) {
      std::string kezdet;
      for (const Fd& f : e.fedes_kezdet) {
        kezdet += (kezdet.empty() ? "" : "; ") + Fd_szoveg(f, be, ir);
      }
      ki.fedes_kezdete = Kitolt(
          ir.minta(_("With multivalued dependencies the steps start from the "
                     "FDs that follow, by the dependency basis: {1}.")),
          {kezdet});
    }
    for (const Fedes_lepes& l : lepesek.lepesek) {
      ki.fedes_lepesei.push_back(Fedes_lepes_mondat(l, be, ir));
    }
  }
  ki.fedes_cime = ir.minta(_("Minimal cover:"));
  if (e.fedes.empty()) ki.fedes.push_back(ir.minta(_("none")));
  for (size_t j = 0; j < e.fedes.size(); ++j) {
    std::string f = Fd_szoveg(e.fedes[j], be, ir);
    // `csak_mvdvel` may be shorter than the cover, so the index is checked before the flag is
    // read.
    if (j < e.csak_mvdvel.size() && e.csak_mvdvel[j]) {
      f += " " + ir.minta(_("(only with the MVDs)"));
    }
    ki.fedes.push_back(std::move(f));
  }
  if (e.tobbertekes) {
    ki.mvdk_cime = ir.minta(_("Multivalued dependencies, as given:"));
    // `d` indexes `m.fuggesek` and is also the number handed to Fugges_sora, so both must count
    // the dependencies alike; the functional ones are skipped, not renumbered.
    for (size_t d = 0; d < m.fuggesek.size(); ++d) {
      if (m.fuggesek[d].tobbertekes) ki.mvdk.push_back(Fugges_sora(be, d, ir));
    }
  }
  return ki;
}

// Returns false after writing only the reason why there is no analysis; Elemzes_szovegesen then
// leaves out the components as well.
bool Sema_elemzese(const Magyarazat& m, std::string& ki, const Iras& ir) {
  const Sema_mondatai s = Sema_mondatokban(m, ir);
  if (!s.nem_elemzett.empty()) {
    ki += s.nem_elemzett + "\n";
    return false;
  }
  ki += s.kulcsok_cime + s.kulcsok + "\n";
  if (!s.kulcs_lepesei_cime.empty()) {
    ki += s.kulcs_lepesei_cime + "\n";
    for (const std::string& l : s.kulcs_lepesei) ki += "  " + l + "\n";
    for (const std::string& l : s.kulcs_probai) ki += "    " + l + "\n";
  }
  if (!s.fedes_lepesei_cime.empty()) {
    ki += s.fedes_lepesei_cime + "\n";
    if (!s.fedes_kezdete.empty()) ki += "  " + s.fedes_kezdete + "\n";
    for (size_t i = 0; i < s.fedes_lepesei.size(); ++i) {
      ki += "  " + Szam(i + 1) + ". " + s.fedes_lepesei[i] + "\n";
    }
  }
  ki += s.fedes_cime + "\n";
  for (const std::string& f : s.fedes) ki += "  " + f + "\n";
  if (!s.mvdk_cime.empty()) ki += s.mvdk_cime + "\n";
  for (const std::string& d : s.mvdk) ki += "  " + d + "\n";
  return true;
}

void Elemzes_szovegesen(const Magyarazat& m, std::string& ki, const Iras& ir) {
  if (Sema_elemzese(m, ki, ir)) Komponensek_elemzese(m, ki, ir);
}

// Does not look at `e.ok`: call it only for a finished analysis, as Elemzes_szovegesen does by way
// of Sema_elemzese's result.
Komponensek_mondatai Komponensek_mondatokban(const Magyarazat& m,
                                             const Iras& ir) {
  const Bemenet& be = m.be.bemenet;
  const Elemzes& e = m.elemzes;
  auto fd = [&](const Fd& f) { return Fd_szoveg(f, be, ir); };
  // The highest form that is claimed: 4NF is told apart from BCNF only when there are multivalued
  // dependencies.
  const Normalforma csucs =
      e.tobbertekes ? Normalforma::k4NF : Normalforma::kBCNF;
  Komponensek_mondatai ki;
  if (!e.komponensenkent) {
    ki.nem_elemzett =
        Kitolt(ir.minta(_("Normal forms are not analysed: there are more "
                          "than {1} components.")),
               {Szam(kLegtobbKomponens)});
    return ki;
  }
  // Collects the components that fall short, as in "R1 only in 2NF, R3 only in 1NF"; it being
  // empty means that no violation was found, not that every component was analysed.
  std::string alacsony;
  bool mind = true, egy = false;  // every component analysed, and one
  for (size_t i = 0; i < e.komponensek.size(); ++i) {
    const Komponens_elemzes& k = e.komponensek[i];
    Komponens_mondatai& km = ki.komponensek.emplace_back();
    km.jel = ir.nev(Komponens_jele(i, be));
    km.egyenlo = ir.tankonyvi ? "" : " = ";
    km.halmaz = Halmaz_szoveg(k.oszlopok, be, ir);
    // A component that is too wide keeps its heading and gets the reason in place of its results.
    // Clearing `mind` keeps the closing sentence from speaking for it.
    if (!k.elemezve) {
      km.nem_elemzett = Kitolt(ir.minta(_("Not analysed: it has more than {1} "
                                          "attributes.")),
                               {Szam(kLegtobbKomponensOszlop)});
      mind = false;
      continue;
    }
    egy = true;
    km.vetulet =
        ir.minta(_("Projected dependencies: ")) + Felsorol(k.vetulet, fd, ir);
    km.kulcsok = Kulcsok_cime(k.kulcsok, k.kulcsok_teljes, ir) +
                 Kulcsok_listaja(k.kulcsok, be, ir);
    // The pattern is kept with its {1} unfilled and the form stored beside it;
    // Komponensek_elemzese joins the two when it prints.
    km.forma_cime = ir.minta(_("Normal form: {1}"));
    km.forma = Forma(k.forma);
    if (k.van_sertes) {
      km.sertes = Sertes_mondat(k, i, be, ir);
      alacsony +=
          (alacsony.empty() ? "" : ", ") +
          Kitolt(ir.minta(_("{1} only in {2}")), {km.jel, Forma(k.forma)});
    }
  }
  // A violation decides the sentence even if some components were not analysed. With none found,
  // two analysed and one too wide leave `mind` false and `egy` true, so the claim covers only
  // those analysed; if all were too wide, nothing is claimed.
  if (alacsony.empty() && mind) {
    ki.zaras.push_back(
        Kitolt(ir.minta(_("Every component is in {1}.")), {Forma(csucs)}));
  } else if (alacsony.empty() && egy) {
    ki.zaras.push_back(Kitolt(
        ir.minta(_("Every component analysed is in {1}.")), {Forma(csucs)}));
  } else if (alacsony.empty()) {
    ki.zaras.push_back(
        Kitolt(ir.minta(_("No component was analysed, so it is not known "
                          "whether they are in {1}.")),
               {Forma(csucs)}));
  } else {
    ki.zaras.push_back(
        Kitolt(ir.minta(_("Not every component is in {1}: {2}.")),
               {Forma(csucs), alacsony}));
  }
  // Explains why 4NF is not named: without multivalued dependencies the scale stops at BCNF.
  if (!e.tobbertekes) {
    ki.zaras.push_back(
        ir.minta(_("With no multivalued dependencies, BCNF implies 4NF, "
                   "so BCNF is the highest form named.")));
  }
  return ki;
}

void Komponensek_elemzese(const Magyarazat& m, std::string& ki,
                          const Iras& ir) {
  const Komponensek_mondatai s = Komponensek_mondatokban(m, ir);
  if (!s.nem_elemzett.empty()) {
    ki += "\n" + s.nem_elemzett + "\n";
    return;
  }
  for (const Komponens_mondatai& k : s.komponensek) {
    ki += "\n" + k.jel + k.egyenlo + k.halmaz + "\n";
    // Such a component has no other text filled in, so the lines below would come out blank.
    if (!k.nem_elemzett.empty()) {
      ki += "  " + k.nem_elemzett + "\n";
      continue;
    }
    ki += "  " + k.vetulet + "\n";
    ki += "  " + k.kulcsok + "\n";
    ki += "  " + Kitolt(k.forma_cime, {k.forma}) + "\n";
    if (!k.sertes.empty()) ki += "  " + k.sertes + "\n";
  }
  ki += "\n";
  for (const std::string& z : s.zaras) ki += z + "\n";
}
