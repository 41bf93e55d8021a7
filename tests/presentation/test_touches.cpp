// Keys: Qt key events to virtual-key codes, their meaning in play, and the redefinition dialog.
#include "Dialogues.h"
#include "Redef.h"
#include "Touches.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QtTest/QTest>

using namespace zorvane;
using namespace zorvane::test;

// Each slot drives CodeVirtuel, InterpreteTouche, ToucheAcceptable or a TRedefTouches dialog
// directly, with no main window.
class TestTouches : public QObject {
    Q_OBJECT
  private slots:
    // Shift leaves a letter's code unchanged (Shift+Z gives 90, as Z does). The keypad modifier
    // moves digits to 96..105 (0 gives 96, 9 gives 105) and the operators to 106 and 111, but
    // keypad arrows keep 37..40. F1..F12 run from 112 to 123.
    void codeVirtuel_data() {
        QTest::addColumn<int>("cle");
        QTest::addColumn<int>("modificateurs");
        QTest::addColumn<int>("code");
        QTest::newRow("A") << int(Qt::Key_A) << 0 << 65;
        QTest::newRow("Shift+Z") << int(Qt::Key_Z) << int(Qt::ShiftModifier) << 90;
        QTest::newRow("7") << int(Qt::Key_7) << 0 << 55;
        QTest::newRow("space") << int(Qt::Key_Space) << 0 << 32;
        QTest::newRow("left") << int(Qt::Key_Left) << 0 << 37;
        QTest::newRow("up") << int(Qt::Key_Up) << 0 << 38;
        QTest::newRow("right") << int(Qt::Key_Right) << 0 << 39;
        QTest::newRow("down") << int(Qt::Key_Down) << 0 << 40;
        QTest::newRow("keypad 0") << int(Qt::Key_0) << int(Qt::KeypadModifier) << 96;
        QTest::newRow("keypad 9") << int(Qt::Key_9) << int(Qt::KeypadModifier) << 105;
        QTest::newRow("keypad *") << int(Qt::Key_Asterisk) << int(Qt::KeypadModifier) << 106;
        QTest::newRow("keypad /") << int(Qt::Key_Slash) << int(Qt::KeypadModifier) << 111;
        QTest::newRow("keypad left") << int(Qt::Key_Left) << int(Qt::KeypadModifier) << 37;
        QTest::newRow("F1") << int(Qt::Key_F1) << 0 << 112;
        QTest::newRow("F12") << int(Qt::Key_F12) << 0 << 123;
        QTest::newRow("Return") << int(Qt::Key_Return) << 0 << 13;
        QTest::newRow("Home") << int(Qt::Key_Home) << 0 << 36;
    }
    void codeVirtuel() {
        QFETCH(int, cle);
        QFETCH(int, modificateurs);
        QFETCH(int, code);
        // The event carries no native code and no text, so only the Qt key and modifiers can
        // decide the code.
        QKeyEvent e(QEvent::KeyPress, cle, Qt::KeyboardModifiers(modificateurs));
        QCOMPARE(int(CodeVirtuel(&e)), code);
    }

