// Work done ahead on the window's thread at a quiet moment (the boxes' icons, the first set
// chooser) is cut into steps, each in a turn of the event loop of its own.
#pragma once

namespace zorvane {

// Between two steps: long enough for the events that came meanwhile to be served in between, as a
// timer ending with the first would not be.
constexpr int PauseEntreLesTours = 30;

} // namespace zorvane
