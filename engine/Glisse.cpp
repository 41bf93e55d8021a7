#include "Glisse.h"

namespace zorvane {

TTrajet Glisse(TNiveau& n, const TCoup& coup) {
    TTrajet t;
    t.depart = coup.boule ? n.PosBoule : n.PosCarre;
    t.arrivee = t.depart;
    if (!Deplace(n, coup.boule, coup.dx, coup.dy))
        return t;
    t.bouge = true;
    t.arrivee = coup.boule ? n.PosBoule : n.PosCarre;
    // Deplace leaves the crossed gems in the grid: they are the ones taken.
    for (int x = t.depart.x, y = t.depart.y; x != t.arrivee.x || y != t.arrivee.y;) {
        x += coup.dx;
        y += coup.dy;
        if (LitCase(n, uint8_t(x), uint8_t(y)) == CaseZelmite)
            t.zelmites.push_back({uint8_t(x), uint8_t(y)});
    }
    AcheveDeplacement(n, t.depart, coup.boule, coup.dx, coup.dy);
    return t;
}

} // namespace zorvane
