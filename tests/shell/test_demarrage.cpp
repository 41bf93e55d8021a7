// The start-up on a large screen: the window shows first and what start-up has to say comes over
// it, centred; a game without keys says how to define them and never writes a record of zeros;
// the parts built after the window (its graphics, the editor) are there when first needed.
#include "../editor/SessionEditeur.h"
#include "Controles.h"
#include "Dialogues.h"
#include "Fixture.h"
#include "MainForm.h"
#include "Options.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>
#include <QtTest/QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

using namespace zorvane;
using namespace zorvane::test;

namespace {

struct Boite {
    QString texte;
    QRect cadre;
    bool fenetreVisible; // the main window was on the screen when the box showed
    bool icone;          // with the game's icon
};

// Shows the window and answers with OK every box of its start-up, until n have shown (and a
// moment more, to see that no other follows).
std::vector<Boite> BoitesAuDemarrage(TMainForm& f, std::size_t n) {
    std::vector<Boite> vues;
    BoitesPendant(
        [&] {
            f.show();
            // The callers check how many boxes came: a wait that ends early is theirs to report.
            (void)QTest::qWaitFor([&] { return vues.size() >= n; }, 10000);
            QTest::qWait(200);
        },
        [&](QMessageBox* boite) {
            vues.push_back({boite->text(), boite->frameGeometry(), f.isVisible(),
                            !boite->windowIcon().isNull()});
            Clique(boite, "OK");
        });
    return vues;
}

const QString TexteSansTouches =
    "Les touches de jeu ne sont pas définies. Choisissez-les dans le menu Options, "
    "« Redéfinition des touches » (Ctrl+R).";

} // namespace

class TestDemarrage : public QObject {
    Q_OBJECT
  private slots:
    // A portable folder without options.dat: the error box over the window, centred on the
    // screen, then how to define the keys; nothing is written at exit.
    void optionsAbsentes() {
        DossierJeu d;
        std::filesystem::remove(d.chemin() / "options.dat");
        TMainForm f(d.qchemin(), DelaisDeTest());
        const auto boites = BoitesAuDemarrage(f, 2);
        QCOMPARE(boites.size(), std::size_t(2));
        QCOMPARE(boites[0].texte, QString("Erreur d'E/S 2 : fichier introuvable (options.dat)"));
        QCOMPARE(boites[1].texte, TexteSansTouches);
        const QPoint ecran = QApplication::primaryScreen()->geometry().center();
        for (const Boite& b : boites) {
            QVERIFY(b.fenetreVisible);
            QVERIFY(b.icone); // given to the first box, even before the window's first painting
            QVERIFY2((b.cadre.center() - ecran).manhattanLength() < 80,
                     qPrintable(QString("box at %1,%2").arg(b.cadre.x()).arg(b.cadre.y())));
        }
        QCOMPARE(f.Touches(), TTouches{});
        f.close();
        QVERIFY(!f.isVisible());
        QVERIFY(!std::filesystem::exists(d.chemin() / "options.dat"));
    }

    // Once painted, the main window carries the whole icon, which task switchers show large; the
    // boxes and dialogs a small copy, sent to the X server each time one opens.
    void icones() {
        DossierJeu d;
        TMainForm f(d.qchemin(), DelaisDeTest());
        f.show();
        auto plusGrande = [](const QIcon& i) {
            const QList<QSize> tailles = i.availableSizes();
            return tailles.isEmpty() ? 0 : std::ranges::max(tailles, {}, &QSize::width).width();
        };
        QVERIFY(QTest::qWaitFor([&] { return plusGrande(f.windowHandle()->icon()) == 256; }));
        const QDialog dialogue(&f);
        QVERIFY(plusGrande(dialogue.windowIcon()) > 0);
        QVERIFY(plusGrande(dialogue.windowIcon()) <= 64);
        f.close();
    }

    // Keys defined during that run are written at exit.
    void touchesDefiniesEnsuiteEcrites() {
        DossierJeu d;
        std::filesystem::remove(d.chemin() / "options.dat");
        TMainForm f(d.qchemin(), DelaisDeTest());
        BoitesAuDemarrage(f, 2);
        QuandDialogue([](QWidget* w) {
            for (Qt::Key k : {Qt::Key_Z, Qt::Key_S, Qt::Key_Q, Qt::Key_D, Qt::Key_Space})
                QTest::keyClick(w, k);
        });
        f.findChild<QAction*>("RedefTouchesM")->trigger();
        f.close();
        const TOptions o = LitOptions(d.chemin());
        QCOMPARE((TTouches{o.Haut, o.Bas, o.Gauche, o.Droite, o.Change}),
                 (TTouches{'Z', 'S', 'Q', 'D', ' '}));
    }

