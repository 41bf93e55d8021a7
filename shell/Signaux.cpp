#include "Signaux.h"

#include "Audio.h"
#include "Editeur.h"
#include "MainForm.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

namespace zorvane {

namespace {

int Tube[2] = {-1, -1};
bool Demande = false;
QPointer<TMainForm> Fenetre;

// Async-signal-safe: a lock-free flag and one write, errno kept.
void Signal(int numero) {
    const int err = errno;
    TAudio::Interromps();
    const char octet = char(numero);
    [[maybe_unused]] const ssize_t ecrit = ::write(Tube[1], &octet, 1);
    errno = err;
}

// An open dialog would wait for an answer: every one is cancelled.
void AnnuleDialogues() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialogue = qobject_cast<QDialog*>(w); dialogue && dialogue->isVisible())
            dialogue->reject();
}

void Arrete() {
    Demande = true;
    // A window that has already closed (its farewell cut short) only lets the loop end.
    if (Fenetre && !Fenetre->Fermee()) {
        Fenetre->ArreteDeLExterieur();
        return;
    }
    AnnuleDialogues();
    QCoreApplication::quit();
}

} // namespace

void TMainForm::ArreteDeLExterieur() {
    ArretExterieur_ = true;
    AnnuleDialogues();
    // An editor's command halfway ends first: its change is made whole, then the game stops.
    if (Vue_ == Vue::Editeur && Editeur().ApresLaCommande([this] { ArreteDeLExterieur(); }))
        return;
    close();
    QCoreApplication::quit(); // also ends the loops of dialogs that were open
}

void ArreteAuxSignaux() {
    if (::pipe2(Tube, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::cerr << "zorvane : signaux d'arrêt ignorés (pas de tube)\n";
        return;
    }
    auto* notification = new QSocketNotifier(Tube[0], QSocketNotifier::Read, qApp);
    QObject::connect(notification, &QSocketNotifier::activated, qApp, [notification] {
        char octets[16];
        while (::read(Tube[0], octets, sizeof octets) > 0) {
        }
        notification->setEnabled(false); // the game stops once
        Arrete();
    });
    struct sigaction action {};
    action.sa_handler = Signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int numero : {SIGTERM, SIGINT})
        ::sigaction(numero, &action, nullptr);
}

void FermeAuxSignaux(TMainForm& fenetre) {
    Fenetre = &fenetre;
}

bool ArretDemande() {
    return Demande;
}

} // namespace zorvane