    // French (AZERTY), German (QWERTZ), US (QWERTY) and Russian key events, with the native
    // key code of their place: a letter key gives the letter it types, the digit row its place,
    // a key of another alphabet its place.
    void codeDeLaPlace_data() {
        QTest::addColumn<int>("cle");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("natif");
        QTest::addColumn<int>("code");
        struct Ligne {
            const char* nom;
            int cle;
            const char* texte;
            int natif, code;
        };
        // A typed Latin letter wins over the place: native 24 gives 'A' on AZERTY but 'Q' on
        // QWERTY. A letter of another alphabet falls back to its place: Russian ф at native 38
        // gives 'A', where AZERTY gives 'Q'. Shifted and unshifted AZERTY digit keys share native
        // 10 and both give '1'.
        const Ligne lignes[] = {
            {"AZERTY 1 (&)", Qt::Key_Ampersand, "&", 10, '1'},
            {"AZERTY 2 (é)", Qt::Key_Eacute, "é", 11, '2'},
            {"AZERTY 3 (\")", Qt::Key_QuoteDbl, "\"", 12, '3'},
            {"AZERTY 7 (è)", Qt::Key_Egrave, "è", 16, '7'},
            {"AZERTY 9 (ç)", Qt::Key_Ccedilla, "ç", 18, '9'},
            {"AZERTY 0 (à)", Qt::Key_Agrave, "à", 19, '0'},
            {"AZERTY Shift+1", Qt::Key_1, "1", 10, '1'},
            {"AZERTY A at Q's place", Qt::Key_A, "a", 24, 'A'},
            {"AZERTY Shift+A", Qt::Key_A, "A", 24, 'A'},
            {"AZERTY Z at W's place", Qt::Key_Z, "z", 25, 'Z'},
            {"AZERTY Q at A's place", Qt::Key_Q, "q", 38, 'Q'},
            {"AZERTY W at Z's place", Qt::Key_W, "w", 52, 'W'},
            {"AZERTY M at ;'s place", Qt::Key_M, "m", 47, 'M'},
            {"AZERTY , at M's place", Qt::Key_Comma, ",", 58, 188},
            {"AZERTY ù at ''s place", Qt::Key_Ugrave, "ù", 48, 222},
            {"QWERTZ Z at Y's place", Qt::Key_Z, "z", 29, 'Z'},
            {"QWERTZ Y at Z's place", Qt::Key_Y, "y", 52, 'Y'},
            {"QWERTZ ß at -'s place", Qt::Key_ssharp, "ß", 20, 189},
            {"QWERTZ ö at ;'s place", Qt::Key_Odiaeresis, "ö", 47, 186},
            {"QWERTZ 2", Qt::Key_2, "2", 11, '2'},
            {"QWERTY 1", Qt::Key_1, "1", 10, '1'},
            {"QWERTY Q", Qt::Key_Q, "q", 24, 'Q'},
            {"QWERTY ;", Qt::Key_Semicolon, ";", 47, 186},
            {"Russian Ф at A's place", 0x424, "ф", 38, 'A'},
            {"Russian Я at Z's place", 0x42F, "я", 52, 'Z'},
            {"Russian 5", Qt::Key_5, "5", 14, '5'},
            {"AZERTY space", Qt::Key_Space, " ", 65, 32},
            {"AZERTY left", Qt::Key_Left, "", 113, 37},
        };
        for (const Ligne& l : lignes)
            QTest::newRow(l.nom) << int(l.cle) << QString(l.texte) << l.natif << l.code;
    }
    void codeDeLaPlace() {
        QFETCH(int, cle);
        QFETCH(QString, texte);
        QFETCH(int, natif);
        QFETCH(int, code);
        // Unlike codeVirtuel, this event also carries the native code and the typed text, which
        // decide the result here; scan code and native modifiers are zero.
        QKeyEvent e(QEvent::KeyPress, cle, Qt::NoModifier, quint32(natif), 0, 0, texte);
        QCOMPARE(int(CodeVirtuel(&e)), code);
    }

    // On a French keyboard the keys are defined by the letters they type, and the unshifted
    // digit row by its digits.
    void redefinitionSurUnClavierFrancais() {
        // The five presses fill the slots in the dialog's order (up, down, left, right, then the
        // piece switch), and the fifth accepts the dialog with no click.
        TRedefTouches d;
        d.show();
        const struct {
            Qt::Key cle;
            const char* texte;
            quint32 natif;
        } touches[] = {{Qt::Key_Z, "z", 25},
                       {Qt::Key_S, "s", 39},
                       {Qt::Key_Q, "q", 38},
                       {Qt::Key_Eacute, "é", 11},
                       {Qt::Key_Ampersand, "&", 10}};
        for (const auto& t : touches) {
            QKeyEvent appui(QEvent::KeyPress, t.cle, Qt::NoModifier, t.natif, 0, 0, t.texte);
            // sendEvent delivers each press at once and synchronously, with no matching release.
            QApplication::sendEvent(&d, &appui);
        }
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // é and & are unshifted digit-row keys, stored as the digits of their places, '2' and '1'.
        QCOMPARE(d.touches(), (TTouches{'Z', 'S', 'Q', '2', '1'}));
    }

