// The rest of the exercise in the text report and the handout: keys, the
// minimal cover, each component's normal form.
#include "explain/iras.h"
#include "explain/szoveges.h"
#include "kozos/uzenet.h"

namespace {

// Indexed by the numeric value of Normalforma, so the order here must match the order of the
// enumerators.
const char* const kFormak[] = {"1NF", "2NF", "3NF", "BCNF", "4NF"};

}  // namespace

std::string Forma(Normalforma f) { return kFormak[static_cast<int>(f)]; }

std::string Halmaz_nevei(Halmaz h, const Bemenet& be, const Iras& ir) {
  return Nevek(Oszlopai(h), be, ir);
}

namespace {

// `f.jobb` is a column number, which be.Attributumok turns into the name to print; the left side
// is a set and goes through Halmaz_nevei.
std::string Fd_szoveg(const Fd& f, const Bemenet& be, const Iras& ir) {
  return Halmaz_nevei(f.bal, be, ir) + ir.nev("->") +
         ir.nev(be.Szoveg(be.Attributumok[f.jobb]));
}

// `szoveg` turns one element into text. An empty list gives the translated "none", so a label
// printed before it is never left without a value.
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
  return ir.nev("{") + (h == 0 ? "" : Halmaz_nevei(h, be, ir)) + ir.nev("}");
}

// `i` counts from 0 but the printed number from 1: component 0 is shown as R1. Sertes_mondat and
// the closing summary number the same way, so their references agree with the heading.
std::string Komponens_neve(size_t i, Halmaz h, const Bemenet& be,
                           const Iras& ir) {
  return "R" + Szam(i + 1) + " = " + ir.nev("{") + Halmaz_nevei(h, be, ir) +
         ir.nev("}");
}

// `s.forma` is the form that fails, while `k.forma` is the one the component reaches. Only the 2NF
// sentence uses `s.kulcs`, because that violation is about a proper part of one particular key.
std::string Sertes_mondat(const Komponens_elemzes& k, size_t i,
                          const Bemenet& be, const Iras& ir) {
  const Sertes& s = k.sertes;
  const std::string r = Komponens_neve(i, k.oszlopok, be, ir);
  const std::string bal = Halmaz_nevei(s.bal, be, ir);
  const std::string jobb = Halmaz_nevei(s.jobb, be, ir);
  const std::string fugges = bal + ir.nev(s.mvd ? "->>" : "->") + jobb;
  switch (s.forma) {
    case Normalforma::k2NF:
      return Kitolt(ir.minta(_("2NF fails: {1} holds in {2}, {3} is a proper "
                               "part of the key {4}, and {5} is not prime.")),
                    {fugges, r, bal, Kulcs_szoveg(s.kulcs, be, ir), jobb});
    case Normalforma::k3NF:
      return Kitolt(ir.minta(_("3NF fails: {1} holds in {2}, {3} is not a "
                               "superkey of it, and {4} is not prime.")),
                    {fugges, r, bal, jobb});
    // BCNF and 4NF share this wording, as both fail on a left side that is no superkey; the form's
    // name and the arrow, ->> for a multivalued dependency, tell them apart.
    default:
      return Kitolt(ir.minta(_("{1} fails: {2} holds in {3}, and {4} is not a "
                               "superkey of it.")),
                    {Forma(s.forma), fugges, r, bal});
  }
}

// Keys one after the other, each a set: {A,C}, {B,C}.
std::string Kulcsok_listaja(const std::vector<Halmaz>& kulcsok,
                            const Bemenet& be, const Iras& ir) {
  if (kulcsok.empty()) return ir.minta(_("none"));
  std::string ki;
  for (Halmaz h : kulcsok) {
    ki += (ki.empty() ? "" : ", ") + Kulcs_szoveg(h, be, ir);
  }
  return ki;
}

// When `teljes` is false the list was cut short, and the number in the label is simply how many
// keys are in it: with 5 stored keys it reads "the first 5".
std::string Kulcsok_sora(const std::vector<Halmaz>& kulcsok, bool teljes,
                         const Bemenet& be, const Iras& ir) {
  return (teljes ? ir.minta(_("Keys: "))
                 : Kitolt(ir.minta(_("Keys (the first {1}; there are more): ")),
                          {Szam(kulcsok.size())})) +
         Kulcsok_listaja(kulcsok, be, ir);
}

}  // namespace

