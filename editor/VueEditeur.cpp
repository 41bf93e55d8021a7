// The editor's controls: built once on the window's panels, then set from the model.
#include "VueEditeur.h"
#include "Boutons.h"
#include "HoteEditeur.h"
#include "ImageWidget.h"
#include "PeintrePlateau.h"
#include "Texte.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zorvane {

namespace {

// Object names and texts of one tool's three controls: image, radio button and popup action. A
// row's position in the table is the tool's tag.
struct DefinitionOutil {
    const char* image;
    const char* radio;
    const char* popup;
    const char* texte;
    const char* bulle;
};

// Row tag describes Outil(tag). The first four rows follow the tile order that RafraichitPalette
// uses. The last row is the eraser, whose image is set from a resource.
const DefinitionOutil Outils[NbOutils] = {
    {"ImgBoule", "BouleRB", "BouleMS", "&Boule", "T'as les boules ?"},
    {"ImgCarre", "CarreRB", "CarreMS", "&Carré", "Carré du cul..."},
    {"ImgZelmite", "ZelmiteRB", "ZelmiteMS", "&Zelmite", "Belle zelmite, n'est-il pas ?"},
    {"ImgMur", "MurRB", "MurMS", "&Mur", "C'est moche un mur, non ? "},
    {"ImgGomme", "GommeRB", "GommeMS", "&Gomme", "Pour effacer tes conneries"},
};

// The action is parented to `parent`, so Qt frees it with that object. The object name lets other
// code find it by name.
QAction* Action(QObject* parent, const char* nom, const QString& texte) {
    auto* a = new QAction(texte, parent);
    a->setObjectName(nom);
    return a;
}

// A palette image: a click chooses its tool.
class ImageOutil : public QLabel {
  public:
    ImageOutil(QWidget* parent, std::function<void()> clic) : QLabel(parent), clic_(clic) {}

  protected:
    // Any mouse button pressed on the image chooses the tool.
    void mousePressEvent(QMouseEvent*) override { clic_(); }

  private:
    std::function<void()> clic_;
};

// The cell of a pixel, rounding down also left of and above the board.
int CaseDe(int pixel) {
    // floor, not integer division. For example, pixel -1 truncates to cell 0 but floors to -1, so
    // a point just left of or above the board is not taken for its first column or row.
    return int(std::floor(double(pixel) / TailleCase));
}

} // namespace

// Plural only above one: 0 gives "0 coup", 1 gives "1 coup", 2 gives "2 coups".
QString EnCoups(int coups) {
    return QString("%1 coup%2").arg(coups).arg(coups > 1 ? "s" : "");
}

// French list of what the level lacks. With all three missing it gives "la boule, le carré et une
// zelmite"; with one, that item alone. With none, value(0) on the empty list gives an empty
// string, which RafraichitCommandes tests.
QString TexteManque(const TManque& m) {
    QStringList manque;
    if (m.boule)
        manque << "la boule";
    if (m.carre)
        manque << "le carré";
    if (m.zelmite)
        manque << "une zelmite";
    if (manque.size() > 1)
        return manque.mid(0, manque.size() - 1).join(", ") + " et " + manque.last();
    return manque.value(0);
}

TVueEditeur::TVueEditeur(TModeleEditeur& modele, const PlaceEditeur& place,
                         std::function<void(CommandeEditeur)> demande,
                         std::function<void(int32_t)> ouvre)
    : QObject(place.fenetre), modele_(modele), demande_(std::move(demande)),
      fenetre_(place.fenetre), PanelEdit(place.PanelEdit), EditNivPanel(place.EditNivPanel),
      ImgFond(place.ImgFond), LabelLevel(place.LabelLevel), peintre_(place.peintre) {
    // The build steps come before Rafraichit, which reads every control they create.
    ConstruitBarre();
    ConstruitMenus();
    ConstruitPalette();
    ConstruitSouris();
    // In the room the switch image leaves free in the editor view, above the palette.
    vignettes_ = new TVignettes(EditNivPanel->parentWidget(), std::move(ouvre));
    vignettes_->setGeometry(698, 52, 94, 248);
    Rafraichit();
}

void TVueEditeur::MontreVignettes(int nombre, TVignettes::Lecteur lit) {
    vignettes_->Montre(nombre, std::move(lit));
    // A model reset drops the selection, so the open level is selected again.
    vignettes_->Selectionne(modele_.Niveau().Numero);
}

