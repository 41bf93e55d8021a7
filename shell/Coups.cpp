// The play view's moves: the keys and the switch image forwarded to the game's controller, undo,
// and what a move means to the window (the restart command, the level solved).
#include "Editeur.h"
#include "MainForm.h"
#include "Messages.h"
#include "VuePlateau.h"

#include <QAction>
#include <QToolButton>

namespace zorvane {

// What the game's moves mean to the window.
void TMainForm::EcouteLeJeu() {
    ecouteJeu_.acheve = [this](const TResultatCoup& r) {
        if (r.bouge) { // the level can now be restarted
            RecommencerM->setEnabled(true);
            RecommencerSB->setEnabled(true);
        }
        if (r.resolu)
            Commande(this, [this] { NiveauResolu(); });
    };
    ecouteJeu_.historique = [this] { MajAnnuler(); };
    jeu_.Controleur().AjouteEcouteur(&ecouteJeu_);
    jeu_.Controleur().ActiveAide(true);
}

void TMainForm::TraiteTouche(uint16_t code) {
    switch (gestionClavier_) {
    case Clavier::Jeu:
        Commande(this, [&] { FormKeyDown(code); });
        break;
    case Clavier::Test:
        Commande(this, [&] { Editeur().KeyDownTest(code); });
        break;
    case Clavier::Aucun:
        break;
    }
}

void TMainForm::AcheveGlissements() {
    plateau_->AcheveGlissements();
}

void TMainForm::FormKeyDown(uint16_t code) {
    // The last twelve keys, newest first, for the hidden code that ends the countdown.
    frappe_.insert(frappe_.begin(), char(code & 0xFF));
    if (frappe_.size() > 12)
        frappe_.resize(12);
    const Geste geste = InterpreteTouche(touches_, code);
    if (geste.change)
        jeu_.Controleur().Change();
    else
        jeu_.Controleur().Joue(geste.dx, geste.dy);
}

void TMainForm::ImgSwapClick() {
    if (gestionClavier_ == Clavier::Test)
        Editeur().ChangeTest();
    else if (gestionClavier_ == Clavier::Jeu)
        jeu_.Controleur().Change();
}

void TMainForm::AnnulerMClick() {
    if (gestionClavier_ == Clavier::Jeu)
        jeu_.Controleur().Annule();
    MajAnnuler();
}

void TMainForm::RetablirMClick() {
    if (gestionClavier_ == Clavier::Jeu)
        jeu_.Controleur().Retablit();
    MajAnnuler();
}

void TMainForm::IndiceMClick() {
    if (gestionClavier_ == Clavier::Jeu)
        jeu_.Controleur().Indice();
}

// The dead end's way back, in the game or in the level test.
void TMainForm::RevenirMClick() {
    if (gestionClavier_ == Clavier::Jeu)
        jeu_.Controleur().RevientAvantImpasse();
    else if (gestionClavier_ == Clavier::Test)
        Editeur().RevenirTestClick();
}

void TMainForm::ImpassesMClick(bool signaler) {
    preferences_.SignalerImpasses = signaler;
    jeu_.Controleur().FixeSignalerImpasses(signaler);
    if (editeur_) // else it takes the preference when it is built
        editeur_->SignaleImpasses(signaler);
    EcritPreferences(Jeu(), preferences_);
}

void TMainForm::MajAnnuler() {
    const bool joue = gestionClavier_ == Clavier::Jeu;
    const TControleurJeu& c = jeu_.Controleur();
    AnnulerM->setEnabled(joue && c.PeutAnnuler());
    AnnulerSB->setEnabled(joue && c.PeutAnnuler());
    RetablirM->setEnabled(joue && c.PeutRetablir());
    IndiceM->setEnabled(joue && !c.Resolu());
    IndiceSB->setEnabled(joue && !c.Resolu());
}

} // namespace zorvane
