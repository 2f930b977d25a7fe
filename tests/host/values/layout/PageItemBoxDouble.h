// A host box implementation for the layout tests: it holds a page item as its value, as the
// host model's box does, and answers nothing else. Fill the host box slot with Family().
#pragma once

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "host/values/layout/InPageItem.h"
#include "ix/objects/IIxBox.h"
#include "ix/objects/IxImplFamily.h"

#include <new>

namespace pageitemboxdouble {

// Wraps an InPageItem so that layout code can work with a box handle without the full host box.
// Clearing, emptiness, storage, bounds, moving, slug and name are passed on to the item; the
// remaining calls return fixed values or do nothing. Family() supplies the functions that create,
// assign and compare such boxes, and all three work on the item alone.
class Box : public IIxBox {
public:
    int32_t Clear() override { return item.Clear(); }
    bool IsEmpty() const override { return item.IsEmpty(); }
    // Hands out the item inside the box, so the pointer is valid only as long as the box itself.
    ZTStruct *GetData() override { return &item; }
    int32_t GetLibType() const override { return 1; }
    int32_t SetRect(const ZTRealPoint &, const ZTRealPoint &) override { return 0; }
    int32_t SetShape(const ZTRealRect &, int16_t, int16_t) override { return 0; }
    int32_t FitContent(uint32_t, double, double) override { return 0; }
    // Both outputs are set to zero even though there is no image, so a caller does not go on with
    // uninitialised values.
    void GetImageScale(double &x, double &y) override { x = y = 0.0; }
    void SetImageScale(double, double, double, double) override {}
    void GetImageOffset(double &x, double &y) override { x = y = 0.0; }
    void CenterImageAt(double, double, int32_t, int32_t, double, double) override {}
    // The second output is ignored and keeps whatever the caller had in it.
    void GetBounds(ZTRealRect &bounds, int32_t *) override { (void)item.GetBounds(bounds, false); }
    void SetSize(double, double) override {}
    void MoveBy(const ZTRealPoint &offset, int32_t pageOffset) override { item.MoveBy(offset, pageOffset); }
    // Turns the item's yes or no into 1 or 0, whereas SetSlug passes on the item's own result
    // code.
    int32_t GetSlug(IxStorageData &data) override { return item.GetSlug(data) ? 1 : 0; }
    int32_t SetSlug(IxStorageData &data) override { return item.SetSlug(data); }
    // The getters from here to GetDouble return 0 and leave their output argument untouched.
    int32_t GetFlag(int32_t, int16_t &) override { return 0; }
    int32_t GetString(int32_t, ZTWString &) override { return 0; }
    int32_t GetDouble(int32_t, double &) override { return 0; }
    int32_t SetFlag(int32_t, const int16_t *) override { return 0; }
    int32_t SetString(int32_t, const ZTWString &) override { return 0; }
    int32_t SetDouble(int32_t, const double *) override { return 0; }
    int32_t SetTextInset(double, double, double, double) override { return 0; }
    int32_t IsRectangle() override { return 0; }
    double GetRotation() override { return 0.0; }
    double GetSkew() override { return 0.0; }
    ZTWString GetName() override { return item.GetBoxName(); }
    void SetName(const ZTWString &name) override { (void)item.SetBoxName(name); }
    int16_t IsFlippedVertical() override { return 0; }
    int16_t IsFlippedHorizontal() override { return 0; }

    // Public, so that a test can prepare or inspect the item directly and the functions in
    // Family() can reach it.
    InPageItem item;
};

inline IxImplFamily<IIxBox> Family() {
    IxImplFamily<IIxBox> family;
    // Gives null instead of throwing when memory runs out.
    family.create = []() -> IIxBox * { return new (std::nothrow) Box(); };
    // The casts are unchecked, so both boxes must have been created by this family.
    family.assign = [](IIxBox &target, const IIxBox &source) -> int32_t {
        static_cast<Box &>(target).item = static_cast<const Box &>(source).item;
        return 0;
    };
    // Returns 1 for different and 0 for equal. The item is the only state a box has, so comparing
    // it is enough.
    family.differ = [](const IIxBox &a, const IIxBox &b) -> int32_t {
        return static_cast<const Box &>(a).item != static_cast<const Box &>(b).item ? 1 : 0;
    };
    return family;
}

} // namespace pageitemboxdouble