// Actions are linked through triggered and buttons through clicked. Any other kind of sender
// connects nothing. Each link forwards its command to demande_, and the connection ends with this
// view.
void TVueEditeur::Relie(QObject* emetteur, CommandeEditeur c) {
    auto demande = [this, c] { demande_(c); };
    if (auto* a = qobject_cast<QAction*>(emetteur))
        connect(a, &QAction::triggered, this, demande);
    else if (auto* b = qobject_cast<QAbstractButton*>(emetteur))
        connect(b, &QAbstractButton::clicked, this, demande);
}

void TVueEditeur::ConstruitBarre() {
    ChargeNivSB = BoutonPlat(PanelEdit, "ChargeNivSB", "chargeniv.png",
                             "Charger un ensemble de niveaux", {8, 4, 42, 42});
    CreerEnsSB = BoutonPlat(PanelEdit, "CreerEnsSB", "creerens.png",
                            "Créer un nouvel ensemble de niveaux", {56, 4, 42, 42});
    ModifDesSB = BoutonPlat(PanelEdit, "ModifDesSB", "modifdes.png",
                            "Modifier la description d'un ensemble de niveaux", {104, 4, 42, 42});
    SaveLevSB =
        BoutonPlat(PanelEdit, "SaveLevSB", "enregistrer.png", "Enregistrer", {152, 4, 42, 42});
    VerifierSB =
        BoutonPlat(PanelEdit, "VerifierSB", "verifier.png", "Vérifier le niveau", {200, 4, 42, 42});
    BitBtn1 = new QPushButton(QIcon(":/images/retour.png"), "&Retour au menu principal", PanelEdit);
    BitBtn1->setObjectName("BitBtn1");
    // Right-aligned where designed, and wide enough for its text.
    const int largeur = std::max(150, BitBtn1->sizeHint().width() + 8);
    BitBtn1->setGeometry(782 - largeur, 10, largeur, 30);
    BitBtn1->setFocusPolicy(Qt::NoFocus);
    OuSuisJe = new QLabel(PanelEdit);
    OuSuisJe->setObjectName("OuSuisJe");
    // The location line runs from x 252 to 6 pixels short of the return button.
    OuSuisJe->setGeometry(252, 4, 782 - largeur - 258, 20);
    VerifLabel = new QLabel(PanelEdit);
    VerifLabel->setObjectName("VerifLabel");
    AnnulerVerif = new QPushButton("Annuler", PanelEdit);
    AnnulerVerif->setObjectName("AnnulerVerif");
    AnnulerVerif->setFocusPolicy(Qt::NoFocus);
    AnnulerVerif->hide();
    // The progress line and its Annuler button share the room left of the return button.
    const int annuler = AnnulerVerif->sizeHint().width();
    // Annuler ends 6 pixels left of the return button. The progress line below the location line
    // shrinks by the button's width plus that gap.
    AnnulerVerif->setGeometry(782 - largeur - 6 - annuler, 24, annuler, 22);
    VerifLabel->setGeometry(252, 26, 782 - largeur - 6 - annuler - 258, 20);
    Relie(ChargeNivSB, CommandeEditeur::ChargeEnsemble);
    Relie(CreerEnsSB, CommandeEditeur::CreeEnsemble);
    Relie(ModifDesSB, CommandeEditeur::ModifieDescription);
    Relie(SaveLevSB, CommandeEditeur::Enregistre);
    Relie(VerifierSB, CommandeEditeur::Verifie);
    Relie(AnnulerVerif, CommandeEditeur::AnnuleVerification);
    Relie(BitBtn1, CommandeEditeur::Retour);
}

