// The graphic attributes of a page item or an image (stroke, fill, gap, tints, gradients,
// corners, line ends, line styles), kept as a list of typed attributes under the host's
// attribute ids, with typed accessors for each. In an image item's list, the fill colour and
// tint are those applied to the image itself.
#pragma once

#include "base/core/misc/ZTHookSlot.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/DoubleArr.h"
#include "host/values/graphics/InAttributeList.h"

#include <cstdint>
#include "platform/hostsim/sdk/HostIds.h"

class IxAttribute;
class IxLayObjErrHandler;
class IxLayObjReplaceHandler;
class IxUIDRef;
class InAttributeColor;
class InColorData;
class InGradientData;
class ZTTagReader;
class ZTTagWriter;

class InGraphicAttribute;

// The host writer of graphic attributes (item, attributes, name mapper, error filter) -> error
// code, filled by the host document library: the values themselves never call the host.
using InGraphicAttributePutFn = int32_t (*)(const IxUIDRef &item, const InGraphicAttribute &attributes,
                                            IxLayObjReplaceHandler *names, IxLayObjErrHandler *errors);

extern ZTHookSlot<InGraphicAttributePutFn> InGraphicAttributePutSlot;

class InGraphicAttribute : public InAttributeList {
public:
    // Host attribute ids of the rows with accessors of their own.
    static constexpr int32_t kStrokeColor = 0x6E64;
    static constexpr int32_t kFillColor = 0x6E68;
    static constexpr int32_t kGapColor = 0x6E89;
    // The general corner and the other three corners, each by implementation and radius.
    static constexpr int32_t kCornerImplementation = 0x6E6F;
    static constexpr int32_t kCornerRadius = 0x6E70;
    static constexpr int32_t kCornerImplementations[3] = {0x6E8F, 0x6E90, 0x6E91};
    static constexpr int32_t kCornerRadii[3] = {0x6E92, 0x6E93, 0x6E94};

    InGraphicAttribute();
    InGraphicAttribute(const InGraphicAttribute &other);
    ~InGraphicAttribute() override;
    // The flag and clones of the attributes; one that cannot be cloned is left out.
    InGraphicAttribute &operator=(const InGraphicAttribute &other);

    // Deletes the attributes and clears the flag.
    int32_t Clear() override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    // The attributes in order; the per-corner flag is not compared.
    bool operator==(const InGraphicAttribute &other) const;
    bool operator!=(const InGraphicAttribute &other) const { return !(*this == other); }

