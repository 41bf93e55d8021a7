// What becomes of the open level when it is left, dropped, renumbered or deleted under the
// editor: a change refused with "Non" never comes back, a deleted set leaves nothing to undo or
// check, a renumbered level keeps its unsaved changes, and a check never answers for a board that
// changed since it began.
#include "NiveauFichier.h"
#include "SessionEditeur.h"
#include "VerificationEnFond.h"

#include <QSignalSpy>
#include <QTimer>

using namespace zorvane;
using namespace zorvane::test;

namespace {

TNiveau LuSurDisque(const DossierJeu& d, const std::string& ensemble, int32_t numero) {
    TNiveau n;
    n.NomFichier = ensemble;
    n.Numero = numero;
    LitNiveau(d.chemin(), n);
    return n;
}

QImage CaseAffichee(TMainForm& f, int x, int y) {
    return Plateau(f)->image().copy(x * 41, y * 41, 41, 41).toImage();
}

} // namespace

class TestAbandons : public QObject {
    Q_OBJECT
  private slots:

    // "Non" to the save question drops the change, whatever follows: a chooser cancelled or a
    // wrong password leaves the level as stored, and a later save does not bring it back.
    void changementRefuseNeRevientPas_data() {
        QTest::addColumn<bool>("mauvaisMotDePasse");
        QTest::newRow("choix annulé") << false;
        QTest::newRow("mauvais mot de passe") << true;
    }
    void changementRefuseNeRevientPas() {
        QFETCH(bool, mauvaisMotDePasse);
        DossierJeu d;
        d.Ensemble("SET", {{"o.*", "", "x"}});
        Session s(d);
        s.OuvreNiveau(1);
        s.Peint(3, {{8, 8}});
        QString question;
        RepondMessage("Non", &question);
        QuandDialogue([&](QWidget* w) {
            if (!mauvaisMotDePasse) {
                Clique(w, "BitBtn1");
                return;
            }
            QuandDialogue([](QWidget* m) {
                QTest::keyClicks(m->findChild<QLineEdit*>("Passw"), "FAUX");
                RepondMessage("OK");
                Clique(m, "Ok");
            });
            QTest::keyClick(w->findChild<QListWidget*>("FileListBox1"), Qt::Key_Return);
        });
        Bouton(*s.f, "ChargeNivSB")->click();
        QCOMPARE(question, QString("Vous n'avez pas sauvegarder ce niveau. Voulez-vous "
                                   "l'enregistrer ?"));
        QVERIFY(!Bouton(*s.f, "SaveLevSB")->isEnabled());
        QCOMPARE(CaseAffichee(*s.f, 8, 8), CaseAffichee(*s.f, 9, 9));
        // Whatever is painted now, the refused wall is not saved with it.
        s.Peint(3, {{9, 9}});
        if (Bouton(*s.f, "SaveLevSB")->isEnabled())
            s.Sauve();
        QCOMPARE(LitCase(LuSurDisque(d, "SET", 1), 8, 8), CaseVide);
    }

    // The open set deleted: nothing of its level is left to undo, check, replay or save.
    void ensembleOuvertSupprime() {
        DossierJeu d;
        d.Ensemble("SET", {{"o.*", "", "x"}});
        Session s(d);
        s.OuvreNiveau(1);
        s.Peint(3, {{8, 8}});
        s.Sauve();
        s.Peint(3, {{9, 9}});
        const QImage vide = CaseAffichee(*s.f, 10, 10);
        s.Choisit(0, true);
        Action(*s.f, "Supprniv")->trigger();
        QVERIFY(!std::filesystem::exists(d.chemin() / "niveaux/SET.niv"));
        for (const char* nom : {"Defaire", "Refaire", "Verifier", "Creerniv", "ModifNiveau",
                                "Testerniv", "EffaceNiv", "NiveauPrecedent", "NiveauSuivant"})
            QVERIFY2(!Action(*s.f, nom)->isEnabled(), nom);
        for (const char* nom : {"SaveLevSB", "VerifierSB", "ModifDesSB"})
            QVERIFY2(!Bouton(*s.f, nom)->isEnabled(), nom);
        QVERIFY(Controle<QWidget>(*s.f, "EditNivPanel")->isHidden());
        QCOMPARE(Etiquette(*s.f, "OuSuisJe")->text(), QString("Aucun ensemble ouvert"));
        // Undo and painting reach nothing: the board stays bare.
        Action(*s.f, "Defaire")->trigger();
        s.Peint(3, {{10, 10}});
        QCOMPARE(CaseAffichee(*s.f, 8, 8), vide);
        QCOMPARE(CaseAffichee(*s.f, 10, 10), vide);
        QCOMPARE(NumeroNiveau(s.Niveau()), 0);
    }

