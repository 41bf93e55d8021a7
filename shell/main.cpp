#include "BusDeSession.h"
#include "Dossiers.h"
#include "EnsemblesLivres.h"
#include "Icone.h"
#include "LigneDeCommande.h"
#include "MainForm.h"
#include "Messages.h"
#include "Signaux.h"
#include "Verrou.h"

#include <QApplication>
#include <QFile>
#include <future>
#include <iostream>

#ifdef ZV_AVEC_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#ifndef ZORVANE_DONNEES_INSTALLEES
#error "ZORVANE_DONNEES_INSTALLEES: the build gives the data folder relative to the executable"
#endif

using namespace zorvane;

namespace {

QString Chemin(const fs::path& p) {
    return QFile::decodeName(p.c_str());
}

// The folders, the player's created at the first start.
TDossiers PrepareDossiers(const TLigneDeCommande& ligne) {
    const TContexteDossiers contexte{DossierDeLExecutable(), ZORVANE_DONNEES_INSTALLEES,
                                     ligne.dossier, VariableDEnvironnement, DossierInscriptible};
    const TDossiers dossiers = ChoisitDossiers(contexte);
    CreeDossierDuJoueur(dossiers);
    return dossiers;
}

// The shipped sets brought into the player's folder, once this game holds it.
void AccueilleLivres(const TDossiers& dossiers) {
    if (dossiers.UnSeul())
        return;
    for (const std::string& e : AccueilleEnsemblesLivres(dossiers.Donnees, dossiers.Joueur).Erreurs)
        std::cerr << "Zorvane : " << e << std::endl;
}

// The system's font configuration, read on a worker while the window is built: the window's first
// layout needs fonts, and reading the configuration is the larger part of the window's start.
// Started once the toolkit has its X connection and the folder is held: alongside those it slowed
// them more than it saved. Two readings at once would be safe, only wasted: the window waits for
// this one before it shows.
std::future<void> LitConfigurationDesPolices() {
#ifdef ZV_AVEC_FONTCONFIG
    return std::async(std::launch::async, [] { FcInit(); });
#else
    return {};
#endif
}

} // namespace

int main(int argc, char* argv[]) {
    // Before any window or sound: these need no display.
    const TLigneDeCommande ligne = LitLigneDeCommande(argc, argv);
    switch (ligne.action) {
    case TLigneDeCommande::Action::Aide:
        std::cout << TexteAide();
        return 0;
    case TLigneDeCommande::Action::Version:
        std::cout << TexteVersion();
        return 0;
    case TLigneDeCommande::Action::Erreur:
        std::cerr << ligne.erreur << std::endl;
        return 2;
    case TLigneDeCommande::Action::Jouer:
        break;
    }
    TDossiers dossiers;
    std::string probleme;
    try {
        dossiers = PrepareDossiers(ligne);
    } catch (const std::exception& e) {
        probleme = e.what();
        std::cerr << "Zorvane : " << probleme << std::endl;
    }

    EmpecheLeLancementDUnBus();
    // The menu bar stays in the window, where the layout and its keys expect it; asking the
    // desktop for a global one would also cost a session-bus connection before the window shows.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication application(argc, argv);
    application.setApplicationName("Zorvane");
    // The desktop entry's name: desktops match the window to its entry and icon by it.
    application.setDesktopFileName("org.zorvane.Zorvane");
    // No display name: the platform would add it after every dialog's caption.
    // From here a stop signal ends the game with status 0, also while a message waits.
    ArreteAuxSignaux();
    if (!probleme.empty()) {
        DonneIcone();
        Erreur(nullptr, QString::fromStdString(probleme));
        return ArretDemande() ? 0 : 1;
    }
    // One game per player's folder (the game's folder in portable mode): the lock is taken
    // before anything writes in it.
    const auto verrou = PrendDossier(Chemin(dossiers.Joueur));
    if (!verrou)
        return ArretDemande() ? 0 : 1; // another game holds the folder
    if (ArretDemande())
        return 0; // stopped during a message about the folder's sets: the lock goes
    auto polices = LitConfigurationDesPolices();
    AccueilleLivres(dossiers);
    TMainForm fenetre(Chemin(dossiers.Donnees), Chemin(dossiers.Joueur));
    FermeAuxSignaux(fenetre);
    if (polices.valid())
        polices.wait();
    fenetre.show();
    return application.exec();
}
