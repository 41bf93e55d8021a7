// The open set's levels at a glance: a strip of small boards beside the board, each with its
// number and, when one is stored, its solution's length; a click asks to open that level.
// A level is read and drawn only when its thumbnail first shows: a set of thousands of levels
// opens at once, and a change of the set costs what the visible thumbnails cost.
#pragma once

#include "Niveau.h"

#include <QListView>
#include <functional>

namespace zorvane {

struct TVignette {
    TNiveau niveau;
    int coups = 0; // of its stored solution; 0: none
};

class ListeVignettes;

class TVignettes : public QListView {
  public:
    // Level `numero` of the open set and its stored solution, read from the files as they are
    // now; throws on a damaged record.
    using Lecteur = std::function<TVignette(int32_t numero)>;

    TVignettes(QWidget* parent, std::function<void(int32_t)> ouvre);
    // The set's `nombre` levels, in order, read by `lit` as they show; what was read of the set
    // before is forgotten, since the set has changed.
    void Montre(int nombre, Lecteur lit);
    void Selectionne(int32_t numero); // the open level's thumbnail, or none

  private:
    ListeVignettes* liste_;
};

} // namespace zorvane
