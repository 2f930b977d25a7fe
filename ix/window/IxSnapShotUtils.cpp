#include "ix/window/IxSnapShotUtils.h"

#include "base/core/object/ZTErrors.h"

constinit ZTHookSlot<IxSnapShotHost> IxSnapShotHostSlot("IxSnapShotHostSlot");

int32_t IxSnapShotUtils::SnapshotItem(const IxUIDRef &item, ZTBitMapRef &bitmap, int32_t high) {
    const IxSnapShotHost &host = IxSnapShotHostSlot.Get();
    return host.snapshotItem ? host.snapshotItem(item, bitmap, high) : ZTErr::ALLOCERR;
}

int32_t IxSnapShotUtils::SnapshotItems(const IxUIDRefList &items, ZTBitMapRef &bitmap, int32_t high) {
    const IxSnapShotHost &host = IxSnapShotHostSlot.Get();
    return host.snapshotItems ? host.snapshotItems(items, bitmap, high) : ZTErr::ALLOCERR;
}

int32_t IxSnapShotUtils::SnapshotTextRange(const IxUIDRef &story, int32_t position, int32_t length,
                                           ZTBitMapRef &bitmap) {
    const IxSnapShotHost &host = IxSnapShotHostSlot.Get();
    return host.snapshotTextRange ? host.snapshotTextRange(story, position, length, bitmap) : ZTErr::ALLOCERR;
}

int32_t IxSnapShotUtils::SnapshotItemScaled(const IxUIDRef &item, int32_t longSide, int32_t extendRange,
                                            ZTBitMapRef &bitmap, uint32_t resolution) {
    const IxSnapShotHost &host = IxSnapShotHostSlot.Get();
    return host.snapshotItemScaled ? host.snapshotItemScaled(item, longSide, extendRange, bitmap, resolution)
                                   : ZTErr::ALLOCERR;
}
