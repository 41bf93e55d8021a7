// The test view: a stored level of the open set played by keys; solved, its moves are offered
// as the level's solution.
#include "Editeur.h"
#include "Messages.h"
#include "NiveauFichier.h"
#include "NumeroNiv.h"
#include "PeintrePlateau.h"

#include <QAction>
#include <QLabel>

namespace zorvane {

namespace {

// What became of the test's moves: stored as the level's solution (the first, or a shorter
// one), or not.
QString MessageResolu(const ResultatOffre& offre) {
    const QString texte = QString("Niveau résolu en %1 codes.").arg(offre.codes);
    switch (offre.issue) {
    case IssueOffre::Refusee:
        return texte + "\nCette solution est trop longue pour être enregistrée.";
    case IssueOffre::Enregistree:
        return texte + "\nLa solution est enregistrée.";
    case IssueOffre::Remplace:
        return texte +
               QString("\nCette solution plus courte remplace celle de %1 codes.").arg(offre.avant);
    case IssueOffre::Gardee:
        break;
    }
    return texte + QString("\nElle n'est pas enregistrée : la solution enregistrée a %1 codes.")
                       .arg(offre.avant);
}

} // namespace

void TEditeur::TesternivClick() {
    Commande(fenetre_, [this] {
        EnregistrerNiv(true);
        TEntrerNiv numero(hote_.Jeu(), EnsembleEditeur, fenetre_);
        numero.Label1->setText("Entrez le numéro du niveau à tester :");
        if (numero.exec() != QDialog::Accepted)
            return;
        CouperPeinture();
        FermeNiveau();
        NivEdit.Numero = numero.NumeroChoisi;
        hote_.MontreVueTest();
        EditNivPanel->hide();
        PanelEdit->hide();
        ensembleTeste_ = NivEdit.NomFichier;
        CommenceTest();
    });
}

// The level as stored, the ball active, an empty log.
void TEditeur::CommenceTest() {
    test_.Charge(hote_.Jeu(), NivEdit);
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

void TEditeur::ConstruitTest() {
    RetablirTest = new QAction("Ré&tablir le coup", this);
    RetablirTest->setObjectName("RetablirTest");
    RetablirTest->setShortcut(Qt::CTRL | Qt::Key_Y);
    IndiceTest = new QAction("&Indice", this);
    IndiceTest->setObjectName("IndiceTest");
    IndiceTest->setShortcut(Qt::CTRL | Qt::Key_I);
    for (QAction* a : {RetablirTest, IndiceTest})
        a->setEnabled(false);
    connect(RetablirTest, &QAction::triggered, this, [this] { RetablirTestClick(); });
    connect(IndiceTest, &QAction::triggered, this, [this] { IndiceTestClick(); });
    ecouteTest_.acheve = [this](const TResultatCoup& r) {
        if (r.resolu)
            TestResolu();
    };
    ecouteTest_.historique = [this] { MajAnnulerTest(); };
    test_.AjouteEcouteur(&ecouteTest_);
    test_.ActiveAide(true);
}

void TEditeur::MajAnnulerTest() {
    const bool joue = hote_.ClavierAuTest();
    AnnulerTest->setEnabled(joue && test_.PeutAnnuler());
    RetablirTest->setEnabled(joue && test_.PeutRetablir());
    IndiceTest->setEnabled(joue && !test_.Resolu());
}

void TEditeur::Recommencer1Click() {
    Commande(fenetre_, [this] { CommenceTest(); });
}

void TEditeur::Stopperletest1Click() {
    hote_.MontreVueEditeur();
    PanelEdit->show();
    LabelLevel->clear();
    Commande(fenetre_, [this] { CompteNiveaux(hote_.Jeu(), NivEdit, true); });
    peintre_.DessineFond();
    AfficheOuSuisJe();
}

} // namespace zorvane
