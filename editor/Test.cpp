// The test view: a stored level of the open set played by keys; solved, its moves are offered
// as the level's solution.
#include "Editeur.h"
#include "Messages.h"
#include "ModeleEditeur.h"
#include "NiveauFichier.h"
#include "NumeroNiv.h"
#include "PeintrePlateau.h"
#include "VueEditeur.h"

#include <QLabel>
#include <utility>

namespace zorvane {

namespace {

// What became of the test's moves: stored as the level's solution (the first, or a shorter
// one), or not.
QString MessageResolu(const ResultatOffre& offre) {
    const QString texte = "Niveau résolu en " + EnCoups(CoupsDesCodes(offre.codes)) + ".";
    switch (offre.issue) {
    case IssueOffre::Refusee:
        return texte + "\nCette solution est trop longue pour être enregistrée.";
    case IssueOffre::Enregistree:
        return texte + "\nLa solution est enregistrée.";
    case IssueOffre::Remplace:
        return texte + "\nCette solution plus courte remplace celle de " +
               EnCoups(CoupsDesCodes(offre.avant)) + ".";
    case IssueOffre::Gardee:
        break;
    }
    return texte + "\nElle n'est pas enregistrée : la solution enregistrée a " +
           EnCoups(CoupsDesCodes(offre.avant)) + ".";
}

} // namespace

void TEditeur::TesternivClick() {
    Commande(fenetre_, [this] {
        EnregistrerNiv(true);
        TEntrerNiv numero(hote_.Jeu(), modele_->Ensemble(), fenetre_);
        numero.Label1->setText("Entrez le numéro du niveau à tester :");
        if (numero.exec() != QDialog::Accepted)
            return;
        aRouvrir_ = 0;
        LanceTest(numero.NumeroChoisi);
    });
}

// The open level tested at once, as stored once its changes are saved; it opens again after.
void TEditeur::TesterCeNiveauClick() {
    Commande(fenetre_, [this] {
        EnregistrerNiv(true);
        if (!modele_->Existant())
            return; // a new level not saved: nothing stored to test
        aRouvrir_ = modele_->Niveau().Numero;
        LanceTest(aRouvrir_);
    });
}

void TEditeur::LanceTest(int32_t numero) {
    AnnuleVerification();
    modele_->FermeNiveau(); // the test plays the stored level
    vue_->ChangeEcran(TVueEditeur::Ecran::Test);
    hote_.MontreVueTest();
    ensembleTeste_ = modele_->Ensemble();
    numeroTeste_ = numero;
    CommenceTest();
}

// The test's controller, with the player's help, and what its moves mean to the editor.
void TEditeur::EcouteLeTest() {
    ecouteTest_.acheve = [this](const TResultatCoup& r) {
        if (r.resolu)
            TestResolu();
    };
    ecouteTest_.historique = [this] { MajAnnulerTest(); };
    test_.AjouteEcouteur(&ecouteTest_);
    test_.ActiveAide(true);
}

// The level as stored, the ball active, an empty log.
void TEditeur::CommenceTest() {
    TNiveau teste;
    teste.NomFichier = ensembleTeste_;
    teste.Numero = numeroTeste_;
    test_.Charge(hote_.Jeu(), teste);
    hote_.MontreTest(test_);
    MajAnnulerTest();
}

void TEditeur::ChangeTest() {
    test_.Change();
}

void TEditeur::KeyDownTest(uint16_t code) {
    const Geste geste = InterpreteTouche(touches_, code);
    if (geste.change)
        test_.Change();
    else
        test_.Joue(geste.dx, geste.dy);
}

// The last gem taken: the keys stop, and the moves are offered as the level's solution.
void TEditeur::TestResolu() {
    hote_.CoupeClavier();
    MajAnnulerTest();
    Commande(fenetre_, [this] {
        const ResultatOffre offre = test_.EnregistreSolution(hote_.Jeu(), ensembleTeste_);
        Information(fenetre_, MessageResolu(offre));
    });
}

void TEditeur::AnnulerTestClick() {
    if (hote_.ClavierAuTest())
        test_.Annule();
}

void TEditeur::RetablirTestClick() {
    if (hote_.ClavierAuTest())
        test_.Retablit();
}

void TEditeur::IndiceTestClick() {
    if (hote_.ClavierAuTest())
        test_.Indice();
}

void TEditeur::RevenirTestClick() {
    if (hote_.ClavierAuTest())
        test_.RevientAvantImpasse();
}

void TEditeur::MajAnnulerTest() {
    const bool joue = hote_.ClavierAuTest();
    vue_->ActiveCommandesTest(joue && test_.PeutAnnuler(), joue && test_.PeutRetablir(),
                              joue && !test_.Resolu());
}

void TEditeur::Recommencer1Click() {
    Commande(fenetre_, [this] { CommenceTest(); });
}

void TEditeur::Stopperletest1Click() {
    hote_.MontreVueEditeur();
    vue_->ChangeEcran(TVueEditeur::Ecran::Edition);
    Commande(fenetre_, [this] {
        CompteOuvert();
        if (const int32_t numero = std::exchange(aRouvrir_, 0))
            OuvreNiveau(numero);
    });
}

} // namespace zorvane
