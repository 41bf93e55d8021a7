// What a window's title bar offers, told to an X window manager through the Motif hints
// (_MOTIF_WM_HINTS). The toolkit alone, for a title bar without buttons, asks only for the
// functions and leaves the decorations to the window manager, which then draws every button;
// these hints ask for both.
#pragma once

#include <cstdint>

class QWidget;

namespace zorvane {

enum class BarreDeTitre {
    SansBouton,      // a caption alone: the dialogs and the farewell window
    MenuEtReduction, // the main window: system menu, minimise and close; no maximise, fixed size
};

// The five 32-bit words of _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
struct IndicesMotif {
    uint32_t drapeaux = 0;
    uint32_t fonctions = 0;
    uint32_t decorations = 0;
    int32_t modeSaisie = 0;
    uint32_t etat = 0;
    bool operator==(const IndicesMotif&) const = default;
};

IndicesMotif IndicesPour(BarreDeTitre barre);

// Writes the hints on the window each time it is shown (before the window manager maps it), on
// an X display; elsewhere the window's flags say enough.
void DemandeBarreDeTitre(QWidget* fenetre, BarreDeTitre barre);

} // namespace zorvane
