#ifndef FELBONTAS_ELEMZES_ARMSTRONG_H_
#define FELBONTAS_ELEMZES_ARMSTRONG_H_

#include <cstdint>
#include <vector>

#include "elemzes/halmaz.h"
#include "tableau/fugges.h"

// A proof of an FD goal by Armstrong's axioms, built from the closure's
// steps: for each step that the goal needs, its FD L->R as given, L->R
// augmented by what X gives so far (C->C u R, as L lies within C), and but
// for the first step transitivity to X->C u R; at the end decomposition to
// the goal where X gives more than it. A goal within X is reflexivity.
struct Armstrong_sor {
  enum Szabaly {
    kAdott,
    kReflexivitas,
    kBovites,
    kTranzitivitas,
    kUnio,
    kFelbontas,
    kPszeudotranzitivitas,
  };
  Halmaz bal = 0, jobb = 0;
  Szabaly szabaly = kAdott;
  std::vector<uint32_t> honnan;  // the lines it uses, 1-based
  Halmaz bovito = 0;             // kBovites: the set it augments by
};

// The proof of X->Y from the FDs of `fuggesek` (no MVD or JD among them),
// over at most 64 columns. False where X->Y does not follow.
bool Armstrong_bizonyitas(const std::vector<Fugges>& fuggesek, Halmaz x,
                          Halmaz y, std::vector<Armstrong_sor>& ki);

#endif  // FELBONTAS_ELEMZES_ARMSTRONG_H_
