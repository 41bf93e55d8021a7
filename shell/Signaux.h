// SIGTERM and SIGINT (a desktop logout, `kill`, Ctrl+C in a terminal) end the game as its close
// box does, without questions, with status 0; a blocking sound stops at once.
#pragma once

namespace zorvane {

class TMainForm;

// Installs the handlers; the application object must exist. The handlers only stop the blocking
// sound and write a byte to a pipe; the rest is done from the event loop, where it is safe: every
// open dialog or message box is cancelled, then the window given to FermeAuxSignaux closes (or,
// before there is one, the event loop ends).
void ArreteAuxSignaux();

// From now on a stop signal closes this window.
void FermeAuxSignaux(TMainForm& fenetre);

// A stop signal has come.
bool ArretDemande();

} // namespace zorvane
