// The levels of the set open in the editor: create, modify, erase and save, with the set's
// solution files kept in step; leaving the open level.
#include "CommandesNiveau.h"
#include "Editeur.h"
#include "Ensemble.h"
#include "Messages.h"
#include "ModeleEditeur.h"
#include "NiveauFichier.h"
#include "NumeroNiv.h"
#include "Soluce.h"
#include "VerificationEnFond.h"
#include "VueEditeur.h"

#include <QLabel>

namespace zorvane {

int TEditeur::CompteOuvert() {
    TNiveau niveau = modele_->Niveau();
    CompteNiveaux(hote_.Jeu(), niveau, false);
    const int nombre = NombreNiveaux(niveau);
    modele_->ChangeNombre(nombre);
    vue_->MontreVignettes(nombre, [jeu = hote_.Jeu(), nom = niveau.NomFichier](int32_t numero) {
        TVignette v;
        v.niveau.NomFichier = nom;
        v.niveau.Numero = numero;
        LitNiveau(jeu, v.niveau);
        TSoluce index;
        index.NomFichier = nom;
        LitIndex(jeu, index, numero);
        v.coups = CoupsDesCodes(index.Index.NbCodes);
        return v;
    });
    return nombre;
}

void TEditeur::VignetteClick(int32_t numero) {
    Commande(fenetre_, [&] {
        if (numero == modele_->Niveau().Numero)
            return;
        EnregistrerNiv(true);
        OuvreNiveau(numero);
    });
}

// The model's level on the board with painting on; the check of an earlier painting is dropped.
void TEditeur::GoEdit() {
    AnnuleVerification();
    reponse_.reset();
    vue_->RafraichitPalette();
    vue_->ChangeEcran(TVueEditeur::Ecran::Edition);
    fenetre_->setFocus();
}

void TEditeur::CreernivClick() {
    Commande(fenetre_, [this] {
        EnregistrerNiv(true);
        CompteOuvert();
        modele_->NouveauNiveau();
        GoEdit();
    });
}

void TEditeur::ModifNiveauClick() {
    Commande(fenetre_, [this] {
        TEntrerNiv numero(hote_.Jeu(), modele_->Ensemble(), fenetre_);
        if (numero.exec() != QDialog::Accepted)
            return;
        EnregistrerNiv(true);
        OuvreNiveau(numero.NumeroChoisi);
    });
}

void TEditeur::OuvreNiveau(int32_t numero) {
    TNiveau lu = modele_->Niveau();
    lu.Numero = numero;
    LitNiveau(hote_.Jeu(), lu);
    CompteOuvert();
    modele_->OuvreNiveau(lu);
    LitSolution();
    GoEdit();
}

void TEditeur::LitSolution() {
    if (!modele_->Existant())
        return;
    TSoluce lecteur;
    lecteur.NomFichier = modele_->Ensemble();
    LitIndex(hote_.Jeu(), lecteur, modele_->Niveau().Numero);
    modele_->ChangeSolution(lecteur.Index.NbCodes);
}

// The level as painted becomes a new level after the last; the original is left first, its
// changes saved or dropped as the designer says.
void TEditeur::DupliquerClick() {
    Commande(fenetre_, [this] {
        if (!modele_->NiveauOuvert())
            return;
        const TNiveau peinture = modele_->Niveau();
        EnregistrerNiv(true);
        CompteOuvert();
        modele_->OuvreNiveau(peinture); // as painted, whatever became of the original
        modele_->Duplique();
        GoEdit();
    });
}

// The open level, saved first, moves to another number; the levels between shift with their
// solutions, and the game in progress keeps to its own level.
void TEditeur::DeplacerClick() {
    Commande(fenetre_, [this] {
        EnregistrerNiv(true);
        if (!modele_->Existant())
            return;
        TEntrerNiv numero(hote_.Jeu(), modele_->Ensemble(), fenetre_);
        numero.Label1->setText("Entrez le nouveau numéro de ce niveau :");
        if (numero.exec() != QDialog::Accepted)
            return;
        const int32_t de = modele_->Niveau().Numero, vers = numero.NumeroChoisi;
        Attend([jeu = hote_.Jeu(), ensemble = modele_->Ensemble(), de, vers] {
            DeplaceNiveau(jeu, ensemble, de, vers);
        });
        hote_.NiveauDeplace(modele_->Ensemble(), de, vers);
        modele_->NiveauDeplace(de, vers);
        LitSolution();
        CompteOuvert();
    });
}

// Only a warning: a designer may want two levels alike for a while.
void TEditeur::AvertitSiDoublon() {
    int32_t doublon = 0;
    // Every level of the set is read: on a worker, for a big set.
    Attend([&doublon, jeu = hote_.Jeu(), ouvert = modele_->Niveau(),
            nombre = modele_->NombreNiveaux()] {
        TNiveau autre;
        autre.NomFichier = ouvert.NomFichier;
        for (int32_t numero = 1; numero <= nombre && doublon == 0; ++numero) {
            if (numero == ouvert.Numero)
                continue;
            autre.Numero = numero;
            LitNiveau(jeu, autre);
            if (autre.Grille == ouvert.Grille)
                doublon = numero;
        }
    });
    if (doublon != 0)
        Information(fenetre_, QString("Ce niveau est identique au niveau %1.").arg(doublon));
}

// The previous or next level of the set; with no level open, the first or the last. Nothing
// happens beyond the ends of the set.
void TEditeur::NiveauVoisin(int pas) {
    if (!modele_->EnsembleOuvert())
        return;
    Commande(fenetre_, [&] {
        const int nombre = CompteOuvert();
        const int32_t ouvert = modele_->Niveau().Numero;
        const int32_t voisin = ouvert == 0 ? (pas > 0 ? 1 : nombre) : ouvert + pas;
        if (voisin < 1 || voisin > nombre)
            return;
        EnregistrerNiv(true);
        OuvreNiveau(voisin);
    });
}

void TEditeur::EffaceNivClick() {
    Commande(fenetre_, [this] {
        int choisi = 0;
        {
            TEntrerNiv numero(hote_.Jeu(), modele_->Ensemble(), fenetre_);
            numero.Label1->setText("Entrez le numéro du niveau à effacer :");
            if (numero.exec() == QDialog::Accepted)
                choisi = numero.NumeroChoisi;
        }
        if (choisi == 0)
            return;
        TNiveau brouillon;
        brouillon.NomFichier = modele_->Ensemble();
        brouillon.Numero = choisi;
        const int32_t ouvert = modele_->Niveau().Numero;
        // The user sees the level before confirming; the board shows the open level again after.
        if (choisi != ouvert) {
            LitNiveau(hote_.Jeu(), brouillon);
            vue_->Apercu(brouillon);
        }
        const bool oui = Confirmation(fenetre_, "Êtes-vous sûr de vouloir supprimer ce niveau ?");
        if (oui) {
            Attend([jeu = hote_.Jeu(), brouillon] { SupprimeNiveau(jeu, brouillon); });
            hote_.NiveauEfface(brouillon.NomFichier, choisi); // the game keeps to its level
            // The open level is never saved over another level: after an earlier level it moves
            // down one number; erased itself, it becomes a new level.
            modele_->NiveauEfface(choisi);
        }
        CompteOuvert();
        vue_->Rafraichit();
        if (oui && ouvert != 0 && choisi < ouvert)
            Information(fenetre_, QString("Le niveau ouvert porte maintenant le numéro %1.")
                                      .arg(modele_->Niveau().Numero));
        else if (oui && ouvert != 0 && choisi == ouvert)
            Information(fenetre_, "Ce niveau a été effacé. Si vous l'enregistrez, il sera "
                                  "ajouté à la fin de l'ensemble.");
    });
}

void TEditeur::SaveLevSBClick() {
    if (!modele_->Enregistrable())
        return;
    if (Confirmation(fenetre_, "Êtes-vous sûr de vouloir sauvegarder ce niveau ?") &&
        AccepteSansSolution())
        Commande(fenetre_, [this] {
            Onenregistre();
            AvertitSiDoublon();
        });
}

void TEditeur::Onenregistre() {
    const TNiveau& n = modele_->Niveau();
    Attend([jeu = hote_.Jeu(), n, existant = modele_->Existant()] {
        EnregistreNiveau(jeu, n, existant);
    });
    modele_->Enregistre();
    OffreOptimum(); // the optimum a check found for this painting, if any
    CompteOuvert();
    hote_.NiveauEnregistre(n.NomFichier, n.Numero);
}

// Leaving the open level: its unsaved changes are saved or dropped, and, unless the set is kept,
// a set left without levels goes. A failed save ends the caller's command there: the level stays
// open and unsaved. Removing the empty set is only tidying: its error is shown and the caller
// goes on.
void TEditeur::EnregistrerNiv(bool garderEnsemble) {
    if (modele_->Enregistrable()) {
        if (Confirmation(fenetre_,
                         "Vous n'avez pas sauvegarder ce niveau. Voulez-vous l'enregistrer ?") &&
            AccepteSansSolution())
            Onenregistre();
        else
            modele_->AbandonneChangements();
    }
    if (garderEnsemble || !modele_->EnsembleOuvert())
        return;
    Commande(fenetre_, [this] {
        TNiveau ensemble = modele_->Niveau();
        SupprimeEnsemble(hote_.Jeu(), ensemble, false);
        if (ensemble.NomFichier.empty())
            modele_->FermeEnsemble();
    });
}

} // namespace zorvane
