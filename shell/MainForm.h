// TMainForm: the game's one window. It holds the game in progress, the keys, the graphics and
// sound state and the play view's controls, and owns the other rooms: the solution countdown and
// player (replay/) and the editor with its test view (editor/), which know it only through the
// host interfaces it implements. Each view plays on a controller of its own (play/); the board
// view shows the one whose view is up, and the window only swaps views, menus and keys.
#pragma once

#include "Delais.h"
#include "Graphismes.h"
#include "HoteEditeur.h"
#include "HoteLecteur.h"
#include "Jeu.h"
#include "Preferences.h"
#include "Soluce.h"
#include "Touches.h"

#include <QMainWindow>
#include <exception>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QToolButton;

namespace zorvane {

class ImageWidget;
class TAudio;
class TCompteARebours;
class TLecteurSoluce;
class TPeintrePlateau;
class TEditeur;
class TMusique;

class TVuePlateau;

class TMainForm : public QMainWindow, private HoteLecteur, private HoteEditeur {
    Q_OBJECT
  public:
    // donnees: the shipped files, only read (Graphics/, musique/, the sounds, ZORVANE.TXT and the
    // options.dat used while the player has none); joueur: the player's folder, where the game
    // writes (options.dat, Joueur.ini, niveaux/).
    TMainForm(const QString& donnees, const QString& joueur, const TDelais& delais = {},
              QWidget* parent = nullptr);
    // One folder for both: portable mode.
    explicit TMainForm(const QString& dossierJeu, const TDelais& delais = {},
                       QWidget* parent = nullptr);
    ~TMainForm() override;

    // The player's folder.
    const QString& DossierJeu() const override { return DossierJeu_; }
    std::filesystem::path Jeu() const override;
    // The data folder.
    const QString& DossierDonnees() const { return DossierDonnees_; }
    std::filesystem::path Donnees() const;

    // Closes the game as its close box does, asking nothing (a signal from the desktop or
    // `kill`): open dialogs are cancelled, the game in progress is not saved, the editor's open
    // level is saved when it can be, the options are written when they can be.
    void ArreteDeLExterieur();
    // The window's close has been accepted: its shut-down steps, the farewell included, are
    // over.
    bool Fermee() const { return fermee_; }

    // ---- Views and keyboard
    enum class Vue { Jeu, Editeur, Test };
    Vue VueCourante() const { return Vue_; }
    enum class Clavier { Aucun, Jeu, Test };
    Clavier GestionClavier() const { return gestionClavier_; } // who takes the keys

    // ---- Shared state, as the views and the tests read it
    // The game in progress: its controller (level, active piece, log, slide) and saved game.
    TJeu& JeuEnCours() { return jeu_; }
    const TJeu& JeuEnCours() const { return jeu_; }
    // The controller of the replayed solution.
    const TControleurJeu& NiveauSoluce() const;
    const TTouches& Touches() const { return touches_; }
    const std::string& Frappe() const { return frappe_; } // the last keys typed in play
    bool GraphismeAuto() const { return graphismeAuto_; }
    TPeintrePlateau& Peintre() { return *peintre_; } // draws on the board
    const TAudio* Audio() const { return audio_.get(); }
    const TMusique* Musique() const { return musique_; }
    uint8_t RangSon() const { return rangSon_; } // the rank of the sound playing
    bool EffetsSonores() const;
    uint8_t OctetMusique() const; // 0 off, N the piece, 21 random: the byte of options.dat
    // The game in progress has progress that is not saved yet.
    bool PartieNonEnregistree() const { return nonEnregistree_; }
    // The solution player is shown in place of the game.
    bool LectureAffichee() const;

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;