void TVueEditeur::ConstruitMenus() {
    NiveauxMenu = new QMenu("&Niveaux", fenetre_);
    NiveauxMenu->setObjectName("NiveauxMenu");
    Creerniv = Action(this, "Creerniv", "&Créer un nouveau niveau");
    ModifNiveau = Action(this, "ModifNiveau", "&Modifier un niveau");
    EffaceNiv = Action(this, "EffaceNiv", "&Effacer un niveau");
    Testerniv = Action(this, "Testerniv", "&Tester un niveau");
    NiveauPrecedent = Action(this, "NiveauPrecedent", "Niveau &précédent");
    // The two neighbours' page keys drive the enablement rules in RafraichitCommandes.
    NiveauPrecedent->setShortcut(Qt::Key_PageUp);
    NiveauSuivant = Action(this, "NiveauSuivant", "Niveau &suivant");
    NiveauSuivant->setShortcut(Qt::Key_PageDown);
    Defaire = Action(this, "Defaire", "&Défaire");
    Defaire->setShortcut(QKeySequence::Undo);
    Refaire = Action(this, "Refaire", "&Refaire");
    Refaire->setShortcut(Qt::CTRL | Qt::Key_Y);
    Verifier = Action(this, "Verifier", "&Vérifier le niveau");
    Verifier->setShortcut(Qt::Key_F7);
    EnregistrerM = Action(this, "EnregistrerM", "E&nregistrer le niveau");
    EnregistrerM->setShortcut(QKeySequence::Save);
    DupliquerNiv = Action(this, "DupliquerNiv", "D&upliquer le niveau");
    DeplacerNiv = Action(this, "DeplacerNiv", "Dép&lacer le niveau...");
    TesterCeNiv = Action(this, "TesterCeNiv", "Tester ce nive&au");
    TesterCeNiv->setShortcut(Qt::Key_F8);
    VoirSolution = Action(this, "VoirSolution", "Voir la s&olution enregistrée");
    NiveauxMenu->addActions({Creerniv, ModifNiveau, EffaceNiv});
    NiveauxMenu->addSeparator();
    NiveauxMenu->addActions({EnregistrerM, DupliquerNiv, DeplacerNiv});
    NiveauxMenu->addSeparator();
    NiveauxMenu->addActions({NiveauPrecedent, NiveauSuivant});
    NiveauxMenu->addSeparator();
    NiveauxMenu->addActions({Defaire, Refaire});
    NiveauxMenu->addSeparator();
    NiveauxMenu->addActions({Testerniv, TesterCeNiv, Verifier, VoirSolution});
    EnsemblesMenu = new QMenu("&Ensembles", fenetre_);
    EnsemblesMenu->setObjectName("EnsemblesMenu");
    Supprniv = Action(this, "Supprniv", "&Supprimer un ensemble de niveaux");
    EnsemblesMenu->addAction(Supprniv);
    Recommencer1 = Action(this, "Recommencer1", "&Recommencer");
    Stopperletest1 = Action(this, "Stopperletest1", "&Stopper le test");
    AnnulerTest = Action(this, "AnnulerTest", "&Annuler le dernier coup");
    AnnulerTest->setShortcut(Qt::CTRL | Qt::Key_Z);
    RetablirTest = Action(this, "RetablirTest", "Ré&tablir le coup");
    RetablirTest->setShortcut(Qt::CTRL | Qt::Key_Y);
    IndiceTest = Action(this, "IndiceTest", "&Indice");
    IndiceTest->setShortcut(Qt::CTRL | Qt::Key_I);
    // The test's undo, redo and hint start disabled until the test screen enables them.
    ActiveCommandesTest(false, false, false);
    Relie(Creerniv, CommandeEditeur::CreeNiveau);
    Relie(ModifNiveau, CommandeEditeur::ModifieNiveau);
    Relie(EffaceNiv, CommandeEditeur::EffaceNiveau);
    Relie(Testerniv, CommandeEditeur::Teste);
    Relie(Supprniv, CommandeEditeur::SupprimeEnsemble);
    Relie(NiveauPrecedent, CommandeEditeur::NiveauPrecedent);
    Relie(NiveauSuivant, CommandeEditeur::NiveauSuivant);
    Relie(Verifier, CommandeEditeur::Verifie);
    Relie(EnregistrerM, CommandeEditeur::Enregistre);
    Relie(DupliquerNiv, CommandeEditeur::Duplique);
    Relie(DeplacerNiv, CommandeEditeur::Deplace);
    Relie(TesterCeNiv, CommandeEditeur::TesteCeNiveau);
    Relie(VoirSolution, CommandeEditeur::VoirSolution);
    Relie(Recommencer1, CommandeEditeur::Recommence);
    Relie(Stopperletest1, CommandeEditeur::StoppeTest);
    Relie(AnnulerTest, CommandeEditeur::AnnuleCoupTest);
    Relie(RetablirTest, CommandeEditeur::RetablitCoupTest);
    Relie(IndiceTest, CommandeEditeur::IndiceTest);
    // Undo and redo act on the model directly, not through demande_.
    connect(Defaire, &QAction::triggered, this, [this] { modele_.Defaire(); });
    connect(Refaire, &QAction::triggered, this, [this] { modele_.Refaire(); });
}

