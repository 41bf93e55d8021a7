// The open set's levels at a glance: a strip of small boards beside the board, each with its
// number and, when one is stored, its solution's length; a click asks to open that level.
#pragma once

#include "Niveau.h"

#include <QListWidget>
#include <functional>
#include <vector>

namespace zorvane {

struct TVignette {
    TNiveau niveau;
    int coups = 0; // of its stored solution; 0: none
};

class TVignettes : public QListWidget {
  public:
    TVignettes(QWidget* parent, std::function<void(int32_t)> ouvre);
    // The set's levels, in order; the open level's is selected.
    void Montre(const std::vector<TVignette>& niveaux);
    void Selectionne(int32_t numero);

  private:
    std::function<void(int32_t)> ouvre_;
};

} // namespace zorvane
