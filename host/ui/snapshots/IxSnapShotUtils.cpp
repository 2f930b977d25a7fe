// The framework's snapshot calls, passed on to the host's snapshot functions.
#include "ix/window/IxSnapShotUtils.h"

#include "host/ui/snapshots/InSnapShotUtils.h"

// Result codes come back from the host unchanged.
int32_t IxSnapShotUtils::SnapshotItem(const IxUIDRef &item, ZTBitMapRef &bitmap, int32_t high) {
    return InSnapShotUtils::SnapshotItem(item, bitmap, high);
}

// An empty list also returns 0, and the bitmap then stays as it was.
int32_t IxSnapShotUtils::SnapshotItems(const IxUIDRefList &items, ZTBitMapRef &bitmap, int32_t high) {
    return InSnapShotUtils::SnapshotItems(items, bitmap, high);
}

// longSide and extendRange share one type, so exchanging them would still compile.
int32_t IxSnapShotUtils::SnapshotItemScaled(const IxUIDRef &item, int32_t longSide, int32_t extendRange,
                                            ZTBitMapRef &bitmap, uint32_t resolution) {
    return InSnapShotUtils::SnapshotItemScaled(item, longSide, extendRange, bitmap, resolution);
}
