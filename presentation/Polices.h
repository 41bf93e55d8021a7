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

// Finds and reads the fonts above; call it on a worker. The first use of a font on the window's
// thread otherwise matches it against the system's fonts and reads its file there: 5 to 30 ms, at
// the moment a set chooser or the first game opens. What the worker found serves every thread: the
// window's thread then needs a millisecond or two for each.
void PrechauffePolices();

} // namespace zorvane
