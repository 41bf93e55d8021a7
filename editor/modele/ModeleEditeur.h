// The level editor's state, without any widget: the open set and its level count, the level
// being painted, the tool, the painting history and "changed since saved". Every change goes
// through it and is announced to its listener, which sets the widgets from it.
//
// Each event that leaves, drops, erases or replaces the open level is one call here, and says
// what becomes of the level and of its history.
#pragma once

#include "Historique.h"
#include "Niveau.h"

#include <functional>
#include <optional>
#include <string>

namespace zorvane {

enum class Outil { Boule, Carre, Zelmite, Mur, Gomme };
constexpr int NbOutils = 5;

// What a level lacks before it can be saved or checked.
struct TManque {
    bool boule = false, carre = false, zelmite = false;
    bool Rien() const { return !boule && !carre && !zelmite; }
};

class TModeleEditeur {
  public:
    // ---- The open set
    bool EnsembleOuvert() const { return !niveau_.NomFichier.empty(); }
    const std::string& Ensemble() const { return niveau_.NomFichier; }
    int NombreNiveaux() const { return nombre_; }
    // A set opened or created: no level is open.
    void OuvreEnsemble(const std::string& nom, int nombre);
    // The set closed, deleted or left: no set, no level.
    void FermeEnsemble();
    // The set's level count as the level file gives it.
    void ChangeNombre(int nombre);

    // ---- The open level: Numero 0 when none; NomFichier is the open set
    const TNiveau& Niveau() const { return niveau_; }
    bool NiveauOuvert() const { return niveau_.Numero != 0; }
    bool Existant() const { return stocke_.has_value(); } // its number holds it in the file
    // A level read from the file: the clean point of a new history.
    void OuvreNiveau(const TNiveau& lu);
    // A new level after the last one, empty, both pieces to place.
    void NouveauNiveau();
    void FermeNiveau();
    // The level as painted is now stored at its number.
    void Enregistre();
    // "Non" to saving it: back to the level as stored; a level the file does not hold closes.
    void AbandonneChangements();
    // Level `numero` of the open set was erased from the file: a later open level moves down one
    // number with its changes; the open level itself becomes a new level after the last.
    void NiveauEfface(int numero);
    // Level `de` moved to number `vers`: the open level follows its own move, or the shift of the
    // levels between.
    void NiveauDeplace(int de, int vers);
    // The level as painted becomes a new level after the last, unsaved, its history new.
    void Duplique();

    // The stored solution of the level as stored, in codes (0: none).
    int Solution() const { return solution_; }
    void ChangeSolution(int codes);

    // ---- Painting
    Outil OutilCourant() const { return outil_; }
    void ChoisitOutil(Outil o);
    // Whether the tool can paint at all: one ball and one square on the board.
    bool OutilDisponible(Outil o) const;
    // Paints cell (x, y) with the current tool; false when nothing changed (outside the board,
    // the same code, a piece already placed, no level open).
    bool Peint(int x, int y);
    // A drag: the cells painted between DebutTrait and FinTrait are one step of the history.
    void DebutTrait();
    void FinTrait();

    // ---- History
    bool PeutDefaire() const { return NiveauOuvert() && historique_.PeutDefaire(); }
    bool PeutRefaire() const { return NiveauOuvert() && historique_.PeutRefaire(); }
    void Defaire();
    void Refaire();
    bool Modifie() const { return NiveauOuvert() && !historique_.Propre(); }

    // ---- Questions
    TManque CeQuiManque() const;
    // Changed since saved, and complete.
    bool Enregistrable() const { return Modifie() && CeQuiManque().Rien(); }

    // Called after every change of the state above.
    std::function<void()> SurChangement;

  private:
    void Restaure(const TNiveau& etat);
    void Annonce();

    TNiveau niveau_;
    int nombre_ = 0;
    Outil outil_ = Outil::Mur;      // the wall is the first tool
    std::optional<TNiveau> stocke_; // the open level as its number holds it in the file
    int solution_ = 0;
    THistorique historique_;
    std::optional<TNiveau> avantTrait_; // the level when the drag began
};

} // namespace zorvane