void TVueEditeur::ConstruitPalette() {
    EditMenuS = new QMenu(fenetre_);
    EditMenuS->setObjectName("EditMenuS");
    // Both groups are exclusive by default, so only one popup item and one radio button are
    // checked at a time.
    auto* groupeMenu = new QActionGroup(this);
    auto* groupeRadio = new QButtonGroup(this);
    for (int tag = 0; tag < NbOutils; ++tag) {
        const DefinitionOutil& d = Outils[tag];
        // A disabled radio button can still be chosen through its image or popup item.
        auto choisit = [this, tag] {
            modele_.ChoisitOutil(Outil(tag));
            // Focus returns to the window, since the palette's controls do not take it.
            fenetre_->setFocus();
        };
        auto* image = new ImageOutil(EditNivPanel, choisit);
        image->setObjectName(d.image);
        // Images are stacked 41 pixels apart. Each 16-pixel radio button sits 12 pixels lower,
        // beside the middle of its image.
        image->setGeometry(8, 8 + 41 * tag, 41, 41);
        image->setToolTip(d.bulle);
        OutilImg[tag] = image;
        OutilRB[tag] = new QRadioButton(EditNivPanel);
        OutilRB[tag]->setObjectName(d.radio);
        OutilRB[tag]->setGeometry(56, 20 + 41 * tag, 16, 16);
        OutilRB[tag]->setFocusPolicy(Qt::NoFocus);
        // The button's id in the group is the tag, as for Outil(tag).
        groupeRadio->addButton(OutilRB[tag], tag);
        OutilMS[tag] = Action(this, d.popup, d.texte);
        OutilMS[tag]->setCheckable(true);
        groupeMenu->addAction(OutilMS[tag]);
        EditMenuS->addAction(OutilMS[tag]);
        connect(OutilRB[tag], &QRadioButton::clicked, this, choisit);
        connect(OutilMS[tag], &QAction::triggered, this, choisit);
    }
    // Only the eraser's image is fixed here. The other four come from the current tiles in
    // RafraichitPalette.
    OutilImg[int(Outil::Gomme)]->setPixmap(QPixmap(":/images/gomme.png"));
}

void TVueEditeur::ConstruitSouris() {
    ImgFond->SurAppui = [this](QMouseEvent* e) {
        // Presses count only on the editing screen with a level open.
        if (ecran_ != Ecran::Edition || !modele_.NiveauOuvert())
            return;
        if (e->button() == Qt::LeftButton) {
            glisse_ = true;
            // -1 means no cell painted yet in this drag, so the first PeintJusqua paints a single
            // cell.
            dernierX_ = dernierY_ = -1;
            // DebutTrait here is paired with FinTrait on release. ChangeEcran also ends a drag in
            // progress, so a stroke is never left open when the screen changes.
            modele_.DebutTrait();
            PeintJusqua(int(e->position().x()), int(e->position().y()));
        } else if (e->button() == Qt::RightButton) {
            EditMenuS->popup(e->globalPosition().toPoint());
        }
    };
    ImgFond->SurDeplacement = [this](QMouseEvent* e) {
        // Moves on another screen paint nothing, even mid-drag.
        if (glisse_ && ecran_ == Ecran::Edition)
            PeintJusqua(int(e->position().x()), int(e->position().y()));
    };
    ImgFond->SurRelache = [this](QMouseEvent* e) {
        if (e->button() == Qt::LeftButton && glisse_) {
            glisse_ = false;
            modele_.FinTrait();
        }
    };
}

// Paints every cell on the line from the cell painted last in the drag to the one under the
// pixel, so that a fast drag leaves no gap. Cells outside the board paint nothing.
void TVueEditeur::PeintJusqua(int x, int y) {
    const int cx = CaseDe(x), cy = CaseDe(y);
    if (dernierX_ == -1 && dernierY_ == -1) {
        modele_.Peint(cx, cy);
    } else {
        // The step count is the larger of the two cell distances, so each step moves at most one
        // cell each way. From (2,3) to (6,5), n is 4, and the painted cells are (3,4), (4,4),
        // (5,5), (6,5). The same cell again gives n 0 and paints nothing.
        const int n = std::max(std::abs(cx - dernierX_), std::abs(cy - dernierY_));
        for (int i = 1; i <= n; ++i)
            modele_.Peint(dernierX_ + int(std::lround(double(cx - dernierX_) * i / n)),
                          dernierY_ + int(std::lround(double(cy - dernierY_) * i / n)));
    }
    dernierX_ = cx;
    dernierY_ = cy;
}

