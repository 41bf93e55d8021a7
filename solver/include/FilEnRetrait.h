// A thread that solves gives way to the others, the window's thread first: lowered, it still uses
// every spare moment of the processors, but an event wakes the window's thread at once instead of
// after the solver's time slice. The solver's limits are in its own processor time, so an answer
// stays the same, only later on a busy machine. (A thread's nice value is what Linux's default
// scheduling listens to; Qt's thread priorities change nothing there.)
#pragma once

namespace zorvane {

// Lowers the calling thread's priority; once, at the start of a solving thread.
void MetLeFilEnRetrait();

} // namespace zorvane
