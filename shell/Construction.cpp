// The controls and menus of the main window, placed as designed on its 792 x 554 client area.
#include "Boutons.h"
#include "CompteARebours.h"
#include "Editeur.h"
#include "ImageWidget.h"
#include "LecteurSoluce.h"
#include "MainForm.h"
#include "Messages.h"
#include "PanneauAide.h"
#include "PeintrePlateau.h"
#include "Polices.h"
#include "VuePlateau.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

namespace zorvane {

namespace {

// Creates an action owned by `parent` with an object name; the empty default shortcut leaves the
// action without one.
QAction* Action(QObject* parent, const char* nom, const QString& texte,
                const QKeySequence& raccourci = {}) {
    auto* a = new QAction(texte, parent);
    a->setObjectName(nom);
    a->setShortcut(raccourci);
    return a;
}

} // namespace

void TMainForm::ConstruitControles() {
    // Every geometry below is in pixels of this fixed client area.
    auto* client = new QWidget(this);
    client->setObjectName("Client");
    client->setFixedSize(792, 554);
    setCentralWidget(client);

    // The editor's tool bar lies under the play tool bar, at the same place.
    PanelEdit = new Panneau(client, Panneau::Releve, Panneau::Aucun);
    PanelEdit->setObjectName("PanelEdit");
    PanelEdit->setGeometry(0, 0, 794, 49);
    PanelEdit->hide(); // shown by the editor
    SBPanel = new Panneau(client, Panneau::Releve, Panneau::Aucun);
    SBPanel->setObjectName("SBPanel");
    SBPanel->setGeometry(0, 0, 794, 49);
    // Both tool bars share one place, and SBPanel, created later, lies above PanelEdit; filling
    // its background hides the editor's bar beneath it.
    SBPanel->setAutoFillBackground(true);
    NouveauSB = BoutonPlat(SBPanel, "NouveauSB", "nouveau.png", "Nouveau jeu", {11, 4, 42, 42});
    RecommencerSB = BoutonPlat(SBPanel, "RecommencerSB", "recommencer.png", "Recommencer le niveau",
                               {51, 4, 42, 42});
    AnnulerSB = BoutonPlat(SBPanel, "AnnulerSB", "annuler.png", "Annuler le dernier coup",
                           {399, 4, 42, 42});
    IndiceSB = BoutonPlat(SBPanel, "IndiceSB", "indice.png", "Indice", {441, 4, 42, 42});
    ChargerSB = BoutonPlat(SBPanel, "ChargerSB", "charger.png", "Charger", {107, 4, 42, 42});
    EnregistrerSB =
        BoutonPlat(SBPanel, "EnregistrerSB", "enregistrer.png", "Enregistrer", {147, 4, 42, 42});
    EffacerSB = BoutonPlat(SBPanel, "EffacerSB", "effacer.png", "Effacer un enregistrement",
                           {187, 4, 42, 42});
    EditeurSB =
        BoutonPlat(SBPanel, "EditeurSB", "editeur.png", "Editeur de Niveaux", {243, 4, 42, 42});
    // The tool tip starts empty: compte_ sets it through BulleChangee, connected below.
    SolutionSB = BoutonPlat(SBPanel, "SolutionSB", "solution.png", "", {299, 4, 41, 41});
    AboutSB =
        BoutonPlat(SBPanel, "AboutSB", "apropos_sb.png", "A propos d' Zorvane", {355, 4, 42, 42});
    // These buttons start disabled, like their menu items below.
    RecommencerSB->setEnabled(false);
    AnnulerSB->setEnabled(false);
    IndiceSB->setEnabled(false);
    EnregistrerSB->setEnabled(false);
    SolutionSB->setEnabled(false);

    Nomdujoueur = new QLabel(SBPanel);
    Nomdujoueur->setObjectName("Nomdujoueur");
    Nomdujoueur->setGeometry(485, 15, 308, 18);
    Nomdujoueur->setAlignment(Qt::AlignCenter);
    Nomdujoueur->setFont(PoliceDuJoueur());
    Nomdujoueur->setStyleSheet("color: grey");

    MainPanel = new Panneau(client, Panneau::Releve, Panneau::Enfonce);
    MainPanel->setObjectName("MainPanel");
    MainPanel->setGeometry(17, 49, 673, 509);
    ImgFond = new ImageWidget(QSize(656, 492), MainPanel);
    ImgFond->setObjectName("ImgFond");
    ImgFond->move(8, 8);
    // The painter draws the board into ImgFond, the 656 x 492 image inside MainPanel.
    peintre_ = new TPeintrePlateau(*ImgFond, this);

    SwapPanel = new Panneau(client, Panneau::Enfonce, Panneau::Releve, 0);
    SwapPanel->setObjectName("SwapPanel");
    SwapPanel->setGeometry(717, 56, 56, 57);
    ImgSwap = new ImageWidget(QSize(41, 41), SwapPanel);
    ImgSwap->setObjectName("ImgSwap");
    ImgSwap->move(8, 8);
    // A press on the switch image runs ImgSwapClick.
    ImgSwap->SurAppui = [this](QMouseEvent*) { ImgSwapClick(); };
    // EffetsSonores is read at each sound, not when the board view is built, so a change of the
    // "&Effets sonores" item applies at once.
    auto effet = [this](const char* fichier, uint8_t rang) {
        if (EffetsSonores())
            JoueSon(fichier, rang);
    };
    auto* aide = new TPanneauAide(client, ImgFond);
    // The help panel's return button runs RevenirMClick as a command of the window.
    aide->SurRetour = EnCommande(this, [this] { RevenirMClick(); });
    // The board view needs the painter, the switch image, the help panel, the sound effect and the
    // animation pause, so each of them is built before it; EcouteLeJeu comes only once it exists.
    plateau_ = new TVuePlateau(*peintre_, *ImgSwap, *aide, effet, delais_.pauseAnimationMs, this);
    EcouteLeJeu();

    LabelLevel = new QLabel(client);
    LabelLevel->setObjectName("LabelLevel");
    LabelLevel->setGeometry(696, 528, 97, 13);
    LabelLevel->setAlignment(Qt::AlignCenter);
    QFont niveau = LabelLevel->font();
    niveau.setPixelSize(13);
    LabelLevel->setFont(niveau);

    // This panel starts hidden, like PanelEdit.
    EditNivPanel = new Panneau(client, Panneau::Releve, Panneau::Aucun);
    EditNivPanel->setObjectName("EditNivPanel");
    EditNivPanel->setGeometry(706, 304, 77, 217);
    EditNivPanel->hide();

    // The player places its hidden controls on the client area and takes the window as its
    // HoteLecteur.
    lecteur_ = new TLecteurSoluce(*this, client);
    compte_ = new TCompteARebours(frappe_, this);
    // The countdown sets SolutionSB's tool tip and whether the button is enabled.
    connect(compte_, &TCompteARebours::BulleChangee, SolutionSB,
            [this](const QString& bulle) { ChangeBulle(SolutionSB, bulle); });
    connect(compte_, &TCompteARebours::SolutionDisponible, SolutionSB, &QToolButton::setEnabled);

    connect(NouveauSB, &QToolButton::clicked, this, EnCommande(this, [this] { NouveauMClick(); }));
    connect(RecommencerSB, &QToolButton::clicked, this,
            EnCommande(this, [this] { RecommencerSBClick(); }));
    // Unlike most buttons here, Annuler and Indice call their handler directly, without
    // EnCommande.
    connect(AnnulerSB, &QToolButton::clicked, this, [this] { AnnulerMClick(); });
    connect(IndiceSB, &QToolButton::clicked, this, [this] { IndiceMClick(); });
    connect(ChargerSB, &QToolButton::clicked, this, EnCommande(this, [this] { ChargerMClick(); }));
    connect(EnregistrerSB, &QToolButton::clicked, this,
            EnCommande(this, [this] { EnregistrerSBClick(); }));
    connect(EffacerSB, &QToolButton::clicked, this, EnCommande(this, [this] { EffacerMClick(); }));
    connect(EditeurSB, &QToolButton::clicked, this, EnCommande(this, [this] { EditeurSBClick(); }));
    connect(SolutionSB, &QToolButton::clicked, this,
            EnCommande(this, [this] { SolutionSBClick(); }));
    connect(AboutSB, &QToolButton::clicked, this, EnCommande(this, [this] { AproposMClick(); }));
}

void TMainForm::ConstruitMenus() {
    JeuMenu = new QMenu("&Jeu", this);
    JeuMenu->setObjectName("JeuMenu");
    // Nouveau and Recommencer run the same handlers as NouveauSB and RecommencerSB, connected
    // below.
    NouveauM = Action(this, "NouveauM", "&Nouveau", Qt::Key_F9);
    RecommencerM = Action(this, "RecommencerM", "&Recommencer le niveau", Qt::Key_F2);
    AnnulerM = Action(this, "AnnulerM", "&Annuler le dernier coup", Qt::CTRL | Qt::Key_Z);
    RetablirM = Action(this, "RetablirM", "Ré&tablir le coup", Qt::CTRL | Qt::Key_Y);
    IndiceM = Action(this, "IndiceM", "&Indice", Qt::CTRL | Qt::Key_I);
    ChargerM = Action(this, "ChargerM", "&Charger une ancienne partie", Qt::CTRL | Qt::Key_C);
    EnregistrerM =
        Action(this, "EnregistrerM", "&Enregistrer la partie en cours", Qt::CTRL | Qt::Key_E);
    EffacerM = Action(this, "EffacerM", "E&ffacer un enregistrement", Qt::CTRL | Qt::Key_F);
    QuitterM = Action(this, "QuitterM", "&Quitter", Qt::CTRL | Qt::Key_Q);
    // These items start disabled; only Nouveau, Quitter and the items outside the "&Jeu" menu are
    // available at first.
    RecommencerM->setEnabled(false);
    AnnulerM->setEnabled(false);
    RetablirM->setEnabled(false);
    IndiceM->setEnabled(false);
    ChargerM->setEnabled(false);
    EnregistrerM->setEnabled(false);
    EffacerM->setEnabled(false);
    JeuMenu->addActions({NouveauM, RecommencerM, AnnulerM, RetablirM, IndiceM});
    JeuMenu->addSeparator();
    JeuMenu->addActions({ChargerM, EnregistrerM, EffacerM});
    JeuMenu->addSeparator();
    JeuMenu->addAction(QuitterM);

    OptionsMenu = new QMenu("&Options", this);
    OptionsMenu->setObjectName("OptionsMenu");
    RedefTouchesM =
        Action(this, "RedefTouchesM", "&Redéfinition des touches", Qt::CTRL | Qt::Key_R);
    Graphisme1 = Action(this, "Graphisme1", "&Graphisme");
    OptionsMenu->addAction(RedefTouchesM);
    OptionsMenu->addSeparator();
    OptionsMenu->addAction(Graphisme1);
    OptionsMenu->addSeparator();
    MusiqueMenu = new QMenu("&Musique", this);
    MusiqueMenu->setObjectName("MusiqueMenu");
    // One group holds all 22 music items, so checking one unchecks the others: a piece,
    // "&Aléatoire" or "&Off".
    auto* groupe = new QActionGroup(this);
    // Items are stored from index 1, so the index of Mus is the number of the piece it names.
    for (int i = 1; i <= 20; ++i) {
        Mus[i] = Action(this, qPrintable(QString("Mus%1").arg(i)), QString::number(i));
        Mus[i]->setCheckable(true);
        groupe->addAction(Mus[i]);
    }
    MusRandom = Action(this, "MusRandom", "&Aléatoire");
    MusOff = Action(this, "MusOff", "&Off");
    for (QAction* a : {MusRandom, MusOff}) {
        a->setCheckable(true);
        groupe->addAction(a);
    }
    // "&Off" is checked at first: no piece is ticked before any music is chosen.
    MusOff->setChecked(true);
    for (int i = 1; i <= 20; ++i)
        MusiqueMenu->addAction(Mus[i]);
    MusiqueMenu->addActions({MusRandom, MusOff});
    OptionsMenu->addMenu(MusiqueMenu);
    // F5 is shown beside the submenu and belongs to the menu, yet runs no command.
    MusiqueMenu->menuAction()->setShortcut(Qt::Key_F5);
    SonM = Action(this, "SonM", "&Effets sonores", Qt::Key_F6);
    SonM->setCheckable(true);
    // Sound effects start on.
    SonM->setChecked(true);
    OptionsMenu->addAction(SonM);
    ImpassesM = Action(this, "ImpassesM", "Signaler les &impasses");
    ImpassesM->setCheckable(true);
    OptionsMenu->addAction(ImpassesM);

    // EditeurM goes into no menu: MenusDeVue below places it on the menu bar itself, between
    // "&Options" and "&Aide".
    EditeurM = Action(this, "EditeurM", "&Editeur de Niveaux");

    AideMenu = new QMenu("&Aide", this);
    AideMenu->setObjectName("AideMenu");
    Aide2M = Action(this, "Aide2M", "&Aide", Qt::Key_F1);
    AproposM = Action(this, "AproposM", "A &propos...", Qt::CTRL | Qt::Key_A);
    AideMenu->addAction(Aide2M);
    AideMenu->addSeparator();
    AideMenu->addAction(AproposM);

    // The menu bar of the game view, in order: "&Jeu", "&Options", the editor item, then "&Aide".
    MenusDeVue[int(Vue::Jeu)] = {JeuMenu->menuAction(), OptionsMenu->menuAction(), EditeurM,
                                 AideMenu->menuAction()};

    connect(NouveauM, &QAction::triggered, this, EnCommande(this, [this] { NouveauMClick(); }));
    connect(RecommencerM, &QAction::triggered, this,
            EnCommande(this, [this] { RecommencerSBClick(); }));
    connect(AnnulerM, &QAction::triggered, this, [this] { AnnulerMClick(); });
    connect(RetablirM, &QAction::triggered, this, [this] { RetablirMClick(); });
    connect(IndiceM, &QAction::triggered, this, [this] { IndiceMClick(); });
    // The lambda receives the item's checked state and hands it to ImpassesMClick inside a
    // command.
    connect(ImpassesM, &QAction::triggered, this,
            [this](bool signaler) { Commande(this, [&] { ImpassesMClick(signaler); }); });
    connect(ChargerM, &QAction::triggered, this, EnCommande(this, [this] { ChargerMClick(); }));
    connect(EnregistrerM, &QAction::triggered, this,
            EnCommande(this, [this] { EnregistrerSBClick(); }));
    connect(EffacerM, &QAction::triggered, this, EnCommande(this, [this] { EffacerMClick(); }));
    // Quitter closes the window straight away, without EnCommande.
    connect(QuitterM, &QAction::triggered, this, &QWidget::close);
    connect(RedefTouchesM, &QAction::triggered, this,
            EnCommande(this, [this] { RedefTouchesMClick(); }));
    connect(Graphisme1, &QAction::triggered, this, EnCommande(this, [this] { Graphisme1Click(); }));
    connect(EditeurM, &QAction::triggered, this, EnCommande(this, [this] { EditeurSBClick(); }));
    connect(Aide2M, &QAction::triggered, this, EnCommande(this, [this] { Aide2MClick(); }));
    connect(AproposM, &QAction::triggered, this, EnCommande(this, [this] { AproposMClick(); }));
    // ConnecteMusique runs last, once the music items and their group exist.
    ConnecteMusique();
}

} // namespace zorvane