void TVueEditeur::RafraichitPalette() {
    dessine_.reset(); // the tiles may have changed
    const TTuiles& t = peintre_.Tuiles();
    // Tile order matches the first four rows of Outils. The eraser's image is left as set.
    const QPixmap* tuiles[4] = {&t.Boule, &t.Carre, &t.Zelmite, &t.Mur};
    for (int tag = 0; tag < 4; ++tag)
        OutilImg[tag]->setPixmap(*tuiles[tag]);
}

void TVueEditeur::ChangeEcran(Ecran e) {
    ecran_ = e;
    dessine_.reset(); // other screens draw on the board
    // A drag still in progress ends, so its stroke is closed in the model.
    if (e != Ecran::Edition && glisse_) {
        glisse_ = false;
        modele_.FinTrait();
    }
    Rafraichit();
}

void TVueEditeur::MontreVerification(const QString& texte, bool enCours) {
    VerifLabel->setText(texte);
    VerifLabel->setToolTip(texte); // the whole line, when the room cuts it
    AnnulerVerif->setVisible(enCours);
}

void TVueEditeur::Encadre(const std::vector<int>& cases) {
    encadrees_ = cases;
    // The framed painting is kept, so that RafraichitPlateau drops the frames once the grid
    // differs.
    peintureEncadree_ = modele_.Niveau();
    RafraichitPlateau();
}

void TVueEditeur::ActiveCommandesTest(bool annuler, bool retablir, bool indice) {
    AnnulerTest->setEnabled(annuler);
    RetablirTest->setEnabled(retablir);
    IndiceTest->setEnabled(indice);
}

QList<QAction*> TVueEditeur::MenusEdition() const {
    // The menus shown while editing.
    return {NiveauxMenu->menuAction(), EnsemblesMenu->menuAction()};
}

QList<QAction*> TVueEditeur::MenusTest() const {
    // The test screen's commands, as actions of their own.
    return {Recommencer1, AnnulerTest, RetablirTest, IndiceTest, Stopperletest1};
}

void TVueEditeur::Rafraichit() {
    // Commands first, then tools, location and board. The board step also shows or hides the
    // panels.
    RafraichitCommandes();
    RafraichitOutils();
    RafraichitOuSuisJe();
    RafraichitPlateau();
}

void TVueEditeur::RafraichitCommandes() {
    const bool ensemble = modele_.EnsembleOuvert();
    const int nombre = modele_.NombreNiveaux();
    const bool niveau = modele_.NiveauOuvert();
    const int32_t numero = modele_.Niveau().Numero;
    ModifDesSB->setEnabled(ensemble);
    Creerniv->setEnabled(ensemble);
    ModifNiveau->setEnabled(ensemble && nombre > 0);
    Testerniv->setEnabled(ensemble && nombre > 0);
    EffaceNiv->setEnabled(ensemble && nombre > 1);
    // PageUp and PageDown from no level reach the last and the first; never past the ends.
    NiveauPrecedent->setEnabled(ensemble && nombre > 0 && (!niveau || numero > 1));
    // For example, in a set of 5, level 5 disables Suivant. A new level 6 does too, while
    // Précédent stays enabled.
    NiveauSuivant->setEnabled(ensemble && nombre > 0 && (!niveau || numero < nombre));
    Defaire->setEnabled(modele_.PeutDefaire());
    Refaire->setEnabled(modele_.PeutRefaire());
    Verifier->setEnabled(niveau);
    VerifierSB->setEnabled(niveau);
    SaveLevSB->setEnabled(modele_.Enregistrable());
    EnregistrerM->setEnabled(modele_.Enregistrable());
    DupliquerNiv->setEnabled(niveau);
    // Moving needs a stored level and at least one other position.
    DeplacerNiv->setEnabled(modele_.Existant() && nombre > 1);
    TesterCeNiv->setEnabled(niveau);
    // Offered only for a stored, unmodified level whose Solution() is above 0.
    VoirSolution->setEnabled(modele_.Existant() && !modele_.Modifie() && modele_.Solution() > 0);
    // A disabled button says what the level lacks.
    const QString manque = niveau ? TexteManque(modele_.CeQuiManque()) : QString();
    SaveLevSB->setToolTip(manque.isEmpty() ? "Enregistrer" : "Enregistrer : il manque " + manque);
    // During a replay the editor's commands wait for its eject; the help stays.
    const bool commandes = ecran_ != Ecran::Solution;
    NiveauxMenu->menuAction()->setEnabled(commandes);
    EnsemblesMenu->menuAction()->setEnabled(commandes);
}

