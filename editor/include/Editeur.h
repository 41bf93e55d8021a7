// The level editor: the set and level commands, the level check and the test view, over the
// editor's model (ModeleEditeur) and its controls (VueEditeur). It knows the window only as its
// host (HoteEditeur); it never touches the game's records, it tells the game which levels of a
// set changed.
#pragma once

#include "HoteEditeur.h"
#include "Solveur.h"

#include <QList>
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

class QAction;

namespace zorvane {

class TModeleEditeur;
class TVueEditeur;
class TVerificationEnFond;
enum class CommandeEditeur;

class TEditeur : public QObject {
    Q_OBJECT
  public:
    TEditeur(HoteEditeur& hote, const PlaceEditeur& place);
    ~TEditeur() override;

    // Entering the editor, or the open set closed under it: no set, no level.
    void EditeurSBClick();
    // The window closes: the save question, then a set left without levels goes. A failed save
    // throws, and the window stays open.
    void Quitte();
    void QuitteSansQuestion(); // the same, the game stopped from outside: nothing asked
    // While a command waits for its work off the window's thread (a write of the set, a short
    // check), keeps `plusTard` for when the command has ended, and returns true: a close must
    // not come in between its steps. Otherwise returns false.
    bool ApresLaCommande(std::function<void()> plusTard);

    // ---- The test view's keys, from the window
    void KeyDownTest(uint16_t code);
    void ChangeTest();       // the switch key, or a click on the switch image
    void RevenirTestClick(); // back to the last position of the test that had a solution
    void SignaleImpasses(bool signaler) { test_.FixeSignalerImpasses(signaler); }
    const TControleurJeu& NiveauTeste() const { return test_; }

    const TModeleEditeur& Modele() const { return *modele_; }
    const TNiveau& NiveauEdite() const;   // the level as painted
    QList<QAction*> MenusEdition() const; // the editor view's menu bar, the help menu aside
    QList<QAction*> MenusTest() const;

  private:
    void Execute(CommandeEditeur c);
    void ModeleChange();

    // ---- Levels (Niveaux.cpp)
    void CreernivClick();
    void ModifNiveauClick();
    void EffaceNivClick();
    void SaveLevSBClick();
    void Onenregistre();
    void EnregistrerNiv(bool garderEnsemble);
    void NiveauVoisin(int pas);       // PageUp (-1), PageDown (+1)
    void OuvreNiveau(int32_t numero); // reads a stored level and opens it for painting
    void GoEdit();                    // the model's level on the board, painting on
    // The open set's level count read again into the model, and its thumbnails.
    int CompteOuvert();
    void VignetteClick(int32_t numero); // opens that level, asking to save the open one first
    void RetourMainMenuClick();
    void DupliquerClick();
    void DeplacerClick();
    void VoirSolutionClick();
    void LitSolution();      // the open level's stored solution, read again into the model
    void AvertitSiDoublon(); // names a level of the set that the open level repeats
    // Runs a command's work on a worker and waits for it with the window served (a write whose
    // syncs may wait for a busy disk, a read of every level, a short check). What would come in
    // between the command's steps meanwhile (a check's answer, a close) waits for its end.
    void Attend(const std::function<void()>& travail);

    // ---- Sets (Ensembles.cpp)
    void CreerEnsSBClick();
    void ChargeNivSBClick();
    void ModifDesSBClick();
    void SupprnivClick();

    // ---- Checking the level as painted (Verifier.cpp)
    void VerifierClick();
    void AnnuleVerification();
    void ReponseVerification(const TNiveau& n, const ResultatSolveur& r);
    void RegardeOptimum();
    void OffreOptimum();
    bool AccepteSansSolution(); // asks before saving a painting that has no solution
    bool PeintureEnregistree() const;
    const ResultatSolveur* ReponsePourPeinture() const;

    // ---- Test view (Test.cpp)
    void TesternivClick();
    void TesterCeNiveauClick();
    void LanceTest(int32_t numero);
    void CommenceTest();
    void Recommencer1Click();
    void Stopperletest1Click();
    void AnnulerTestClick();
    void RetablirTestClick();
    void IndiceTestClick();
    void MajAnnulerTest();
    void EcouteLeTest(); // what the test's moves mean to the editor
    void TestResolu();

    HoteEditeur& hote_;
    QWidget* fenetre_;
    TPeintrePlateau& peintre_;
    const TTouches& touches_;
    std::unique_ptr<TModeleEditeur> modele_;
    TVueEditeur* vue_;
    TVerificationEnFond* verification_;
    // The level under check, and the last check's level and answer, offered to the index when
    // that painting is saved.
    std::unique_ptr<TNiveau> enVerification_;
    std::unique_ptr<std::pair<TNiveau, ResultatSolveur>> reponse_;
    bool commandeEnAttente_ = false;                     // a command is in Attend
    std::vector<std::function<void()>> apresLaCommande_; // what waits for its end
    TControleurJeu test_;             // the level under test, read from the level file
    EcouteurParFonctions ecouteTest_; // what the test's moves mean to the editor
    std::string ensembleTeste_;       // the set whose solution files receive the test's moves
    int32_t numeroTeste_ = 0;
    int32_t aRouvrir_ = 0; // the level to open again when the test stops (0: none)
};

} // namespace zorvane
