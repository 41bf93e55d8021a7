// The fonts the windows draw in besides the toolkit's own, each described once: the widgets take
// them from here, and so does the warm-up that loads them before they are first needed.
#pragma once

#include <QFont>

namespace zorvane {

// A list dialog's caption as a window manager draws it: the toolkit's font, in bold. Only
// measured, to make the dialog wide enough for it.
QFont PoliceDesTitres();

// The items of the set chooser's list: the toolkit's font for lists, at 13 pixels.
QFont PoliceDesListes();

// The player's name over the board.
QFont PoliceDuJoueur();

// Loads the fonts above, and the buttons' font, for the calling thread. The first use of a font on
// the window's thread matches it against the system's fonts and reads its file there: 5 to 30 ms,
// at the moment a set chooser or the first game opens. Called first on a worker, whose search and
// reading every thread shares, then on the window's thread, where each font then takes a
// millisecond or two.
void PrechauffePolices();

} // namespace zorvane
