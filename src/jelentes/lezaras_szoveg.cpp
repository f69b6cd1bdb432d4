// The text report of the closure question.
#include "jelentes/iras.h"
#include "jelentes/szoveges.h"
#include "kozos/uzenet.h"

// The set is quoted as the question wrote it, not rebuilt from columns. No Iras is applied, so a
// caller that needs escaping, as the LaTeX handout does, adds it to the result.
std::string Lezaras_cime(const Magyarazat& m) {
  return Kitolt(_("Question: what is the closure of {1}?"),
                {m.be.bemenet.Szoveg(m.lezaras.szoveg)});
}

void Lezaras_lepesei(const Magyarazat& m, std::string& ki, const Iras& ir) {
  const Bemenet& be = m.be.bemenet;
  const Magyarazat::Lezaras& l = m.lezaras;
  if (!l.lepesekkel) {
    ki +=
        ir.minta(_("The two-row chase would grow too large to show its steps: "
                   "the dependency basis gives the closure."));
    ki += "\n";
    return;
  }
  // A step of an MVD or a JD adds a row to the two-row tableau, never a
  // column to X+: such steps are said once, not listed.
  size_t szam = 0;
  bool sorok = false;
  for (const auto& lepes : l.lepesek) {
    const Fugges& f = m.fuggesek[lepes.fugges];
    if (f.tobbertekes || f.Illesztesi()) {
      sorok = true;
      continue;
    }
    const std::string fugges = Fugges_sora(be, lepes.fugges, ir);
    // The number counts listed steps, not entries of l.lepesek: an FD, an MVD and another FD come
    // out as 1 and 2. A step that adds nothing still takes a number.
    ki += "  " + Szam(++szam) + ". " +
          (lepes.hozzaad.empty()
               ? Kitolt(ir.minta(_("{1}: no column added")), {fugges})
               : Kitolt(ir.minta(_("{1}: adds {2}")),
                        {fugges, Nevek(lepes.hozzaad, be, ir)})) +
          "\n";
  }
  // Also reached when there were steps but each was of an MVD or a JD; the note below then
  // explains the empty list.
  if (szam == 0) ki += "  " + ir.minta(_("none")) + "\n";
  if (sorok) {
    ki +=
        ir.minta(_("The multivalued and join dependencies add rows to the "
                   "two-row tableau, never columns to the closure: their "
                   "steps are not listed."));
    ki += "\n";
  }
}

void Lezaras_eredmenye(const Magyarazat& m, std::string& ki, const Iras& ir) {
  const Bemenet& be = m.be.bemenet;
  // The inner {1} and {2} are the placeholders, the outer braces those of the set: A giving A,B
  // reads {A}+ = {A,B}.
  ki += Kitolt(ir.minta(_("Closure: {{1}}+ = {{2}}")),
               {Nevek(m.lezaras.x, be, ir), Nevek(m.lezaras.lezart, be, ir)});
  ki += "\n";
}

void Lezaras_szovegesen(const Magyarazat& m, std::string& ki, const Iras& ir) {
  const Bemenet& be = m.be.bemenet;
  ki += Lezaras_cime(m) + "\n\n";
  Tippek_szovegesen(m, ki);
  Attributumok(be, ki);
  Fuggosegek(m, ki, ir);
  ki += _("Closure steps:");
  ki += "\n";
  Lezaras_lepesei(m, ki, ir);
  ki += "\n";
  Lezaras_eredmenye(m, ki, ir);
}
