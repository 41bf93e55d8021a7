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
QString MessageResolu(int codes, int stockes) {
    QString texte = "Niveau résolu en " + EnCoups(CoupsDesCodes(codes)) + ".";
    if (codes + 4 > CodesMaximum)
        return texte + "\nCette solution est trop longue pour être enregistrée.";
    if (stockes == 0)
        return texte + "\nLa solution est enregistrée.";
    if (codes < stockes)
        return texte + "\nCette solution plus courte remplace celle de " +
               EnCoups(CoupsDesCodes(stockes)) + ".";
    return texte + "\nElle n'est pas enregistrée : la solution enregistrée a " +
           EnCoups(CoupsDesCodes(stockes)) + ".";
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

// The level as stored, the ball active, an empty log.
void TEditeur::CommenceTest() {
    TNiveau teste;
    teste.NomFichier = ensembleTeste_;
    teste.Numero = numeroTeste_;
    test_.Charge(hote_.Jeu(), teste);
    hote_.AfficheTest(test_.Niveau());
    MajAnnulerTest();
}

void TEditeur::ChangeTest() {
    hote_.JoueGeste(test_, Geste{true}, [this](const TResultatCoup&) { MajAnnulerTest(); });
}

void TEditeur::KeyDownTest(uint16_t code) {
    hote_.JoueGeste(test_, InterpreteTouche(touches_, code), [this](const TResultatCoup& r) {
        if (!r.change && r.resolu) {
            hote_.CoupeClavier();
            Commande(fenetre_, [this] {
                TSoluce lecteur;
                lecteur.NomFichier = ensembleTeste_;
                LitIndex(hote_.Jeu(), lecteur, NumeroNiveau(test_.Niveau()));
                const uint16_t avant = lecteur.Index.NbCodes;
                test_.EnregistreSolution(hote_.Jeu(), ensembleTeste_);
                Information(fenetre_, MessageResolu(test_.Journal().NbCodes, avant));
            });
        }
        MajAnnulerTest();
    });
}

void TEditeur::AnnulerTestClick() {
    if (hote_.ClavierAuTest() && test_.Annule()) {
        peintre_.Dessine(test_.Niveau());
        hote_.DessineActif(test_.Boule());
    }
    MajAnnulerTest();
}

void TEditeur::MajAnnulerTest() {
    vue_->ActiveAnnulerTest(hote_.ClavierAuTest() && test_.PeutAnnuler());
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
