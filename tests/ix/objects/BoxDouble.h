// A box implementation for tests of the box handle and of what carries a box: a frame
// rectangle, an image with or without its own size, an angle and a vertical scale, a name and
// a number as its stored value (member 1). Fill a kind's box slot with BoxFamily<Kind>.
#pragma once

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "ix/objects/IIxBox.h"
#include "ix/objects/IxBoxFit.h"
#include "ix/objects/IxImplFamily.h"
#include "tests/ix/objects/InlineObjDouble.h"

#include <cstdint>
#include <new>

namespace boxdouble {

template <int32_t Kind> class Box : public IIxBox {
public:
    int32_t Clear() override {
        CopyFrom(Box());
        return 0;
    }
    void CopyFrom(const Box &other) {
        value.number = other.value.number;
        frame = other.frame;
        shape = other.shape;
        page = other.page;
        ownWidth = other.ownWidth;
        ownHeight = other.ownHeight;
        placement = other.placement;
        flags[0] = other.flags[0];
        flags[1] = other.flags[1];
        angle = other.angle;
        verticalScale = other.verticalScale;
        name = other.name;
    }
    bool IsEmpty() const override { return value.number == 0 && name.IsEmpty(); }
    ZTStruct *GetData() override { return &value; }
    int32_t GetLibType() const override { return Kind; }

    int32_t SetRect(const ZTRealPoint &topLeft, const ZTRealPoint &bottomRight) override {
        frame = ZTRealRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
        return 0;
    }
    int32_t SetShape(const ZTRealRect &rect, int16_t, int16_t shapeKind) override {
        frame = rect;
        shape = shapeKind;
        return 0;
    }
    int32_t FitContent(uint32_t mode, double imageWidth, double imageHeight) override {
        double w = 0.0;
        double h = 0.0;
        IxBoxFit::PickImageSize(ownWidth, ownHeight, imageWidth, imageHeight, w, h);
        (void)IxBoxFit::Place(mode, frame, w, h, placement);
        return 0;
    }
    void GetImageScale(double &x, double &y) override {
        x = placement.scaleX;
        y = placement.scaleY;
    }
    void SetImageScale(double x, double y, double, double) override {
        placement.scaleX = x;
        placement.scaleY = y;
    }
    void GetImageOffset(double &x, double &y) override {
        x = placement.x;
        y = placement.y;
    }
    void CenterImageAt(double, double, int32_t, int32_t, double, double) override {}
    void GetBounds(ZTRealRect &bounds, int32_t *pageIndex) override {
        bounds = frame;
        if (pageIndex)
            *pageIndex = page;
    }
    void SetSize(double width, double height) override {
        frame.right = frame.left + width;
        frame.bottom = frame.top + height;
    }
    void MoveBy(const ZTRealPoint &offset, int32_t pageIndexOffset) override {
        frame =
            ZTRealRect(frame.left + offset.x, frame.top + offset.y, frame.right + offset.x, frame.bottom + offset.y);
        page += pageIndexOffset;
    }
    int32_t GetSlug(IxStorageData &) override { return 0; }
    int32_t SetSlug(IxStorageData &) override { return 0; }
    // Codes 7 and 8 only; every other code leaves the output alone.
    int32_t GetFlag(int32_t code, int16_t &out) override {
        if (code == 7 || code == 8)
            out = flags[code - 7];
        return 0;
    }
    int32_t GetString(int32_t, ZTWString &) override { return 0; }
    int32_t GetDouble(int32_t, double &) override { return 0; }
    int32_t SetFlag(int32_t code, const int16_t *in) override {
        if ((code == 7 || code == 8) && in)
            flags[code - 7] = *in;
        return 0;
    }
    int32_t SetString(int32_t, const ZTWString &) override { return 0; }
    int32_t SetDouble(int32_t, const double *) override { return 0; }
    int32_t SetTextInset(double, double, double, double) override { return 0; }
    int32_t IsRectangle() override { return shape == 1 ? 1 : 0; }
    double GetRotation() override { return angle; }
    double GetSkew() override { return 0.0; }
    ZTWString GetName() override { return name; }
    void SetName(const ZTWString &text) override { name = text; }
    int16_t IsFlippedVertical() override { return IxBoxFit::IsFlippedVertical(angle, verticalScale); }
    int16_t IsFlippedHorizontal() override { return IxBoxFit::IsFlippedHorizontal(angle, verticalScale); }

    inlineobjdouble::Value value;
    ZTRealRect frame;
    int16_t shape = 0;
    int32_t page = 0;
    double ownWidth = 0.0;
    double ownHeight = 0.0;
    IxBoxFit::Placement placement;
    int16_t flags[2] = {0, 0};
    double angle = 0.0;
    double verticalScale = 1.0;
    ZTWString name;
};

template <int32_t Kind> Box<Kind> &Of(IIxBox *impl) {
    return *static_cast<Box<Kind> *>(impl);
}

// Copy and comparison by the stored number and the frame.
template <int32_t Kind> IxImplFamily<IIxBox> BoxFamily() {
    IxImplFamily<IIxBox> family;
    family.create = []() -> IIxBox * { return new (std::nothrow) Box<Kind>(); };
    family.assign = [](IIxBox &target, const IIxBox &source) -> int32_t {
        static_cast<Box<Kind> &>(target).CopyFrom(static_cast<const Box<Kind> &>(source));
        return 0;
    };
    family.differ = [](const IIxBox &a, const IIxBox &b) -> int32_t {
        const auto &x = static_cast<const Box<Kind> &>(a);
        const auto &y = static_cast<const Box<Kind> &>(b);
        return x.value.number != y.value.number || !(x.frame == y.frame) ? 1 : 0;
    };
    return family;
}

} // namespace boxdouble
