#ifndef FELBONTAS_EXPLAIN_NAPLO_H_
#define FELBONTAS_EXPLAIN_NAPLO_H_

#include <cstdint>
#include <vector>

#include "explain/magyarazat.h"
#include "tableau/dontes.h"
#include "tableau/lancolas.h"
#include "tableau/tobbertekes.h"

// What the explanations of every question that chases share (lossless,
// implication, closure, the proposal's check): recording a chase and
// replaying it.

// Keeps the steps in `m`, at most kLegtobbLepes of them, and counts them
// always.
class Naplo : public Dontes_figyelo {
 public:
  Naplo(bool tart, Magyarazat& m) : tart_(tart), m_(m) {}
  // A chase starts: its initial tableau and steps are kept where they may
  // be (Lepesezheto).
  void Indul(const Tabla& kezdo) override;
  // The chase seen is dropped: nothing of it is kept.
  void Elvet() override;
  void Lepes(uint32_t fugges, uint32_t elso, uint32_t masik, uint32_t oszlop,
             Kod regi, Kod uj) override;
  void Sort_ad(uint32_t fugges, uint32_t elso, uint32_t masik,
               uint32_t uj) override;
  void Sorokat_illeszt(uint32_t fugges, const std::vector<uint32_t>& sorok,
                       uint32_t uj) override;

 private:
  bool tart_;
  Magyarazat& m_;
};

// A join step's new row: for each column the row whose part gave it, the
// first component that holds the column deciding.
std::vector<uint32_t> Illesztes_forrasai(const Fugges& f, const Lepes& l,
                                         uint32_t oszlopok);

// Small enough for its steps to be kept.
bool Lepesezheto(const Tabla& t);

// Sets `m.lepesekkel` and `m.racs` from the final tableau and the steps
// kept, and drops the initial tableau and the steps when they are not all
// there.
void Lepeseket_tart(Magyarazat& m);

// Which step gave row `m.tiszta_sor` the a-symbol of each column
// (`m.adok`, `m.hozzaado`), replaying the steps on the initial tableau.
void Adoi(Magyarazat& m);

#endif  // FELBONTAS_EXPLAIN_NAPLO_H_
