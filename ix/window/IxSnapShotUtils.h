// JPEG snapshots of page items as the framework's modules ask for them (previews, thumbnails, drag
// images), passed on unchanged to the host's snapshot functions through IxSnapShotHostSlot.
#pragma once

#include <cstdint>

#include "base/core/misc/ZTHookSlot.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/window/IxSnapShotHost.h"

extern ZTHookSlot<IxSnapShotHost> IxSnapShotHostSlot;

class IxSnapShotUtils {
public:
    // Each answers the host's result; 0x70019 without the host.
    [[nodiscard]] static int32_t SnapshotItem(const IxUIDRef &item, ZTBitMapRef &bitmap, int32_t high);
    [[nodiscard]] static int32_t SnapshotItems(const IxUIDRefList &items, ZTBitMapRef &bitmap, int32_t high);
    [[nodiscard]] static int32_t SnapshotTextRange(const IxUIDRef &story, int32_t position, int32_t length,
                                                   ZTBitMapRef &bitmap);
    [[nodiscard]] static int32_t SnapshotItemScaled(const IxUIDRef &item, int32_t longSide, int32_t extendRange,
                                                    ZTBitMapRef &bitmap, uint32_t resolution);
};
