// JPEG snapshots of page items as the framework's modules ask for them (previews, thumbnails, drag
// images). The bodies are the host side's (host/ui/snapshots), which they pass on to unchanged.
#pragma once

#include <cstdint>

#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"

class IxSnapShotUtils {
public:
    [[nodiscard]] static int32_t SnapshotItem(const IxUIDRef &item, ZTBitMapRef &bitmap, int32_t high);
    [[nodiscard]] static int32_t SnapshotItems(const IxUIDRefList &items, ZTBitMapRef &bitmap, int32_t high);
    [[nodiscard]] static int32_t SnapshotItemScaled(const IxUIDRef &item, int32_t longSide, int32_t extendRange,
                                                    ZTBitMapRef &bitmap, uint32_t resolution);
};
