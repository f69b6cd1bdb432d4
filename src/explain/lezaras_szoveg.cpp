// The text report of the closure question.
#include "explain/iras.h"
#include "explain/szoveges.h"
#include "kozos/uzenet.h"

// Returns plain text with X as the user wrote it; Latexben escapes the result itself.
std::string Lezaras_cime(const Magyarazat& m) {
  return Kitolt(_("Question: what is the closure of {1}?"),
                {m.be.bemenet.Szoveg(m.lezaras.szoveg)});
}

void Lezaras_lepesei(const Magyarazat& m, std::string& ki, const Iras& ir) {
  const Bemenet& be = m.be.bemenet;
  const Magyarazat::Lezaras& l = m.lezaras;
  // The step list is empty in this case too; without the early return it would be reported as
  // "none", as if X had determined nothing more.
  if (!l.lepesekkel) {
    ki +=
        ir.minta(_("The two-row chase would grow too large to show its steps: "
                   "the dependency basis gives the closure."));
    ki += "\n";
    return;
  }
  if (l.lepesek.empty()) ki += "  " + ir.minta(_("none")) + "\n";
  for (size_t k = 0; k < l.lepesek.size(); ++k) {
    const auto& lepes = l.lepesek[k];
    const std::string fugges = ir.nev(be.Szoveg(be.fugges_sorok[lepes.fugges]));
    // Rows added by an MVD or a join dependency are told apart first, because their `hozzaad` is
    // empty as well. The pattern goes through `ir` before it is filled, and the names on their
    // own, so that nothing is converted twice. A second step by A->C that adds C reads "2. A->C:
    // adds C" in the text report.
    ki +=
        "  " + Szam(k + 1) + ". " +
        (m.fuggesek[lepes.fugges].tobbertekes ||
                 m.fuggesek[lepes.fugges].Illesztesi()
             ? Kitolt(ir.minta(_("{1}: a new row, no column added")), {fugges})
         : lepes.hozzaad.empty()
             ? Kitolt(ir.minta(_("{1}: no column added")), {fugges})
             : Kitolt(ir.minta(_("{1}: adds {2}")),
                      {fugges, Nevek(lepes.hozzaad, be, ir)})) +
        "\n";
  }
}

void Lezaras_eredmenye(const Magyarazat& m, std::string& ki, const Iras& ir) {
  const Bemenet& be = m.be.bemenet;
  // The inner {1} and {2} are the places to fill; the outer braces are printed as the sets' own.
  ki += Kitolt(ir.minta(_("Closure: {{1}}+ = {{2}}")),
               {Nevek(m.lezaras.x, be, ir), Nevek(m.lezaras.lezart, be, ir)});
  ki += "\n";
}

void Lezaras_szovegesen(const Magyarazat& m, std::string& ki) {
  const Bemenet& be = m.be.bemenet;
  ki += Lezaras_cime(m) + "\n\n";
  Tippek_szovegesen(m, ki);
  Attributumok(be, ki);
  Fuggosegek(m, ki);
  ki += _("Closure steps:");
  ki += "\n";
  Lezaras_lepesei(m, ki);
  ki += "\n";
  Lezaras_eredmenye(m, ki);
}
