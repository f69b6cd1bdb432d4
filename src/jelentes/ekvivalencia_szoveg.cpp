// The sentences of --equivalent, and its text report.
#include "jelentes/iras.h"
#include "jelentes/szoveges.h"
#include "kozos/uzenet.h"

// Makes every sentence of the answer once; Ekvivalencia_szovegesen only lays them out. An
// `ellenpelda` in the result points into the answers that `m.ekvivalencia` refers to, so those
// must outlive it.
Ekvivalencia_mondatai Ekvivalencia_mondatokban(const Magyarazat& m,
                                               const Iras& ir) {
  Ekvivalencia_mondatai ki;
  const std::string ez = ir.nev(m.sajat_neve);
  const std::string masik = ir.nev(m.masik_neve);
  ki.cim = Kitolt(ir.minta(_("Question: are the dependencies of {1} and {2} "
                             "equivalent?")),
                  {ez, masik});
  ki.itelet = m.ekvivalens
                  ? ir.minta(_("Verdict: equivalent: each dependency of either "
                               "follows from the other's."))
                  : ir.minta(_("Verdict: not equivalent."));
  // The names are swapped on purpose: `elso` holds the other side's dependencies, derived from
  // this side's, as the `masike` test below sorts them.
  ki.elso_cim = Kitolt(
      ir.minta(_("The dependencies of {1}, from those of {2}:")), {masik, ez});
  ki.masodik_cim = Kitolt(
      ir.minta(_("The dependencies of {1}, from those of {2}:")), {ez, masik});
  for (const Magyarazat::Ekvivalencia_resz& r : m.ekvivalencia) {
    const Magyarazat& v = *r.valasz;
    Ekvivalencia_mondatai::Resz& resz =
        (r.masike ? ki.elso : ki.masodik).emplace_back();
    resz.fejlec = Kitolt(ir.minta(v.kovetkezik ? _("{1}: follows.")
                                               : _("{1}: does not follow.")),
                         {Kerdes_szovege(v, ir)});
    resz.sorok = Bizonyitas_sorai(v, ir);
    // Where there are no proof lines, the second line of the plain answer stands in. From
    // "a\nbc\nd" this takes "bc"; with no second newline the count is huge and substr stops at the
    // end.
    if (resz.sorok.empty()) {
      std::string s;
      Kerdes_valasza(v, s, ir);
      const size_t sor = s.find('\n');
      if (sor != std::string::npos && sor + 1 < s.size()) {
        resz.sorok.push_back(
            s.substr(sor + 1, s.find('\n', sor + 1) - sor - 1));
      }
    }
    // Only a failed dependency has a table to show. The pointer goes back to null when the table
    // has no cells or is wider than kLegtobbRacsOszlop, and the report then prints the verdict
    // alone.
    if (!v.kovetkezik) {
      resz.ellenpelda = v.elmeletbol ? &v.ket_sor : &v.vegso;
      if (resz.ellenpelda->cellak.empty() ||
          resz.ellenpelda->oszlopok > kLegtobbRacsOszlop) {
        resz.ellenpelda = nullptr;
      }
    }
  }
  return ki;
}

void Ekvivalencia_szovegesen(const Magyarazat& m, std::string& ki,
                             const Iras& ir) {
  const Ekvivalencia_mondatai s = Ekvivalencia_mondatokban(m, ir);
  ki += s.cim + "\n\n";
  Tippek_szovegesen(m, ki);
  ki += s.itelet + "\n";
  // Pointers in the pairs spare copying the lists. Numbering starts again at 1 under each title.
  for (const auto& [cim, reszek] : {std::pair{&s.elso_cim, &s.elso},
                                    std::pair{&s.masodik_cim, &s.masodik}}) {
    ki += "\n" + *cim + "\n";
    if (reszek->empty()) ki += "  " + ir.minta(_("none")) + "\n";
    for (size_t i = 0; i < reszek->size(); ++i) {
      const Ekvivalencia_mondatai::Resz& r = (*reszek)[i];
      ki += "  " + Szam(i + 1) + ". " + r.fejlec + "\n";
      for (const std::string& l : r.sorok) ki += "       " + l + "\n";
      if (r.ellenpelda != nullptr) {
        std::string racs;
        Racs(*r.ellenpelda, m.be.bemenet, racs);
        // Indents the grid line by line; it needs each line of `racs`, the last too, to end in a
        // newline.
        for (size_t eleje = 0; eleje < racs.size();) {
          const size_t vege = racs.find('\n', eleje);
          ki += "     " + racs.substr(eleje, vege - eleje) + "\n";
          eleje = vege + 1;
        }
      }
    }
  }
}
