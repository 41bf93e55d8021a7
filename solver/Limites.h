// The caller's limits on a search: its flag and the solving thread's processor time.
#pragma once

#include "Solveur.h"
#include "TempsFil.h"

#include <limits>

namespace zorvane::solveur {

inline bool Annulee(const OptionsSolveur& o) {
    return o.annulation && o.annulation->load(std::memory_order_relaxed);
}

// The processor time (TempsFil) past which a search that began at debut stops: a fiftieth of
// the limit short of it, room for the last steps and for freeing the tables (hundreds of
// megabytes after a long search, which a loaded machine may take a tenth of a second to take
// back), so that the answer comes within the limit. Infinite without a limit.
inline double Echeance(const OptionsSolveur& o, double debut) {
    if (o.dureeMax.count() <= 0)
        return std::numeric_limits<double>::infinity();
    return debut + 0.98 * double(o.dureeMax.count());
}

// debut: TempsFil() when the solving began.
inline bool TempsDepasse(const OptionsSolveur& o, double debut) {
    return o.dureeMax.count() > 0 && TempsFil() > Echeance(o, debut);
}

} // namespace zorvane::solveur
