// One thumbnail cell of an image list and its drawing: the raised frame, the selection, the
// picture in a sunken well (fitted and centred), a red cross, the marker square, the caption and
// extra text lines above it. A data source fills one item per drawn cell.
#pragma once

#include <cstdint>

#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/ZTDrawPrimitive.h"
#include "base/core/string/ZTWString.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "ix/window/IxRgb.h"

class IxImageListItemImpl : public ZTDrawPrimitive {
public:
    static constexpr int32_t kLineHeight = 12;

    IxImageListItemImpl() = default;
    IxImageListItemImpl(const IxImageListItemImpl &other);
    IxImageListItemImpl &operator=(const IxImageListItemImpl &other);
    ~IxImageListItemImpl() override;

    void Draw(InCustomGraphicsPort &port) override;
    void Reset() override;
    int32_t IsDefault() const override;
    ZTDrawPrimitive *Clone() const override;

    void SetSelected(int32_t flag) { m_selected = flag; }
    // Shares the bitmap.
    void SetPicture(const ZTBitMapRef &picture);
    void SetCaption(const ZTWString &caption) { m_caption = caption; }
    void AddExtraLine(const ZTWString &line) { (void)m_extraLines.Add(line); }
    void ClearExtraLines() {
        while (m_extraLines.GetCount() > 0)
            m_extraLines.RemoveAt(m_extraLines.GetCount() - 1);
    }
    void SetMarker(int32_t kind, const IxRgb &colour) {
        m_markerKind = kind;
        m_markerColour = colour;
    }
    void SetMarkerKind(int32_t kind) { m_markerKind = kind; }
    void SetMarkerColour(const IxRgb &colour) { m_markerColour = colour; }
    void SetCrossedOut(int32_t flag) { m_crossedOut = flag; }
    void SetBadge(int32_t resourceId) { m_badgeId = resourceId; }

private:
    void CopyFrom(const IxImageListItemImpl &other);

    int32_t m_selected = 0;
    ZTBitMapRef m_picture;
    ZTWString m_caption;
    ZTWStrArr m_extraLines;
    int32_t m_markerKind = 0;
    IxRgb m_markerColour;
    int32_t m_crossedOut = 0;
    int32_t m_badgeId = 0;
};
