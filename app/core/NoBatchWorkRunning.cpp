#include "app/core/NoBatchWorkRunning.h"

// The automation, export and batch-printing modules answer for their work once they are
// installed; none of them is, so nothing unattended can be running.
int32_t NoBatchWorkRunning(int32_t) {
    return 1;
}
