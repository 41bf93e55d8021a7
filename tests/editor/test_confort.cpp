// The designer's comforts beyond the level commands: a level duplicated and moved with its
// solution, saving by Ctrl+S with a warning for a repeated level, the open level tested by F8 and
// opened again after, its stored solution replayed, and PageUp and PageDown kept within the set.
#include "LecteurSoluce.h"
#include "NiveauFichier.h"
#include "SessionEditeur.h"
#include "Soluce.h"
#include "Vignettes.h"

#include <QListView>
#include <algorithm>

using namespace zorvane;
using namespace zorvane::test;

namespace {

int CodesStockes(const DossierJeu& d, int numero) {
    TSoluce l;
    l.NomFichier = "SET";
    LitIndex(d.chemin(), l, numero);
    return l.Index.NbCodes;
}

// The column of the first gem of level `numero` of SET: it tells the fixture's levels apart.
int Colonne(const DossierJeu& d, int numero) {
    TNiveau n;
    n.NomFichier = "SET";
    n.Numero = numero;
    LitNiveau(d.chemin(), n);
    for (uint8_t x = 0; x < NbColonnes; ++x)
        if (LitCase(n, x, 0) == CaseZelmite)
            return x;
    return -1;
}

const std::vector<std::vector<std::string>> Trois = {
    {"o.*", "", "x"}, {"o..*", "", "x"}, {"o...*", "", "x"}};

} // namespace

class TestConfort : public QObject {
    Q_OBJECT
  private slots:

