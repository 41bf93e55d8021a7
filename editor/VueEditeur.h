// The editor's controls on the main window: its tool bar, the palette, its menus, the board's
// mouse and the level label. Every control is set from the model (Rafraichit) and never read
// back; a click either paints on the model or asks the editor for a command.
#pragma once

#include "ModeleEditeur.h"
#include "Vignettes.h"

#include <QList>
#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace zorvane {

class ImageWidget;
class TPeintrePlateau;
struct PlaceEditeur;

// What a level lacks, in words: "la boule, le carré et une zelmite", or empty.
QString TexteManque(const TManque& m);
// A length in moves: "1 coup", "17 coups".
QString EnCoups(int coups);
// The moves (and switches) of a solution stored as `codes` codes, its lead-in aside.
inline int CoupsDesCodes(int codes) {
    return codes > 0 ? codes - 1 : 0;
}

enum class CommandeEditeur {
    ChargeEnsemble,
    CreeEnsemble,
    ModifieDescription,
    SupprimeEnsemble,
    CreeNiveau,
    ModifieNiveau,
    EffaceNiveau,
    Enregistre,
    Retour,
    NiveauPrecedent,
    NiveauSuivant,
    Teste,
    Verifie,
    AnnuleVerification,
    Recommence,
    StoppeTest,
    AnnuleCoupTest,
    RetablitCoupTest,
    IndiceTest,
    Duplique,
    Deplace,
    TesteCeNiveau,
    VoirSolution,
};

class TVueEditeur : public QObject {
  public:
    // What the board and the editor's panels show.
    enum class Ecran {
        Dehors,   // another view: nothing of the editor is shown
        Edition,  // the editor's panels; the open level, or the bare board
        Test,     // the test view: the host draws the board
        Solution, // a replay: the editor's commands wait for its eject
    };

    // `ouvre`: a thumbnail clicked, to open that level.
    TVueEditeur(TModeleEditeur& modele, const PlaceEditeur& place,
                std::function<void(CommandeEditeur)> demande, std::function<void(int32_t)> ouvre);

    // Sets every control, and the board while editing, from the model.
    void Rafraichit();
    void ChangeEcran(Ecran e);
    Ecran EcranCourant() const { return ecran_; }
    void RafraichitPalette(); // the graphics set's tiles in the palette
    // The progress line of a check: `enCours` shows its Annuler button.
    void MontreVerification(const QString& texte, bool enCours);
    // The test's undo, redo and hint commands.
    void ActiveCommandesTest(bool annuler, bool retablir, bool indice);
    // The open set's `nombre` levels in the strip, each read by `lit` when it shows.
    void MontreVignettes(int nombre, TVignettes::Lecteur lit);
    // Frames these cells (row * 16 + column) while the painting stays as it is now.
    void Encadre(const std::vector<int>& cases);
    // Another level on the board, until the next refresh draws the open one again.
    void Apercu(const TNiveau& n);

    QList<QAction*> MenusEdition() const;
    QList<QAction*> MenusTest() const;

  private:
    void ConstruitBarre();
    void ConstruitMenus();
    void ConstruitPalette();
    void ConstruitSouris();
    void Relie(QObject* emetteur, CommandeEditeur c);
    void RafraichitCommandes();
    void RafraichitOutils();
    void RafraichitPlateau();
    void RafraichitOuSuisJe();
    void PeintJusqua(int x, int y); // the cells from the last one of the drag to this pixel

    TModeleEditeur& modele_;
    std::function<void(CommandeEditeur)> demande_;
    Ecran ecran_ = Ecran::Dehors;
    QWidget* fenetre_;
    QWidget* PanelEdit;
    QWidget* EditNivPanel;
    ImageWidget* ImgFond;
    QLabel* LabelLevel;
    TPeintrePlateau& peintre_;
    bool glisse_ = false;               // the left button is down on the board
    int dernierX_ = -1, dernierY_ = -1; // the cell painted last in the drag
    std::vector<int> encadrees_;        // cells framed on the painting `peintureEncadree_`
    TNiveau peintureEncadree_;
    // What the board shows of the open level, as last drawn by Rafraichit; none after anything
    // else drew on it.
    struct Dessin {
        std::array<char, NbColonnes * NbLignes> grille;
        TPosition boule, carre;
        std::vector<int> encadrees;
        bool operator==(const Dessin&) const = default;
    };
    std::optional<Dessin> dessine_;

    QToolButton* ChargeNivSB;
    QToolButton* CreerEnsSB;
    QToolButton* ModifDesSB;
    QToolButton* SaveLevSB;
    QToolButton* VerifierSB;
    QLabel* OuSuisJe;   // "Ensemble ESSAI : niveau 5 / 45"
    QLabel* VerifLabel; // the progress of a check
    QPushButton* AnnulerVerif;
    QPushButton* BitBtn1; // back to the main menu
    QMenu* NiveauxMenu;
    QMenu* EnsemblesMenu;
    QAction* Creerniv;
    QAction* ModifNiveau;
    QAction* EffaceNiv;
    QAction* Testerniv;
    QAction* Supprniv;
    QAction* Verifier;
    QAction* Defaire;
    QAction* Refaire;
    QAction* NiveauPrecedent;
    QAction* NiveauSuivant;
    QAction* EnregistrerM; // Ctrl+S: the save button's command
    QAction* DupliquerNiv;
    QAction* DeplacerNiv;
    QAction* TesterCeNiv;  // F8: the open level, at once
    QAction* VoirSolution; // the open level's stored solution replayed
    QAction* Recommencer1;
    QAction* Stopperletest1;
    QAction* AnnulerTest;
    QAction* RetablirTest;
    QAction* IndiceTest;
    QMenu* EditMenuS;
    QAction* OutilMS[NbOutils];
    QRadioButton* OutilRB[NbOutils];
    QLabel* OutilImg[NbOutils];
    TVignettes* vignettes_; // the open set's levels, beside the board
};

} // namespace zorvane
