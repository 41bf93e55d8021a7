// The player's help through the window: the counter, the optimum, the hint by its shortcut, the
// dead end with its way back, redo, and the option kept in the player's folder.
#include "../editor/SessionEditeur.h"
#include "Controles.h"
#include "Fixture.h"
#include "MainForm.h"
#include "Preferences.h"
#include "Solveur.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QtTest/QTest>
#include <memory>

using namespace zorvane;
using namespace zorvane::test;

namespace {

// Two moves at least: right, then down across the gem.
const std::vector<std::string> Niveau1 = {"o.....#", "", "....*", "", "x"};
// The ball's left move here leaves the gem out of reach for good.
const std::vector<std::string> Piege = {"..o...#", ".#*#..#", "..#..x#", "##....#", "#######"};

std::unique_ptr<TMainForm> Ouvre(const DossierJeu& d) {
    auto f = std::make_unique<TMainForm>(d.qchemin(), DelaisDeTest(0));
    f->show();
    return f;
}

QString Texte(TMainForm& f, const char* nom) {
    return Etiquette(f, nom)->text();
}

int Optimum(const std::vector<std::string>& plateau) {
    return Resous(Plateau(plateau)).nbCodes - 1;
}

} // namespace

class TestAide : public QObject {
    Q_OBJECT
  private slots:

    void compteurOptimumEtIndice() {
        DossierJeu d;
        d.Ensemble("AIDE", {Niveau1, Niveau1});
        auto f = Ouvre(d);
        QVERIFY(!Action(*f, "IndiceM")->isEnabled()); // no game yet
        Bouton(*f, "NouveauSB")->click();
        QCOMPARE(Texte(*f, "CoupsLabel"), QString("Coups : 0"));
        const int optimum = Optimum(Niveau1);
        QTRY_COMPARE(Texte(*f, "OptimumLabel"), QString("Optimum : %1").arg(optimum));
        QCOMPARE(Action(*f, "IndiceM")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
        QCOMPARE(Bouton(*f, "IndiceSB")->toolTip(), QString("Indice"));
        QVERIFY(!Bouton(*f, "IndiceSB")->icon().pixmap(32).isNull());

        QTest::keyClick(f.get(), Qt::Key_I, Qt::ControlModifier);
        QTRY_COMPARE(Texte(*f, "AideLabel"),
                     QString("Encore %1 coups au plus court.").arg(optimum));
        const TNiveau avant = f->JeuEnCours().Niveau();
        QTest::keyClick(f.get(), Qt::Key_I, Qt::ControlModifier); // the same position: played
        QVERIFY(f->JeuEnCours().Niveau() != avant);
        const int coups = f->JeuEnCours().Controleur().Coups();
        QVERIFY(coups >= 1);
        QCOMPARE(Texte(*f, "CoupsLabel"), QString("Coups : %1").arg(coups));
        QVERIFY(Texte(*f, "AideLabel").isEmpty());

        // Undo and redo by their shortcuts.
        QTest::keyClick(f.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f->JeuEnCours().Niveau(), avant);
        QVERIFY(Action(*f, "RetablirM")->isEnabled());
        QTest::keyClick(f.get(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(f->JeuEnCours().Controleur().Coups(), coups);
        QVERIFY(!Action(*f, "RetablirM")->isEnabled());

        // Solved: the line stays until the next level is solved.
        while (NumeroNiveau(f->JeuEnCours().Niveau()) == 1) {
            QTest::keyClick(f.get(), Qt::Key_I, Qt::ControlModifier);
            QTRY_VERIFY(f->JeuEnCours().Controleur().IndiceMontre() ||
                        NumeroNiveau(f->JeuEnCours().Niveau()) == 2);
            if (NumeroNiveau(f->JeuEnCours().Niveau()) == 1)
                QTest::keyClick(f.get(), Qt::Key_I, Qt::ControlModifier);
        }
        const int indices = f->JeuEnCours().Controleur().Bilan()->indices;
        QCOMPARE(Texte(*f, "BilanLabel"),
                 QString("Niveau 1 : %1 coups (optimum %2), avec %3 indices")
                     .arg(optimum)
                     .arg(optimum)
                     .arg(indices));
        QCOMPARE(Texte(*f, "CoupsLabel"), QString("Coups : 0"));
    }

    void impasseEtRetour() {
        DossierJeu d;
        d.Ensemble("PIEGE", {Piege});
        auto f = Ouvre(d);
        QVERIFY(!Action(*f, "ImpassesM")->isChecked()); // off at first
        Action(*f, "ImpassesM")->trigger();
        Bouton(*f, "NouveauSB")->click();
        for (Qt::Key k : {Qt::Key_Space, Qt::Key_Left, Qt::Key_Space, Qt::Key_Left})
            QTest::keyClick(f.get(), k);
        QTRY_COMPARE(Texte(*f, "AideLabel"), QString("Plus de solution depuis le coup 3."));
        auto* revenir = f->findChild<QPushButton*>("RevenirBtn");
        QVERIFY(revenir->isVisible());
        QCOMPARE(revenir->text(), QString("Revenir au coup 3"));
        revenir->click();
        QCOMPARE(Texte(*f, "CoupsLabel"), QString("Coups : 3"));
        QVERIFY(Texte(*f, "AideLabel").isEmpty());
        QVERIFY(!revenir->isVisible());
    }

    // Turned on before the editor was ever opened (the window builds it then): the editor's level
    // test signals the dead end too.
    void impasseAuTestDeLEditeur() {
        DossierJeu d;
        d.Ensemble("PIEGE", {Piege});
        Session s(d);
        Action(*s.f, "ImpassesM")->trigger();
        Bouton(*s.f, "EditeurSB")->click();
        s.Ouvre(0, "MDP");
        s.Numero(1);
        Action(*s.f, "Testerniv")->trigger();
        QCOMPARE(s.f->VueCourante(), TMainForm::Vue::Test);
        for (Qt::Key k : {Qt::Key_Space, Qt::Key_Left, Qt::Key_Space, Qt::Key_Left})
            QTest::keyClick(s.f.get(), k);
        // The check runs on the help's thread: a loaded machine may take a while.
        QTRY_COMPARE_WITH_TIMEOUT(Texte(*s.f, "AideLabel"),
                                  QString("Plus de solution depuis le coup 3."), 30000);
    }

    // The option is kept in its own small file; options.dat keeps its 268 bytes.
    void optionRetenueAuRedemarrage() {
        DossierJeu d;
        {
            auto f = Ouvre(d);
            Action(*f, "ImpassesM")->trigger();
            QVERIFY(Action(*f, "ImpassesM")->isChecked());
        }
        QCOMPARE(d.lit(FichierPreferences),
                 (std::vector<uint8_t>{'i', 'm', 'p', 'a', 's', 's', 'e', 's', '=', '1', '\n'}));
        {
            auto f = Ouvre(d);
            QVERIFY(Action(*f, "ImpassesM")->isChecked());
            QVERIFY(f->JeuEnCours().Controleur().Optimum() == std::nullopt);
        }
        // A damaged file: the default, and no box.
        d.ecrit(FichierPreferences, {0xff, 0x00, 'x'});
        auto f = Ouvre(d);
        QVERIFY(!Action(*f, "ImpassesM")->isChecked());
        QCOMPARE(d.lit("options.dat").size(), std::size_t(268));
    }
};

QTEST_MAIN(TestAide)
#include "test_aide.moc"
