// Level sets in the editor: create, open behind the password, re-describe and delete.
#include "ChoixNiv.h"
#include "CreerEns.h"
#include "Editeur.h"
#include "Ensemble.h"
#include "Messages.h"
#include "ModeleEditeur.h"
#include "MotdePasse.h"
#include "NiveauFichier.h"
#include "Texte.h"
#include "VueEditeur.h"

#include <QLineEdit>

namespace zorvane {

// The open level is saved or dropped first, and a set it leaves empty may be removed, before the
// new set is asked for.
void TEditeur::CreerEnsSBClick() {
    Commande(fenetre_, [this] {
        EnregistrerNiv(false);
        TEntreDes des(TEntreDes::Mode::Creation, hote_.DossierJeu(), fenetre_);
        if (des.exec() != QDialog::Accepted)
            return;
        TNiveau nouveau;
        EcrireDescription(hote_.Jeu(), nouveau, Vers1252(des.Edit4->text()),
                          Vers1252(des.Edit1->text()), Vers1252(des.Edit2->text()), true);
        AnnuleVerification();
        // The new set opens with no level; CompteOuvert then reads its real count from the files.
        modele_->OuvreEnsemble(nouveau.NomFichier, 0);
        CompteOuvert();
    });
}

void TEditeur::ChargeNivSBClick() {
    Commande(fenetre_, [this] {
        EnregistrerNiv(false);
        std::string choisi;
        // A cancelled choice, a cancelled password dialog or a wrong password leaves the editor as
        // it was.
        if (!ChoisitEnsemble(fenetre_, hote_.DossierJeu(), false, choisi))
            return;
        TPasswordDlg mdp(TPasswordDlg::Mode::Verification, fenetre_);
        if (mdp.exec() != QDialog::Accepted)
            return;
        TNiveau candidat;
        // Only the first LongueurNomEnsemble characters of the chosen name are used as the set's
        // name.
        candidat.NomFichier = choisi.substr(0, LongueurNomEnsemble);
        if (!VerifieMotDePasse(hote_.Jeu(), candidat, mdp.MotDePasseSaisi)) {
            Erreur(fenetre_, "Ce mot de passe n'est pas valide");
            return;
        }
        // The levels are counted on disk so that the model opens the set with its actual number of
        // levels.
        CompteNiveaux(hote_.Jeu(), candidat, true);
        AnnuleVerification();
        modele_->OuvreEnsemble(candidat.NomFichier, NombreNiveaux(candidat));
        CompteOuvert();
    });
}

void TEditeur::ModifDesSBClick() {
    Commande(fenetre_, [this] {
        TNiveau ensemble = modele_->Niveau();
        TEntreDes des(TEntreDes::Mode::Description, hote_.DossierJeu(), fenetre_);
        des.Edit1->setText(Depuis1252(LireDescription(hote_.Jeu(), ensemble)));
        const QString mdp = Depuis1252(LireMotDePasse(hote_.Jeu(), ensemble));
        // Both fields get the stored password, so the matching check lets OK be enabled without
        // retyping it.
        des.Edit2->setText(mdp);
        des.Edit3->setText(mdp);
        if (des.exec() != QDialog::Accepted)
            return;
        // The set keeps its file name; only the description and password are rewritten.
        EcrireDescription(hote_.Jeu(), ensemble, ensemble.NomFichier, Vers1252(des.Edit1->text()),
                          Vers1252(des.Edit2->text()), false);
    });
}

// The open set deleted: its level goes with it, unsaved changes included, and the editor is
// back to having no set.
void TEditeur::SupprnivClick() {
    Commande(fenetre_, [this] {
        std::string choisi;
        if (!ChoisitEnsemble(fenetre_, hote_.DossierJeu(), false, choisi,
                             "Double-cliquez sur le fichier à effacer"))
            return;
        if (!Confirmation(fenetre_, "Êtes-vous sûr de vouloir supprimer l'ensemble de niveaux « " +
                                        Depuis1252(choisi) + " » ?"))
            return;
        TNiveau cible;
        cible.NomFichier = choisi.substr(0, LongueurNomEnsemble);
        // The deleted name is kept aside to decide afterwards whether the open set was the one
        // removed.
        const std::string supprime = cible.NomFichier;
        SupprimeEnsemble(hote_.Jeu(), cible, true);
        if (modele_->Ensemble() == supprime)
            EditeurSBClick();
    });
}

} // namespace zorvane
