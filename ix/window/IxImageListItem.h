// One thumbnail of an image list as its data source describes it. The source owns one item,
// refills it for each item the host list asks for, and hands out its drawing primitive.
#pragma once

#include <cstdint>

#include "base/core/misc/ZTHookSlot.h"
#include "base/io/file/NonCopyable.h"
#include "ix/window/IxImageListItemHost.h"

class IxRgbColor;
class ZTBitMapRef;
class ZTDrawPrimitive;
class ZTWStrArr;
class ZTWString;

extern ZTHookSlot<IxImageListItemHost> IxImageListItemHostSlot;

class IxImageListItem : public zentavia::NonCopyable {
public:
    IxImageListItem();
    ~IxImageListItem() override;

    // The host's drawing primitive of the item; null without implementation.
    ZTDrawPrimitive *GetImpl() const { return m_impl; }

    void SetSelected(int32_t flag);
    // The item then shares the bitmap.
    void SetBitmap(const ZTBitMapRef &bitmap);
    void SetCaption(const ZTWString &caption);
    // The lines are copied.
    void SetTextLines(const ZTWStrArr &lines);
    // 0 no marker, 1, 3 (in the marker colour), any other non-zero kind.
    void SetMarkerKind(int32_t kind);
    void SetMarkerColor(const IxRgbColor &colour);
    void SetCrossedOut(int32_t flag);
    // 0 for none.
    void SetBadgeId(int32_t resourceId);
    // The height each extra text line takes; 0 without implementation.
    int32_t GetLineHeight() const;

private:
    ZTDrawPrimitive *m_impl;
};
