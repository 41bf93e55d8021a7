/*
 * Answers help questions on a worker thread that the first question starts. Demande stores the
 * single pending question under the mutex, gives it the next number in derniere_ and wakes the
 * thread. Boucle takes the question and solves it outside the lock through Repond. It keeps the
 * answer only if no newer question or cancellation came meanwhile, then calls reveil_, and
 * Recueille hands that answer out once. The atomic annulation_ is passed to the solver, so a new
 * question or Annule stops work already running. The solver and the cache of verdicts are rebuilt
 * when the start grid changes.
 */
#include "Conseiller.h"

#include "FilEnRetrait.h"
#include "Solveur.h"

#include <chrono>

namespace zorvane {

namespace {

// A position the help gives up on stays unknown: the player is never kept waiting on a board
// too large for it, and its memory stays small beside the game's.
OptionsSolveur Options(const std::atomic<bool>& annulation) {
    OptionsSolveur o;
    // Past either limit or on cancellation, the result is neither Resolu nor Insoluble, so Resous
    // leaves the verdict Inconnu.
    o.etatsMax = 4'000'000;
    o.dureeMax = std::chrono::seconds(10);
    o.annulation = &annulation;
    return o;
}

std::string Cle(const TPositionJeu& p) {
    // The grid bytes plus 'B' or 'C' for the active piece.
    return std::string(p.niveau.Grille.begin(), p.niveau.Grille.end()) + (p.boule ? 'B' : 'C');
}

} // namespace

TConseiller::TConseiller() = default;

TConseiller::~TConseiller() {
    {
        // The flags are set under the lock before notify, so the wait in Boucle sees fin_ and the
        // solver stops.
        std::lock_guard verrou(mutex_);
        fin_ = true;
        annulation_ = true;
    }
    reveilFil_.notify_one();
    if (fil_.joinable())
        fil_.join();
}

uint64_t TConseiller::Demande(const TNiveau& depart, std::vector<TPositionJeu> chemin,
                              bool optimum) {
    std::lock_guard verrou(mutex_);
    ++derniere_;
    question_ = Question{derniere_, depart, std::move(chemin), optimum};
    reponse_.reset();
    annulation_ = true; // the question in progress, if any, is of no use any more
    // The thread starts only with the first question.
    if (!fil_.joinable())
        fil_ = std::thread([this] {
            MetLeFilEnRetrait(); // the slides' frames come first
            Boucle();
        });
    reveilFil_.notify_one();
    return derniere_;
}

void TConseiller::Annule() {
    std::lock_guard verrou(mutex_);
    ++derniere_;
    question_.reset();
    reponse_.reset();
    annulation_ = true;
}

void TConseiller::FixeReveil(std::function<void()> reveil) {
    std::lock_guard verrou(mutex_);
    reveil_ = std::move(reveil);
}

std::optional<TReponseAide> TConseiller::Recueille() {
    std::lock_guard verrou(mutex_);
    std::optional<TReponseAide> r;
    // The answer is cleared either way, so each answer is given once and only for the newest
    // question.
    if (reponse_ && reponse_->numero == derniere_)
        r = std::move(reponse_);
    reponse_.reset();
    return r;
}

void TConseiller::Boucle() {
    std::unique_lock verrou(mutex_);
    for (;;) {
        reveilFil_.wait(verrou, [this] { return fin_ || question_; });
        if (fin_)
            return;
        const Question q = std::move(*question_);
        question_.reset();
        // Cleared before unlocking; a Demande or Annule during Repond sets it again, and the check
        // below drops that answer.
        annulation_ = false;
        verrou.unlock();
        const TReponseAide r = Repond(q);
        verrou.lock();
        // Cancelled or overtaken meanwhile: the answer is dropped, never delivered late.
        if (fin_)
            return;
        if (q.numero != derniere_ || annulation_)
            continue;
        reponse_ = r;
        if (reveil_)
            reveil_();
    }
}

TReponseAide TConseiller::Repond(const Question& q) {
    TReponseAide r;
    r.numero = q.numero;
    // The solver is reused while the start grid stays the same; connus_ is cleared because its
    // keys belong to the previous level.
    if (!solveur_ || q.depart.Grille != niveau_.Grille) { // another level
        niveau_ = q.depart;
        solveur_ = std::make_unique<SolveurNiveau>(niveau_);
        connus_.clear();
    }
    if (!q.chemin.empty())
        r.avis = Resous(q.chemin.back());
    if (r.avis.verdict == TAvis::Verdict::Insoluble) {
        // k is the number of moves and switches before chemin[k]. The walk starts at the position
        // before the last and stops at the first soluble one; dernierSoluble stays -1 if none is.
        for (int k = int(q.chemin.size()) - 2; k >= 0 && !annulation_; --k) {
            const TAvis avant = Resous(q.chemin[k]);
            if (avant.verdict == TAvis::Verdict::Soluble) {
                r.avis.dernierSoluble = k;
                break;
            }
        }
    }
    if (q.optimum && !annulation_) {
        const TAvis depart = Resous({q.depart, true});
        if (depart.verdict == TAvis::Verdict::Soluble)
            r.optimum = depart.restants;
    }
    return r;
}

TAvis TConseiller::Resous(const TPositionJeu& p) {
    const std::string cle = Cle(p);
    if (const auto connu = connus_.find(cle); connu != connus_.end())
        return connu->second;
    TAvis a;
    try {
        const ResultatSolveur r = solveur_->Resous(p.niveau, p.boule, Options(annulation_));
        if (r.verdict == VerdictSolveur::Insoluble) {
            a.verdict = TAvis::Verdict::Insoluble;
        } else if (r.verdict == VerdictSolveur::Resolu) {
            a.verdict = TAvis::Verdict::Soluble;
            // An empty move list means the position is already solved, so 0 moves remain.
            a.restants = r.coups.empty() ? 0 : r.nbCodes - 1;
            if (!r.coups.empty())
                a.prochain = r.coups.front();
        }
    } catch (const std::exception&) { // not a board the solver takes, or out of memory
        return a;
    }
    // Inconnu is not cached, so a position given up on after a timeout or a cancellation is tried
    // again next time.
    if (a.verdict != TAvis::Verdict::Inconnu)
        connus_[cle] = a;
    return a;
}

} // namespace zorvane
