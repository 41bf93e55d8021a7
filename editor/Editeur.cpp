// The editor's commands dispatched, its view entered and left, and what follows every change of
// its model.
#include "Editeur.h"
#include "Ensemble.h"
#include "Messages.h"
#include "ModeleEditeur.h"
#include "PeintrePlateau.h"
#include "VerificationEnFond.h"
#include "VueEditeur.h"

#include <QAction>
#include <QWidget>
#include <iostream>
#include <utility>

namespace zorvane {

TEditeur::TEditeur(HoteEditeur& hote, const PlaceEditeur& place)
    : QObject(place.fenetre), hote_(hote), fenetre_(place.fenetre), peintre_(place.peintre),
      touches_(place.touches), modele_(std::make_unique<TModeleEditeur>()) {
    setObjectName("Editeur");
    vue_ = new TVueEditeur(
        *modele_, place, [this](CommandeEditeur c) { Execute(c); },
        [this](int32_t numero) { VignetteClick(numero); });
    verification_ = new TVerificationEnFond(this);
    connect(verification_, &TVerificationEnFond::Progression, this,
            [this](const ProgressionSolveur& p) {
                // No solution is shorter than the bound: "at least" that many moves.
                vue_->MontreVerification(
                    "Vérification en cours : au moins " + EnCoups(CoupsDesCodes(p.borne)), true);
            });
    connect(verification_, &TVerificationEnFond::Terminee, this,
            [this](const TNiveau& n, const ResultatSolveur& r) {
                // The answer may offer its solution to the set's files: not in the middle of a
                // command. It is delivered after it, unless the check was cancelled meanwhile.
                const auto reponse = [this, n, r] {
                    if (enVerification_)
                        ReponseVerification(n, r);
                };
                if (!ApresLaCommande(reponse))
                    reponse();
            });
    modele_->SurChangement = [this] { ModeleChange(); };
    EcouteLeTest();
}

TEditeur::~TEditeur() {
    modele_->SurChangement = nullptr;
}

const TNiveau& TEditeur::NiveauEdite() const {
    return modele_->Niveau();
}

QList<QAction*> TEditeur::MenusEdition() const {
    return vue_->MenusEdition();
}

QList<QAction*> TEditeur::MenusTest() const {
    return vue_->MenusTest();
}

void TEditeur::Execute(CommandeEditeur c) {
    using C = CommandeEditeur;
    switch (c) {
    case C::ChargeEnsemble:
        return ChargeNivSBClick();
    case C::CreeEnsemble:
        return CreerEnsSBClick();
    case C::ModifieDescription:
        return ModifDesSBClick();
    case C::SupprimeEnsemble:
        return SupprnivClick();
    case C::CreeNiveau:
        return CreernivClick();
    case C::ModifieNiveau:
        return ModifNiveauClick();
    case C::EffaceNiveau:
        return EffaceNivClick();
    case C::Enregistre:
        return SaveLevSBClick();
    case C::Retour:
        return RetourMainMenuClick();
    case C::NiveauPrecedent:
        return NiveauVoisin(-1);
    case C::NiveauSuivant:
        return NiveauVoisin(1);
    case C::Teste:
        return TesternivClick();
    case C::Verifie:
        return VerifierClick();
    case C::AnnuleVerification:
        return AnnuleVerification();
    case C::Recommence:
        return Recommencer1Click();
    case C::StoppeTest:
        return Stopperletest1Click();
    case C::AnnuleCoupTest:
        return AnnulerTestClick();
    case C::RetablitCoupTest:
        return RetablirTestClick();
    case C::IndiceTest:
        return IndiceTestClick();
    case C::Duplique:
        return DupliquerClick();
    case C::Deplace:
        return DeplacerClick();
    case C::TesteCeNiveau:
        return TesterCeNiveauClick();
    case C::VoirSolution:
        return VoirSolutionClick();
    }
}

// The controls follow the model; a check of a board that is no longer the one painted stops,
// since its answer would be about a level that is gone.
void TEditeur::ModeleChange() {
    vue_->Rafraichit();
    if (enVerification_ &&
        (!modele_->NiveauOuvert() || enVerification_->Grille != modele_->Niveau().Grille)) {
        verification_->Annule();
        enVerification_.reset();
        vue_->MontreVerification(
            modele_->NiveauOuvert() ? "Vérification interrompue : le niveau a changé." : "", false);
    }
}

void TEditeur::Attend(const std::function<void()>& travail) {
    struct Fin {
        TEditeur& e;
        ~Fin() {
            e.commandeEnAttente_ = false;
            for (auto& plusTard : std::exchange(e.apresLaCommande_, {}))
                QMetaObject::invokeMethod(&e, std::move(plusTard), Qt::QueuedConnection);
        }
    } fin{*this};
    commandeEnAttente_ = true;
    SansBloquer(travail);
}

bool TEditeur::ApresLaCommande(std::function<void()> plusTard) {
    if (!commandeEnAttente_)
        return false;
    apresLaCommande_.push_back(std::move(plusTard));
    return true;
}

void TEditeur::EditeurSBClick() {
    modele_->FermeEnsemble();
    vue_->MontreVignettes(0, {});
    vue_->ChangeEcran(TVueEditeur::Ecran::Edition);
    AnnuleVerification();
}

void TEditeur::RetourMainMenuClick() {
    // A failed save keeps the editor open on the unsaved level.
    if (!Commande(fenetre_, [this] { EnregistrerNiv(false); }))
        return;
    modele_->FermeNiveau();
    AnnuleVerification();
    vue_->ChangeEcran(TVueEditeur::Ecran::Dehors);
    hote_.RetourAuJeu();
}

void TEditeur::Quitte() {
    EnregistrerNiv(false);
}

// The game is stopped from outside: the open level is saved without a question when it can be,
// and a set left without levels goes, as when the editor is left; a failure is only logged.
void TEditeur::QuitteSansQuestion() {
    try {
        if (modele_->Enregistrable())
            Onenregistre();
        TNiveau ensemble = modele_->Niveau();
        SupprimeEnsemble(hote_.Jeu(), ensemble, false);
    } catch (const std::exception& e) {
        std::cerr << "zorvane : " << e.what() << "\n";
    }
}

} // namespace zorvane