    // Typed accessors: the getter zeroes *out (when given), stores the value of an attribute
    // of the row's kind and says whether there is one; the setter makes the attribute when it
    // is missing (the factory's code when it cannot) and stores the value, 0.
    bool GetStrokeWeight(double *out) const { return GetRowReal(0x6E65, out); }
    [[nodiscard]] int32_t SetStrokeWeight(double value) { return SetRowReal(0x6E65, value); }
    bool GetGradientFillAngle(double *out) const { return GetRowReal(0x551E, out); }
    [[nodiscard]] int32_t SetGradientFillAngle(double value) { return SetRowReal(0x551E, value); }
    bool GetGradientStrokeAngle(double *out) const { return GetRowReal(0x5524, out); }
    [[nodiscard]] int32_t SetGradientStrokeAngle(double value) { return SetRowReal(0x5524, value); }
    bool GetGradientFillLength(double *out) const { return GetRowReal(0x551F, out); }
    [[nodiscard]] int32_t SetGradientFillLength(double value) { return SetRowReal(0x551F, value); }
    bool GetGradientStrokeLength(double *out) const { return GetRowReal(0x5525, out); }
    [[nodiscard]] int32_t SetGradientStrokeLength(double value) { return SetRowReal(0x5525, value); }
    bool GetGradientFillCenter(double *x, double *y) const { return GetRowPoint(0x5520, x, y); }
    [[nodiscard]] int32_t SetGradientFillCenter(double x, double y) { return SetRowPoint(0x5520, x, y); }
    bool GetGradientStrokeCenter(double *x, double *y) const { return GetRowPoint(0x5526, x, y); }
    [[nodiscard]] int32_t SetGradientStrokeCenter(double x, double y) { return SetRowPoint(0x5526, x, y); }
    bool GetGradientFillRadius(double *out) const { return GetRowReal(0x5521, out); }
    [[nodiscard]] int32_t SetGradientFillRadius(double value) { return SetRowReal(0x5521, value); }
    bool GetGradientStrokeRadius(double *out) const { return GetRowReal(0x5527, out); }
    [[nodiscard]] int32_t SetGradientStrokeRadius(double value) { return SetRowReal(0x5527, value); }
    bool GetGradientFillHiliteLength(double *out) const { return GetRowReal(0x5522, out); }
    [[nodiscard]] int32_t SetGradientFillHiliteLength(double value) { return SetRowReal(0x5522, value); }
    bool GetGradientStrokeHiliteLength(double *out) const { return GetRowReal(0x5528, out); }
    [[nodiscard]] int32_t SetGradientStrokeHiliteLength(double value) { return SetRowReal(0x5528, value); }
    bool GetGradientFillHiliteAngle(double *out) const { return GetRowReal(0x5523, out); }
    [[nodiscard]] int32_t SetGradientFillHiliteAngle(double value) { return SetRowReal(0x5523, value); }
    bool GetGradientStrokeHiliteAngle(double *out) const { return GetRowReal(0x5529, out); }
    [[nodiscard]] int32_t SetGradientStrokeHiliteAngle(double value) { return SetRowReal(0x5529, value); }
    bool GetCornerRadius(double *out) const { return GetRowReal(0x6E70, out); }
    [[nodiscard]] int32_t SetCornerRadius(double value) { return SetRowReal(0x6E70, value); }
    bool GetMiterLimit(double *out) const { return GetRowReal(0x6E6D, out); }
    [[nodiscard]] int32_t SetMiterLimit(double value) { return SetRowReal(0x6E6D, value); }
    bool GetOverprintFill(int16_t *out) const { return GetRowShort(0x6E6A, out); }
    [[nodiscard]] int32_t SetOverprintFill(int16_t value) { return SetRowShort(0x6E6A, value); }
    bool GetOverprintStroke(int16_t *out) const { return GetRowShort(0x6E67, out); }
    [[nodiscard]] int32_t SetOverprintStroke(int16_t value) { return SetRowShort(0x6E67, value); }
    bool GetLineCap(int32_t *out) const { return GetRowLong(0x6E6B, out); }
    [[nodiscard]] int32_t SetLineCap(int32_t value) { return SetRowLong(0x6E6B, value); }
    bool GetJoinType(int32_t *out) const { return GetRowLong(0x6E6C, out); }
    [[nodiscard]] int32_t SetJoinType(int32_t value) { return SetRowLong(0x6E6C, value); }
    bool GetLineEndStart(int32_t *out) const { return GetRowLong(0x6E71, out); }
    [[nodiscard]] int32_t SetLineEndStart(int32_t value) { return SetRowLong(0x6E71, value); }
    bool GetLineEndEnd(int32_t *out) const { return GetRowLong(0x6E72, out); }
    [[nodiscard]] int32_t SetLineEndEnd(int32_t value) { return SetRowLong(0x6E72, value); }
    bool GetCornerImplementation(int32_t *out) const { return GetRowLong(0x6E6F, out); }
    [[nodiscard]] int32_t SetCornerImplementation(int32_t value) { return SetRowLong(0x6E6F, value); }
    bool GetFillTint(double *out) const { return GetRowReal(0x6E69, out); }
    [[nodiscard]] int32_t SetFillTint(double value) { return SetRowReal(0x6E69, value); }
    bool GetStrokeTint(double *out) const { return GetRowReal(0x6E66, out); }
    [[nodiscard]] int32_t SetStrokeTint(double value) { return SetRowReal(0x6E66, value); }
    bool GetEvenOddFill(int16_t *out) const { return GetRowShort(0x6E73, out); }
    [[nodiscard]] int32_t SetEvenOddFill(int16_t value) { return SetRowShort(0x6E73, value); }
    bool GetNonPrint(int16_t *out) const { return GetRowShort(0x6E78, out); }
    [[nodiscard]] int32_t SetNonPrint(int16_t value) { return SetRowShort(0x6E78, value); }
    bool GetGapTint(double *out) const { return GetRowReal(0x6E8A, out); }
    [[nodiscard]] int32_t SetGapTint(double value) { return SetRowReal(0x6E8A, value); }
    bool GetOverprintGap(int16_t *out) const { return GetRowShort(0x6E8B, out); }
    [[nodiscard]] int32_t SetOverprintGap(int16_t value) { return SetRowShort(0x6E8B, value); }
    bool GetStrokeAlignment(int32_t *out) const { return GetRowLong(0x6E8C, out); }
    [[nodiscard]] int32_t SetStrokeAlignment(int32_t value) { return SetRowLong(0x6E8C, value); }

    // The other corners, by id: a corner without an attribute of its own takes the general
    // one while the options are not per corner.
    bool GetCornerRadiusOf(int32_t id, double *out) const;
    bool GetCornerImplementationOf(int32_t id, int32_t *out) const;
    bool GetPerCornerOptions() const { return m_perCornerOptions != 0; }
    void SetPerCornerOptions(bool perCorner) { m_perCornerOptions = perCorner ? 1 : 0; }