  private:
    // ---- Play (shell)
    // How the game's level goes on the board.
    enum class Affichage {
        TelQuel,    // as the player left it (back from the replay or the editor, new graphics)
        Recommence, // just read from its file: ball active, restart off, the countdown untouched
        AvecCompte, // just read from its file, with a fresh countdown
    };
    void AfficheNiveau(Affichage comment);
    void NouveauMClick();
    void RecommencerSBClick();
    void NiveauResolu();
    void VideoFin();
    void ArretePartie();
    void AfficheDescription();
    void EcouteLeJeu(); // what the game's moves mean to the window
    void FormKeyDown(uint16_t code);
    void ImgSwapClick();
    void AnnulerMClick();  // takes back the last move or switch of the level in play
    void RetablirMClick(); // plays again the last move or switch taken back
    void IndiceMClick();   // shows the next move of a shortest way, or plays the one shown
    void RevenirMClick();  // back to the last position that still had a solution
    void ImpassesMClick(bool signaler); // every move checked for a dead end, or not
    // The undo, redo and hint commands are enabled while they have something to do.
    void MajAnnuler();
    void JoueSon(const char* fichier, uint8_t rang);
    void JoueSonBloquant(const char* fichier);

    // ---- Saved games
    void ChargerMClick();
    bool EnregistrerSBClick(); // false when the save failed (a cancel is not a failure)
    void EffacerMClick();
    void FichierExist();
    void ActiveEnregistrement(bool actif);
    bool TestPassword(TPartie& partie, const QString& titre);

    // ---- Presentation
    void ChargeGraphiques();
    void NommeGraphisme(); // the set's name in the Options menu
    void InstalleGraphiques(const ImagesGraphisme& images);
    void Graphisme1Click();
    void GraphismeSuivant();
    void RedefTouchesMClick();

    // ---- Solution countdown and player
    void SolutionSBClick(); // replays the game level's stored solution in place of the game
    void MontrePlateau(TControleurJeu& controleur) override;
    // Replays a solution held in memory (not in the set's files) from the level `depart`, with
    // the same controls; the eject calls `retour` instead of giving the game back.
    void RegardeSolution(const TNiveau& depart, const TSoluce& soluce,
                         std::function<void()> retour) override;

    // ---- Music (the menu's state)
    void ArreteMusique();
    void ConnecteMusique();
    void OuvreAudio();
    void AudioOuvert();

    // ---- Views, and the editor's host
    TEditeur& Editeur(); // built when first needed
    void InstalleVue(Vue vue);
    void EditeurSBClick(); // the editor's view in place of the game, the countdown paused
    void MontreVueEditeur() override;
    void MontreVueTest() override;
    void RetourAuJeu() override;
    void NiveauEfface(const std::string& ensemble, int32_t numero) override;
    void NiveauEnregistre(const std::string& ensemble, int32_t numero) override;
    void NiveauDeplace(const std::string& ensemble, int32_t de, int32_t vers) override;
    void MontreTest(TControleurJeu& test) override;
    bool ClavierAuTest() const override;
    void CoupeClavier() override;

    // ---- Secondary windows
    void AproposMClick();
    void Aide2MClick();

    void ConstruitControles();
    void ConstruitMenus();
    void Demarrage();
    void InstalleGraphismeDeDemarrage();
    void PremierAffichage();
    bool Arret();
    bool VerifieEcran();
    bool RaccourciDuMenu(const QKeyEvent* e) const;
    void TraiteTouche(uint16_t code); // to the keyboard handler of the view
    // A command (click, menu shortcut, close) comes after the slides in progress and the keys
    // that wait for them, as if the slide had held the event loop.
    void AcheveGlissements();
    // What the solution player asks of the window.
    void CedeAuLecteur() override;
    void RendLeJeu() override;
    void RetireClavier() override;
    void MontreActif(bool montre) override;
    void ActiveMenusDuJeu(bool actifs);
    // The countdown of the game's level, paused while the editor is open.
    bool CompteEnCours() const;
    void SuspendCompte();
    void ReprendCompte();

