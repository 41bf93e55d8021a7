/*
 * Takes the game folder's lock file without waiting. When another live game holds it, this says so
 * and returns null; when no lock can be written, it warns and carries on with an unheld lock. It
 * then completes the folder's interrupted set changes and returns the lock, whose lifetime keeps
 * the folder taken.
 */
#include "Verrou.h"

#include "ChangementEnsemble.h"
#include "Icone.h"
#include "Messages.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <iostream>

namespace zorvane {

std::unique_ptr<QLockFile> PrendDossier(const QString& dossier) {
    auto verrou = std::make_unique<QLockFile>(QDir(dossier).filePath(FichierVerrou));
    verrou->setStaleLockTime(0); // a game may run for days: only a dead game's lock is stale
    if (!verrou->tryLock(0)) {
        DonneIcone(); // a box comes before any window
        // Only LockFailedError means another game holds the folder; any other error leaves the
        // folder usable without a lock.
        if (verrou->error() == QLockFile::LockFailedError) {
            Erreur(nullptr, "Une autre fenêtre de Zorvane utilise déjà ce dossier de jeu. "
                            "Fermez-la avant de relancer le jeu.");
            return nullptr;
        }
        std::cerr << "zorvane : dossier du jeu sans verrou (" << QFile::encodeName(dossier).data()
                  << ")\n";
        Information(nullptr, "Le dossier du jeu (" + QDir::toNativeSeparators(dossier) +
                                 ") ne peut pas être verrouillé : il est peut-être en lecture "
                                 "seule. Les parties, les solutions et les options risquent de "
                                 "ne pas y être enregistrées.");
    }
    // A failure here is shown but does not refuse the folder: the lock is still returned.
    try {
        AcheveChangements(QFile::encodeName(dossier).toStdString());
    } catch (const std::exception& e) {
        DonneIcone();
        AfficheErreur(nullptr, e);
    }
    return verrou;
}

} // namespace zorvane
