// The shared dialogs: the password in its two modes, and the graphics set chooser.
#include "Charge.h"
#include "ChoixGraph.h"
#include "ChoixNiv.h"
#include "CreerEns.h"
#include "Dialogues.h"
#include "Fixture.h"
#include "MotdePasse.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest/QTest>

using namespace zorvane;
using namespace zorvane::test;

class TestDialogues : public QObject {
    Q_OBJECT
  private slots:
    // OK stays disabled until both fields hold text. A mismatch ("SECRET" against "SECREX") shows
    // a message and keeps the dialog open. Replacing the last character makes the two equal, and
    // the dialog accepts with the capitalised text stored.
    void motDePasseConfirmation() {
        TPasswordDlg d(TPasswordDlg::Mode::Confirmation);
        d.show();
        QVERIFY(!d.Ok->isEnabled());
        QTest::keyClicks(d.Passw, "secret");
        QCOMPARE(d.Passw->text(), QString("SECRET")); // capitals as typed
        QCOMPARE(d.Passw->echoMode(), QLineEdit::Password);
        QVERIFY(!d.Ok->isEnabled());
        QTest::keyClicks(d.Passw2, "secrex");
        QVERIFY(d.Ok->isEnabled());
        QString texte;
        // The answer is set up before the click, because the box opens during it.
        RepondMessage("OK", &texte);
        d.Ok->click();
        QCOMPARE(texte,
                 QString("Le mot de passe n'est pas le même dans les deux boîtes de saisie."));
        QVERIFY(d.isVisible());
        QTest::keyClick(d.Passw2, Qt::Key_Backspace);
        QTest::keyClicks(d.Passw2, "t");
        d.Ok->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.MotDePasseSaisi, std::string("SECRET"));
    }

    // In this mode the second field and its label are hidden, and one character is enough to
    // enable OK.
    void motDePasseVerification() {
        TPasswordDlg d(TPasswordDlg::Mode::Verification);
        d.show();
        QVERIFY(d.Passw2->isHidden());
        QVERIFY(d.Label2->isHidden());
        QTest::keyClicks(d.Passw, "a");
        QVERIFY(d.Ok->isEnabled());
        // The field stops at 30 characters: the earlier "a" plus 29 of the 40 "b"s, all in
        // capitals.
        QTest::keyClicks(d.Passw, QString(40, 'b'));
        QCOMPARE(d.Passw->text().size(), 30);
        d.Ok->click();
        QCOMPARE(d.MotDePasseSaisi, "A" + std::string(29, 'B'));
    }

    // Cancelling rejects the dialog and leaves the earlier MotDePasseSaisi untouched.
    void motDePasseAnnule() {
        TPasswordDlg d(TPasswordDlg::Mode::Verification);
        d.MotDePasseSaisi = "AVANT";
        d.show();
        QTest::keyClicks(d.Passw, "x");
        Clique(&d, "Annuler");
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(d.MotDePasseSaisi, std::string("AVANT"));
    }

    // The files hold Windows-1252: other characters never enter a field that is written to
    // them, and the password shows one "*" per character.
    void champsDesFichiers() {
        TPasswordDlg mdp(TPasswordDlg::Mode::Confirmation);
        TOKBottomDlg nom;
        TEntreDes des(TEntreDes::Mode::Creation, QString());
        struct Cas {
            QLineEdit* champ;
            QString tape, attendu;
        };
        // Characters outside the code page (Ω, ĉ, the CJK ones, the emoji) are dropped. The
        // password and name fields raise letters to capitals. Edit1 keeps case and spaces: "Été Ω
        // 日本 €" loses Ω and 日本 but keeps their three spaces.
        const Cas cas[] = {
            {mdp.Passw, "aΩbĉ日本c", "ABC"},
            {mdp.Passw2, "µé€", "µÉ€"}, // µ has no capital in the code page
            {nom.Name, "zoé😀", "ZOÉ"},
            {des.Edit1, "Été Ω 日本 €", "Été   €"},
            {des.Edit2, "ĉa", "A"},
        };
        for (const Cas& c : cas) {
            Tape(c.champ, c.tape);
            QCOMPARE(c.champ->text(), c.attendu);
        }
        // Passw holds "ABC", so three stars show.
        QCOMPARE(mdp.Passw->displayText(), QString("***"));
        QCOMPARE(des.Edit3->echoMode(), QLineEdit::Password);
        Tape(des.Edit3, "x");
        QCOMPARE(des.Edit3->displayText(), QString("*"));
    }

    // Only sets whose file name a record can hold are offered: a longer name, or one whose
    // extension differs in case, would stand for another set's files.
    void choixDesEnsemblesNommables() {
        DossierJeu d;
        d.Ensemble("ABCDEFGH", {{"B C E"}});
        const fs::path niveaux = d.chemin() / "niveaux";
        // "ÉTÉÉÉÉÉÉ" has eight characters and is accepted. The nine-character names, the
        // 251-character name and the upper-case ".NIV" copy are all left out.
        for (const std::string& autre :
             {std::string("ÉTÉÉÉÉÉÉ.niv"), std::string("ABCDEFGHI.niv"),
              std::string("ÉTÉÉÉÉÉÉÉ.niv"), std::string(251, 'N') + ".niv",
              std::string("ABCDEFGH.NIV")})
            fs::copy_file(niveaux / "ABCDEFGH.niv", niveaux / autre);
        QCOMPARE(FichiersNiveaux(d.qchemin()), QStringList({"ABCDEFGH.niv", "ÉTÉÉÉÉÉÉ.niv"}));
        TChoisiNiv choix(d.qchemin());
        QCOMPARE(choix.NombreEnsembles(), 2);
        choix.Choisit(1);
        // Row 1 is the second listed set. Its name comes back as Windows-1252 bytes, without the
        // extension.
        QCOMPARE(choix.FichierChoisi, std::string("\xC9T\xC9\xC9\xC9\xC9\xC9\xC9"));
    }

    // The chooser and the password dialog have no title-bar buttons.
    void sansIconesDeBarreDeTitre() {
        DossierJeu d;
        TChoisiNiv choix(d.qchemin());
        TPasswordDlg mdp(TPasswordDlg::Mode::Verification);
        // The same four flag checks are run on both dialogs.
        for (QDialog* dlg : std::initializer_list<QDialog*>{&choix, &mdp}) {
            const Qt::WindowFlags drapeaux = dlg->windowFlags();
            QVERIFY(drapeaux.testFlag(Qt::CustomizeWindowHint));
            QVERIFY(!drapeaux.testFlag(Qt::WindowCloseButtonHint));
            QVERIFY(!drapeaux.testFlag(Qt::WindowSystemMenuHint));
            QVERIFY(!drapeaux.testFlag(Qt::WindowContextHelpButtonHint));
        }
    }

    void choixDuGraphisme() {
        DossierJeu d;
        d.Graphisme("alpha", Qt::black);
        d.Graphisme("beta", Qt::white);
        TChoisirGraph choix(d.qchemin());
        auto* liste = choix.findChild<QListWidget*>("FileListBox1");
        // The two sets added here plus the fixture's own make three entries. They are listed by
        // file name with "e.bmp", while choix() returns the bare name.
        QCOMPARE(liste->count(), 3);
        QCOMPARE(liste->item(0)->text(), QString("alphae.bmp"));
        QCOMPARE(liste->currentRow(), 0);
        liste->setCurrentRow(1);
        // Return accepts the selected row, so "beta" is chosen rather than the initial row 0.
        QTest::keyClick(liste, Qt::Key_Return);
        QCOMPARE(choix.result(), int(QDialog::Accepted));
        QCOMPARE(choix.choix(), QString("beta"));
        QVERIFY(!choix.auto_());

        // A new chooser is used, so that auto_ starts false and is only turned on by the per-level
        // option.
        TChoisirGraph chaque(d.qchemin());
        Clique(&chaque, "Changer les graphismes à chaque niveau");
        QVERIFY(chaque.auto_());
    }
};

QTEST_MAIN(TestDialogues)
#include "test_dialogues.moc"
