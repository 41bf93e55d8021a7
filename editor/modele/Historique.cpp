/*
 * Keeps the history as before/after steps with a cursor; undo steps the cursor back and returns
 * that step's before state, redo returns its after state and steps forward.
 */
#include "Historique.h"

namespace zorvane {

void THistorique::Vide() {
    pas_.clear();
    index_ = 0;
    propre_ = 0;
}

void THistorique::Ajoute(const TNiveau& avant, const TNiveau& apres) {
    // Truncating discards the undone steps, so a clean point beyond the cursor can no longer be
    // reached and is dropped.
    pas_.resize(index_);
    if (propre_ && *propre_ > index_)
        propre_.reset();
    pas_.push_back({avant, apres});
    ++index_;
}

const TNiveau* THistorique::Defaire() {
    if (!PeutDefaire())
        return nullptr;
    return &pas_[--index_].avant;
}

const TNiveau* THistorique::Refaire() {
    if (!PeutRefaire())
        return nullptr;
    return &pas_[index_++].apres;
}

} // namespace zorvane