    // An earlier level erased: the open level moves down one number and keeps its unsaved
    // change, which the next leave offers to save.
    void niveauRenumeroteGardeSesChangements() {
        DossierJeu d;
        d.Ensemble("CINQ", std::vector<std::vector<std::string>>(5, {"o.*", "", "x"}));
        Session s(d);
        s.OuvreNiveau(5);
        s.Peint(3, {{8, 8}});
        QuandDialogue([](QWidget* w) {
            RepondMessage("Oui");
            QTest::keyClicks(w->findChild<QLineEdit*>("Edit"), "2");
            Clique(w, "Ok");
        });
        const QStringList messages = MessagesPendant([&] { Action(*s.f, "EffaceNiv")->trigger(); });
        QCOMPARE(messages, QStringList({"Le niveau ouvert porte maintenant le numéro 4."}));
        QVERIFY(Bouton(*s.f, "SaveLevSB")->isEnabled());
        QString question;
        RepondMessage("Oui", &question);
        Action(*s.f, "NiveauPrecedent")->trigger();
        QCOMPARE(question, QString("Vous n'avez pas sauvegarder ce niveau. Voulez-vous "
                                   "l'enregistrer ?"));
        QCOMPARE(NumeroNiveau(s.Niveau()), 3);
        QCOMPARE(LitCase(LuSurDisque(d, "CINQ", 4), 8, 8), CaseMur);
    }

    // The window closed, or the game stopped from outside, while an erase writes the set: the
    // close waits for the write, then goes as it would at any other moment, so the open level's
    // unsaved change is offered (or, stopped from outside, saved) at its new number.
    void fermeturePendantUneEcriture_data() {
        QTest::addColumn<bool>("exterieur");
        QTest::newRow("fenêtre fermée") << false;
        QTest::newRow("arrêt de l'extérieur") << true;
    }
    void fermeturePendantUneEcriture() {
        QFETCH(bool, exterieur);
        DossierJeu d;
        d.Ensemble("CINQ", std::vector<std::vector<std::string>>(5, {"o.*", "", "x"}));
        Session s(d);
        s.OuvreNiveau(5);
        s.Peint(3, {{8, 8}});
        QString question;
        QuandDialogue([&](QWidget* numero) {
            QuandDialogue([&](QWidget* confirmation) {
                // Its first moment comes once the erase waits for its write.
                QTimer::singleShot(0, s.f.get(), [&] {
                    if (exterieur) {
                        s.f->ArreteDeLExterieur();
                    } else {
                        RepondMessage("Oui", &question);
                        s.f->close();
                    }
                });
                Clique(confirmation, "Oui");
            });
            QTest::keyClicks(numero->findChild<QLineEdit*>("Edit"), "2");
            Clique(numero, "Ok");
        });
        MessagesPendant([&] {
            Action(*s.f, "EffaceNiv")->trigger();
            QTRY_VERIFY(!s.f->isVisible());
        });
        QCOMPARE(question, exterieur ? QString()
                                     : QString("Vous n'avez pas sauvegarder ce niveau. Voulez-vous "
                                               "l'enregistrer ?"));
        QCOMPARE(LitCase(LuSurDisque(d, "CINQ", 4), 8, 8), CaseMur);
    }

    // A change painted while a check runs: the check's answer, about a board that is gone, is
    // not given; the progress line says why.
    void peindrePendantUneVerification() {
        DossierJeu d;
        d.Ensemble("SET", {{"o.*", "", "x"}});
        Session s(d);
        s.OuvreNiveau(1);
        QSignalSpy fin(s.f->findChild<TVerificationEnFond*>(), &TVerificationEnFond::Terminee);
        const QStringList messages = MessagesPendant([&] {
            Bouton(*s.f, "VerifierSB")->click();
            s.Peint(3, {{8, 8}});
            QTest::qWait(500);
        });
        QVERIFY(messages.isEmpty());
        QCOMPARE(fin.count(), 0);
        QCOMPARE(Etiquette(*s.f, "VerifLabel")->text(),
                 QString("Vérification interrompue : le niveau a changé."));
        QVERIFY(Controle<QWidget>(*s.f, "AnnulerVerif")->isHidden());
    }

    // The ball erased, then something painted elsewhere and undone: the ball is not drawn where
    // it was, and the level knows it has none.
    void bouleEffaceeNeRevientPasALAffichage() {
        DossierJeu d;
        d.Ensemble("SET", {{"o.*", "", "x"}});
        Session s(d);
        s.OuvreNiveau(1);
        const QImage vide = CaseAffichee(*s.f, 1, 0);
        s.Peint(4, {{0, 0}});
        QCOMPARE(CaseAffichee(*s.f, 0, 0), vide);
        s.Peint(3, {{8, 8}});
        Action(*s.f, "Defaire")->trigger();
        QCOMPARE(CaseAffichee(*s.f, 0, 0), vide);
        QCOMPARE(LitCase(s.Niveau(), 0, 0), CaseVide);
        QCOMPARE(s.Niveau().PosBoule, (TPosition{12, 16}));
        QVERIFY(Controle<QRadioButton>(*s.f, "BouleRB")->isEnabled());
        QVERIFY(!Bouton(*s.f, "SaveLevSB")->isEnabled());
    }
};

QTEST_MAIN(TestAbandons)
#include "test_abandons.moc"
