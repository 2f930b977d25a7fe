/*
 * Wraps the C heap functions with a countdown shared by Alloc and Realloc, which makes both return
 * null once it reaches zero.
 */
#include "platform/sys/Memory.h"

#include <cstdlib>

namespace psys {
namespace {
long g_okLeft = -1; // -1: no failure injected
bool ShouldFail() {
    if (g_okLeft < 0)
        return false;
    if (g_okLeft == 0)
        return true;
    --g_okLeft;
    return false;
}
} // namespace

void *Alloc(std::size_t size) {
    if (ShouldFail())
        return nullptr;
    // malloc may return null for size 0, which would look like exhausted memory.
    return std::malloc(size ? size : 1);
}

void *Realloc(void *block, std::size_t size) {
    if (ShouldFail())
        return nullptr;
    return std::realloc(block, size ? size : 1);
}

void Free(void *block) {
    std::free(block);
}

void InjectAllocFailureAfter(long okCount) {
    g_okLeft = okCount < 0 ? 0 : okCount;
}
void ResetAllocFailure() {
    g_okLeft = -1;
}

} // namespace psys
