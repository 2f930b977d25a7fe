// What the framework's snapshot calls ask of the host. The host library fills the slot with its
// snapshot functions; without them no picture is made.
#pragma once

#include <cstdint>

class IxUIDRef;
class IxUIDRefList;
class ZTBitMapRef;

struct IxSnapShotHost {
    int32_t (*snapshotItem)(const IxUIDRef &item, ZTBitMapRef &bitmap, int32_t high) = nullptr;
    int32_t (*snapshotItems)(const IxUIDRefList &items, ZTBitMapRef &bitmap, int32_t high) = nullptr;
    int32_t (*snapshotTextRange)(const IxUIDRef &story, int32_t position, int32_t length,
                                 ZTBitMapRef &bitmap) = nullptr;
    int32_t (*snapshotItemScaled)(const IxUIDRef &item, int32_t longSide, int32_t extendRange, ZTBitMapRef &bitmap,
                                  uint32_t resolution) = nullptr;
};
