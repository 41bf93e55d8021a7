#include "MainForm.h"

#include "AboutBox.h"
#include "Aide.h"
#include "Audio.h"
#include "BarreDeTitre.h"
#include "BarreMenus.h"
#include "ChoixNiv.h"
#include "Editeur.h"
#include "Erreur.h"
#include "FilEnRetrait.h"
#include "Icone.h"
#include "ImageWidget.h"
#include "Messages.h"
#include "Musique.h"
#include "Options.h"
#include "PeintrePlateau.h"
#include "Polices.h"
#include "Preparation.h"
#include "RotDeGorbul.h"
#include "Texte.h"
#include "Titre.h"
#include "VuePlateau.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <iostream>

namespace zorvane {

VerdictEcran JugeEcran(int largeur, int hauteur) {
    if (largeur < 800 || hauteur < 600)
        return VerdictEcran::Refuse;
    if (largeur > 800 || hauteur > 600)
        return VerdictEcran::Normal;
    return VerdictEcran::Maximise;
}

TMainForm::TMainForm(const QString& dossierJeu, const TDelais& delais, QWidget* parent)
    : TMainForm(dossierJeu, dossierJeu, delais, parent) {}

TMainForm::TMainForm(const QString& donnees, const QString& joueur, const TDelais& delais,
                     QWidget* parent)
    : QMainWindow(parent), delais_(delais), DossierDonnees_(donnees), DossierJeu_(joueur),
      jeu_(joueur.toStdString()) {
    setObjectName("MainForm");
    setWindowTitle("Zorvane");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    DemandeBarreDeTitre(this, BarreDeTitre::MenuEtReduction);
    QFont police = font();
    police.setPixelSize(11);
    setFont(police);
    setMenuBar(new BarreMenus(this));
    ConstruitControles();
    ConstruitMenus();
    InstalleVue(Vue::Jeu);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    qApp->installEventFilter(this);
    // Never an error box: a missing or damaged file gives the defaults.
    preferences_ = LitPreferences(Jeu());
    ImpassesM->setChecked(preferences_.SignalerImpasses);
    jeu_.Controleur().FixeSignalerImpasses(preferences_.SignalerImpasses);
    Demarrage();
}

TMainForm::~TMainForm() {
    plateau_->Lache(); // the controllers it shows may go first
    // The music player goes before the audio device it plays on.
    delete musique_;
    musique_ = nullptr;
}

std::filesystem::path TMainForm::Jeu() const {
    return std::filesystem::path(DossierJeu_.toStdString());
}

std::filesystem::path TMainForm::Donnees() const {
    return std::filesystem::path(DossierDonnees_.toStdString());
}

void TMainForm::showEvent(QShowEvent* e) {
    InstalleGraphismeDeDemarrage(); // before the window maps: it shows the set's background
    QMainWindow::showEvent(e);
    if (!Active_) {
        Active_ = true;
        if (delais_.titreMs > 0)
            titreEnLecture_ = std::async(std::launch::async, LitImageTitre);
        // Placed before it maps, so that what start-up says comes centred over it.
        const QRect ecran = screen()->geometry();
        if (JugeEcran(ecran.width(), ecran.height()) == VerdictEcran::Normal)
            move(ecran.center() - rect().center());
        activateWindow(); // without a window manager, nobody else does
        // Once the window is on the screen: what start-up has to say. The audio opens after the
        // first painting (event), or a little later for a window that is not painted yet.
        QTimer::singleShot(0, this, EnCommande(this, [this] { PremierAffichage(); }));
        QTimer::singleShot(500, this, [this] { OuvreAudio(); });
    }
}

// False when the screen is refused: the window is then closed.
bool TMainForm::VerifieEcran() {
    const QSize ecran = screen()->geometry().size();
    switch (JugeEcran(ecran.width(), ecran.height())) {
    case VerdictEcran::Refuse:
        DonneIcone();
        Erreur(this, "Pour lancer ce jeu, la résolution de votre écran doit être au moins du "
                     "800x600.");
        close();
        return false;
    case VerdictEcran::Maximise:
        showMaximized();
        break;
    case VerdictEcran::Normal:
        move(screen()->geometry().center() - rect().center());
        break;
    }
    return true;
}

bool TMainForm::event(QEvent* e) {
    // Without a window manager nobody gives the window back its activation when a dialog
    // closes: keys would still reach it, but none of its menu shortcuts.
    if (e->type() == QEvent::WindowUnblocked && isVisible())
        activateWindow();
    const bool premierePeinture = e->type() == QEvent::Paint && !peinte_;
    const bool traite = QMainWindow::event(e);
    if (premierePeinture) {
        // The window is on the screen: the audio may take the processor now.
        peinte_ = true;
        QTimer::singleShot(0, this, [this] { OuvreAudio(); });
        QTimer::singleShot(0, this, [this] { DonneIcone(this); });
        // While the title shows, the window's thread has nothing else to do: the boxes' icons and
        // the first set chooser are prepared then, in short turns. The fonts' search and files
        // go on a worker, then the window thread's own share, a millisecond or two, once the
        // worker is done. The chooser waits for both: it would otherwise read the fonts itself,
        // up to 80 ms in one turn on a busy machine.
        QTimer::singleShot(1000, this, [this] { PrepareIconesDesBoites(this); });
        const QDeadlineTimer choix(1200);
        policesEnLecture_ = std::async(std::launch::async, [this, choix] {
            MetLeFilEnRetrait();
            PrechauffePolices();
            QMetaObject::invokeMethod(
                this,
                [this, choix] {
                    PrechauffePolices();
                    QTimer::singleShot(std::max(choix.remainingTime(), qint64(PauseEntreLesTours)),
                                       this, [this] { PrepareLeChoix(DossierJeu_, this); });
                },
                Qt::QueuedConnection);
        });
    }
    return traite;
}

void TMainForm::closeEvent(QCloseEvent* e) {
    // An editor's command halfway (writing the set, checking the level): the window closes once
    // it has ended, with the questions a close asks then.
    if (Vue_ == Vue::Editeur && Editeur().ApresLaCommande([this] { close(); })) {
        e->ignore();
        return;
    }
    AcheveGlissements();
    bool ferme = true;
    Commande(this, [&] { ferme = Arret(); });
    e->setAccepted(ferme);
    fermee_ = ferme;
}

// The shut-down steps. Returns false when the save the player asked for failed, or when
// options.dat could not be written and the player chose to stay: the window stays open, and
// closing it again asks again. Stopped from outside, the game asks nothing and always closes.
bool TMainForm::Arret() {
    if (ArretExterieur_) {
        if (Vue_ == Vue::Editeur)
            Editeur().QuitteSansQuestion();
    } else {
        if (Vue_ == Vue::Jeu && PartieNonEnregistree() &&
            Confirmation(this,
                         "Vous n'avez pas sauvegarder votre partie. Voulez-vous l'enregistrer ?") &&
            !EnregistrerSBClick())
            return false;
        if (Vue_ == Vue::Editeur && !Commande(this, [this] { Editeur().Quitte(); }))
            return false;
    }
    if (touches_ == TTouches{}) {
        // Keys were never defined (the options could not be read): a record of zeros would make
        // the next start a game without keys, and would replace the file the player may repair.
        std::cerr << "zorvane : touches non définies, options non enregistrées\n";
    } else {
        TOptions o;
        o.Haut = touches_.Haut;
        o.Bas = touches_.Bas;
        o.Gauche = touches_.Gauche;
        o.Droite = touches_.Droite;
        o.Change = touches_.Change;
        o.NomGraphisme = graphismeAuto_ ? std::string() : Vers1252(NomGraphisme);
        o.ChoixMusique = OctetMusique();
        o.EffetsSonores = EffetsSonores() ? 1 : 0;
        try {
            EcritOptions(Jeu(), o);
        } catch (const std::exception& e) {
            // A folder that cannot be written never keeps the player in the game.
            std::cerr << "zorvane : " << e.what() << "\n";
            if (!ArretExterieur_ &&
                !Confirmation(this, "Impossible d'enregistrer les options. Quitter quand même ?"))
                return false;
        }
    }
    Recherche.Ferme();
    ArreteMusique();
    if (!ArretExterieur_) {
        TRotDeGorbul adieu(this, delais_.adieuMs, [this] { JoueSonBloquant("GORBUL.WAV"); });
        adieu.exec();
    }
    return true;
}

void TMainForm::keyPressEvent(QKeyEvent* e) {
    // A shortcut of the menu bar belongs to the menu, even while its item is disabled.
    if (RaccourciDuMenu(e))
        return;
    if (gestionClavier_ == Clavier::Aucun) {
        QMainWindow::keyPressEvent(e);
        return;
    }
    // A key typed during a slide waits in the controller of the view, played after the slide.
    TraiteTouche(CodeVirtuel(e));
}

bool TMainForm::eventFilter(QObject* objet, QEvent* e) {
    if (!plateau_ || !plateau_->Controleur() || !plateau_->Controleur()->EnGlissement())
        return false;
    const auto* widget = qobject_cast<QWidget*>(objet);
    if (!widget || widget->window() != this)
        return false;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        AcheveGlissements();
        break;
    case QEvent::ShortcutOverride:
        if (RaccourciDuMenu(static_cast<QKeyEvent*>(e)))
            AcheveGlissements();
        break;
    default:
        break;
    }
    return false;
}