    // ---- State
    Clavier gestionClavier_ = Clavier::Aucun;
    TTouches touches_;
    std::string frappe_; // the last keys typed in play, newest first, at most 12
    QString NomGraphisme;
    bool graphismeAuto_ = false;
    RechercheGraph Recherche;
    uint8_t rangSon_ = 0;
    bool sonDeDemarrage_ = false; // played once the audio device has opened
    // Decoded on workers during start-up: the graphics set's pictures while the window is built,
    // the title picture while it maps and paints.
    std::future<ImagesGraphisme> graphismeEnLecture_;
    std::future<QImage> titreEnLecture_;
    std::future<void> policesEnLecture_; // fonts looked up before a dialog or a game needs them
    std::exception_ptr erreurDemarrage_; // shown once the window is on the screen
    bool NiveauJeuModifie = false;
    std::unique_ptr<TAudio> audio_;
    TMusique* musique_ = nullptr;
    TEditeur* editeur_ = nullptr; // none until the editor first opens
    // The top-level menu items of each view: play, editor, test.
    QList<QAction*> MenusDeVue[3];

    // ---- Controls (named as the objects they are)
    QWidget* SBPanel;
    QToolButton* NouveauSB;
    QToolButton* RecommencerSB;
    QToolButton* AnnulerSB;
    QToolButton* IndiceSB;
    QToolButton* ChargerSB;
    QToolButton* EnregistrerSB;
    QToolButton* EffacerSB;
    QToolButton* EditeurSB;
    QToolButton* SolutionSB;
    QToolButton* AboutSB;
    QLabel* Nomdujoueur;
    QWidget* PanelEdit;
    QWidget* MainPanel;
    ImageWidget* ImgFond;
    QWidget* SwapPanel;
    ImageWidget* ImgSwap;
    QLabel* LabelLevel;
    QWidget* EditNivPanel;

    // ---- Menus of the play view
    QMenu* JeuMenu;
    QMenu* OptionsMenu;
    QMenu* AideMenu;
    QMenu* MusiqueMenu;
    QAction* NouveauM;
    QAction* RecommencerM;
    QAction* AnnulerM;
    QAction* RetablirM;
    QAction* IndiceM;
    QAction* ImpassesM;
    QAction* ChargerM;
    QAction* EnregistrerM;
    QAction* EffacerM;
    QAction* QuitterM;
    QAction* RedefTouchesM;
    QAction* Graphisme1;
    QAction* Mus[21] = {}; // Mus[1] to Mus[20]; Mus[0] unused
    QAction* MusRandom;
    QAction* MusOff;
    QAction* SonM;
    QAction* EditeurM;
    QAction* Aide2M;
    QAction* AproposM;

    TDelais delais_;
    QString DossierDonnees_;
    QString DossierJeu_;
    TJeu jeu_;
    bool nonEnregistree_ = false;
    TCompteARebours* compte_ = nullptr;
    TLecteurSoluce* lecteur_ = nullptr;
    // While the editor is open: the countdown ran when it was entered; the levels erased (vers
    // 0) or moved in the game's set, in order, to keep the game on its own level.
    bool compteEnCours_ = false;
    struct Renumerotation {
        int32_t de, vers;
    };
    std::vector<Renumerotation> effacesDuJeu_;
    TPeintrePlateau* peintre_ = nullptr;
    TVuePlateau* plateau_ = nullptr; // the board, showing the controller of the view that is up
    EcouteurParFonctions ecouteJeu_;
    TPreferences preferences_; // beyond options.dat
    Vue Vue_ = Vue::Jeu;
    bool Active_ = false;
    bool peinte_ = false;         // the window has been painted once: the audio opens then
    bool ArretExterieur_ = false; // the game is being stopped from outside: nothing is asked
    bool fermee_ = false;         // the close was accepted
};

// The screen-size check: refuse below 800 x 600, keep an 800 x 600 screen maximised, and give
// larger screens a normal window.
enum class VerdictEcran { Refuse, Maximise, Normal };
VerdictEcran JugeEcran(int largeur, int hauteur);

} // namespace zorvane