void TVueEditeur::RafraichitOutils() {
    const int outil = int(modele_.OutilCourant());
    for (int tag = 0; tag < NbOutils; ++tag) {
        const bool disponible = modele_.OutilDisponible(Outil(tag));
        OutilRB[tag]->setEnabled(disponible);
        OutilMS[tag]->setEnabled(disponible);
    }
    // Checked after the enabling loop, so the current tool shows checked even if it is now
    // unavailable.
    OutilRB[outil]->setChecked(true);
    OutilMS[outil]->setChecked(true);
}

void TVueEditeur::RafraichitOuSuisJe() {
    if (!modele_.EnsembleOuvert()) {
        OuSuisJe->setText("Aucun ensemble ouvert");
        return;
    }
    const QString nom = "Ensemble " + Depuis1252(modele_.Ensemble());
    const int nombre = modele_.NombreNiveaux();
    const int32_t numero = modele_.Niveau().Numero;
    // Number 0 means no level open, and the count is shown with a plural "x". A number past the
    // count is a new level, shown as for example "nouveau niveau 5 / 5" in a set of 4.
    if (numero == 0)
        OuSuisJe->setText(
            QString("%1 : %2 niveau%3").arg(nom).arg(nombre).arg(nombre > 1 ? "x" : ""));
    else if (numero > nombre)
        OuSuisJe->setText(QString("%1 : nouveau niveau %2 / %3").arg(nom).arg(numero).arg(numero));
    else
        OuSuisJe->setText(QString("%1 : Niveau %2 / %3").arg(nom).arg(numero).arg(nombre));
}

// While editing, the board shows the open level, or nothing; other screens draw their own.
void TVueEditeur::RafraichitPlateau() {
    const bool edition = ecran_ == Ecran::Edition;
    const bool niveau = modele_.NiveauOuvert();
    PanelEdit->setVisible(edition);
    EditNivPanel->setVisible(edition && niveau);
    // The strip shows on the editing screen whenever a set is open, even with no level open.
    vignettes_->setVisible(edition && modele_.EnsembleOuvert());
    vignettes_->Selectionne(modele_.Niveau().Numero);
    if (!edition)
        return;
    if (niveau) {
        LabelLevel->setText(QString("Niveau n° %1").arg(modele_.Niveau().Numero));
        // Frames from a check apply only to the painting they were computed for.
        if (modele_.Niveau().Grille != peintureEncadree_.Grille)
            encadrees_.clear();
        // A change that leaves the board as drawn (a save, a tool chosen) does not draw it again:
        // the immediate repaint waits for the display server.
        const Dessin dessin{modele_.Niveau().Grille, modele_.Niveau().PosBoule,
                            modele_.Niveau().PosCarre, encadrees_};
        // dessine_ is reset wherever another drawing may have replaced the board, so the next call
        // draws again.
        if (dessine_ == dessin)
            return;
        dessine_ = dessin;
        peintre_.Dessine(modele_.Niveau());
        if (!encadrees_.empty()) {
            // Frames are drawn on the board image after the painter. Cell c is at column c %
            // NbColonnes and row c / NbColonnes, inset by 1 pixel and TailleCase - 3 wide. repaint
            // shows them at once.
            QPainter p(&ImgFond->image());
            p.setPen(QPen(Qt::red, 3));
            for (int c : encadrees_)
                p.drawRect((c % NbColonnes) * TailleCase + 1, (c / NbColonnes) * TailleCase + 1,
                           TailleCase - 3, TailleCase - 3);
            p.end();
            ImgFond->repaint();
        }
    } else {
        LabelLevel->clear();
        dessine_.reset();
        // With no level open, only the background is drawn, and dessine_ is reset so the next
        // level draws in full.
        peintre_.DessineFond();
    }
}

void TVueEditeur::Apercu(const TNiveau& n) {
    // Another level is drawn on the board without changing the model.
    dessine_.reset(); // the open level is drawn again after
    peintre_.Dessine(n);
}

} // namespace zorvane
