/*
 * Frees the byte block when the HeaderBytes object holding it goes.
 */
#include "base/geometry/bitmap/HeaderBytes.h"

#include "platform/sys/Memory.h"

HeaderBytes::~HeaderBytes() {
    psys::Free(data);
}
