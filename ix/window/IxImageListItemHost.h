// What an image-list item asks of the host: its drawing primitive and the setters of its state.
// Without the routines an item has no implementation and its setters store nothing.
#pragma once

#include <cstdint>

class IxRgbColor;
class ZTBitMapRef;
class ZTDrawPrimitive;
class ZTWStrArr;
class ZTWString;

struct IxImageListItemHost {
    // Null when the implementation cannot be made.
    ZTDrawPrimitive *(*create)() = nullptr;
    void (*destroy)(ZTDrawPrimitive *impl) = nullptr;
    void (*setSelected)(ZTDrawPrimitive *impl, int32_t flag) = nullptr;
    void (*setBitmap)(ZTDrawPrimitive *impl, const ZTBitMapRef &bitmap) = nullptr;
    void (*setCaption)(ZTDrawPrimitive *impl, const ZTWString &caption) = nullptr;
    void (*setTextLines)(ZTDrawPrimitive *impl, const ZTWStrArr &lines) = nullptr;
    void (*setMarkerKind)(ZTDrawPrimitive *impl, int32_t kind) = nullptr;
    void (*setMarkerColor)(ZTDrawPrimitive *impl, const IxRgbColor &colour) = nullptr;
    void (*setCrossedOut)(ZTDrawPrimitive *impl, int32_t flag) = nullptr;
    void (*setBadgeId)(ZTDrawPrimitive *impl, int32_t resourceId) = nullptr;
    int32_t (*getLineHeight)(ZTDrawPrimitive *impl) = nullptr;
};
