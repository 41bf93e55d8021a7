// The board as a view of one level's controller: the window's board image, its switch image and
// the help's panel, drawn as the controller tells, the sounds of the moves, and the timer that
// advances the slide's clock. It forwards nothing and decides nothing: the views give it the
// controller to show.
#pragma once

#include "ControleurJeu.h"

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

namespace zorvane {

class ImageWidget;
class TPanneauAide;
class TPeintrePlateau;

class TVuePlateau : public QObject, private EcouteurJeu {
    Q_OBJECT
  public:
    // actif: the switch image; effet plays a sound effect (file, rank) when effects are on.
    // aide: the help's panel beside the board.
    TVuePlateau(TPeintrePlateau& peintre, ImageWidget& actif, TPanneauAide& aide,
                std::function<void(const char*, uint8_t)> effet, int pauseMs, QObject* parent);
    ~TVuePlateau() override;

    // The controller whose level the board shows, drawn at once with its active piece; nullptr
    // for none (the board is left as it is). Each cell of a slide stays pauseMs on the board.
    void Montre(TControleurJeu* controleur);
    // Lets go of the controller shown without a word to it (the window is being destroyed).
    void Lache();
    TControleurJeu* Controleur() const { return controleur_; }
    // The slide in progress and the keys waiting for it, played to their end at once.
    void AcheveGlissements();
    // The whole board and the switch image drawn again (a new graphics set).
    void Redessine();
    void DessineActif(bool boule);
    void EffaceActif();

  private:
    void CoupCommence(const TResultatCoup& r) override;
    void PasDeGlissement(const TGlissement& g, TPosition avant, bool zelmite) override;
    void CoupAcheve(const TResultatCoup& r) override;
    void PositionRemplacee() override;
    void HistoriqueChange() override;
    void AideChange() override;

    TPeintrePlateau& peintre_;
    ImageWidget& actif_;
    TPanneauAide& aide_;
    std::function<void(const char*, uint8_t)> effet_;
    int pauseMs_;
    TControleurJeu* controleur_ = nullptr;
    QTimer minuterie_;
};

} // namespace zorvane
