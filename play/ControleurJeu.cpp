#include "ControleurJeu.h"

#include "NiveauFichier.h"

#include <algorithm>

namespace zorvane {

TControleurJeu::TControleurJeu() = default;
TControleurJeu::~TControleurJeu() = default;

void TControleurJeu::AjouteEcouteur(EcouteurJeu* e) {
    if (std::find(ecouteurs_.begin(), ecouteurs_.end(), e) == ecouteurs_.end())
        ecouteurs_.push_back(e);
}

void TControleurJeu::RetireEcouteur(EcouteurJeu* e) {
    std::erase(ecouteurs_, e);
}

// A listener may add or remove listeners while it is told: the list is walked on a copy.
template <class F> void TControleurJeu::Annonce(F&& f) {
    const std::vector<EcouteurJeu*> ecouteurs = ecouteurs_;
    for (EcouteurJeu* e : ecouteurs)
        if (std::find(ecouteurs_.begin(), ecouteurs_.end(), e) != ecouteurs_.end())
            f(*e);
}

void TControleurJeu::Commence(const TNiveau& niveau) {
    niveau_ = niveau;
    boule_ = true;
    resolu_ = false;
    ViderJournal(journal_);
    coups_ = 0;
    historique_.clear();
    retablir_.clear();
    glissement_.reset();
    optimum_.reset();
    indices_ = 0;
    impasse_.reset();
    depart_ = {niveau_, true};
    Annonce([](EcouteurJeu& e) { e.PositionRemplacee(); });
    Annonce([](EcouteurJeu& e) { e.HistoriqueChange(); });
    PositionChangee();
}

void TControleurJeu::Charge(const std::filesystem::path& jeu, const TNiveau& niveau) {
    TNiveau lu = niveau;
    LitNiveau(jeu, lu);
    Commence(lu);
}

void TControleurJeu::Arrete() {
    attente_.clear();
    glissement_.reset();
}

void TControleurJeu::Joue(int8_t dx, int8_t dy) {
    JoueGeste({false, dx, dy});
}

void TControleurJeu::Change() {
    JoueGeste({true, 0, 0});
}

void TControleurJeu::JoueGeste(const Geste& g) {
    if (glissement_) {
        attente_.push_back(g);
        return;
    }
    JoueMaintenant(g);
}

void TControleurJeu::JoueMaintenant(const Geste& g) {
    if (resolu_)
        return;
    TResultatCoup r;
    if (g.change) {
        historique_.push_back(Photo());
        boule_ = !boule_;
        AjouteCoup(journal_, 0, 0);
        r.change = true;
        r.boule = boule_;
        r.depart = r.arrivee = boule_ ? niveau_.PosBoule : niveau_.PosCarre;
    } else {
        Etat avant = Photo();
        const TTrajet t = Glisse(niveau_, TCoup{boule_, g.dx, g.dy});
        r.boule = boule_;
        r.dx = g.dx;
        r.dy = g.dy;
        r.depart = t.depart;
        r.arrivee = t.arrivee;
        if (!t.bouge) {
            Annonce([&](EcouteurJeu& e) { e.CoupAcheve(r); });
            return;
        }
        r.bouge = true;
        r.zelmites = t.zelmites;
        historique_.push_back(std::move(avant));
        AjouteCoup(journal_, g.dx, g.dy);
        // Undo never goes back over a solved level.
        resolu_ = NiveauFini(niveau_);
        r.resolu = resolu_;
        if (resolu_)
            historique_.clear();
    }
    ++coups_;
    if (resolu_)
        bilan_ = TBilan{NumeroNiveau(niveau_), coups_, optimum_, indices_};
    retablir_.clear(); // a new move leaves the undone ones behind
    Annonce([&](EcouteurJeu& e) { e.CoupCommence(r); });
    Annonce([](EcouteurJeu& e) { e.HistoriqueChange(); });
    PositionChangee();
    if (!r.bouge) {
        Annonce([&](EcouteurJeu& e) { e.CoupAcheve(r); });
        return;
    }
    glissement_ = TGlissement{r};
    PasSuivant(); // the first cell at once; each further one after a pause
    if (pauseMs_ <= 0)
        AcheveTout();
}

// One more cell of the slide shown.
void TControleurJeu::PasSuivant() {
    TGlissement& g = *glissement_;
    const TPosition avant = g.Position();
    ++g.cases;
    const TPosition ici = g.Position();
    const bool zelmite =
        g.zelmitesPrises < g.coup.zelmites.size() && g.coup.zelmites[g.zelmitesPrises] == ici;
    if (zelmite)
        ++g.zelmitesPrises;
    const TGlissement copie = g;
    Annonce([&](EcouteurJeu& e) { e.PasDeGlissement(copie, avant, zelmite); });
}

bool TControleurJeu::Avance(int ms) {
    if (!glissement_)
        return false;
    glissement_->ecoule += ms;
    const TResultatCoup& c = glissement_->coup;
    const int longueur = std::abs(c.arrivee.x - c.depart.x) + std::abs(c.arrivee.y - c.depart.y);
    const int pause = std::max(pauseMs_, 1);
    // Cell k is shown (k - 1) pauses after the start; the slide ends a pause after the last.
    while (glissement_ && glissement_->cases < longueur &&
           glissement_->ecoule >= glissement_->cases * pause)
        PasSuivant();
    if (glissement_ && glissement_->ecoule >= longueur * pause) {
        FinGlissement();
        JoueAttente();
    }
    return glissement_.has_value();
}

void TControleurJeu::AcheveTout() {
    while (glissement_) {
        const TResultatCoup& c = glissement_->coup;
        const int longueur =
            std::abs(c.arrivee.x - c.depart.x) + std::abs(c.arrivee.y - c.depart.y);
        while (glissement_ && glissement_->cases < longueur)
            PasSuivant();
        if (glissement_)
            FinGlissement();
        JoueAttente();
    }
}

void TControleurJeu::FinGlissement() {
    const TResultatCoup r = glissement_->coup;
    glissement_.reset();
    Annonce([&](EcouteurJeu& e) { e.CoupAcheve(r); });
}

// The keys that waited for the slide, in order, until one starts another slide.
void TControleurJeu::JoueAttente() {
    while (!glissement_ && !attente_.empty()) {
        const Geste g = attente_.front();
        attente_.pop_front();
        JoueMaintenant(g);
    }
}

void TControleurJeu::Pose(Etat e) {
    niveau_ = std::move(e.niveau);
    boule_ = e.boule;
    journal_ = std::move(e.journal);
    coups_ = e.coups;
    resolu_ = false; // a solved level keeps no history: what comes back is never solved
}

bool TControleurJeu::Annule() {
    return RevientAuCoup(coups_ - 1);
}

bool TControleurJeu::RevientAuCoup(int coups) {
    AcheveTout();
    if (coups_ <= coups || historique_.empty())
        return false;
    // Only the position reached is shown: the ones on the way are skipped without a word.
    while (coups_ > coups && !historique_.empty()) {
        retablir_.push_back(Photo());
        Etat e = std::move(historique_.back());
        historique_.pop_back();
        Pose(std::move(e));
    }
    Annonce([](EcouteurJeu& e) { e.PositionRemplacee(); });
    Annonce([](EcouteurJeu& e) { e.HistoriqueChange(); });
    PositionChangee();
    return true;
}

bool TControleurJeu::Retablit() {
    AcheveTout();
    if (retablir_.empty())
        return false;
    historique_.push_back(Photo());
    Etat e = std::move(retablir_.back());
    retablir_.pop_back();
    Pose(std::move(e));
    Annonce([](EcouteurJeu& e) { e.PositionRemplacee(); });
    Annonce([](EcouteurJeu& e) { e.HistoriqueChange(); });
    PositionChangee();
    return true;
}

ResultatOffre TControleurJeu::EnregistreSolution(const std::filesystem::path& jeu,
                                                 const std::string& ensemble) {
    journal_.NomFichier = ensemble;
    return OffreSolution(jeu, journal_, NumeroNiveau(niveau_));
}

// ---- The player's help

void TControleurJeu::ActiveAide(bool active) {
    aideActive_ = active;
    PositionChangee();
}

void TControleurJeu::FixeSignalerImpasses(bool signaler) {
    signalerImpasses_ = signaler;
    if (signaler && avis_ && avis_->verdict == TAvis::Verdict::Insoluble)
        impasse_ = avis_->dernierSoluble;
    PositionChangee();
}

// The position changed (or what is wanted of the help): what was said of the last one goes, and
// the help is asked again when something waits for it. Every position reached from a dead end is
// a dead end too: that word stays until the player goes back to where there was a solution.
void TControleurJeu::PositionChangee() {
    const bool avait = avis_ || indice_ || indiceDemande_;
    avis_.reset();
    indice_.reset();
    indiceDemande_ = false;
    bool change = avait;
    if (impasse_ && coups_ <= *impasse_) {
        impasse_.reset();
        change = true;
    }
    Demande();
    if (change)
        Annonce([](EcouteurJeu& e) { e.AideChange(); });
}

void TControleurJeu::Demande() {
    const bool position = !resolu_ && (indiceDemande_ || (signalerImpasses_ && !impasse_));
    // No level on the board (no game yet): nothing to ask.
    const bool pieces = DansLaGrille(niveau_.PosBoule.x, niveau_.PosBoule.y) &&
                        DansLaGrille(niveau_.PosCarre.x, niveau_.PosCarre.y);
    if (!aideActive_ || !pieces || (optimum_ && !position)) {
        aide_.Annule();
        return;
    }
    std::vector<TPositionJeu> chemin;
    if (position) {
        chemin.reserve(historique_.size() + 1);
        for (const Etat& e : historique_)
            chemin.push_back({e.niveau, e.boule});
        chemin.push_back({niveau_, boule_});
    }
    aide_.Demande(depart_.niveau, std::move(chemin), !optimum_);
}

void TControleurJeu::RecueilleAide() {
    std::optional<TReponseAide> r = aide_.Recueille();
    if (!r)
        return;
    if (r->optimum) {
        optimum_ = r->optimum;
        if (bilan_ && resolu_ && !bilan_->optimum)
            bilan_->optimum = optimum_; // the level was solved before the optimum was known
    }
    if (r->avis.verdict == TAvis::Verdict::Inconnu && !indiceDemande_ && !signalerImpasses_) {
        Annonce([](EcouteurJeu& e) { e.AideChange(); });
        return;
    }
    avis_ = r->avis;
    if (avis_->verdict == TAvis::Verdict::Insoluble && (signalerImpasses_ || indiceDemande_))
        impasse_ = avis_->dernierSoluble;
    if (indiceDemande_ && avis_->verdict == TAvis::Verdict::Soluble)
        MontreIndice(*avis_);
    indiceDemande_ = false;
    Annonce([](EcouteurJeu& e) { e.AideChange(); });
}

void TControleurJeu::MontreIndice(const TAvis& avis) {
    indice_ = avis;
    ++indices_;
}

void TControleurJeu::Indice() {
    AcheveTout();
    if (!aideActive_ || resolu_)
        return;
    if (indice_) { // asked again on the same position: the hint's move is played
        const TCoup coup = indice_->prochain;
        if (coup.boule != boule_)
            Change();
        Joue(coup.dx, coup.dy);
        return;
    }
    if (avis_) {
        if (avis_->verdict == TAvis::Verdict::Soluble)
            MontreIndice(*avis_);
        else if (avis_->verdict == TAvis::Verdict::Insoluble)
            impasse_ = avis_->dernierSoluble;
        Annonce([](EcouteurJeu& e) { e.AideChange(); });
        return;
    }
    indiceDemande_ = true;
    Demande();
    Annonce([](EcouteurJeu& e) { e.AideChange(); });
}

bool TControleurJeu::RevientAvantImpasse() {
    if (!impasse_ || *impasse_ < 0)
        return false;
    return RevientAuCoup(*impasse_);
}

} // namespace zorvane
