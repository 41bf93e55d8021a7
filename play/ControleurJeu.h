// One level in play, whoever plays it (the game, the level test, the solution replay): the level,
// the active piece, the move log, undo and redo, the slide in progress with its clock, the keys
// that wait for it, and the player's help. No window: the views forward input, advance the
// clock from their timer and draw what the listeners are told.
#pragma once

#include "Conseiller.h"
#include "Coup.h"
#include "Glisse.h"
#include "Niveau.h"
#include "Soluce.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zorvane {

// What one move or switch did.
struct TResultatCoup {
    bool bouge = false;  // the active piece advanced at least one cell
    bool change = false; // the active piece was switched
    bool boule = true;   // the piece that moved, or the one active after the switch
    TPosition depart, arrivee;
    int8_t dx = 0, dy = 0;
    std::vector<TPosition> zelmites; // the gems collected, in the order the ball crossed them
    bool resolu = false;             // no gem is left
};

// A move being shown: `cases` cells of its path are drawn, `ecoule` ms after it began.
struct TGlissement {
    TResultatCoup coup;
    int cases = 0;
    int ecoule = 0;
    std::size_t zelmitesPrises = 0; // of coup.zelmites, those the piece has reached
    TPosition Position() const {
        return {uint8_t(coup.depart.x + cases * coup.dx), uint8_t(coup.depart.y + cases * coup.dy)};
    }
};

// What a controller tells its views. Every call comes from the thread that drives it.
class EcouteurJeu {
  public:
    // A move begins its slide (its first cell is shown next), or a switch is made.
    virtual void CoupCommence(const TResultatCoup&) {}
    // The slide reached its next cell: from `avant` to the glissement's position; `zelmite`
    // when the ball takes a gem there.
    virtual void PasDeGlissement(const TGlissement&, TPosition /*avant*/, bool /*zelmite*/) {}
    // The move or the switch is over, its slide drawn to the end.
    virtual void CoupAcheve(const TResultatCoup&) {}
    // The board changed as a whole: a level put in play, an undo, a redo.
    virtual void PositionRemplacee() {}
    // Undo or redo became possible or impossible; the move counter changed.
    virtual void HistoriqueChange() {}
    // The help has something new to show: the optimum, a hint, a dead end, or none any more.
    virtual void AideChange() {}

  protected:
    ~EcouteurJeu() = default;
};

// A listener made of functions, for an owner that wants only some of the calls.
struct EcouteurParFonctions : EcouteurJeu {
    std::function<void(const TResultatCoup&)> acheve;
    std::function<void()> historique;
    std::function<void()> aide;
    void AideChange() override {
        if (aide)
            aide();
    }
    void CoupAcheve(const TResultatCoup& r) override {
        if (acheve)
            acheve(r);
    }
    void HistoriqueChange() override {
        if (historique)
            historique();
    }
};

class TControleurJeu {
  public:
    TControleurJeu();
    ~TControleurJeu();
    TControleurJeu(const TControleurJeu&) = delete;
    TControleurJeu& operator=(const TControleurJeu&) = delete;

    void AjouteEcouteur(EcouteurJeu* e);
    void RetireEcouteur(EcouteurJeu* e);

    // A level as loaded: the ball active, the log and the histories empty, no slide. Keys still
    // waiting are kept: typed during the move that solved the previous level, they go on the
    // next one.
    void Commence(const TNiveau& niveau);
    // Reads level Numero of the set NomFichier of `niveau`, then commences it. Throws ErreurES,
    // with the level in play unchanged, when the file cannot be read.
    void Charge(const std::filesystem::path& jeu, const TNiveau& niveau);
    // Nothing in play any more: no slide, no waiting keys.
    void Arrete();

    // Plays a move of the active piece, or a switch. During a slide it waits, and is played
    // when the slide is over, in order. A move that does not advance is neither logged nor
    // kept. Once the level is solved nothing is played until another level commences.
    void Joue(int8_t dx, int8_t dy);
    void Change();

    // ---- The slide's clock
    // Each cell of a slide is shown for pauseMs; 0 shows a move whole at once.
    void FixePause(int pauseMs) { pauseMs_ = pauseMs; }
    int Pause() const { return pauseMs_; }
    bool EnGlissement() const { return glissement_.has_value(); }
    const std::optional<TGlissement>& Glissement() const { return glissement_; }
    // The view's timer: the slide advances by ms. Returns whether a slide is still running.
    bool Avance(int ms);
    // The slide in progress and the keys waiting for it played to their end at once, as a
    // command must find them (a click, a menu).
    void AcheveTout();