// Returns false after appending the reason when the schema was not analysed. The per-component
// part must then be skipped, as Elemzes_szovegesen does, since it reads the same analysis without
// looking at `e.ok`.
bool Sema_elemzese(const Magyarazat& m, std::string& ki, const Iras& ir) {
  const Bemenet& be = m.be.bemenet;
  const Elemzes& e = m.elemzes;
  if (e.ok == Elemzes::kIllesztesi) {
    ki +=
        ir.minta(_("Keys and normal forms are not analysed: the input has "
                   "join dependencies."));
    ki += "\n";
    return false;
  }
  if (e.ok != Elemzes::kKesz) {
    ki +=
        e.ok == Elemzes::kTul_sok_oszlop
            ? Kitolt(
                  ir.minta(_("Keys and normal forms are not analysed: the "
                             "schema has more than {1} attributes.")),
                  {Szam(e.tobbertekes ? kLegtobbOszlopMvd : kLegtobbOszlopFd)})
            : Kitolt(ir.minta(_("Keys and normal forms are not analysed: "
                                "there are more than {1} functional "
                                "dependencies.")),
                     {Szam(kLegtobbFd)});
    ki += "\n";
    return false;
  }
  auto fd = [&](const Fd& f) { return Fd_szoveg(f, be, ir); };
  ki += Kulcsok_sora(e.kulcsok, e.kulcsok_teljes, be, ir) + "\n";
  ki += ir.minta(_("Minimal cover:"));
  ki += "\n";
  if (e.fedes.empty()) ki += "  " + ir.minta(_("none")) + "\n";
  for (const Fd& f : e.fedes) ki += "  " + fd(f) + "\n";
  if (e.tobbertekes) {
    ki += ir.minta(_("Multivalued dependencies, as given:"));
    ki += "\n";
    for (size_t d = 0; d < m.fuggesek.size(); ++d) {
      // `m.fuggesek` and `be.fugges_sorok` run in parallel, so `d` selects the same dependency in
      // both: the first tells its kind, the second gives its text as it was entered.
      if (m.fuggesek[d].tobbertekes) {
        ki += "  " + ir.nev(be.Szoveg(be.fugges_sorok[d])) + "\n";
      }
    }
  }
  return true;
}

void Elemzes_szovegesen(const Magyarazat& m, std::string& ki, const Iras& ir) {
  if (Sema_elemzese(m, ki, ir)) Komponensek_elemzese(m, ki, ir);
}

void Komponensek_elemzese(const Magyarazat& m, std::string& ki,
                          const Iras& ir) {
  const Bemenet& be = m.be.bemenet;
  const Elemzes& e = m.elemzes;
  auto fd = [&](const Fd& f) { return Fd_szoveg(f, be, ir); };
  // The highest form the report can confirm: 4NF is named only when multivalued dependencies are
  // present, otherwise BCNF stands for it, as the closing sentence explains.
  const Normalforma csucs =
      e.tobbertekes ? Normalforma::k4NF : Normalforma::kBCNF;
  if (!e.komponensenkent) {
    ki += "\n" +
          Kitolt(ir.minta(_("Normal forms are not analysed: there are more "
                            "than {1} components.")),
                 {Szam(kLegtobbKomponens)}) +
          "\n";
    return;
  }
  std::string alacsony;
  bool mind = true, egy = false;  // every component analysed, and one
  for (size_t i = 0; i < e.komponensek.size(); ++i) {
    const Komponens_elemzes& k = e.komponensek[i];
    const std::string nev = Komponens_neve(i, k.oszlopok, be, ir);
    ki += "\n" + nev + "\n";
    // A component that was not analysed clears `mind` but adds nothing to `alacsony`, so it
    // weakens the summary without counting as a failure.
    if (!k.elemezve) {
      ki += "  " +
            Kitolt(ir.minta(_("Not analysed: it has more than {1} "
                              "attributes.")),
                   {Szam(kLegtobbKomponensOszlop)}) +
            "\n";
      mind = false;
      continue;
    }
    egy = true;
    ki += "  " + ir.minta(_("Projected dependencies: ")) +
          Felsorol(k.vetulet, fd, ir) + "\n";
    ki += "  " + Kulcsok_sora(k.kulcsok, k.kulcsok_teljes, be, ir) + "\n";
    ki +=
        "  " + Kitolt(ir.minta(_("Normal form: {1}")), {Forma(k.forma)}) + "\n";
    // Collects the components below the top form for the summary, for example "R1 only in 2NF, R3
    // only in 3NF"; a non-empty `alacsony` is what later marks the decomposition as falling short.
    if (k.van_sertes) {
      ki += "  " + Sertes_mondat(k, i, be, ir) + "\n";
      alacsony += (alacsony.empty() ? "" : ", ") +
                  Kitolt(ir.minta(_("R{1} only in {2}")),
                         {Szam(i + 1), Forma(k.forma)});
    }
  }
  ki += "\n";
  // The claim is only as strong as what was analysed. If R1 is in BCNF and R2 was too wide,
  // `alacsony` is empty, `mind` false and `egy` true, so the second sentence is chosen. One known
  // violation is enough for the last branch, whatever was left out.
  if (alacsony.empty() && mind) {
    ki += Kitolt(ir.minta(_("Every component is in {1}.")), {Forma(csucs)});
  } else if (alacsony.empty() && egy) {
    ki += Kitolt(ir.minta(_("Every component analysed is in {1}.")),
                 {Forma(csucs)});
  } else if (alacsony.empty()) {
    ki += Kitolt(ir.minta(_("No component was analysed, so it is not known "
                            "whether they are in {1}.")),
                 {Forma(csucs)});
  } else {
    ki += Kitolt(ir.minta(_("Not every component is in {1}: {2}.")),
                 {Forma(csucs), alacsony});
  }
  ki += "\n";
  if (!e.tobbertekes) {
    ki +=
        ir.minta(_("With no multivalued dependencies, BCNF implies 4NF, "
                   "so BCNF is the highest form named."));
    ki += "\n";
  }
}