    // The copy is a new level at the end, unsaved; saved, it is named as a repeat of its model.
    void dupliquerPuisEnregistrerParCtrlS() {
        DossierJeu d;
        d.Ensemble("SET", Trois);
        Session s(d);
        s.OuvreNiveau(2);
        Action(*s.f, "DupliquerNiv")->trigger();
        QCOMPARE(NumeroNiveau(s.Niveau()), 4);
        QCOMPARE(Etiquette(*s.f, "LabelLevel")->text(), QString("Niveau n° 4"));
        QVERIFY(Bouton(*s.f, "SaveLevSB")->isEnabled());
        QCOMPARE(Colonne(d, 3), 4); // nothing written yet
        s.f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.f.get()));
        RepondMessage("Oui");
        const QStringList messages =
            MessagesPendant([&] { QTest::keyClick(s.f.get(), Qt::Key_S, Qt::ControlModifier); });
        QCOMPARE(messages, QStringList({"Ce niveau est identique au niveau 2."}));
        QCOMPARE(d.lit("niveaux/SET.niv").size(), 4u * 52u);
        QCOMPARE(Colonne(d, 4), 3);
        QVERIFY(!Bouton(*s.f, "SaveLevSB")->isEnabled());
        QVERIFY(!Action(*s.f, "EnregistrerM")->isEnabled());
    }

    // Level 1 moved to the end: the others move up, each with its solution, and the open level
    // follows to its new number.
    void deplacerUnNiveauAvecSaSolution() {
        DossierJeu d;
        d.Ensemble("SET", Trois);
        EcritSolution(d.chemin(), "SET", 1, 1);
        EcritSolution(d.chemin(), "SET", 3, 3);
        const int codes1 = CodesStockes(d, 1), codes3 = CodesStockes(d, 3);
        Session s(d);
        s.OuvreNiveau(1);
        s.Numero(3);
        Action(*s.f, "DeplacerNiv")->trigger();
        QCOMPARE(NumeroNiveau(s.Niveau()), 3);
        QCOMPARE(Etiquette(*s.f, "LabelLevel")->text(), QString("Niveau n° 3"));
        QCOMPARE((std::vector<int>{Colonne(d, 1), Colonne(d, 2), Colonne(d, 3)}),
                 (std::vector<int>{3, 4, 2}));
        QCOMPARE(CodesStockes(d, 3), codes1);
        QCOMPARE(CodesStockes(d, 2), codes3);
        QCOMPARE(CodesStockes(d, 1), 0);
        // Its solution still replays it: one move right collects its gem.
        QVERIFY(Action(*s.f, "VoirSolution")->isEnabled());
        Action(*s.f, "VoirSolution")->trigger();
        QVERIFY(Controle<QWidget>(*s.f, "SolucePanel")->isVisible());
        Bouton(*s.f, "PauseSB")->click();
        auto* lecteur = s.f->findChild<TLecteurSoluce*>();
        for (int i = 0; i < 3 && !NiveauFini(s.f->NiveauSoluce().Niveau()); ++i)
            lecteur->JoueSoluce();
        QVERIFY(NiveauFini(s.f->NiveauSoluce().Niveau()));
        Bouton(*s.f, "EjectSB")->click();
        QCOMPARE(s.f->VueCourante(), TMainForm::Vue::Editeur);
        QVERIFY(Controle<QWidget>(*s.f, "EditNivPanel")->isVisible());
    }

    // F8 tests the open level without asking its number; stopping opens it again.
    void testerCeNiveauPuisLeRetrouver() {
        DossierJeu d;
        d.Ensemble("SET", Trois);
        Session s(d);
        s.OuvreNiveau(2);
        s.f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.f.get()));
        QTest::keyClick(s.f.get(), Qt::Key_F8);
        QCOMPARE(s.f->VueCourante(), TMainForm::Vue::Test);
        QCOMPARE(NumeroNiveau(s.e()->NiveauTeste().Niveau()), 2);
        Action(*s.f, "Stopperletest1")->trigger();
        QCOMPARE(s.f->VueCourante(), TMainForm::Vue::Editeur);
        QCOMPARE(NumeroNiveau(s.Niveau()), 2);
        QVERIFY(Controle<QWidget>(*s.f, "EditNivPanel")->isVisible());
    }

    // The set dialog says why OK stays off when the passwords differ; the deletion question
    // names the set.
    void questionsQuiDisentPourquoi() {
        DossierJeu d;
        d.Ensemble("SET", Trois);
        Session s(d);
        Bouton(*s.f, "EditeurSB")->click();
        QStringList raisons;
        QuandDialogue([&](QWidget* w) {
            Tape(w->findChild<QLineEdit*>("Edit4"), "NOUVEAU");
            Tape(w->findChild<QLineEdit*>("Edit2"), "AB");
            raisons << w->findChild<QLabel*>("RaisonMotDePasse")->text();
            Tape(w->findChild<QLineEdit*>("Edit3"), "AC");
            raisons << w->findChild<QLabel*>("RaisonMotDePasse")->text();
            raisons << (w->findChild<QPushButton*>("OkBtn")->isEnabled() ? "OK" : "pas OK");
            w->findChild<QLineEdit*>("Edit3")->setText("AB");
            raisons << w->findChild<QLabel*>("RaisonMotDePasse")->text();
            Clique(w, "BitBtn2");
        });
        Bouton(*s.f, "CreerEnsSB")->click();
        QCOMPARE(raisons, QStringList({"", "Les mots de passe diffèrent", "pas OK", ""}));
        QString question;
        QuandDialogue([&](QWidget* w) {
            RepondMessage("Non", &question);
            QTest::keyClick(w->findChild<QListWidget*>("FileListBox1"), Qt::Key_Return);
        });
        Action(*s.f, "Supprniv")->trigger();
        QCOMPARE(question,
                 QString("Êtes-vous sûr de vouloir supprimer l'ensemble de niveaux « SET » ?"));
        QVERIFY(std::filesystem::exists(d.chemin() / "niveaux/SET.niv"));
    }

    // The strip of thumbnails follows a save and an erase, shows the stored solutions in moves,
    // and a click opens its level.
    void vignettesDeLEnsemble() {
        DossierJeu d;
        d.Ensemble("SET", Trois);
        EcritSolution(d.chemin(), "SET", 2, 0);
        Session s(d);
        Bouton(*s.f, "EditeurSB")->click();
        s.Ouvre(0, "MDP");
        auto* vignettes = Controle<QListView>(*s.f, "Vignettes");
        auto ligne = [vignettes](int i) { return vignettes->model()->index(i, 0); };
        auto textes = [&] {
            QStringList t;
            for (int i = 0; i < vignettes->model()->rowCount(); ++i)
                t << ligne(i).data().toString();
            return t;
        };
        QVERIFY(vignettes->isVisible());
        QCOMPARE(textes(), QStringList({"N° 1", "N° 2\n1 coup", "N° 3"}));
        QTest::mouseClick(vignettes->viewport(), Qt::LeftButton, {},
                          vignettes->visualRect(ligne(2)).center());
        QCOMPARE(NumeroNiveau(s.Niveau()), 3);
        QVERIFY(vignettes->selectionModel()->isSelected(ligne(2)));
        Action(*s.f, "Creerniv")->trigger();
        s.Peint(0, {{0, 0}});
        s.Peint(1, {{0, 2}});
        s.Peint(2, {{9, 0}});
        s.Sauve();
        QCOMPARE(textes(), QStringList({"N° 1", "N° 2\n1 coup", "N° 3", "N° 4"}));
        QuandDialogue([](QWidget* w) {
            RepondMessage("Oui");
            QTest::keyClicks(w->findChild<QLineEdit*>("Edit"), "1");
            Clique(w, "Ok");
        });
        MessagesPendant([&] { Action(*s.f, "EffaceNiv")->trigger(); });
        QCOMPARE(textes(), QStringList({"N° 1\n1 coup", "N° 2", "N° 3"}));
        QVERIFY(vignettes->selectionModel()->isSelected(ligne(2))); // the open level, renumbered
    }

    // Thumbnails shown before a move and an erase show the levels under their new numbers after;
    // the board, which showed the erased level for the question, shows the open level again.
    void vignettesApresDeplacementEtEffacement() {
        DossierJeu d;
        d.Ensemble("SET", Trois);
        Session s(d);
        s.OuvreNiveau(1);
        auto* vignettes = Controle<QListView>(*s.f, "Vignettes");
        auto images = [vignettes] {
            std::vector<QImage> v;
            for (int i = 0; i < vignettes->model()->rowCount(); ++i)
                v.push_back(vignettes->model()
                                ->index(i, 0)
                                .data(Qt::DecorationRole)
                                .value<QPixmap>()
                                .toImage());
            return v;
        };
        const std::vector<QImage> avant = images();
        QCOMPARE(avant.size(), 3u);
        QVERIFY(avant[0] != avant[1] && avant[1] != avant[2]);
        s.Numero(3);
        Action(*s.f, "DeplacerNiv")->trigger();
        QCOMPARE(images(), (std::vector<QImage>{avant[1], avant[2], avant[0]}));
        // Erasing level 1 (the former level 2) while the moved level, now 3, is open.
        QuandDialogue([](QWidget* w) {
            RepondMessage("Oui");
            QTest::keyClicks(w->findChild<QLineEdit*>("Edit"), "1");
            Clique(w, "Ok");
        });
        MessagesPendant([&] { Action(*s.f, "EffaceNiv")->trigger(); });
        QCOMPARE(images(), (std::vector<QImage>{avant[2], avant[0]}));
        QCOMPARE(NumeroNiveau(s.Niveau()), 2);
        const QImage plateau = Plateau(*s.f)->image().toImage();
        QCOMPARE(plateau.pixelColor(Centre(2, 0)), CouleurZelmite); // the open level's gem
        QCOMPARE(plateau.pixelColor(Centre(3, 0)), CouleurFond);    // the erased level's
    }

    // A set of 2,000 levels: the strip reads only the levels it shows, so that a damaged record
    // far down neither stops the set from opening nor hides the others; it shows as unreadable.
    void vignettesDUnGrandEnsemble() {
        DossierJeu d;
        d.Ensemble("SET", std::vector<std::vector<std::string>>(2000, Trois[0]));
        std::vector<uint8_t> niv = d.lit("niveaux/SET.niv");
        niv[1499 * 52 + 48] = 200; // level 1500's ball far outside the board
        d.ecrit("niveaux/SET.niv", niv);
        Session s(d);
        Bouton(*s.f, "EditeurSB")->click();
        const QStringList messages = MessagesPendant([&] { s.Ouvre(0, "MDP"); });
        QCOMPARE(messages, QStringList());
        auto* vignettes = Controle<QListView>(*s.f, "Vignettes");
        QCOMPARE(vignettes->model()->rowCount(), 2000);
        const QModelIndex abime = vignettes->model()->index(1499, 0);
        vignettes->scrollTo(abime);
        QVERIFY(vignettes->viewport()->rect().intersects(vignettes->visualRect(abime)));
        QCOMPARE(abime.data().toString(), QString("N° 1500\nillisible"));
        QCOMPARE(vignettes->model()->index(1500, 0).data().toString(), QString("N° 1501"));
    }

    // The strip asks for a level only when its thumbnail shows, and forgets what it read when the
    // set changes: a thumbnail drawn after a change shows the level as it is now.
    void vignettesLuesQuandEllesParaissent() {
        QWidget fenetre;
        fenetre.resize(100, 260);
        TVignettes vignettes(&fenetre, [](int32_t) {});
        vignettes.setGeometry(0, 0, 94, 248);
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        std::vector<int32_t> lus;
        // Level n has its gem in column (n + decalage) % 16.
        auto lecteur = [&lus](int decalage) {
            return [&lus, decalage](int32_t numero) {
                lus.push_back(numero);
                TVignette v;
                EcritCase(v.niveau, uint8_t((numero + decalage) % NbColonnes), 0, CaseZelmite);
                return v;
            };
        };
        auto gemme = [&vignettes](int ligne) {
            const QImage image = vignettes.model()
                                     ->index(ligne, 0)
                                     .data(Qt::DecorationRole)
                                     .value<QPixmap>()
                                     .toImage();
            for (int x = 0; x < NbColonnes; ++x)
                if (image.pixelColor(x * 4 + 1, 1) == QColor(60, 140, 255))
                    return x;
            return -1;
        };
        vignettes.Montre(2000, lecteur(0));
        QTRY_VERIFY(!lus.empty());
        QVERIFY(std::all_of(lus.begin(), lus.end(), [](int32_t n) { return n <= 5; }));
        vignettes.Selectionne(2000);
        QTRY_VERIFY(std::find(lus.begin(), lus.end(), 2000) != lus.end());
        QVERIFY(lus.size() < 20);
        QCOMPARE(gemme(1999), 2000 % NbColonnes);
        // The set changed: the thumbnail shown is read again.
        lus.clear();
        vignettes.Montre(2000, lecteur(1));
        vignettes.Selectionne(2000);
        QTRY_VERIFY(std::find(lus.begin(), lus.end(), 2000) != lus.end());
        QCOMPARE(gemme(1999), 2001 % NbColonnes);
    }

    // PageUp on the first level and PageDown on the last are off.
    void pagesAuxBoutsDeLEnsemble() {
        DossierJeu d;
        d.Ensemble("SET", Trois);
        Session s(d);
        s.OuvreNiveau(1);
        QVERIFY(!Action(*s.f, "NiveauPrecedent")->isEnabled());
        QVERIFY(Action(*s.f, "NiveauSuivant")->isEnabled());
        Action(*s.f, "NiveauSuivant")->trigger();
        Action(*s.f, "NiveauSuivant")->trigger();
        QCOMPARE(NumeroNiveau(s.Niveau()), 3);
        QVERIFY(Action(*s.f, "NiveauPrecedent")->isEnabled());
        QVERIFY(!Action(*s.f, "NiveauSuivant")->isEnabled());
    }
};

QTEST_MAIN(TestConfort)
#include "test_confort.moc"
