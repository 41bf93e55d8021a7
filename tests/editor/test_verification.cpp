// The designer's aids in the editor: the check of the level as painted (its answers, cancelling,
// the optimum stored), the solved-test message, undo and redo of painting, drags without gaps,
// previous and next level, and what the disabled save button says.
#include "Erreur.h"
#include "LecteurSoluce.h"
#include "NiveauFichier.h"
#include "NumeroNiv.h"
#include "SessionEditeur.h"
#include "Soluce.h"
#include "VerificationEnFond.h"

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <atomic>
#include <thread>

using namespace zorvane;
using namespace zorvane::test;

namespace {

// Opens level `numero` of the set ESSAI holding `niveaux`.
struct Editeur : Session {
    Editeur(DossierJeu& d, const std::vector<std::vector<std::string>>& niveaux, int numero = 1)
        : Session((d.Ensemble("ESSAI", niveaux), d)) {
        Bouton(*f, "EditeurSB")->click();
        Ouvre(0, "MDP");
        Numero(numero);
        Action(*f, "ModifNiveau")->trigger();
        Active();
    }

    // The menus' shortcuts reach an active window only, and a closed dialog may leave none.
    void Active() {
        f->activateWindow();
        if (!QTest::qWaitForWindowActive(f.get()))
            qFatal("the window never became active");
    }

    // Runs a check to its answer, clicking `bouton` in the answer box; returns the box's text.
    QString Verifie(const QString& bouton = "OK") {
        QString texte;
        QuandDialogue(
            [&](QWidget* w) {
                texte = static_cast<QMessageBox*>(w)->text();
                Clique(w, bouton);
            },
            3000);
        QSignalSpy fin(f->findChild<TVerificationEnFond*>(), &TVerificationEnFond::Terminee);
        Bouton(*f, "VerifierSB")->click();
        if (!fin.wait(30000))
            qFatal("no answer from the check");
        return texte;
    }

    int CodesStockes(int numero) {
        TSoluce l;
        l.NomFichier = "ESSAI";
        LitIndex(f->Jeu(), l, numero);
        return l.Index.NbCodes;
    }
};

const std::vector<std::string> UnCoup = {"o.*", "", "x"};

} // namespace

class TestVerification : public QObject {
    Q_OBJECT
  private slots:

