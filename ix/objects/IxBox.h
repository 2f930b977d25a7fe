// The handle of one page item outside the host document: frame geometry, placed image and
// graphic attributes. It owns one implementation of the current host kind or of a given kind,
// made by the layout model of that kind (IxBoxHostSlot, IxBoxXPressSlot); without
// implementation every operation answers 0, an empty value or does nothing, and IsEmpty gives 1.
#pragma once

#include "base/core/misc/ZTHookSlot.h"
#include "base/core/string/ZTWString.h"
#include "ix/objects/IIxBox.h"
#include "ix/objects/IxImplFamily.h"

#include <cstdint>

class IxStorageData;
class ZTRealPoint;
class ZTRealRect;
class ZTStruct;

extern ZTHookSlot<IxImplFamily<IIxBox>> IxBoxHostSlot;   // kind 1
extern ZTHookSlot<IxImplFamily<IIxBox>> IxBoxXPressSlot; // kind 2

class IxBox {
public:
    // The current host kind.
    IxBox();
    explicit IxBox(int32_t kind);
    IxBox(const IxBox &other);
    IxBox &operator=(const IxBox &other);
    // Slot 0.
    virtual ~IxBox();
    // Slot 1.
    [[nodiscard]] virtual int32_t SetLibType(int32_t kind);
    // Slot 2.
    [[nodiscard]] virtual int32_t Clear();
    // Slot 3.
    virtual int32_t GetLibType() const;

    // 0 when either has no implementation or the kinds differ, else whether the items are equal.
    int32_t IsEqual(const IxBox &other) const;
    int32_t operator!=(const IxBox &other) const;
    IIxBox *GetImpl() const { return m_impl; }

    int32_t IsEmpty() const;
    ZTStruct *GetData() const;
    [[nodiscard]] int32_t SetRect(const ZTRealPoint &topLeft, const ZTRealPoint &bottomRight);
    [[nodiscard]] int32_t SetShape(const ZTRealRect &rect, int16_t contentKind, int16_t shape);
    // An open path from start to end (a line), where the model has lines.
    [[nodiscard]] int32_t CreateLine(const ZTRealPoint &start, const ZTRealPoint &end);
    [[nodiscard]] int32_t FitContent(uint32_t mode, double imageWidth, double imageHeight);
    void GetImageScale(double &x, double &y) const;
    void SetImageScale(double x, double y, double imageWidth, double imageHeight);
    void GetImageOffset(double &x, double &y) const;
    void CenterImageAt(double x, double y, int32_t pixelWidth, int32_t pixelHeight, double xResolution,
                       double yResolution);
    void GetBounds(ZTRealRect &bounds, int32_t *pageIndex = nullptr) const;
    void SetSize(double width, double height);
    void MoveBy(const ZTRealPoint &offset, int32_t pageIndexOffset);
    [[nodiscard]] int32_t GetSlug(IxStorageData &data) const;
    [[nodiscard]] int32_t SetSlug(IxStorageData &data);
    [[nodiscard]] int32_t GetFlag(int32_t code, int16_t &value) const;
    [[nodiscard]] int32_t GetString(int32_t code, ZTWString &value) const;
    [[nodiscard]] int32_t GetDouble(int32_t code, double &value) const;
    [[nodiscard]] int32_t SetFlag(int32_t code, const int16_t *value);
    [[nodiscard]] int32_t SetString(int32_t code, const ZTWString &value);
    [[nodiscard]] int32_t SetDouble(int32_t code, const double *value);
    [[nodiscard]] int32_t SetTextInset(double top, double left, double bottom, double right);
    int32_t IsRectangle() const;
    double GetRotation() const;
    double GetSkew() const;
    ZTWString GetName() const;
    void SetName(const ZTWString &name);
    // The name of the item's layer; empty without one.
    ZTWString GetLayerName() const;
    int16_t IsFlippedVertical() const;
    int16_t IsFlippedHorizontal() const;

private:
    IIxBox *m_impl = nullptr;
};
