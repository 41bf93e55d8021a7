/*
 * Lowers the calling thread's scheduling priority to niceness 10 on Linux; elsewhere does nothing.
 */
#include "FilEnRetrait.h"

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace zorvane {

void MetLeFilEnRetrait() {
#ifdef __linux__
    ::setpriority(PRIO_PROCESS, id_t(::gettid()), 10);
#endif
}

} // namespace zorvane