    // Work done off the window's thread: meanwhile the window is served (a timer runs), the
    // user's keys are held back, and the work's error comes back to the caller.
    void travailSansBloquer() {
        struct Fenetre : QWidget {
            int touches = 0;
            void keyPressEvent(QKeyEvent*) override { ++touches; }
        } fenetre;
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        std::atomic<bool> libre{false};
        bool servie = false;
        QTimer::singleShot(0, [&] {
            servie = true;
            QTest::keyClick(&fenetre, Qt::Key_A);
            libre = true;
        });
        SansBloquer([&] {
            for (int i = 0; i < 10000 && !libre; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        QVERIFY(libre);
        QVERIFY(servie);
        QCOMPARE(fenetre.touches, 0);
        QString message;
        try {
            SansBloquer([] { throw ErreurES(2, "fichier introuvable", "niveaux/X.niv"); });
        } catch (const ErreurES& e) {
            message = QString::fromStdString(e.what());
        }
        QVERIFY(message.contains("fichier introuvable"));
    }

    void reponses_data() {
        QTest::addColumn<QStringList>("plateau");
        QTest::addColumn<int>("etatsMax");
        QTest::addColumn<QString>("reponse");
        QTest::newRow("soluble") << QStringList{"o.*", "", "x"} << 0
                                 << "Ce niveau a une solution en 1 coup au plus court.\nElle est "
                                    "proposée comme solution du niveau.";
        QTest::newRow("insoluble")
            << QStringList{"o.....#*#", "x......#", "*"} << 0
            << "Ce niveau n'a pas de solution.\nAucune suite de coups n'atteint la zelmite "
               "encadrée en rouge sur le plateau.";
        QTest::newRow("borne") << QStringList{"o.*", "", "x"} << 1
                               << "Vérification abandonnée après 1 position : ce niveau n'a pas "
                                  "de solution de moins de 1 coup, mais il peut en avoir une "
                                  "plus longue.";
    }
    void reponses() {
        QFETCH(QStringList, plateau);
        QFETCH(int, etatsMax);
        QFETCH(QString, reponse);
        std::vector<std::string> lignes;
        for (const QString& l : plateau)
            lignes.push_back(l.toStdString());
        DossierJeu d;
        Editeur s(d, {lignes});
        if (etatsMax)
            s.f->findChild<TVerificationEnFond*>()->Options.etatsMax = uint64_t(etatsMax);
        QVERIFY(Action(*s.f, "Verifier")->isEnabled());
        QCOMPARE(s.Verifie(), reponse);
        QVERIFY(Controle<QPushButton>(*s.f, "AnnulerVerif")->isHidden());
        QVERIFY(Etiquette(*s.f, "VerifLabel")->text().isEmpty());
    }

    // The gems no move reaches are framed on the board until the painting changes.
    void zelmitesInaccessiblesEncadrees() {
        DossierJeu d;
        Editeur s(d, {{"o.....#*#", "x......#", "*"}});
        s.Verifie();
        const QImage plateau = Plateau(*s.f)->image().toImage();
        QCOMPARE(plateau.pixelColor(7 * 41 + 1, 20), QColor(Qt::red));
        QVERIFY(plateau.pixelColor(0 * 41 + 1, 2 * 41 + 20) != QColor(Qt::red)); // reachable
        s.Peint(3, {{10, 10}});
        QVERIFY(Plateau(*s.f)->image().toImage().pixelColor(7 * 41 + 1, 20) != QColor(Qt::red));
    }

    // The optimal solution replayed with the player's controls, then the painting given back.
    void regarderLOptimum() {
        DossierJeu d;
        Editeur s(d, {UnCoup});
        s.Peint(3, {{5, 5}}); // painted, not saved: the replay starts from the painting
        s.Verifie("Voir la solution");
        QVERIFY(Controle<QWidget>(*s.f, "SolucePanel")->isVisible());
        QVERIFY(Controle<QWidget>(*s.f, "PanelEdit")->isHidden());
        Bouton(*s.f, "PauseSB")->click();
        s.f->findChild<TLecteurSoluce*>()->JoueSoluce(); // one step of the timer: the one move
        QVERIFY(NiveauFini(s.f->NiveauSoluce().Niveau()));
        QVERIFY(!NiveauFini(s.Niveau()));
        Bouton(*s.f, "EjectSB")->click();
        QVERIFY(Controle<QWidget>(*s.f, "SolucePanel")->isHidden());
        QVERIFY(Controle<QWidget>(*s.f, "PanelEdit")->isVisible());
        QCOMPARE(s.f->VueCourante(), TMainForm::Vue::Editeur);
        QCOMPARE(LitCase(s.Niveau(), 2, 0), CaseZelmite);
        QCOMPARE(LitCase(s.Niveau(), 5, 5), CaseMur);
        s.Peint(3, {{6, 6}}); // painting goes on
        QCOMPARE(LitCase(s.Niveau(), 6, 6), CaseMur);
    }

    // A new check, the Annuler button and leaving the level each drop the running check: only
    // the last check answers.
    void seuleLaDerniereVerificationRepond() {
        DossierJeu d;
        Editeur s(d, {UnCoup, {"o..*", "", "x"}});
        QSignalSpy reponses(s.f->findChild<TVerificationEnFond*>(), &TVerificationEnFond::Terminee);
        Bouton(*s.f, "VerifierSB")->click();
        QVERIFY(Controle<QPushButton>(*s.f, "AnnulerVerif")->isVisible());
        Controle<QPushButton>(*s.f, "AnnulerVerif")->click();
        QVERIFY(Controle<QPushButton>(*s.f, "AnnulerVerif")->isHidden());
        Bouton(*s.f, "VerifierSB")->click();
        Action(*s.f, "NiveauSuivant")->trigger(); // leaves level 1
        QCOMPARE(NumeroNiveau(s.Niveau()), 2);
        QCOMPARE(s.Verifie(), QString("Ce niveau a une solution en 1 coup au plus court.\nElle "
                                      "est proposée comme solution du niveau."));
        QCOMPARE(reponses.size(), 1);
        QCOMPARE(LitCase(reponses[0][0].value<TNiveau>(), 3, 0), CaseZelmite);
    }

    // A check of an unsaved painting: its optimum is stored when that painting is saved; a
    // longer test solution never replaces it.
    void optimumALaSauvegarde() {
        DossierJeu d;
        Editeur s(d, {UnCoup});
        s.Peint(3, {{5, 5}});
        QVERIFY(s.Verifie().endsWith("quand vous l'enregistrerez."));
        s.Sauve();
        QCOMPARE(s.CodesStockes(1), 2);

        // Test level 1 the long way: change, square right, change, ball right.
        s.Numero(1);
        Action(*s.f, "Testerniv")->trigger();
        QString resolu;
        RepondMessage("OK", &resolu);
        for (int touche : {Qt::Key_Space, Qt::Key_Right, Qt::Key_Space, Qt::Key_Right})
            QTest::keyClick(s.f.get(), Qt::Key(touche));
        QCOMPARE(resolu, QString("Niveau résolu en 4 coups.\nElle n'est pas enregistrée : la "
                                 "solution enregistrée a 1 coup."));
        QCOMPARE(s.CodesStockes(1), 2);
    }

    // Saving a painting without a solution asks first; "Non" keeps the file as it was.
    void sauverUnNiveauInsolubleDemande() {
        DossierJeu d;
        Editeur s(d, {UnCoup});
        const auto avant = d.lit("niveaux/ESSAI.niv");
        s.Peint(3, {{1, 0}, {1, 1}, {1, 2}, {0, 1}}); // the ball walled in
        QString question;
        QuandDialogue([&](QWidget* confirmation) {
            QuandDialogue([&](QWidget* w) {
                question = static_cast<QMessageBox*>(w)->text();
                Clique(w, "Non");
            });
            Clique(confirmation, "Oui");
        });
        Bouton(*s.f, "SaveLevSB")->click();
        QCOMPARE(question,
                 QString("Ce niveau n'a pas de solution. Voulez-vous l'enregistrer quand même ?"));
        QCOMPARE(d.lit("niveaux/ESSAI.niv"), avant);
        QVERIFY(Bouton(*s.f, "SaveLevSB")->isEnabled());
    }

    // A drag is one step, its cells joined by a line; saving is a clean point; opening another
    // level forgets the history.
    void defaireEtRefaire() {
        DossierJeu d;
        Editeur s(d, {UnCoup, UnCoup});
        s.Peint(3, {{2, 5}, {6, 5}}); // a fast drag: two mouse positions
        for (int x = 2; x <= 6; ++x)
            QCOMPARE(LitCase(s.Niveau(), uint8_t(x), 5), CaseMur);
        s.Peint(4, {{2, 0}}); // the only gem erased: the save button goes off
        QVERIFY(!Bouton(*s.f, "SaveLevSB")->isEnabled());
        Action(*s.f, "Defaire")->trigger();
        QCOMPARE(LitCase(s.Niveau(), 2, 0), CaseZelmite);
        s.Active();
        QCOMPARE(s.Niveau().NbZelmites, 1);
        QVERIFY(Bouton(*s.f, "SaveLevSB")->isEnabled());
        QTest::keyClick(s.f.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(LitCase(s.Niveau(), 4, 5), CaseVide);
        QVERIFY(!Bouton(*s.f, "SaveLevSB")->isEnabled()); // back to the level as opened
        QVERIFY(!Action(*s.f, "Defaire")->isEnabled());
        QTest::keyClick(s.f.get(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(LitCase(s.Niveau(), 4, 5), CaseMur);
        QVERIFY(Bouton(*s.f, "SaveLevSB")->isEnabled());
        s.Sauve();
        Action(*s.f, "Defaire")->trigger();
        QVERIFY(Bouton(*s.f, "SaveLevSB")->isEnabled()); // before the save point: a change to save
        Action(*s.f, "Refaire")->trigger();
        QVERIFY(!Bouton(*s.f, "SaveLevSB")->isEnabled());
        // The board shows what the record holds.
        QCOMPARE(Plateau(*s.f)->image().toImage().pixelColor(Centre(4, 5)), CouleurMur);
        Action(*s.f, "NiveauSuivant")->trigger();
        QVERIFY(!Action(*s.f, "Defaire")->isEnabled());
        QVERIFY(!Action(*s.f, "Refaire")->isEnabled());
    }

    void niveauxVoisins() {
        DossierJeu d;
        Editeur s(d, {UnCoup, UnCoup, UnCoup});
        QCOMPARE(Etiquette(*s.f, "OuSuisJe")->text(), QString("Ensemble ESSAI : Niveau 1 / 3"));
        QTest::keyClick(s.f.get(), Qt::Key_PageUp); // nothing before the first
        QCOMPARE(NumeroNiveau(s.Niveau()), 1);
        s.Peint(3, {{5, 5}});
        QString question;
        RepondMessage("Non", &question);
        QTest::keyClick(s.f.get(), Qt::Key_PageDown);
        s.Active();
        QCOMPARE(question,
                 QString("Vous n'avez pas sauvegarder ce niveau. Voulez-vous l'enregistrer ?"));
        QCOMPARE(NumeroNiveau(s.Niveau()), 2);
        Action(*s.f, "NiveauSuivant")->trigger();
        Action(*s.f, "NiveauSuivant")->trigger(); // nothing after the last
        QCOMPARE(NumeroNiveau(s.Niveau()), 3);
        QCOMPARE(Etiquette(*s.f, "OuSuisJe")->text(), QString("Ensemble ESSAI : Niveau 3 / 3"));
        Action(*s.f, "NiveauPrecedent")->trigger();
        QCOMPARE(NumeroNiveau(s.Niveau()), 2);
        TEntrerNiv dlg(d.chemin(), "ESSAI");
        QCOMPARE(dlg.Plage->text(), QString("(de 1 à 3)"));
        Action(*s.f, "Creerniv")->trigger();
        QCOMPARE(Etiquette(*s.f, "OuSuisJe")->text(),
                 QString("Ensemble ESSAI : nouveau niveau 4 / 4"));
    }

    void bulleDuBoutonEnregistrer() {
        DossierJeu d;
        Editeur s(d, {UnCoup});
        Action(*s.f, "Creerniv")->trigger();
        const std::pair<int, QString> etapes[] = {
            {-1, "Enregistrer : il manque la boule, le carré et une zelmite"},
            {0, "Enregistrer : il manque le carré et une zelmite"},
            {2, "Enregistrer : il manque le carré"},
            {1, "Enregistrer"},
        };
        for (const auto& [outil, bulle] : etapes) {
            if (outil >= 0)
                s.Peint(outil, {{outil + 3, 7}});
            QCOMPARE(Bouton(*s.f, "SaveLevSB")->toolTip(), bulle);
        }
    }
};

QTEST_MAIN(TestVerification)
#include "test_verification.moc"