    // A record whose keys are all zero (as an older game wrote it): no error, but the word on the
    // keys; the file is left as it is.
    void touchesNulles() {
        DossierJeu d;
        d.options.Haut = d.options.Bas = d.options.Gauche = d.options.Droite = d.options.Change = 0;
        d.options.EffetsSonores = 1;
        EcritOptions(d.chemin(), d.options);
        const auto avant = d.lit("options.dat");
        TMainForm f(d.qchemin(), DelaisDeTest());
        const auto boites = BoitesAuDemarrage(f, 1);
        QCOMPARE(boites.size(), std::size_t(1));
        QCOMPARE(boites[0].texte, TexteSansTouches);
        f.close();
        QCOMPARE(d.lit("options.dat"), avant);
    }

    // The set's pictures are read on a worker while the window is built: the board holds its
    // background as soon as the window shows, and a game started and played before the event
    // loop ever ran is drawn with its tiles.
    void graphismeAvantLaBoucle() {
        DossierJeu d;
        d.Ensemble("UN", {{"o.*.#", "", "x", "", "*"}});
        TMainForm f(d.qchemin(), DelaisDeTest());
        f.show();
        QCOMPARE(Plateau(f)->image().toImage().pixelColor(3, 3), CouleurFond);
        Bouton(f, "NouveauSB")->click();
        QTest::keyClick(&f, Qt::Key_Right);
        const QImage plateau = Plateau(f)->image().toImage();
        QCOMPARE(plateau.pixelColor(3 * 41 + 20, 20), CouleurBoule);
        QCOMPARE(plateau.pixelColor(2 * 41 + 20, 20), CouleurFond); // the gem taken
        QCOMPARE(plateau.pixelColor(4 * 41 + 20, 20), CouleurMur);
    }

    // The title picture, read while the window was built, shows over the window, then goes.
    void titre() {
        DossierJeu d;
        TMainForm f(d.qchemin(), TDelais{.pauseAnimationMs = 0, .titreMs = 300, .adieuMs = 0});
        f.show();
        QWidget* titre = nullptr;
        QTRY_VERIFY((titre = f.findChild<QWidget*>("Titre")) && titre->isVisible());
        const QImage montree = titre->findChild<QLabel*>()->pixmap().toImage();
        QCOMPARE(montree, QImage(":/images/titre.png").convertToFormat(montree.format()));
        QTRY_VERIFY(!f.findChild<QWidget*>("Titre"));
    }

    // The editor is not built with the window: Alt+E as soon as the window is up builds it and
    // opens it whole, its tool bar over the play one, and a set and a level are made in it.
    void editeurDesLeDemarrage() {
        DossierJeu d;
        Session s(d);
        QVERIFY(!s.e());
        s.f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.f.get()));
        QTest::keyClick(s.f.get(), Qt::Key_E, Qt::AltModifier);
        QCOMPARE(s.f->VueCourante(), TMainForm::Vue::Editeur);
        for (const char* bouton : {"ChargeNivSB", "CreerEnsSB", "SaveLevSB", "VerifierSB"})
            QVERIFY2(Bouton(*s.f, bouton)->isVisible(), bouton);
        QVERIFY(!Bouton(*s.f, "NouveauSB")->isVisible());
        s.CreeEnsemble("NOUVEAU", "clef");
        Action(*s.f, "Creerniv")->trigger();
        QVERIFY(Controle<QWidget>(*s.f, "EditNivPanel")->isVisible());
        s.Peint(3, {{4, 4}, {5, 4}});
        QCOMPARE(LitCase(s.Niveau(), 5, 4), CaseMur);
        QCOMPARE(Plateau(*s.f)->image().toImage().pixelColor(5 * 41 + 20, 4 * 41 + 20), CouleurMur);
    }
};

int main(int argc, char* argv[]) {
    // The offscreen platform with one screen larger than the window.
    const auto config =
        std::filesystem::temp_directory_path() /
        ("zorvane-demarrage-" + std::to_string(QCoreApplication::applicationPid()) + ".json");
    std::ofstream(config) << R"({"screens": [{"name": "grand", "x": 0, "y": 0, "width": 1600,
        "height": 1200, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.c_str());
    QApplication application(argc, argv);
    std::filesystem::remove(config);
    TestDemarrage test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_demarrage.moc"
