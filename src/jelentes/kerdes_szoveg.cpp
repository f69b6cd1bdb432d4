// The text report of an implication question.
#include <algorithm>

#include "jelentes/iras.h"
#include "jelentes/szoveges.h"
#include "kozos/uzenet.h"

std::string Bizonyitas_cime(const Iras& ir) {
  return ir.minta(_("Proof by Armstrong's axioms:"));
}

// Builds the proof one string per line, without indent or heading. The result is empty when
// `bizonyitva` is false, and Kerdes_szovegesen relies on that to leave out the heading too.
std::vector<std::string> Bizonyitas_sorai(const Magyarazat& m, const Iras& ir) {
  const Bemenet& be = m.be.bemenet;
  const Iras oldal = Oldalkent(ir);
  std::vector<std::string> ki;
  if (!m.kerdes.bizonyitva) return ki;
  // The empty set has no names to list, so it is written as the sign U+2205; a side would
  // otherwise have no visible mark of being empty.
  const auto oldala = [&](Halmaz h) {
    return h == 0 ? ir.nev("\u2205") : Halmaz_nevei(h, be, oldal);
  };
  for (size_t i = 0; i < m.kerdes.bizonyitas.size(); ++i) {
    const Armstrong_sor& s = m.kerdes.bizonyitas[i];
    // References are printed as they stand, while the lines are numbered i + 1 below, so `honnan`
    // has to count from 1 for "union of 1 and 2" to point at the first two lines.
    const auto sor = [&](size_t k) { return Szam(s.honnan[k]); };
    std::string miert;
    // There is no default case: a rule without a case here would leave `miert` empty and print
    // "()". Augmentation is the one rule that names an attribute set beside its source line.
    switch (s.szabaly) {
      case Armstrong_sor::kAdott:
        miert = ir.minta(_("given"));
        break;
      case Armstrong_sor::kReflexivitas:
        miert = ir.minta(_("reflexivity"));
        break;
      case Armstrong_sor::kBovites:
        miert = Kitolt(ir.minta(_("augmentation of {1} by {2}")),
                       {sor(0), oldala(s.bovito)});
        break;
      case Armstrong_sor::kTranzitivitas:
        miert = Kitolt(ir.minta(_("transitivity of {1} and {2}")),
                       {sor(0), sor(1)});
        break;
      case Armstrong_sor::kUnio:
        miert = Kitolt(ir.minta(_("union of {1} and {2}")), {sor(0), sor(1)});
        break;
      case Armstrong_sor::kFelbontas:
        miert = Kitolt(ir.minta(_("decomposition of {1}")), {sor(0)});
        break;
      case Armstrong_sor::kPszeudotranzitivitas:
        miert = Kitolt(ir.minta(_("pseudotransitivity of {1} and {2}")),
                       {sor(0), sor(1)});
        break;
    }
    ki.push_back(Szam(i + 1) + ". " + oldala(s.bal) + Nyil(ir, false) +
                 oldala(s.jobb) + " (" + miert + ")");
  }
  return ki;
}