    void interpretation() {
        // Slot order is up, down, left, right, switch; the codes are the arrows and space from
        // codeVirtuel_data.
        const TTouches t{38, 40, 37, 39, 32};
        QVERIFY(InterpreteTouche(t, 32).change);
        const Geste bas = InterpreteTouche(t, 40);
        QCOMPARE(int(bas.dx), 0);
        QCOMPARE(int(bas.dy), 1);
        // 65 is in no slot, so it gives neither a move nor a switch.
        const Geste autre = InterpreteTouche(t, 65);
        QVERIFY(!autre.change && autre.dx == 0 && autre.dy == 0);
        // One code for up and down moves down; an unset table matches no key.
        const Geste double_ = InterpreteTouche(TTouches{65, 65, 37, 39, 32}, 65);
        QCOMPARE(int(double_.dy), 1);
        QVERIFY(!InterpreteTouche(TTouches{}, 0).change);
    }

    void acceptables() {
        // Accepted codes run from space, arrows, digits and letters to the keypad (96, 111), 124
        // and 186. Return (13), Home (36) and F1..F12 (112..123) are refused, so 124, just past
        // F12, is accepted.
        for (int code : {32, 37, 40, 48, 65, 90, 96, 111, 124, 186})
            QVERIFY2(ToucheAcceptable(uint16_t(code)), qPrintable(QString::number(code)));
        for (int code : {0, 8, 9, 13, 16, 27, 33, 36, 91, 93, 112, 116, 123})
            QVERIFY2(!ToucheAcceptable(uint16_t(code)), qPrintable(QString::number(code)));
    }

    // The dialog starts on Haut without being shown; each accepted key moves it to the next
    // direction.
    void redefinitionComplete() {
        TRedefTouches d;
        auto* direction = d.findChild<QLabel*>("Direction");
        auto* label2 = d.findChild<QLabel*>("Label2");
        QCOMPARE(direction->text(), QString("Haut"));
        QTest::keyClick(&d, Qt::Key_F5); // refused silently
        QTest::keyClick(&d, Qt::Key_Return);
        // Return and Tab are refused as F5 is, so Haut is still asked for.
        QTest::keyClick(&d, Qt::Key_Tab);
        QCOMPARE(direction->text(), QString("Haut"));
        QTest::keyClick(&d, Qt::Key_Z);
        QCOMPARE(direction->text(), QString("Bas"));
        QString texte;
        // The answer is queued before the duplicate press, because the modal box would otherwise
        // block keyClick until someone closed it.
        RepondMessage("OK", &texte);
        QTest::keyClick(&d, Qt::Key_Z); // already taken
        QCOMPARE(texte, QString("Touche déjà prise"));
        QCOMPARE(direction->text(), QString("Bas"));
        QTest::keyClick(&d, Qt::Key_S);
        QTest::keyClick(&d, Qt::Key_Q);
        QCOMPARE(direction->text(), QString("Droite"));
        // Keypad 4 gives 100 (96 plus 4) and fills the right slot; both labels then change to ask
        // for the switch key.
        QTest::keyClick(&d, Qt::Key_4, Qt::KeypadModifier);
        QCOMPARE(label2->text(), QString("pour définir le choix entre"));
        QCOMPARE(direction->text(), QString("Le carré ou la boule"));
        // Space fills the fifth slot and ends the dialog as accepted.
        QTest::keyClick(&d, Qt::Key_Space);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // Letters are stored as their uppercase codes: Z 90, S 83, Q 81.
        QCOMPARE(d.touches(), (TTouches{90, 83, 81, 100, 32}));
    }

    void echapAnnule() {
        TRedefTouches d;
        // Shown, so that the hiding checked at the end means something.
        d.show();
        QTest::keyClick(&d, Qt::Key_Up);
        QTest::keyClick(&d, Qt::Key_Down);
        // Escape rejects and hides the dialog even though two slots were already filled.
        QTest::keyClick(&d, Qt::Key_Escape);
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QVERIFY(!d.isVisible());
    }
};

QTEST_MAIN(TestTouches)
#include "test_touches.moc"
