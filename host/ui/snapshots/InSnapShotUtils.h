// JPEG snapshots of page items: drawn by the host's SnapshotUtils, encoded as JPEG into memory and
// loaded into a bitmap (previews, thumbnails and drag images). The bitmap changes only on success;
// 0x70019 when no memory stream opens, 0x90007 when the JPEG cannot be made.
#pragma once

#include <cstdint>

#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"

class InSnapShotUtils {
public:
    // The item at 200 dpi when high, else 72, its graphics brought up to date first.
    [[nodiscard]] static int32_t SnapshotItem(const IxUIDRef &item, ZTBitMapRef &bitmap, int32_t high);
    // The items of the first item's spread, over a grey background (white when high), in stacking
    // order, clipped to the first item's parent; an empty list, or a line without stroke, gives 0
    // and no picture.
    [[nodiscard]] static int32_t SnapshotItems(const IxUIDRefList &items, ZTBitMapRef &bitmap, int32_t high);
    // The story's text range drawn in a temporary square text frame as wide as the story's first
    // frame, placed on the first page and removed again; 0 and no picture for a story without
    // frame or database.
    [[nodiscard]] static int32_t SnapshotTextRange(const IxUIDRef &story, int32_t position, int32_t length,
                                                   ZTBitMapRef &bitmap);
    // The item scaled so that its longer side is longSide points, at the resolution (0: 72).
    [[nodiscard]] static int32_t SnapshotItemScaled(const IxUIDRef &item, int32_t longSide, int32_t extendRange,
                                                    ZTBitMapRef &bitmap, uint32_t resolution);
};
