// The move rule as the game plays it: one move takes a level to its consistent next state, and
// says which way the piece went and which gems it took, for the views to show.
#pragma once

#include "Coup.h"
#include "Niveau.h"

#include <vector>

namespace zorvane {

struct TTrajet {
    bool bouge = false; // the piece advanced at least one cell
    TPosition depart, arrivee;
    std::vector<TPosition> zelmites; // the gems taken, in the order the ball crossed them
};

// Slides the piece of `coup` until something stops it. The level is left whole: the piece's code
// on its final cell, its start cell empty, the gems taken cleared and counted off. A move that
// cannot advance leaves the level as it was.
TTrajet Glisse(TNiveau& n, const TCoup& coup);

} // namespace zorvane