bool TMainForm::RaccourciDuMenu(const QKeyEvent* e) const {
    const QKeySequence touche(e->keyCombination());
    std::function<bool(const QList<QAction*>&)> cherche = [&](const QList<QAction*>& actions) {
        for (const QAction* a : actions) {
            if (a->shortcut() == touche)
                return true;
            if (a->menu() && cherche(a->menu()->actions()))
                return true;
        }
        return false;
    };
    return cherche(menuBar()->actions());
}

void TMainForm::InstalleVue(Vue vue) {
    Vue_ = vue;
    menuBar()->clear();
    for (QAction* a : MenusDeVue[int(vue)])
        menuBar()->addAction(a);
}

// The editor is built the first time it opens: most games never open it, and its controls and
// menus would hold back the window at start-up. Its tool bar lies hidden under the play tool
// bar until then, so that its controls come hidden with it and show when the editor does.
TEditeur& TMainForm::Editeur() {
    if (!editeur_) {
        editeur_ = new TEditeur(*this, PlaceEditeur{this, PanelEdit, EditNivPanel, ImgFond,
                                                    *peintre_, LabelLevel, touches_});
        MenusDeVue[int(Vue::Editeur)] = editeur_->MenusEdition() << AideMenu->menuAction();
        MenusDeVue[int(Vue::Test)] = editeur_->MenusTest();
        editeur_->SignaleImpasses(preferences_.SignalerImpasses);
    }
    return *editeur_;
}

// The editor's views, entered from the game (its countdown paused) and from the test.
void TMainForm::EditeurSBClick() {
    TEditeur& editeur = Editeur(); // built before its menus go up
    // The countdown pauses: it resumes on the return only if it was running now.
    compteEnCours_ = CompteEnCours();
    SuspendCompte();
    NiveauJeuModifie = false;
    effacesDuJeu_.clear();
    MontreVueEditeur();
    editeur.EditeurSBClick();
}

void TMainForm::MontreVueEditeur() {
    gestionClavier_ = Clavier::Aucun;
    plateau_->Montre(nullptr); // the editor draws its level itself
    InstalleVue(Vue::Editeur);
    SBPanel->hide();
    SwapPanel->hide();
}

void TMainForm::MontreVueTest() {
    InstalleVue(Vue::Test);
    SwapPanel->show();
}

void TMainForm::AproposMClick() {
    TAboutBox boite(this);
    boite.exec();
}

void TMainForm::Aide2MClick() {
    TAide aide(DossierDonnees_, this);
    aide.exec();
}

} // namespace zorvane
