// The player's help: the shortest way on from a position, worked out by the solver in a thread of
// its own, so that no key and no repaint ever waits for it. A new question cancels the one in
// progress; an answer is only ever taken for the last question asked.
#pragma once

#include "Coup.h"
#include "Niveau.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace zorvane {

class SolveurNiveau;

// What the help knows of one position.
struct TAvis {
    enum class Verdict { Soluble, Insoluble, Inconnu };
    Verdict verdict = Verdict::Inconnu;
    int restants = 0; // Soluble: moves and switches left on the shortest way
    TCoup prochain; // Soluble: its first move (a switch first when its piece is not the active one)
    // Insoluble: how many moves and switches led to the last position before it that still had
    // a solution; -1 when none had.
    int dernierSoluble = -1;
};

// A position: the board (both pieces, the gems left) and the active piece.
struct TPositionJeu {
    TNiveau niveau;
    bool boule = true;
};

struct TReponseAide {
    uint64_t numero = 0;        // the question answered
    TAvis avis;                 // about the question's last position
    std::optional<int> optimum; // when asked: the shortest way's length from the start
};

class TConseiller {
  public:
    TConseiller();
    ~TConseiller(); // the question in progress is cancelled and the thread joined
    TConseiller(const TConseiller&) = delete;
    TConseiller& operator=(const TConseiller&) = delete;

    // Asks about the last of `chemin`, the positions the level `depart` (its start, the ball
    // active) went through (chemin[k]: after k moves and switches); when it has no solution, the
    // positions before it are asked too, back to the last one that has. With `optimum`, the
    // shortest way's length from the start is measured as well. Returns the question's number.
    uint64_t Demande(const TNiveau& depart, std::vector<TPositionJeu> chemin, bool optimum);
    // No answer is wanted any more.
    void Annule();
    // Called from the help's thread each time an answer is ready, for the owner to collect it
    // on its own thread. Set it before the first question.
    void FixeReveil(std::function<void()> reveil);
    // The answer to the last question asked, once and if it came.
    std::optional<TReponseAide> Recueille();

  private:
    struct Question {
        uint64_t numero = 0;
        TNiveau depart;
        std::vector<TPositionJeu> chemin;
        bool optimum = false;
    };
    void Boucle();
    TReponseAide Repond(const Question& q);
    TAvis Resous(const TPositionJeu& p);

    std::mutex mutex_;
    std::condition_variable reveilFil_;
    std::optional<Question> question_; // waiting for the thread
    std::optional<TReponseAide> reponse_;
    uint64_t derniere_ = 0; // the number of the last question asked
    bool fin_ = false;
    std::atomic<bool> annulation_{false};
    std::function<void()> reveil_;
    // The level asked about, its solver (which keeps what serves every position of it), and
    // the answers already worked out, by board and active piece: undo and hints ask again often.
    TNiveau niveau_;
    std::unique_ptr<SolveurNiveau> solveur_;
    std::map<std::string, TAvis> connus_;
    std::thread fil_;
};

} // namespace zorvane
