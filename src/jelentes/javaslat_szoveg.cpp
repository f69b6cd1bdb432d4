// The report of --normalize in text and in the handout: the derivation, the
// proposal, and its check.
#include "jelentes/iras.h"
#include "jelentes/szoveges.h"
#include "kozos/uzenet.h"

namespace {

// The braces pass through ir.nev because bare ones would group the names in LaTeX and not be
// printed.
std::string Zarojelben(Halmaz h, const Bemenet& be, const Iras& ir) {
  return ir.nev("{") + Halmaz_nevei(h, be, ir) + ir.nev("}");
}

std::string Vagas_mondat(const Normalizalasi_lepes& l, Normalforma forma,
                         const Bemenet& be, const Iras& ir) {
  auto z = [&](Halmaz h) { return Zarojelben(h, be, ir); };
  // The dependency's two sides are written with Oldalkent, so in the sheet's notation their names
  // may run together. The sets in braces and the left side repeated later in the sentence use `ir`
  // itself.
  const std::string fugges = Halmaz_nevei(l.bal, be, Oldalkent(ir)) +
                             Nyil(ir, l.mvd) +
                             Halmaz_nevei(l.jobb, be, Oldalkent(ir));
  // The template goes through ir.minta before it is filled: the values are written for the
  // notation already and would be escaped twice the other way round. An empty left side is shown
  // as ∅, or the sentence would have a gap.
  return Kitolt(
      ir.minta(_("In {1}, {2} breaks {3}: {4} is not a superkey of "
                 "it. It is split into {5} and {6}.")),
      {z(l.komponens), fugges, Forma(forma),
       l.bal == 0 ? ir.nev("\xe2\x88\x85") : Halmaz_nevei(l.bal, be, ir),
       z(l.elso), z(l.masodik)});
}

}  // namespace

// No Iras is applied, so the title comes back as plain text in either notation.
std::string Normalizalas_cime(const Magyarazat& m) {
  return Kitolt(_("Decomposition of the schema into {1}"),
                {Forma(m.normalizalas.forma)});
}

void Levezetes(const Magyarazat& m, std::string& ki, const Iras& ir) {
  const Bemenet& be = m.be.bemenet;
  const Normalizalas& n = m.normalizalas;
  auto z = [&](Halmaz h) { return Zarojelben(h, be, ir); };
  // With no step, a form reached by splitting leaves the schema as it was. 3NF is built from the
  // groups of the minimal cover instead, so this sentence is not used for it.
  if (n.levezetes.empty() && n.forma != Normalforma::k3NF) {
    ki += "  " +
          Kitolt(ir.minta(_("The schema is in {1} already: it stays whole.")),
                 {Forma(n.forma)}) +
          "\n";
  }
  for (size_t i = 0; i < n.levezetes.size(); ++i) {
    const Normalizalasi_lepes& l = n.levezetes[i];
    std::string mondat;
    switch (l.fajta) {
      case Normalizalasi_lepes::kCsoport:
        mondat = Kitolt(
            ir.minta(_("The FDs of the minimal cover with the left side {1} "
                       "give the component {2}.")),
            {l.bal == 0 ? ir.nev("\xe2\x88\x85") : Halmaz_nevei(l.bal, be, ir),
             z(l.elso)});
        break;
      case Normalizalasi_lepes::kKulcs:
        mondat = Kitolt(ir.minta(_("No component holds a key of the schema, "
                                   "so the key {1} is added.")),
                        {z(l.elso)});
        break;
      case Normalizalasi_lepes::kVagas:
        mondat = Vagas_mondat(l, n.forma, be, ir);
        break;
    }
    ki += "  " + Szam(i + 1) + ". " + mondat + "\n";
  }
  // Numbered on from the steps.
  for (size_t i = 0; i < n.elhagyott.size(); ++i) {
    // `elhagyott_azonos` runs parallel to `elhagyott` and picks the reason by the same index.
    // After four steps the first dropped component is numbered 4 + 0 + 1 = 5.
    ki += "  " + Szam(n.levezetes.size() + i + 1) + ". " +
          Kitolt(n.elhagyott_azonos[i]
                     ? ir.minta(_("{1} is dropped: it is the same as another "
                                  "component."))
                     : ir.minta(_("{1} is dropped: it lies within another "
                                  "component.")),
                 {z(n.elhagyott[i])}) +
          "\n";
  }
}

// `m.javaslat` is dereferenced without a test, so it must be set; Oldal_mondatokban calls this
// after checking it.
std::string Javaslat_lepesszama(const Magyarazat& m, const Iras& ir) {
  return Kitolt(ir.minta(_("Chase steps of the proposal: {1}.")),
                {Szam(m.javaslat->lepesszam)});
}

void Javaslat_itelete(const Magyarazat& m, std::string& ki, const Iras& ir) {
  const Magyarazat& j = *m.javaslat;
  // The verdict and the preservation are read from the proposal's own Magyarazat `j`, but the step
  // count is asked for with `m`, because Javaslat_lepesszama follows `m.javaslat` itself.
  Itelet(j, ki, ir);
  ki += Javaslat_lepesszama(m, ir) + "\n";
  Megorzes_szovegesen(j, ki, ir);
}

std::string Javaslat_komponenseinek_cime(const Iras& ir) {
  return ir.minta(_("The proposal's components and their normal forms:"));
}

std::string Javaslat_ellenorzott(const Magyarazat& m, const Iras& ir) {
  const std::string forma = Forma(m.normalizalas.forma);
  // Here the form's name is filled in first and escaped together with the sentence. The 3NF
  // sentence alone speaks of preserved dependencies, since splitting into BCNF or 4NF can lose
  // some.
  return ir.minta(
      m.normalizalas.forma == Normalforma::k3NF
          ? Kitolt(_("Checked: the proposal is lossless, every component is "
                     "in {1}, and every functional dependency is preserved."),
                   {forma})
          : Kitolt(_("Checked: the proposal is lossless, and every component "
                     "is in {1}."),
                   {forma}));
}

void Javaslat_ellenorzese(const Magyarazat& m, std::string& ki,
                          const Iras& ir) {
  Javaslat_itelete(m, ki, ir);
  // What follows is the proposal's, not the schema's as typed.
  ki += "\n" + Javaslat_komponenseinek_cime(ir);
  Komponensek_elemzese(*m.javaslat, ki, ir);
  ki += "\n" + Javaslat_ellenorzott(m, ir) + "\n";
}

void Normalizalas_szovegesen(const Magyarazat& m, std::string& ki,
                             const Iras& ir) {
  const Bemenet& be = m.be.bemenet;
  Tippek_szovegesen(m, ki);
  ki += Normalizalas_cime(m) + "\n\n";
  Attributumok(be, ki);
  Fuggosegek(m, ki, ir);
  // Up to the derivation the sections describe the schema as given, from `m`; the check at the end
  // describes the proposal, from `m.javaslat`.
  Sema_elemzese(m, ki, ir);
  ki += "\n";
  ki += _("Derivation:");
  ki += "\n";
  Levezetes(m, ki, ir);
  ki += "\n";
  ki += _("Proposal:");
  ki += "\n";
  const Normalizalas& n = m.normalizalas;
  for (size_t i = 0; i < n.felbontas.size(); ++i) {
    ki +=
        "  " + Szam(i + 1) + " " + Halmaz_nevei(n.felbontas[i], be, ir) + "\n";
  }
  ki += "\n";
  ki += _("Check of the proposal:");
  ki += "\n";
  Javaslat_ellenorzese(m, ki, ir);
}