    // The name of the colour or gradient of the stroke, fill or gap; false when there is none.
    bool GetStrokeColor(ZTWString &name) const { return GetColorName(kStrokeColor, name); }
    bool GetFillColor(ZTWString &name) const { return GetColorName(kFillColor, name); }
    bool GetGapColor(ZTWString &name) const { return GetColorName(kGapColor, name); }
    // The colour or gradient attribute itself, or null.
    const IxAttribute *GetStrokeColorAttribute() const { return GetColorAttribute(kStrokeColor); }
    const IxAttribute *GetFillColorAttribute() const { return GetColorAttribute(kFillColor); }
    const IxAttribute *GetGapColorAttribute() const { return GetColorAttribute(kGapColor); }
    // A colour by name; by name and colour; by name, colour, tint and reference; a gradient by
    // name. The colour forms make a colour attribute, the gradient form a gradient attribute;
    // an attribute of the other kind is left alone. 0, or the factory's code.
    [[nodiscard]] int32_t SetStrokeColor(const ZTWString &name) { return SetColorName(kStrokeColor, name); }
    [[nodiscard]] int32_t SetStrokeColor(const ZTWString &name, const InColorData &colorData) {
        return SetColor(kStrokeColor, name, &colorData, nullptr, nullptr);
    }
    [[nodiscard]] int32_t SetStrokeColor(const ZTWString &name, const InColorData &colorData, double tint,
                                         int32_t colorReference) {
        return SetColor(kStrokeColor, name, &colorData, &tint, &colorReference);
    }
    [[nodiscard]] int32_t SetStrokeColor(const ZTWString &name, const InGradientData &gradientData) {
        return SetGradient(kStrokeColor, name, gradientData);
    }
    [[nodiscard]] int32_t SetFillColor(const ZTWString &name) { return SetColorName(kFillColor, name); }
    [[nodiscard]] int32_t SetFillColor(const ZTWString &name, const InColorData &colorData) {
        return SetColor(kFillColor, name, &colorData, nullptr, nullptr);
    }
    [[nodiscard]] int32_t SetFillColor(const ZTWString &name, const InColorData &colorData, double tint,
                                       int32_t colorReference) {
        return SetColor(kFillColor, name, &colorData, &tint, &colorReference);
    }
    [[nodiscard]] int32_t SetFillColor(const ZTWString &name, const InGradientData &gradientData) {
        return SetGradient(kFillColor, name, gradientData);
    }
    [[nodiscard]] int32_t SetGapColor(const ZTWString &name) { return SetColorName(kGapColor, name); }
    [[nodiscard]] int32_t SetGapColor(const ZTWString &name, const InColorData &colorData) {
        return SetColor(kGapColor, name, &colorData, nullptr, nullptr);
    }
    [[nodiscard]] int32_t SetGapColor(const ZTWString &name, const InColorData &colorData, double tint,
                                      int32_t colorReference) {
        return SetColor(kGapColor, name, &colorData, &tint, &colorReference);
    }
    [[nodiscard]] int32_t SetGapColor(const ZTWString &name, const InGradientData &gradientData) {
        return SetGradient(kGapColor, name, gradientData);
    }

    // The line style: the name and number of a dash or stripe stroke or of an id and name, or
    // a number alone (long).
    bool GetLineImplementation(ZTWString &name, int32_t *number) const;
    // The full definition when the line style is a dash or a stripe stroke.
    bool GetDashStroke(ZTWString &name, int32_t *number, DoubleArr *dashes, int16_t *shortOption,
                       int32_t *longOption) const;
    bool GetStripeStroke(ZTWString &name, int32_t *number, DoubleArr *stripes, DoubleArr *widths) const;
    // The dash values of the stroke.
    bool GetDashedValues(double *value, int16_t *option, DoubleArr *values) const;
    [[nodiscard]] int32_t SetLineImplementation(const ZTWString &name, int32_t number);

    // Gives the page item those attributes that differ from its own, colours first; the mapper
    // and the filter (both may be null) go to the swatch lookup. 0, the code of the first host
    // command that failed, or 0x90002 without a host writer.
    [[nodiscard]] static int32_t PutIntoDoc(const IxUIDRef &item, const InGraphicAttribute &attributes,
                                            IxLayObjReplaceHandler *names, IxLayObjErrHandler *errors);

private:
    bool GetRowReal(int32_t id, double *out) const;
    bool GetRowShort(int32_t id, int16_t *out) const;
    bool GetRowLong(int32_t id, int32_t *out) const;
    bool GetRowPoint(int32_t id, double *x, double *y) const;
    int32_t SetRowReal(int32_t id, double value);
    int32_t SetRowShort(int32_t id, int16_t value);
    int32_t SetRowLong(int32_t id, int32_t value);
    int32_t SetRowPoint(int32_t id, double x, double y);
    bool GetColorName(int32_t id, ZTWString &name) const;
    const IxAttribute *GetColorAttribute(int32_t id) const;
    int32_t SetColorName(int32_t id, const ZTWString &name);
    int32_t SetColor(int32_t id, const ZTWString &name, const InColorData *colorData, const double *tint,
                     const int32_t *colorReference);
    int32_t SetGradient(int32_t id, const ZTWString &name, const InGradientData &gradientData);
    int32_t SetRowIdName(int32_t id, const ZTWString &name, int32_t number);
    // A member of older streams (ids 1 to 39): the value of one row, stored through its setter.
    int32_t ReadLegacyMember(int16_t id, ZTTagReader &reader);
    bool HoldsCornerOptions() const;

    int32_t m_perCornerOptions = 0;
};
