// The host implementation behind a box handle: one page item value. Every operation edits the
// value only; the page-item writers later put it into a document. Frames built here have their
// paths centred on the origin of their inner coordinates, the frame matrix places them.
#pragma once

#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "host/values/layout/InPageItem.h"
#include "host/values/layout/IxBoxInStruct.h"
#include "ix/objects/IIxBox.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxImplFamily.h"

#include <cstdint>

class IxBox;
class IxStorageData;
class ZTRealPoint;
class ZTRealRect;

class IxBoxInImpl : public IIxBox {
public:
    // Shapes of SetShape.
    static constexpr int16_t kRectangle = 1;
    static constexpr int16_t kOval = 2;
    static constexpr int16_t kTriangle = 3;
    // Content kinds of SetShape.
    static constexpr int16_t kTextContent = 1;
    static constexpr int16_t kGraphicContent = 2;

    IxBoxInImpl();
    IxBoxInImpl(const IxBoxInImpl &) = delete;
    IxBoxInImpl &operator=(const IxBoxInImpl &) = delete;
    ~IxBoxInImpl() override;

    static IxBoxInImpl *New();
    // The host implementation of a handle, null when it has another kind or none.
    static IxBoxInImpl *Of(const IxBox &box);

    InPageItem &GetPageItem() { return m_item; }
    const InPageItem &GetPageItem() const { return m_item; }

    int32_t Clear() override;
    bool IsEmpty() const override;
    ZTStruct *GetData() override { return &m_value; }
    int32_t GetLibType() const override { return IxHostKind::Host; }

    int32_t SetRect(const ZTRealPoint &topLeft, const ZTRealPoint &bottomRight) override;
    int32_t SetShape(const ZTRealRect &rect, int16_t contentKind, int16_t shape) override;
    // A frame without width or height changes nothing.
    int32_t FitContent(uint32_t mode, double imageWidth, double imageHeight) override;
    void GetImageScale(double &x, double &y) override;
    void SetImageScale(double x, double y, double imageWidth, double imageHeight) override;
    void GetImageOffset(double &x, double &y) override;
    // A resolution of 0 or below counts as 72 dpi.
    void CenterImageAt(double x, double y, int32_t pixelWidth, int32_t pixelHeight, double xResolution,
                       double yResolution) override;
    void GetBounds(ZTRealRect &bounds, int32_t *pageIndex) override;
    void SetSize(double width, double height) override;
    void MoveBy(const ZTRealPoint &offset, int32_t pageIndexOffset) override { m_item.MoveBy(offset, pageIndexOffset); }
    int32_t GetSlug(IxStorageData &data) override { return m_item.GetSlug(data) ? 1 : 0; }
    int32_t SetSlug(IxStorageData &data) override { return m_item.SetSlug(data); }
    int32_t GetFlag(int32_t code, int16_t &value) override;
    int32_t GetString(int32_t code, ZTWString &value) override;
    int32_t GetDouble(int32_t code, double &value) override;
    int32_t SetFlag(int32_t code, const int16_t *value) override;
    int32_t SetString(int32_t code, const ZTWString &value) override;
    int32_t SetDouble(int32_t code, const double *value) override;
    int32_t SetTextInset(double top, double left, double bottom, double right) override;
    int32_t IsRectangle() override;
    double GetRotation() override { return m_item.geometry.GetTransform().GetRotationAngle(); }
    double GetSkew() override { return m_item.geometry.GetTransform().GetSkewAngle(); }
    // The box name; an unnamed item answers the first name among its members, depth first.
    ZTWString GetName() override;
    void SetName(const ZTWString &name) override {
        ZTDiscard(m_item.SetBoxName(name), "the handle's setter reports nothing; a name not stored stays the old one");
    }
    int16_t IsFlippedVertical() override;
    int16_t IsFlippedHorizontal() override;

    // An open path of two corner points from start to end, the frame matrix at the start.
    [[nodiscard]] int32_t CreateLine(const ZTRealPoint &start, const ZTRealPoint &end) override;
    // The item's layer; an item without one answers the first among its members, depth first.
    ZTWString GetLayerName() const override { return m_item.GetLayerName(); }
    void SetLayerName(const ZTWString &name) { m_item.layer = name; }

private:
    int32_t SetColorByIndex(bool stroke, int16_t index);
    int32_t SetColorByName(bool stroke, const ZTWString &name);
    // 1 when the image's rotation, brought into [0, 360), is not 0, its y scale is negative and
    // the angle lies in the range.
    int16_t IsFlippedIn(double low, bool lowIncluded, double high) const;

    IxBoxInStruct m_value;
    InPageItem m_item;
};

// What the box handle's host slot is filled with.
IxImplFamily<IIxBox> IxBoxInImplFamily();