    // ---- Undo and redo: a move or a switch at a time, the log included
    bool PeutAnnuler() const { return !historique_.empty(); }
    bool PeutRetablir() const { return !retablir_.empty(); }
    bool Annule();
    bool Retablit();
    // Back to the position after `coups` moves and switches, as that many undos would; false
    // when there is nothing to take back.
    bool RevientAuCoup(int coups);
    // Moves and switches kept since the level commenced, as undo counts them.
    int Coups() const { return coups_; }

    // ---- The level
    const TNiveau& Niveau() const { return niveau_; }
    bool Boule() const { return boule_; } // true while the ball is active
    bool Resolu() const { return resolu_; }
    const TJournal& Journal() const { return journal_; }
    // Offers the log as the level's solution in set `ensemble` (see OffreSolution).
    ResultatOffre EnregistreSolution(const std::filesystem::path& jeu, const std::string& ensemble);
    // The level number moves on (a solved level): a non-zero number becomes it, 0 adds one.
    void Renumerote(int32_t numero) { ChangeNumero(niveau_, numero); }
    // The set of the level changed: it now holds `nombre` levels.
    void FixeNombreNiveaux(int32_t nombre) { niveau_.NbNiveaux = nombre; }

    // ---- The player's help, worked out in a thread of its own (see TConseiller)
    // Off at first: a controller without help never asks the solver.
    void ActiveAide(bool active);
    // Whether every move is checked for a dead end (a hint always checks).
    void FixeSignalerImpasses(bool signaler);
    // Called from the help's thread when an answer is ready: the owner posts RecueilleAide to the
    // controller's thread.
    void FixeReveil(std::function<void()> reveil) { aide_.FixeReveil(std::move(reveil)); }
    // Takes the help's answer in, if it came for the position in play.
    void RecueilleAide();
    // A hint: the first time on a position, the next move of a shortest way is shown; the second
    // time, it is played. On a position without a solution, the dead end is shown.
    void Indice();
    // The shortest way's length from the level's start, once known.
    std::optional<int> Optimum() const { return optimum_; }
    // The hint shown on the position in play: its move, and the moves left on that way.
    const std::optional<TAvis>& IndiceMontre() const { return indice_; }
    // The position has no solution left since the position after P moves and switches.
    std::optional<int> Impasse() const { return impasse_; }
    // Back to the last position that still had a solution.
    bool RevientAvantImpasse();
    int IndicesUtilises() const { return indices_; }
    // A hint was asked and its answer is awaited.
    bool IndiceEnAttente() const { return indiceDemande_; }
    // What the last level solved here took: kept until another is solved.
    struct TBilan {
        int32_t numero = 0;
        int coups = 0;
        std::optional<int> optimum;
        int indices = 0;
    };
    const std::optional<TBilan>& Bilan() const { return bilan_; }
    bool AideActive() const { return aideActive_; }

  private:
    struct Etat {
        TNiveau niveau;
        bool boule;
        TJournal journal;
        int coups;
    };
    struct Geste {
        bool change;
        int8_t dx, dy;
    };

    Etat Photo() const { return {niveau_, boule_, journal_, coups_}; }
    void Pose(Etat e);
    void JoueGeste(const Geste& g);
    void JoueMaintenant(const Geste& g);
    void PasSuivant();
    void FinGlissement();
    void JoueAttente();
    template <class F> void Annonce(F&& f);

    TNiveau niveau_;
    bool boule_ = true;
    bool resolu_ = false;
    TJournal journal_;
    int coups_ = 0;
    std::vector<Etat> historique_;
    std::vector<Etat> retablir_;
    std::deque<Geste> attente_;
    std::optional<TGlissement> glissement_;
    int pauseMs_ = 0;
    std::vector<EcouteurJeu*> ecouteurs_;

    void PositionChangee();
    void Demande();
    void MontreIndice(const TAvis& avis);
    TConseiller aide_;
    bool aideActive_ = false;
    bool signalerImpasses_ = false;
    std::optional<TAvis> avis_; // what the help said of the position in play
    std::optional<int> optimum_;
    std::optional<TAvis> indice_;
    std::optional<int> impasse_;
    bool indiceDemande_ = false;
    int indices_ = 0;
    TPositionJeu depart_; // the level's start, where the optimum is measured from
    std::optional<TBilan> bilan_;
};

} // namespace zorvane
