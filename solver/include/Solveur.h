// The optimal solution from any position, in the number of codes a move log stores: the lead-in,
// every move, and the repeat that marks each change of piece made before a move. A solution of
// k moves that changes piece s times before a move costs 1 + k + s, the changes counted from the
// piece active in the position.
#pragma once

#include "Coup.h"
#include "Niveau.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zorvane {

enum class VerdictSolveur {
    Resolu,    // the solution is optimal
    Insoluble, // every reachable state was explored: no solution exists
    Abandon,   // the state or time bound was reached first
    Annule,    // the caller's flag was raised
};

// Where a search stands: no solution is shorter than `borne` codes.
struct ProgressionSolveur {
    int borne = 0;
    uint64_t etatsMemorises = 0;
};

struct OptionsSolveur {
    uint64_t etatsMax = 30'000'000;        // about 40 bytes each for levels of up to 48 gems
    std::chrono::milliseconds dureeMax{0}; // the solving thread's processor time; 0: no limit
    // Read often, from the solving thread; raising it ends the search with Annule.
    const std::atomic<bool>* annulation = nullptr;
    // Called from the solving thread when the bound rises, and every few hundred thousand states.
    std::function<void(const ProgressionSolveur&)> progression;
};

struct ResultatSolveur {
    VerdictSolveur verdict = VerdictSolveur::Abandon;
    std::vector<TCoup> coups;
    int nbCodes = 0;              // the stored length of the solution
    uint64_t etatsDeveloppes = 0; // states whose moves were generated
    uint64_t etatsMemorises = 0;  // distinct states stored
    int borne = 0;                // with Abandon or Annule: no solution is shorter
    // With Insoluble, when known: the cells (16 y + x) of the gems that no sequence of moves
    // can ever collect.
    std::vector<int> inaccessibles;
};

// Solves the position of the record: its grid (both pieces and the gems left, not NbZelmites),
// with the ball active or the square. Throws std::invalid_argument when the grid does not hold
// exactly one ball and one square. A board without gems is solved by no move.
ResultatSolveur Resous(const TNiveau& n, bool bouleActive, const OptionsSolveur& options = {});

// The same from a level's start: the ball is active.
inline ResultatSolveur Resous(const TNiveau& n, const OptionsSolveur& options = {}) {
    return Resous(n, true, options);
}

// The solver of one level, for many positions of it: the bound tables, which take most of the
// time of a short search, are computed at the first question and kept for the next ones. They
// serve every position whose walls are the level's, whose gems are among the level's and whose
// pieces could be reached from the level's start; for any other position they are computed
// again from that position. One question at a time: keep one object per solving thread.
class SolveurNiveau {
  public:
    explicit SolveurNiveau(const TNiveau& niveau);
    ~SolveurNiveau();
    SolveurNiveau(const SolveurNiveau&) = delete;
    SolveurNiveau& operator=(const SolveurNiveau&) = delete;

    // As the function Resous; the time limit counts the tables when they are computed.
    ResultatSolveur Resous(const TNiveau& position, bool bouleActive,
                           const OptionsSolveur& options = {});

  private:
    struct Tables;
    TNiveau niveau_;
    std::unique_ptr<Tables> tables_; // empty until computed whole
};

// 1 + moves + changes of piece before a move, the ball (or with bouleActive false, the square)
// being active at first; 0 without moves.
int NombreDeCodes(const std::vector<TCoup>& coups, bool bouleActive = true);

} // namespace zorvane
