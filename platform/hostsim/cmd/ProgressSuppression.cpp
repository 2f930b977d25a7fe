/*
 * Keeps one depth shared by the whole program: each object built with a non-zero argument adds one
 * and takes it back when destroyed, so suppressions nest.
 */
#include "platform/hostsim/sdk/SuppressProgressBarDisplay.h"

namespace hostsim {
namespace {

int32_t &Depth() {
    static int32_t depth = 0;
    return depth;
}

} // namespace
} // namespace hostsim

SuppressProgressBarDisplay::SuppressProgressBarDisplay(int16_t suppress) : fCounted(suppress != 0) {
    if (fCounted)
        ++hostsim::Depth();
}

SuppressProgressBarDisplay::~SuppressProgressBarDisplay() {
    if (fCounted)
        --hostsim::Depth();
}

int32_t SuppressProgressBarDisplay::GetDepth() {
    return hostsim::Depth();
}
