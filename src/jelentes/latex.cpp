#include "jelentes/latex.h"

#include <algorithm>

#include "jelentes/iras.h"
#include "jelentes/szoveges.h"
#include "kozos/uzenet.h"

namespace {

// A tableau's group of columns is at most this many characters wide.
constexpr size_t kCsoportSzeles = 100;

const char kEleje[] =
    "\\documentclass[a4paper]{article}\n"
    "\\usepackage[T1]{fontenc}\n"
    "\\usepackage[utf8]{inputenc}\n"
    "% Scalable fonts where Latin Modern is installed: text that can be\n"
    "% searched and copied, \\H{o} and \\H{u} included.\n"
    "\\IfFileExists{lmodern.sty}{\\usepackage{lmodern}}{}\n"
    "\\usepackage{amssymb}\n"
    "\\usepackage{graphicx}\n"
    "\\usepackage{multicol}\n"
    "\\usepackage[margin=2cm]{geometry}\n"
    "\\setlength{\\parindent}{0pt}\n"
    "\\setlength{\\parskip}{0.5ex}\n"
    "% Ragged right, so that a long name breaks where the text allows it.\n"
    "\\raggedright\n"
    "% A tableau at its size, or scaled down to the page's width and height.\n"
    "\\newsavebox{\\tabladoboz}\n"
    "\\newcommand{\\tabla}[1]{\\par\\sbox{\\tabladoboz}{#1}%\n"
    "  \\ifdim\\wd\\tabladoboz>\\linewidth\n"
    "    "
    "\\sbox{\\tabladoboz}{\\resizebox{\\linewidth}{!}{\\usebox{\\tabladoboz}}}"
    "\\fi\n"
    "  "
    "\\ifdim\\dimexpr\\ht\\tabladoboz+\\dp\\tabladoboz\\relax>0."
    "85\\textheight\n"
    "    \\sbox{\\tabladoboz}{\\resizebox{!}{0.85\\textheight}"
    "{\\usebox{\\tabladoboz}}}\\fi\n"
    "  \\noindent\\usebox{\\tabladoboz}\\par}\n";

void Cim(const char* cim, std::string& ki) {
  ki += "\n\\subsection*{" + kLatexIras.minta(cim) + "}\n";
}

// Lines of a rendering as paragraphs; the first in bold when `kiemel`.
void Bekezdesek(const std::string& sorok, bool kiemel, std::string& ki) {
  for (size_t eleje = 0; eleje < sorok.size();) {
    size_t vege = sorok.find('\n', eleje);
    if (vege == std::string::npos) vege = sorok.size();
    std::string_view sor(sorok.data() + eleje, vege - eleje);
    while (!sor.empty() && sor.front() == ' ') sor.remove_prefix(1);
    ki += kiemel ? "\\textbf{" + std::string(sor) + "}" : std::string(sor);
    ki += "\\par\n";
    kiemel = false;
    eleje = vege + 1;
  }
}

// A tableau as a tabular: the names in bold over the subscripted symbols.
// The row `tiszta` (1-based, 0 for none), the one of a-symbols only, with
// its number in bold and a check mark; with `ket_sor`, rows 1 and 2, which
// the counterexample names, with their numbers in bold.
void Tablazat(const Tabla& t, const Bemenet& be, std::string& ki,
              uint32_t tiszta = 0, bool ket_sor = false) {
  // Cut into groups of columns as the text report's grid is: a wide one
  // shrunk to the page would be too small to read.
  std::vector<size_t> szeles(t.oszlopok);
  for (uint32_t p = 0; p < t.oszlopok; ++p) {
    szeles[p] = be.Szoveg(be.Attributumok[p]).size();
    for (uint32_t r = 0; r < t.sorok; ++r) {
      szeles[p] = std::max(szeles[p], Szimbolum(t.Cella(r, p), p).size());
    }
  }
  const size_t cimke = Szam(t.sorok).size() + (tiszta > 0 ? 2 : 0);
  for (const auto& [tol, ig] : Oszlopcsoportok(szeles, cimke, kCsoportSzeles)) {
    ki += "\\tabla{\\begin{tabular}{r|" + std::string(ig - tol, 'l') + "}\n";
    for (uint32_t p = tol; p < ig; ++p) {
      ki += " & \\textbf{" + Latex_fejlec(be.Szoveg(be.Attributumok[p])) + "}";
    }
    ki += " \\\\\n\\hline\n";
    for (uint32_t r = 0; r < t.sorok; ++r) {
      ki += r + 1 == tiszta    ? "\\textbf{" + Szam(r + 1) + "}~$\\checkmark$"
            : ket_sor && r < 2 ? "\\textbf{" + Szam(r + 1) + "}"
                               : Szam(r + 1);
      for (uint32_t p = tol; p < ig; ++p) {
        ki += " & " + kLatexIras.szimbolum(t.Cella(r, p), p);
      }
      ki += " \\\\\n";
    }
    ki += "\\end{tabular}}\n";
  }
}

// Rows of symbols over the columns `oszlopok` as tabulars cut into groups
// of columns; a row that `jelolt` marks with a star after its number.
void Kodok_tablazata(const std::vector<uint32_t>& oszlopok,
                     const std::vector<std::vector<Kod>>& sorok,
                     const std::vector<char>& jelolt, const Bemenet& be,
                     std::string& ki) {
  const size_t n = oszlopok.size();
  std::vector<size_t> szeles(n);
  for (size_t i = 0; i < n; ++i) {
    szeles[i] = be.Szoveg(be.Attributumok[oszlopok[i]]).size();
    for (const std::vector<Kod>& s : sorok) {
      szeles[i] = std::max(szeles[i], Szimbolum(s[i], oszlopok[i]).size());
    }
  }
  const size_t cimke = Szam(sorok.size()).size() + 2;
  for (const auto& [tol, ig] : Oszlopcsoportok(szeles, cimke, kCsoportSzeles)) {
    ki += "\\tabla{\\begin{tabular}{r|" + std::string(ig - tol, 'l') + "}\n";
    for (uint32_t i = tol; i < ig; ++i) {
      ki += " & \\textbf{" +
            Latex_fejlec(be.Szoveg(be.Attributumok[oszlopok[i]])) + "}";
    }
    ki += " \\\\\n\\hline\n";
    for (size_t r = 0; r < sorok.size(); ++r) {
      ki += Szam(r + 1) + (r < jelolt.size() && jelolt[r] ? "$^*$" : "");
      for (uint32_t i = tol; i < ig; ++i) {
        ki += " & " + kLatexIras.szimbolum(sorok[r][i], oszlopok[i]);
      }
      ki += " \\\\\n";
    }
    ki += "\\end{tabular}}\n";
  }
}

// A numbered list, or "none"; with `hasabok`, a long one of short items
// in that many columns.
template <typename F>
void Lista(size_t n, F elem, std::string& ki, int hasabok = 1,
           const char* kornyezet = "enumerate") {
  if (n == 0) {
    ki += Latex_szoveg(_("none")) + "\\par\n";
    return;
  }
  const bool tobb = hasabok > 1 && n > 6;
  if (tobb) ki += "\\begin{multicols}{" + std::to_string(hasabok) + "}\n";
  ki += std::string("\\begin{") + kornyezet + "}\n";
  // {} ends \\item's optional argument: an item may start with '['.
  for (size_t i = 0; i < n; ++i) ki += "\\item{} " + elem(i) + "\n";
  ki += std::string("\\end{") + kornyezet + "}\n";
  if (tobb) ki += "\\end{multicols}\n";
}

void Lancolas_latexben(const Magyarazat& m, std::string& ki, const Iras& ir) {
  const Bemenet& be = m.be.bemenet;
  Cim(_("Dependencies:"), ki);
  Lista(
      m.fuggesek.size(),
      [&](size_t d) {
        std::string s = Fugges_sora(be, d, ir);
        if (m.fuggesek[d].tobbertekes) {
          s += " " + Latex_szoveg(_("(multivalued)"));
        }
        if (m.fuggesek[d].Illesztesi()) {
          s += " " + Latex_szoveg(_("(join dependency)"));
        }
        return s;
      },
      ki);
  if (m.elmeletbol) {
    Cim(_("Chase steps:"), ki);
    ki += Latex_szoveg(Elmelet_bevezetese(m)) + "\\par\n";
    return;
  }
  Cim(_("Initial tableau:"), ki);
  if (m.racs) {
    Tablazat(m.kezdo, be, ki);
  } else {
    ki += Latex_szoveg(Kitolt(
              _("The tableau has {1} rows and {2} columns, too many to draw."),
              {Szam(m.vegso.sorok), Szam(m.vegso.oszlopok)})) +
          "\\par\n";
  }
  Cim(_("Chase steps:"), ki);
  if (m.lepesekkel) {
    Lista(
        m.lepesek.size(),
        [&](size_t k) { return Lepes_mondat(m, m.lepesek[k], ir); }, ki);
  }
  if (m.racs) {
    Cim(_("Final tableau:"), ki);
    // The row of a-symbols only, where one is the answer.
    const bool sorral = m.feladat != Feladat::kKovetkezmeny ||
                        m.kerdes.cel.tobbertekes || m.kerdes.cel.Illesztesi();
    const bool tiszta = sorral && m.tiszta_sor < m.vegso.sorok &&
                        m.vegso.b_cellak[m.tiszta_sor] == 0;
    // A goal that does not follow: the two rows its counterexample names.
    const bool ket_sor = m.feladat == Feladat::kKovetkezmeny && !m.kovetkezik &&
                         !m.kerdes.cel.Illesztesi();
    Tablazat(m.vegso, be, ki, tiszta ? m.tiszta_sor + 1 : 0, ket_sor);
  } else if (!m.lepesekkel) {
    ki +=
        Latex_szoveg(Kitolt(_("{1} in all"), {Szam(m.lepesszam)})) + "\\par\n";
  }
}

void Tippek_latexben(const Magyarazat& m, std::string& ki) {
  if (!m.tippek.empty()) {
    Cim(_("Hints:"), ki);
    ki += "\\begin{itemize}\n";
    for (const Tipp& t : m.tippek) {
      ki += "\\item{} " +
            Latex_szoveg(t.sor == 0 ? t.Szoveg()
                                    : Kitolt(_("line {1}: {2}"),
                                             {Szam(t.sor), t.Szoveg()})) +
            "\n";
    }
    ki += "\\end{itemize}\n";
  }
  const std::vector<const Olvasat*> olvasatok = Olvasatok(m);
  if (olvasatok.empty()) return;
  Cim(_("Read in the sheet's notation:"), ki);
  ki += "\\begin{itemize}\n";
  for (const Olvasat* o : olvasatok) {
    ki += "\\item{} " + Latex_betu_szerint(o->Szoveg()) + "\n";
  }
  ki += "\\end{itemize}\n";
}

// The attributes, numbered: the columns of the tableaux.
void Attributumok_latexben(const Bemenet& be, std::string& ki) {
  Cim(_("Attributes (columns, in the byte order of their names):"), ki);
  Lista(
      be.Attributumok.size(),
      [&](size_t p) { return Latex_szoveg(be.Szoveg(be.Attributumok[p])); }, ki,
      3);
}

// The dependencies as written, numbered.
void Fuggosegek_latexben(const Magyarazat& m, std::string& ki, const Iras& ir) {
  const Bemenet& be = m.be.bemenet;
  Cim(_("Dependencies:"), ki);
  Lista(
      m.fuggesek.size(), [&](size_t d) { return Fugges_sora(be, d, ir); }, ki);
}

// A description item's label, braced so that a ']' in it stays inside.
std::string Cimke(std::string cimke) {
  while (!cimke.empty() && cimke.back() == ' ') cimke.pop_back();
  return "\\item[{" + cimke + "}]";
}

// The schema's keys, minimal cover and MVDs as a description list; false
// when they are not analysed.
bool Sema_latexben(const Magyarazat& m, std::string& ki, const Iras& ir) {
  const Sema_mondatai s = Sema_mondatokban(m, ir);
  if (!s.nem_elemzett.empty()) {
    ki += s.nem_elemzett + "\\par\n";
    return false;
  }
  ki += "\\begin{description}\n";
  ki += Cimke(s.kulcsok_cime) + " " + s.kulcsok + "\n";
  // One FD on the label's line, more in a list of short items.
  const auto lista = [&](const std::string& cim,
                         const std::vector<std::string>& sorok) {
    ki += Cimke(cim);
    if (sorok.size() == 1) {
      ki += " " + sorok[0] + "\n";
      return;
    }
    ki += "\\leavevmode\n";
    Lista(
        sorok.size(), [&](size_t i) { return sorok[i]; }, ki, 3, "itemize");
  };
  if (!s.kulcs_lepesei_cime.empty()) {
    ki += Cimke(s.kulcs_lepesei_cime) + "\\leavevmode\n";
    for (const std::string& l : s.kulcs_lepesei) ki += l + "\\par\n";
    if (!s.kulcs_probai.empty()) {
      Lista(
          s.kulcs_probai.size(), [&](size_t i) { return s.kulcs_probai[i]; },
          ki, 1, "itemize");
    }
  }
  if (!s.fedes_lepesei_cime.empty()) {
    ki += Cimke(s.fedes_lepesei_cime) + "\\leavevmode\n";
    if (!s.fedes_kezdete.empty()) ki += s.fedes_kezdete + "\n";
    ki += "\\begin{enumerate}\n";
    for (const std::string& l : s.fedes_lepesei) ki += "\\item " + l + "\n";
    ki += "\\end{enumerate}\n";
  }
  lista(s.fedes_cime, s.fedes);
  if (!s.mvdk_cime.empty()) lista(s.mvdk_cime, s.mvdk);
  ki += "\\end{description}\n";
  return true;
}

// Each component an item: its name in bold, its form at the right margin,
// where the forms of all stand aligned, and its dependencies, keys and
// violation below.
void Komponensek_latexben(const Magyarazat& m, std::string& ki,
                          const Iras& ir) {
  const Komponensek_mondatai s = Komponensek_mondatokban(m, ir);
  if (!s.nem_elemzett.empty()) {
    ki += s.nem_elemzett + "\\par\n";
    return;
  }
  if (!s.komponensek.empty()) ki += "\\begin{description}\n";
  for (const Komponens_mondatai& k : s.komponensek) {
    // Only the name in the label, which does not break: the set may be long.
    ki += Cimke(k.jel) + k.egyenlo + k.halmaz;
    if (!k.nem_elemzett.empty()) {
      ki += " " + k.nem_elemzett + "\n";
      continue;
    }
    ki += " \\hfill " + Kitolt(k.forma_cime, {"\\textbf{" + k.forma + "}"}) +
          "\\par\n";
    ki += k.vetulet + "\\par\n" + k.kulcsok + "\\par\n";
    if (!k.sertes.empty()) ki += k.sertes + "\\par\n";
  }
  if (!s.komponensek.empty()) ki += "\\end{description}\n";
  for (const std::string& z : s.zaras) ki += z + "\\par\n";
}

void Javaslat_latexben(const Magyarazat& m, std::string& ki, const Iras& ir) {
  const Bemenet& be = m.be.bemenet;
  const Normalizalas& n = m.normalizalas;
  ki += Latex_szoveg(Normalizalas_cime(m)) + "}\n";
  Tippek_latexben(m, ki);
  Attributumok_latexben(be, ki);
  Fuggosegek_latexben(m, ki, ir);
  Cim(_("Keys and minimal cover"), ki);
  Sema_latexben(m, ki, ir);
  std::string s;
  Levezetes(m, s, ir);
  Cim(_("Derivation:"), ki);
  Bekezdesek(s, false, ki);
  Cim(_("Proposal:"), ki);
  Lista(
      n.felbontas.size(),
      [&](size_t i) { return Halmaz_nevei(n.felbontas[i], be, ir); }, ki);
  s.clear();
  Javaslat_itelete(m, s, ir);
  Cim(_("Check of the proposal:"), ki);
  Bekezdesek(s, false, ki);
  ki += "\\subsubsection*{" + Javaslat_komponenseinek_cime(ir) + "}\n";
  Komponensek_latexben(*m.javaslat, ki, ir);
  ki += "\\medskip\n" + Javaslat_ellenorzott(m, ir) + "\\par\n";
  ki += "\\end{document}\n";
}

// The closure question's handout.
void Lezaras_latexben(const Magyarazat& m, std::string& ki, const Iras& ir) {
  ki += Latex_szoveg(Lezaras_cime(m)) + "}\n";
  Fuggosegek_latexben(m, ki, ir);
  Cim(_("Closure steps:"), ki);
  std::string s;
  Lezaras_lepesei(m, s, ir);
  Bekezdesek(s, false, ki);
  s.clear();
  Lezaras_eredmenye(m, s, ir);
  ki += "\\medskip\n";
  Bekezdesek(s, true, ki);
  ki += "\\end{document}\n";
}

// --equivalent's handout: each dependency of either input asked of the
// other's, with its proof, its reason or the relation that refutes it.
void Ekvivalencia_latexben(const Magyarazat& m, std::string& ki,
                           const Iras& ir) {
  const Ekvivalencia_mondatai s = Ekvivalencia_mondatokban(m, ir);
  ki += s.cim + "}\n";
  Tippek_latexben(m, ki);
  ki += "\\textbf{" + s.itelet + "}\\par\n";
  for (const auto& [cim, reszek] : {std::pair{&s.elso_cim, &s.elso},
                                    std::pair{&s.masodik_cim, &s.masodik}}) {
    ki += "\n\\subsection*{" + *cim + "}\n";
    if (reszek->empty()) {
      ki += ir.minta(_("none")) + "\\par\n";
      continue;
    }
    ki += "\\begin{enumerate}\n";
    for (const Ekvivalencia_mondatai::Resz& r : *reszek) {
      ki += "\\item " + r.fejlec + "\\par\n";
      for (const std::string& l : r.sorok) ki += l + "\\par\n";
      if (r.ellenpelda != nullptr) Tablazat(*r.ellenpelda, m.be.bemenet, ki);
    }
    ki += "\\end{enumerate}\n";
  }
  ki += "\\end{document}\n";
}

// The lossless question's handout, or an implication question's.
void Tablaval_latexben(const Magyarazat& m, std::string& ki, const Iras& ir) {
  const Bemenet& be = m.be.bemenet;
  const bool kerdes = m.feladat == Feladat::kKovetkezmeny;
  ki += kerdes ? Kitolt(ir.minta(_("Question: does {1} follow?")),
                        {Kerdes_szovege(m, ir)})
               : Latex_szoveg(_(
                     "Lossless-join test of a decomposition, with the tableau "
                     "(chase)"));
  ki += "}\n";
  Tippek_latexben(m, ki);
  Attributumok_latexben(be, ki);
  if (!kerdes) {
    Cim(_("Components (rows):"), ki);
    Lista(
        be.Felbontas.size(),
        [&](size_t r) { return Komponens_sora(be, r, ir); }, ki, 2);
  }
  Lancolas_latexben(m, ki, ir);
  ki += "\n\\medskip\n";
  std::string s;
  if (kerdes) {
    Kerdes_valasza(m, s, ir);
  } else {
    Itelet(m, s, ir);
  }
  Bekezdesek(s, true, ki);
  if (m.elmeletbol && m.ket_sor.sorok > 0) {
    Cim(_("Counterexample relation r:"), ki);
    Tablazat(m.ket_sor, be, ki);
  }
  if (kerdes) {
    const std::vector<std::string> bizonyitas = Bizonyitas_sorai(m, ir);
    if (!bizonyitas.empty()) {
      Cim(_("Proof by Armstrong's axioms:"), ki);
      for (const std::string& b : bizonyitas) ki += b + "\\par\n";
    }
  }
  if (!kerdes && m.illesztve) {
    const Illesztes_mondatai im = Illesztes_mondatokban(m, ir);
    const Vetuletek_illesztese& v = m.illesztes;
    ki += "\\medskip\n" + im.bevezeto + "\\par\n";
    for (size_t i = 0; i < v.vetuletek.size(); ++i) {
      ki += "\\par\\smallskip\n" + im.vetuletek[i] + "\\par\n";
      Kodok_tablazata(Komponens_oszlopai(be, i), v.vetuletek[i], {}, be, ki);
    }
    ki += "\\par\\smallskip\n" + im.illesztes + "\\par\n";
    if (v.kifer) {
      std::vector<uint32_t> mind(be.Attributumok.size());
      for (uint32_t p = 0; p < mind.size(); ++p) mind[p] = p;
      Kodok_tablazata(mind, v.sorok, v.r_nelkul, be, ki);
    }
  }
  if (!kerdes) {
    s.clear();
    Megorzes_szovegesen(m, s, ir);
    ki += "\\medskip\n";
    Bekezdesek(s, false, ki);
    Cim(_("Keys and normal forms"), ki);
    if (Sema_latexben(m, ki, ir)) Komponensek_latexben(m, ki, ir);
  }
  ki += "\\end{document}\n";
}

}  // namespace

void Latexben(const Magyarazat& m, std::string& ki, Jeloles j) {
  const Iras& ir = Latex_iras(j);
  ki += kEleje;
  // Hyphenation in the handout's language, where babel knows it.
  // TRANSLATORS: babel's name of this language (magyar), letters only.
  std::string nyelv = _("english");
  if (nyelv.find_first_not_of("abcdefghijklmnopqrstuvwxyz") ==
      std::string::npos) {
    ki += "\\IfFileExists{" + nyelv + ".ldf}{\\usepackage[" + nyelv +
          "]{babel}}{}\n";
  }
  ki += "\\begin{document}\n\\section*{";
  switch (m.feladat) {
    case Feladat::kLezaras:
      Lezaras_latexben(m, ki, ir);
      return;
    case Feladat::kNormalizalas:
      Javaslat_latexben(m, ki, ir);
      return;
    case Feladat::kKovetkezmeny:
    case Feladat::kVesztesegmentes:
      Tablaval_latexben(m, ki, ir);
      return;
    case Feladat::kEkvivalencia:
      Ekvivalencia_latexben(m, ki, ir);
      return;
  }
}
