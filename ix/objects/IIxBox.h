// The implementation interface behind a box handle: one page item with its frame geometry,
// placed image and graphic attributes. The host model and the XPress-style model each implement
// it on their own page-item value. Rectangles are top, left, bottom, right; lengths in points.
#pragma once

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "ix/objects/IIxInlineObj.h"

#include <cstdint>

class IxStorageData;
class ZTRealPoint;
class ZTRealRect;

// How FitContent places an image in its frame.
namespace IxFitMode {
constexpr int32_t Stretch = 0;        // width and height scaled separately
constexpr int32_t Proportional = 1;   // fits, centred on the shorter side
constexpr int32_t Fill = 2;           // fills, top-left
constexpr int32_t CenterNatural = 3;  // 100 %, centred
constexpr int32_t TopLeftNatural = 4; // 100 %, top-left
constexpr int32_t Proportional2 = 5;  // as 1
} // namespace IxFitMode

class IIxBox : public IIxInlineObj {
public:
    // Slots 0-4 are the inline object's.
    // Slot 5: a rectangle of four corner points spanning the two points.
    [[nodiscard]] virtual int32_t SetRect(const ZTRealPoint &topLeft, const ZTRealPoint &bottomRight) = 0;
    // Slot 6: shape 1 rectangle, 2 ellipse, 3 three-point polygon, centred on the rectangle.
    [[nodiscard]] virtual int32_t SetShape(const ZTRealRect &rect, int16_t contentKind, int16_t shape) = 0;
    // Slot 7: see IxFitMode; the image's own size when known, else the given one, else 100 x 100.
    [[nodiscard]] virtual int32_t FitContent(uint32_t mode, double imageWidth, double imageHeight) = 0;
    // Slots 8-11.
    virtual void GetImageScale(double &x, double &y) = 0;
    virtual void SetImageScale(double x, double y, double imageWidth, double imageHeight) = 0;
    virtual void GetImageOffset(double &x, double &y) = 0;
    virtual void CenterImageAt(double x, double y, int32_t pixelWidth, int32_t pixelHeight, double xResolution,
                               double yResolution) = 0;
    // Slot 12: the page index may be null.
    virtual void GetBounds(ZTRealRect &bounds, int32_t *pageIndex) = 0;
    // Slot 13: keeps the top-left corner.
    virtual void SetSize(double width, double height) = 0;
    // Slot 14.
    virtual void MoveBy(const ZTRealPoint &offset, int32_t pageIndexOffset) = 0;
    // Slots 15-16: the slug of the data's type on this item.
    [[nodiscard]] virtual int32_t GetSlug(IxStorageData &data) = 0;
    [[nodiscard]] virtual int32_t SetSlug(IxStorageData &data) = 0;
    // Slots 17-22: values by code; an unknown code leaves the output alone and gives 0.
    [[nodiscard]] virtual int32_t GetFlag(int32_t code, int16_t &value) = 0;
    [[nodiscard]] virtual int32_t GetString(int32_t code, ZTWString &value) = 0;
    [[nodiscard]] virtual int32_t GetDouble(int32_t code, double &value) = 0;
    [[nodiscard]] virtual int32_t SetFlag(int32_t code, const int16_t *value) = 0;
    [[nodiscard]] virtual int32_t SetString(int32_t code, const ZTWString &value) = 0;
    [[nodiscard]] virtual int32_t SetDouble(int32_t code, const double *value) = 0;
    // Slot 23.
    [[nodiscard]] virtual int32_t SetTextInset(double top, double left, double bottom, double right) = 0;
    // Slots 24-26.
    virtual int32_t IsRectangle() = 0;
    virtual double GetRotation() = 0;
    virtual double GetSkew() = 0;
    // Slots 27-28: an unnamed item answers the first name among its children, depth first.
    virtual ZTWString GetName() = 0;
    virtual void SetName(const ZTWString &name) = 0;
    // Slot 29.
    virtual int16_t IsFlippedVertical() = 0;
    // Slot 30: reserved, no action.
    virtual void Reserved30(int32_t) {}
    // Slot 31.
    virtual int16_t IsFlippedHorizontal() = 0;
    // Slot 32: reserved, no action.
    virtual void Reserved32(int32_t) {}
    // Slot 33: the name of the layer the item lies on; empty where the model keeps none.
    virtual ZTWString GetLayerName() const { return ZTWString(); }
    // Slot 34: an open path from start to end; a model without lines cannot.
    [[nodiscard]] virtual int32_t CreateLine(const ZTRealPoint &, const ZTRealPoint &) { return ZTErr::FUNCTION_NOT_IMPLEMENTED; }
};
