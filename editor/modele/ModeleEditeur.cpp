/*
 * Keeps the level editor's state and reports every change through Annonce so the listener can
 * redraw. A level counts as open while its Numero is non-zero. stocke_ holds the copy as stored,
 * which AbandonneChangements goes back to. historique_ records painting steps and whether the
 * level is clean. Peint records each cell as its own step, except between DebutTrait and FinTrait,
 * where FinTrait records the whole drag as one step. Undo and redo restore only the board, never
 * the number or the set.
 */
#include "ModeleEditeur.h"

#include <algorithm>

namespace zorvane {

namespace {

// Indexed by int(Outil), so this must follow the enum order; Gomme paints CaseVide.
constexpr char Codes[NbOutils] = {CaseBoule, CaseCarre, CaseZelmite, CaseMur, CaseVide};

bool Contient(const TNiveau& n, char code) {
    return std::find(n.Grille.begin(), n.Grille.end(), code) != n.Grille.end();
}

} // namespace

void TModeleEditeur::Annonce() {
    if (SurChangement)
        SurChangement();
}

// FermeNiveau drops the old level and its history first, and announces on its own, so the listener
// is called twice.
void TModeleEditeur::OuvreEnsemble(const std::string& nom, int nombre) {
    FermeNiveau();
    niveau_.NomFichier = nom;
    nombre_ = nombre;
    Annonce();
}

void TModeleEditeur::FermeEnsemble() {
    FermeNiveau();
    niveau_.NomFichier.clear();
    nombre_ = 0;
    Annonce();
}

void TModeleEditeur::ChangeNombre(int nombre) {
    nombre_ = nombre;
    Annonce();
}

void TModeleEditeur::OuvreNiveau(const TNiveau& lu) {
    // The count comes from the set, not from the level read; stocke_ is copied afterwards so that
    // reverting keeps that count.
    niveau_ = lu;
    niveau_.NbNiveaux = nombre_;
    stocke_ = niveau_;
    solution_ = 0;
    historique_.Vide();
    avantTrait_.reset();
    Annonce();
}

void TModeleEditeur::NouveauNiveau() {
    TNiveau vide;
    vide.NomFichier = niveau_.NomFichier;
    vide.NbNiveaux = nombre_;
    // Places the level after the last: with 3 levels it becomes number 4, and Existant stays false
    // until it is saved.
    vide.Numero = nombre_ + 1;
    niveau_ = vide;
    stocke_.reset();
    solution_ = 0;
    historique_.Vide(); // an empty level has nothing to save
    avantTrait_.reset();
    Annonce();
}

void TModeleEditeur::FermeNiveau() {
    const std::string ensemble = niveau_.NomFichier;
    niveau_ = TNiveau();
    niveau_.NomFichier = ensemble;
    niveau_.NbNiveaux = nombre_;
    stocke_.reset();
    solution_ = 0;
    historique_.Vide();
    avantTrait_.reset();
    Annonce();
}

// The count only grows: saving new level 4 of 3 gives 4, while saving level 2 leaves 3.
void TModeleEditeur::Enregistre() {
    stocke_ = niveau_;
    solution_ = 0; // a level saved has no solution until it is solved again
    historique_.MarquePropre();
    nombre_ = std::max(nombre_, niveau_.Numero);
    niveau_.NbNiveaux = nombre_;
    Annonce();
}

void TModeleEditeur::AbandonneChangements() {
    if (!Modifie())
        return;
    if (stocke_)
        OuvreNiveau(*stocke_);
    else
        FermeNiveau();
}

void TModeleEditeur::NiveauEfface(int numero) {
    // The count is lowered first, so an erased open level becomes nombre_ + 1. PerdPropre keeps it
    // marked as modified, since the file no longer holds it.
    nombre_ = std::max(0, nombre_ - 1);
    niveau_.NbNiveaux = nombre_;
    if (NiveauOuvert() && numero < niveau_.Numero) {
        // Erasing 2 with 5 open makes it 4; stocke_ follows, so a later revert keeps the new
        // number.
        --niveau_.Numero;
        if (stocke_)
            --stocke_->Numero;
    } else if (NiveauOuvert() && numero == niveau_.Numero) {
        niveau_.Numero = nombre_ + 1;
        stocke_.reset();
        solution_ = 0;
        historique_.PerdPropre();
    }
    Annonce();
}

void TModeleEditeur::NiveauDeplace(int de, int vers) {
    int32_t& numero = niveau_.Numero;
    // A level with a number above the count has not been saved yet, so moves in the file never
    // renumber it.
    if (!NiveauOuvert() || numero > nombre_) // a new level stays after the last
        return;
    if (numero == de)
        numero = vers;
    else if (de < numero && numero <= vers)
        --numero;
    else if (vers <= numero && numero < de)
        ++numero;
    if (stocke_)
        stocke_->Numero = numero;
    Annonce();
}

void TModeleEditeur::Duplique() {
    if (!NiveauOuvert())
        return;
    niveau_.Numero = nombre_ + 1;
    stocke_.reset();
    solution_ = 0;
    historique_.Vide();
    // With the history cleared and then marked dirty, Modifie is true, so the copy can be saved.
    historique_.PerdPropre(); // the copy is not in the file yet
    avantTrait_.reset();
    Annonce();
}

void TModeleEditeur::ChangeSolution(int codes) {
    // Only a level the file holds keeps a solution.
    solution_ = Existant() ? codes : 0;
    Annonce();
}

void TModeleEditeur::ChoisitOutil(Outil o) {
    outil_ = o;
    Annonce();
}

bool TModeleEditeur::OutilDisponible(Outil o) const {
    // The ball and the square can be painted only while no cell already holds them; every other
    // tool is always available.
    if (o == Outil::Boule)
        return !Contient(niveau_, CaseBoule);
    if (o == Outil::Carre)
        return !Contient(niveau_, CaseCarre);
    return true;
}

bool TModeleEditeur::Peint(int x, int y) {
    if (!NiveauOuvert() || !DansLaGrille(x, y))
        return false;
    const char code = Codes[int(outil_)];
    const char present = LitCase(niveau_, uint8_t(x), uint8_t(y));
    // These early returns record no history step.
    if (present == code || !OutilDisponible(outil_))
        return false;
    const TNiveau avant = niveau_;
    // What is overwritten: a piece is no longer on the board, and is drawn nowhere.
    if (present == CaseBoule)
        niveau_.PosBoule = PositionHorsJeu;
    else if (present == CaseCarre)
        niveau_.PosCarre = PositionHorsJeu;
    else if (present == CaseZelmite)
        AjouteZelmites(niveau_, 255);
    // The count is raised after any gem that was overwritten has been counted off.
    if (outil_ == Outil::Zelmite)
        AjouteZelmites(niveau_, 1);
    EcritCase(niveau_, uint8_t(x), uint8_t(y), code);
    if (!avantTrait_) // a cell painted outside a drag is a step of its own
        historique_.Ajoute(avant, niveau_);
    Annonce();
    return true;
}

void TModeleEditeur::DebutTrait() {
    if (NiveauOuvert())
        avantTrait_ = niveau_;
}

void TModeleEditeur::FinTrait() {
    // Only the grids are compared, so a drag that changed nothing leaves no step; the second reset
    // covers that case.
    if (avantTrait_ && avantTrait_->Grille != niveau_.Grille) {
        historique_.Ajoute(*avantTrait_, niveau_);
        avantTrait_.reset();
        Annonce(); // the history's ends and "changed since saved" moved
    }
    avantTrait_.reset();
}

void TModeleEditeur::Restaure(const TNiveau& etat) {
    // Name, Numero and NbNiveaux are not touched, so an undo after a renumbering keeps the new
    // number.
    niveau_.Grille = etat.Grille;
    niveau_.PosBoule = etat.PosBoule;
    niveau_.PosCarre = etat.PosCarre;
    niveau_.NbZelmites = etat.NbZelmites;
    Annonce();
}

void TModeleEditeur::Defaire() {
    // Closes any drag in progress first, so the drag becomes a step before it is undone.
    FinTrait();
    if (!NiveauOuvert())
        return;
    if (const TNiveau* etat = historique_.Defaire())
        Restaure(*etat);
}

void TModeleEditeur::Refaire() {
    FinTrait();
    if (!NiveauOuvert())
        return;
    if (const TNiveau* etat = historique_.Refaire())
        Restaure(*etat);
}

TManque TModeleEditeur::CeQuiManque() const {
    // Each flag is true when that part is missing.
    return {!Contient(niveau_, CaseBoule), !Contient(niveau_, CaseCarre), niveau_.NbZelmites == 0};
}

} // namespace zorvane
