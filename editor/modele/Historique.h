// The painting history of the open level: one step per drag, each holding the level before and
// after it. Its clean point is the state the level file holds, so "changed since saved" is
// "away from the clean point".
#pragma once

#include "Niveau.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace zorvane {

class THistorique {
  public:
    // No step: the present state is the clean point.
    void Vide();
    // A step done; the steps undone before it go, and with them a clean point among them.
    void Ajoute(const TNiveau& avant, const TNiveau& apres);
    // The state to restore, or nothing at the end of the history.
    const TNiveau* Defaire();
    const TNiveau* Refaire();
    bool PeutDefaire() const { return index_ > 0; }
    bool PeutRefaire() const { return index_ < pas_.size(); }

    void MarquePropre() { propre_ = index_; } // the present state is the one stored
    void PerdPropre() { propre_.reset(); }    // no state of the history is stored
    bool Propre() const { return propre_ == index_; }

  private:
    struct Pas {
        TNiveau avant, apres;
    };
    std::vector<Pas> pas_;
    std::size_t index_ = 0; // the steps before it are done
    std::optional<std::size_t> propre_ = 0;
};

} // namespace zorvane
