// Work kept off the window's thread: the solver run on a level in a thread of its own, so that
// the editor stays usable meanwhile (a new check cancels the one before; the answer of a cancelled
// check is never delivered), and a command's work that must end before it goes on, waited for
// with the window still served.
#pragma once

#include "Niveau.h"
#include "Solveur.h"

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QThread;

namespace zorvane {

class TVerificationEnFond : public QObject {
    Q_OBJECT
  public:
    explicit TVerificationEnFond(QObject* parent = nullptr);
    ~TVerificationEnFond() override; // cancels every check and waits for its thread

    // Starts checking `n` (a copy is taken), after cancelling the running check.
    void Lance(const TNiveau& n);
    void Annule();
    bool EnCours() const { return courante_ != nullptr; }

    // The bounds of a check: 12 million states (about 1.1 GB, open lists included) and 30 s of
    // processor time.
    OptionsSolveur Options;

  signals:
    void Progression(const ProgressionSolveur& p);
    // The answer for the level last given to Lance.
    void Terminee(const TNiveau& n, const ResultatSolveur& r);

  private:
    struct Tache {
        std::atomic<bool> annulee{false};
    };
    std::shared_ptr<Tache> courante_;
    std::vector<std::pair<QThread*, std::shared_ptr<Tache>>> fils_;
};

// Runs `travail` on a worker thread and waits for it with the window's events still served
// (repaints, timers, a close), the user's input held back meanwhile; an exception of `travail` is
// thrown again here. For work a command needs done before it goes on
// and that may take long: a short check, a write whose syncs wait for a busy disk.
void SansBloquer(const std::function<void()>& travail);
// Solves `n` on the calling thread, a worker, which gives way to the window's thread first; an
// incomplete search or a lack of memory is given up (VerdictSolveur::Abandon).
ResultatSolveur ResousEnRetrait(const TNiveau& n, const OptionsSolveur& o);

} // namespace zorvane