// Writes the verdict, then one reason for it. The tests run from the most special case to the
// general one, so their order matters: a later branch assumes that the earlier ones did not hold.
void Kerdes_valasza(const Magyarazat& m, std::string& ki, const Iras& ir) {
  const Bemenet& be = m.be.bemenet;
  const Kerdes& k = m.kerdes;
  const std::string cel = Kerdes_szovege(m, ir);
  if (!m.kovetkezik) {
    // The two escapes are the UTF-8 bytes of one letter. A hex escape takes in every hex digit
    // after it, so the next character must not be one; here it is "v".
    ki += ir.minta(_("Verdict: nem k\xc3\xb6vetkezik (does not follow)"));
    ki += "\n";
    // This comes before the tests on the goal's shape because the witness is a two-row relation
    // described from `kulonbozo`, whereas the texts below speak of the final tableau.
    if (m.elmeletbol) {
      ki += Kitolt(
          ir.minta(_("Counterexample: let r be the relation of two rows "
                     "that differ exactly on {1}, a block of the dependency "
                     "basis of {2}: r satisfies every dependency, yet not "
                     "{3} (both checked).")),
          {Nevek_roviden(m.kulonbozo, be, ir), Bal_oldal(k.cel.bal, be, ir),
           cel});
      ki += "\n";
      return;
    }
    if (k.cel.Illesztesi()) {
      ki += Kitolt(ir.minta(_("Counterexample: read as a relation r, the "
                              "final tableau satisfies every dependency, yet "
                              "not {1}: the join of r's projections onto its "
                              "components holds the all-a row, which r lacks "
                              "(both checked).")),
                   {cel});
      ki += "\n";
      return;
    }
    // For the multivalued goal a row is missing: if A multidetermines B over A, B, C and rows 1
    // and 2 are (a, b1, c1) and (a, b2, c2), r lacks (a, b1, c2). For a functional goal the two
    // rows themselves are the violation.
    ki +=
        k.cel.tobbertekes
            ? Kitolt(ir.minta(_("Counterexample: read as a relation r, the "
                                "final tableau satisfies every dependency, "
                                "yet not {1}: rows 1 and 2 agree on {2}, "
                                "but r lacks the row that takes {3} from "
                                "row 1 and the rest from row 2 (both "
                                "checked).")),
                     {cel, Nevek(k.cel.bal, be, ir), Ket_oldal(k.cel, be, ir)})
            : Kitolt(
                  ir.minta(_("Counterexample: read as a relation r, the "
                             "final tableau satisfies every dependency, "
                             "yet not {1}: rows 1 and 2 agree on {2} "
                             "but not on {3} (both checked).")),
                  {cel, Nevek(k.cel.bal, be, ir), Nevek(k.cel.jobb, be, ir)});
    ki += "\n";
    return;
  }
  ki += ir.minta(_("Verdict: k\xc3\xb6vetkezik (follows)"));
  ki += "\n";
  // A trivial goal is explained by its form alone, whichever way the answer was reached, so these
  // tests precede those on `elmeletbol` and `lepesekkel`.
  if (k.trivialis == Kerdes::kJobb_a_balban) {
    ki += ir.minta(
        _("The goal is trivial: its right side lies within its left side."));
    ki += "\n";
  } else if (k.trivialis == Kerdes::kEgy_osszetevo) {
    ki +=
        ir.minta(_("The goal is trivial: one of its components holds every "
                   "attribute."));
    ki += "\n";
  } else if (k.trivialis == Kerdes::kMindent_lefed) {
    ki +=
        ir.minta(_("The goal is trivial: its two sides hold every attribute."));
    ki += "\n";
  } else if (m.elmeletbol) {
    ki += Kitolt(ir.minta(_("The dependency basis of {1} shows that it "
                            "follows.")),
                 {Bal_oldal(k.cel.bal, be, ir)});
    ki += "\n";
  } else if (!m.lepesekkel) {
    // Without recorded steps there are no step numbers to cite, so only the outcome is stated.
    ki += ir.minta(_("The chase reached the goal."));
    ki += "\n";
  } else if (k.cel.tobbertekes || k.cel.Illesztesi()) {
    Tiszta_sor_indoka(m, ki, ir);
  } else {
    std::string honnan;
    // `egyezok` runs parallel to `cel.jobb`, with 0 meaning equal before any step. For B and C
    // with 0 and 2 this gives ": B from the start; C from step 2", and the full stop is added
    // after the loop.
    for (size_t j = 0; j < k.cel.jobb.size(); ++j) {
      honnan += j == 0 ? ": " : "; ";
      const std::string nev = ir.nev(be.Szoveg(be.Attributumok[k.cel.jobb[j]]));
      honnan += k.egyezok[j] == 0
                    ? Kitolt(ir.minta(_("{1} from the start")), {nev})
                    : Kitolt(ir.minta(_("{1} from step {2}")),
                             {nev, Szam(k.egyezok[j])});
    }
    ki += Kitolt(ir.minta(_("Rows 1 and 2 agree on {1}")),
                 {Nevek(k.cel.jobb, be, ir)}) +
          honnan + ".\n";
  }
}

// Appends the whole report to `ki` in reading order: question, hints, attributes, chase, verdict,
// grid, and last the proof, if there is one.
void Kerdes_szovegesen(const Magyarazat& m, std::string& ki, const Iras& ir) {
  const Bemenet& be = m.be.bemenet;
  ki += Kitolt(_("Question: does {1} follow?"), {Kerdes_szovege(m, ir)});
  ki += "\n\n";
  Tippek_szovegesen(m, ki);
  Attributumok(be, ki);
  Lancolas(m, ki, ir);
  ki += "\n";
  Kerdes_valasza(m, ki, ir);
  Ket_soros_racs(m, ki);
  const std::vector<std::string> bizonyitas = Bizonyitas_sorai(m, ir);
  if (bizonyitas.empty()) return;
  ki += "\n" + Bizonyitas_cime(ir) + "\n";
  for (const std::string& s : bizonyitas) ki += "  " + s + "\n";
}

// Outside the textbook notation the question is quoted from the input's own text; in it, the
// question is rebuilt from its parsed sides and components.
std::string Kerdes_szovege(const Magyarazat& m, const Iras& ir) {
  const Kerdes& k = m.kerdes;
  const Bemenet& be = m.be.bemenet;
  if (!ir.tankonyvi) return ir.nev(be.Szoveg(k.szoveg));
  return Fugges_irva(k.bal, k.jobb, k.cel.tobbertekes, k.osszetevok, be, ir);
}
