/*
 * Keeps the level controller and the saved-game record partie_ at the same set and level number.
 * Each operation edits a copy of the controller's level and hands it back through Commence,
 * Charge, Renumerote or FixeNombreNiveaux, then updates the record to match.
 */
#include "Jeu.h"

#include "Erreur.h"
#include "NiveauFichier.h"

#include <exception>

namespace zorvane {

// An empty set name is what EnCours tests, so the current level is put back in play with its name
// cleared, after Arrete has dropped any slide and waiting keys.
void TJeu::Arrete() {
    TNiveau vide = controleur_.Niveau();
    vide.NomFichier.clear();
    controleur_.Arrete();
    controleur_.Commence(vide);
    InitPartie(partie_);
}

void TJeu::Nouvelle(const std::string& ensemble) {
    try {
        TNiveau niveau = controleur_.Niveau();
        niveau.NomFichier = ensemble.substr(0, LongueurNomEnsemble);
        CompteNiveaux(jeu_, niveau, false);
        FixeRang(partie_, -1);
        FixeNiveau(partie_, 1);
        FixeEnsemble(partie_, niveau.NomFichier);
        ChangeNumero(niveau, 1);
        controleur_.Commence(niveau);
        ChargeNiveau();
    } catch (...) {
        // A failure while counting or reading leaves no game in progress rather than a
        // half-started one, and the error is still passed on.
        Arrete();
        throw;
    }
}

void TJeu::Reprend(const TPartie& partie) {
    const int32_t numero = NiveauPartie(partie);
    if (numero < 1)
        throw ErreurES(FichierEndommage, "partie endommagée (niveau invalide)", FichierJoueur);
    TNiveau niveau = controleur_.Niveau();
    niveau.NomFichier = EnsemblePartie(partie);
    CompteNiveaux(jeu_, niveau, false);
    ChangeNumero(niveau, numero);
    partie_ = partie;
    controleur_.Commence(niveau);
}

void TJeu::ChargeNiveau() {
    controleur_.Charge(jeu_, controleur_.Niveau());
}

bool TJeu::FinitNiveau() {
    std::exception_ptr echec;
    try {
        controleur_.EnregistreSolution(jeu_, EnsemblePartie(partie_));
    } catch (const ErreurES&) {
        echec = std::current_exception(); // reported once the game has moved on
    }
    // Number 0 adds one to the level number, so the game and its record move past the solved level
    // even when storing the solution failed.
    controleur_.Renumerote(0);
    FixeNiveau(partie_, 0);
    if (echec)
        std::rethrow_exception(echec);
    return FinDEnsemble();
}

void TJeu::RecompteNiveaux() {
    TNiveau compte = controleur_.Niveau();
    CompteNiveaux(jeu_, compte, false);
    controleur_.FixeNombreNiveaux(NombreNiveaux(compte));
}

void TJeu::Renumerote(int32_t numero) {
    controleur_.Renumerote(numero);
    FixeNiveau(partie_, numero);
}

} // namespace zorvane
