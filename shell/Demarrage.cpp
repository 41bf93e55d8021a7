// The main window's start-up: the steps that set the window up before it shows, and what follows
// once it is on the screen (the audio, the start-up's messages, the screen check, the title).
#include "Erreur.h"
#include "Icone.h"
#include "MainForm.h"
#include "Messages.h"
#include "Options.h"
#include "PeintrePlateau.h"
#include "Texte.h"
#include "Titre.h"

#include <QAction>
#include <QTimer>
#include <future>

namespace zorvane {

namespace {

const char* const TexteSansTouches =
    "Les touches de jeu ne sont pas définies. Choisissez-les dans le menu Options, "
    "« Redéfinition des touches » (Ctrl+R).";

} // namespace

// The start-up steps, before the window shows. An error ends them; its box is shown once the
// window is on the screen (PremierAffichage), centred on it, and the window still opens. The
// graphics set's pictures are decoded on a worker while the window is built, and become its
// tiles as it shows (InstalleGraphismeDeDemarrage); the steps after them need none of them. The
// audio device, the music and the start-up sound wait for the window too.
void TMainForm::Demarrage() {
    try {
        // The shipped options serve until the player's own are written at the first exit.
        const bool propres = std::filesystem::exists(Jeu() / FichierOptions);
        const TOptions o = LitOptions(propres ? Jeu() : Donnees());
        touches_ = {o.Haut, o.Bas, o.Gauche, o.Droite, o.Change};
        NomGraphisme = Depuis1252(o.NomGraphisme);
        graphismeAuto_ = o.NomGraphisme.empty();
        if (graphismeAuto_)
            NomGraphisme = Recherche.Commence(DossierDonnees_);
        SonM->setChecked(o.EffetsSonores != 0);
        if (o.ChoixMusique == MusiqueOff)
            MusOff->trigger();
        NommeGraphisme();
        graphismeEnLecture_ = std::async(std::launch::async, LitGraphisme, DossierDonnees_,
                                         NomGraphisme, peintre_->Ratio());
        FichierExist();
        jeu_.Arrete();
        // The music chosen becomes current now and starts once the audio device is open.
        if (o.ChoixMusique >= 1 && o.ChoixMusique <= MusiqueAleatoire)
            (o.ChoixMusique == MusiqueAleatoire ? MusRandom : Mus[o.ChoixMusique])->trigger();
        else if (o.ChoixMusique != MusiqueOff)
            throw ErreurES(FichierEndommage, "choix de musique invalide", FichierOptions);
        sonDeDemarrage_ = EffetsSonores();
    } catch (const std::exception&) {
        erreurDemarrage_ = std::current_exception();
    }
}

// The graphics set's pictures, once the worker has read them, become the tiles and the board's
// background. Its step comes before the music's: its error is the one shown.
void TMainForm::InstalleGraphismeDeDemarrage() {
    if (!graphismeEnLecture_.valid())
        return; // done, or start-up ended before
    try {
        InstalleGraphiques(graphismeEnLecture_.get());
    } catch (const std::exception&) {
        erreurDemarrage_ = std::current_exception();
    }
}

// The window is on the screen: the start-up's error, a word on keys that are not defined, then
// the screen check; the title window follows on a screen that is accepted only. A stop from
// outside during a message ends it all.
void TMainForm::PremierAffichage() {
    if (erreurDemarrage_ || touches_ == TTouches{})
        DonneIcone(); // a box comes, maybe before the window's first painting
    if (erreurDemarrage_)
        Commande(this,
                 [e = std::exchange(erreurDemarrage_, nullptr)] { std::rethrow_exception(e); });
    if (ArretExterieur_)
        return;
    if (touches_ == TTouches{})
        Information(this, TexteSansTouches);
    if (ArretExterieur_)
        return;
    static bool premiere = true;
    if (VerifieEcran() && delais_.titreMs > 0 && premiere) {
        premiere = false;
        const QImage image = titreEnLecture_.valid() ? titreEnLecture_.get() : LitImageTitre();
        (new TTitre(this, delais_.titreMs, image))->show();
    }
}

} // namespace zorvane
