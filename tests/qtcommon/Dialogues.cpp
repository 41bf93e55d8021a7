/*
 * Test helpers that answer modal dialogs. QuandDialogue polls on a timer until a modal widget
 * shows, and RepondMessage and Clique build on it to press a button by its text or name.
 * BoitesPendant and MessagesPendant watch for boxes while an action runs.
 */
#include "Dialogues.h"

#include <QAbstractButton>
#include <QtTest/QTest>

namespace zorvane::test {

namespace {

QString SansAccelerateur(QString texte) {
    return texte.remove('&');
}

} // namespace

void QuandDialogue(std::function<void(QWidget*)> reponse, int essais) {
    // Each try waits 10 ms and schedules the next, so the default 200 tries give about two seconds
    // before qFatal; the timer fires inside the dialog's own event loop.
    QTimer::singleShot(10, [reponse, essais] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            reponse(modal);
        } else if (essais > 0) {
            QuandDialogue(reponse, essais - 1);
        } else {
            qFatal("no modal dialog opened");
        }
    });
}

void Tape(QWidget* champ, const QString& texte) {
    for (const QChar c : texte) {
        // Only ASCII letters and digits get a Qt key (the uppercase character, so 'a' gives
        // Key_A); anything else, accented letters included, goes as Key_unknown carrying its text.
        const Qt::Key touche = c.unicode() < 0x80 && c.isLetterOrNumber()
                                   ? Qt::Key(c.toUpper().unicode())
                                   : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, champ, touche, QString(c), Qt::NoModifier);
    }
}

void Clique(QWidget* dialogue, const QString& bouton) {
    for (QAbstractButton* b : dialogue->findChildren<QAbstractButton*>())
        if (SansAccelerateur(b->text()) == bouton || b->objectName() == bouton) {
            b->click();
            return;
        }
    qFatal("button not found: %s", qPrintable(bouton));
}

void RepondMessage(const QString& bouton, QString* texte) {
    QuandDialogue([bouton, texte](QWidget* w) {
        auto* boite = qobject_cast<QMessageBox*>(w);
        if (!boite)
            qFatal("expected a message box, got %s", w->metaObject()->className());
        if (texte)
            *texte = boite->text();
        Clique(boite, bouton);
    });
}

void BoitesPendant(const std::function<void()>& action,
                   const std::function<void(QMessageBox*)>& vue) {
    QTimer veille;
    veille.setInterval(5);
    // The by-reference capture holds because the timer stops before BoitesPendant returns; a box
    // that vue leaves open is seen again on the next tick.
    QObject::connect(&veille, &QTimer::timeout, [&] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (boite && boite->isVisible())
            vue(boite);
    });
    veille.start();
    action();
    veille.stop();
}

QStringList MessagesPendant(const std::function<void()>& action) {
    QStringList textes;
    BoitesPendant(action, [&](QMessageBox* boite) {
        // Only the boxes with an OK button: questions are left to their own answers.
        for (QAbstractButton* b : boite->buttons())
            if (SansAccelerateur(b->text()) == "OK") {
                textes << boite->text();
                b->click();
                return;
            }
    });
    return textes;
}

} // namespace zorvane::test
