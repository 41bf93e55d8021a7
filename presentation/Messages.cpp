/*
 * Builds the game's modal message boxes, titled "Zorvane" with French button labels, on one shared
 * helper. Each box runs with exec and is deleted by its caller once the answer is read.
 * PrepareIconesDesBoites draws the boxes' icons ahead of time, one per timer tick.
 */
#include "Messages.h"

#include "Preparation.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include <array>

namespace zorvane {

namespace {

QMessageBox* Boite(QWidget* parent, QMessageBox::Icon icone, const QString& texte) {
    auto* b = new QMessageBox(icone, "Zorvane", texte, QMessageBox::NoButton, parent);
    // Deletion on close is turned off, so the box outlives exec and clickedButton can still be
    // read before the explicit delete.
    b->setAttribute(Qt::WA_DeleteOnClose, false);
    return b;
}

void AvecOk(QWidget* parent, QMessageBox::Icon icone, const QString& texte) {
    QMessageBox* b = Boite(parent, icone, texte);
    b->addButton("OK", QMessageBox::AcceptRole);
    b->exec();
    delete b;
}

} // namespace

bool Confirmation(QWidget* parent, const QString& texte) {
    QMessageBox* b = Boite(parent, QMessageBox::Question, texte);
    // The ampersands give the buttons their Alt+O and Alt+N shortcuts.
    QPushButton* oui = b->addButton("&Oui", QMessageBox::YesRole);
    QPushButton* non = b->addButton("&Non", QMessageBox::NoRole);
    b->setDefaultButton(oui);
    // Escape maps to Non, so any way out other than clicking Oui makes reponse false.
    b->setEscapeButton(non);
    b->exec();
    const bool reponse = b->clickedButton() == oui;
    delete b;
    return reponse;
}

void Erreur(QWidget* parent, const QString& texte) {
    AvecOk(parent, QMessageBox::Critical, texte);
}

void Information(QWidget* parent, const QString& texte) {
    AvecOk(parent, QMessageBox::Information, texte);
}

void Message(QWidget* parent, const QString& texte) {
    AvecOk(parent, QMessageBox::NoIcon, texte);
}

void PrepareIconesDesBoites(QObject* contexte, int premiere) {
    static constexpr std::array icones = {QStyle::SP_MessageBoxQuestion,
                                          QStyle::SP_MessageBoxInformation,
                                          QStyle::SP_MessageBoxCritical};
    QStyle* style = QApplication::style();
    const int taille = style->pixelMetric(QStyle::PM_MessageBoxIconSize);
    // The pixmap is thrown away. Drawing it once at the screen's ratio is the whole point of the
    // call.
    style->standardIcon(icones[premiere]).pixmap(QSize(taille, taille), qApp->devicePixelRatio());
    // The next one a little later: events that came meanwhile are served between the two.
    if (premiere + 1 < int(icones.size()))
        QTimer::singleShot(PauseEntreLesTours, contexte, [contexte, premiere] {
            // Each timer step prepares the next icon: calls run for 0, 1 and 2, and the call for 2
            // schedules nothing. The timer is bound to contexte, so a pending step is dropped once
            // contexte is destroyed.
            PrepareIconesDesBoites(contexte, premiere + 1);
        });
}

void AfficheErreur(QWidget* parent, const std::exception& e) {
    // The exception's text is read as UTF-8.
    Erreur(parent, QString::fromUtf8(e.what()));
}

} // namespace zorvane
