// Stacks of the window's thread, taken while its event loop is held: the measuring thread sends a
// signal to it every millisecond a ping is late, and the signal's handler records where the thread
// was. Read afterwards for each long wait, they say what held the loop, where a profile of the
// whole run drowns it. The handler calls backtrace(), which is not safe in a signal handler in
// general: it is loaded before the first signal, and this is a measuring tool, not the game.
#pragma once

#include <chrono>
#include <sys/types.h>

namespace zorvane::mesures {

class Piles {
  public:
    using Horloge = std::chrono::steady_clock;
    // Installs the signal's handler; times are counted from `debut`.
    static void Installe(Horloge::time_point debut);
    // Asks thread `fil` of this process for its stack now.
    static void Preleve(pid_t fil);
    // Prints the stacks taken between `de` and `a` (ms since the start), one a line: the game's
    // own functions from the outermost, then the innermost few.
    static void Affiche(double deMs, double aMs);
};

} // namespace zorvane::mesures
