// --equivalent: each dependency of either input asked of the other's.
#include "explain/magyarazat.h"
#include "input/kodolas.h"
#include "kozos/szabvanyos.h"
#include "kozos/uzenet.h"

namespace {

// The attributes of `a` that `b` lacks, as UTF-8 names separated by commas.
std::string Hianyzik(const Bemenet& a, const Bemenet& b) {
  std::string ki;
  for (Nev n : a.Attributumok) {
    if (Index(b.Attributumok, n)) continue;
    ki += (ki.empty() ? "" : ",") + a.Szoveg(n);
  }
  return ki;
}

}  // namespace

int Ekvivalenciat_ker(const std::string& masik, const std::string& utvonal,
                      Magyarazat& m, std::string& hiba) {
  m.feladat = Feladat::kEkvivalencia;
  if (!Beolvas(utvonal, m.be, hiba)) return 1;
  m.masik = std::make_unique<Beolvasott>();
  m.sajat_neve = Bemenet_neve(utvonal);
  m.masik_neve = Bemenet_neve(masik);
  if (!Beolvas(masik, *m.masik, hiba)) return 1;
  const Bemenet& be = m.be.bemenet;
  const Bemenet& mb = m.masik->bemenet;
  Tippek(m.be.sorok, be, m.tippek);
  // The difference is taken both ways, since either input may have attributes the other lacks:
  // with {A,B} here and {B,C} there, `tobb` is C and `kevesebb` is A.
  const std::string tobb = Hianyzik(mb, be), kevesebb = Hianyzik(be, mb);
  if (!tobb.empty() || !kevesebb.empty()) {
    hiba = Kitolt(
        _("--equivalent: {1} is over other attributes than {2}: "
          "{3} only in {1}, {4} only in {2}"),
        {m.masik_neve, Bemenet_neve(utvonal), tobb.empty() ? _("none") : tobb,
         kevesebb.empty() ? _("none") : kevesebb});
    return 1;
  }
  m.fuggesek = Oszlopokra(be.Attributumok, be.Fuggesek);
  m.sort_adhat = be.Fuggesek.Sort_adhat_e();
  // Stays true when neither input has dependencies; a single one that does not follow turns it
  // false for good.
  m.ekvivalens = true;
  // The other's dependencies asked of this input, then this one's of the
  // other.
  for (const bool masike : {true, false}) {
    // `honnan` supplies the dependencies and `kerdezett` answers: with `masike` set, an A->B of
    // the other input is asked of this one.
    const Beolvasott& kerdezett = masike ? m.be : *m.masik;
    const Bemenet& honnan = masike ? mb : be;
    for (size_t d = 0; d < honnan.fugges_sorok.size(); ++d) {
      Magyarazat::Ekvivalencia_resz& r = m.ekvivalencia.emplace_back();
      r.masike = masike;
      r.fugges = d;
      r.valasz = std::make_unique<Magyarazat>();
      r.valasz->be.tartalom = kerdezett.tartalom;
      // The dependency's text is UTF-8, but it is handed over along with the raw content of the
      // asked input, so it is first put into that input's encoding.
      const std::string cel = Bemenet_kodolasaban(
          honnan.Szoveg(honnan.fugges_sorok[d]), kerdezett.bemenet.utf8);
      const int allapot = Kovetkezest_ker_tartalmat(
          masike ? Bemenet_neve(utvonal) : m.masik_neve, cel, *r.valasz, hiba);
      if (allapot != 0) return allapot;
      // A negative answer does not end the loop: the remaining dependencies still get their
      // entries, so the result shows which of them fail and not just that one does.
      m.ekvivalens = m.ekvivalens && r.valasz->kovetkezik;
    }
  }
  return 0;
}
