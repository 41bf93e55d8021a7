// The player's help beside the board: the move counter and the optimum under the active-piece
// picture, the hint's words and its arrow on the board, the dead end with its way back, and what
// the last solved level took. It shows what a controller says, and nothing during a replay.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace zorvane {

class TControleurJeu;

// "Niveau 3 : 12 coups (optimum 9), avec 2 indices"
QString TexteBilan(int32_t numero, int coups, std::optional<int> optimum, int indices);

class TPanneauAide : public QWidget {
  public:
    // Placed on the window's client area `client`; its arrow lies over the board `plateau`.
    TPanneauAide(QWidget* client, QWidget* plateau);

    // What `c` says; nullptr, or a controller without help, hides it all.
    void Montre(const TControleurJeu* c);
    // "Revenir au coup P" was clicked.
    std::function<void()> SurRetour;

  private:
    class Fleche;
    QLabel* CoupsLabel;
    QLabel* OptimumLabel;
    QLabel* AideLabel;
    QPushButton* RevenirBtn;
    QLabel* BilanLabel;
    Fleche* fleche_;
};

} // namespace zorvane
