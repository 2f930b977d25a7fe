// The XPress-style implementation behind a box handle: one box of the model. Geometry goes to
// the box; the attribute accessors translate the handle's attribute codes into the model's box
// attributes, percentages stored as fractions.
#pragma once

#include "interchange/xp/boxes/XpBox.h"
#include "interchange/xp/objects/IxBoxXpStruct.h"
#include "ix/objects/IIxBox.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxImplFamily.h"

#include <cstdint>

class IxBox;

class IxBoxXpImpl : public IIxBox {
public:
    IxBoxXpImpl();
    IxBoxXpImpl(const IxBoxXpImpl &) = delete;
    IxBoxXpImpl &operator=(const IxBoxXpImpl &) = delete;
    ~IxBoxXpImpl() override;

    static IxBoxXpImpl *New();
    // The XPress-style implementation of a handle, null when it has another kind or none.
    static IxBoxXpImpl *Of(const IxBox &box);

    [[nodiscard]] int32_t Assign(const IxBoxXpImpl &other) { return m_box.Assign(other.m_box); }
    bool IsEqual(const IxBoxXpImpl &other) const { return m_box.IsEqual(other.m_box); }

    XpBox &GetBox() { return m_box; }
    const XpBox &GetBox() const { return m_box; }

    int32_t Clear() override;
    bool IsEmpty() const override;
    ZTStruct *GetData() override { return &m_value; }
    int32_t GetLibType() const override { return IxHostKind::XPress; }

    int32_t SetRect(const ZTRealPoint &topLeft, const ZTRealPoint &bottomRight) override;
    int32_t SetShape(const ZTRealRect &rect, int16_t contentKind, int16_t shape) override;
    int32_t FitContent(uint32_t mode, double imageWidth, double imageHeight) override;
    void GetImageScale(double &x, double &y) override { m_box.GetImageScale(x, y); }
    // The image size is not needed: the scale is the model's own.
    void SetImageScale(double x, double y, double, double) override { m_box.SetImageScale(x, y); }
    void GetImageOffset(double &x, double &y) override { m_box.GetImageOffset(x, y); }
    // The model keeps the offset in points; pixels and resolutions are not needed.
    void CenterImageAt(double x, double y, int32_t, int32_t, double, double) override { m_box.SetImageOffset(x, y); }
    void GetBounds(ZTRealRect &bounds, int32_t *pageIndex) override { m_box.GetBounds(bounds, pageIndex); }
    void SetSize(double width, double height) override { m_box.Resize(width, height); }
    void MoveBy(const ZTRealPoint &offset, int32_t pageIndexOffset) override { m_box.Move(offset, pageIndexOffset); }
    int32_t GetSlug(IxStorageData &data) override { return m_box.GetSlug(data) ? 1 : 0; }
    int32_t SetSlug(IxStorageData &data) override { return m_box.SetSlug(data); }
    int32_t GetFlag(int32_t code, int16_t &value) override;
    int32_t GetString(int32_t code, ZTWString &value) override;
    int32_t GetDouble(int32_t code, double &value) override;
    // Codes 2 and 4 change nothing here: their colour names come through SetString.
    int32_t SetFlag(int32_t code, const int16_t *value) override;
    // Codes 2 and 4: an empty name sets the none flag and removes the colour.
    int32_t SetString(int32_t code, const ZTWString &value) override;
    int32_t SetDouble(int32_t code, const double *value) override;
    int32_t SetTextInset(double top, double left, double bottom, double right) override;
    int32_t IsRectangle() override { return m_box.IsRectangular() ? 1 : 0; }
    double GetRotation() override { return m_box.GetAngle(); }
    double GetSkew() override { return m_box.GetSkew(); }
    // The model names a box by its layer.
    ZTWString GetName() override { return m_box.GetLayer(); }
    void SetName(const ZTWString &name) override { m_box.SetLayer(name); }
    int16_t IsFlippedVertical() override;
    int16_t IsFlippedHorizontal() override;

private:
    int32_t SetColor(int32_t noneId, int32_t colorId, const ZTWString &name);

    IxBoxXpStruct m_value;
    XpBox m_box;
};

// What the box handle's XPress-style slot is filled with.
IxImplFamily<IIxBox> IxBoxXpImplFamily();
