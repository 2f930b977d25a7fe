// The common part of the graphic and the transparency attribute lists: the generic accessors
// through which the host utilities and the interchange drivers move one attribute at a time.
#pragma once

#include "base/core/string/ZTWString.h"
#include "ix/objects/IxAttributeStorage.h"

#include <cstdint>

class IxAttribute;
class InColorData;
class InGradientData;

class InAttributeList : public IxAttributeStorage {
public:
    ~InAttributeList() override;

    // The setters find the attribute or make one of their kind and store the value; an
    // attribute of the id with another kind is left alone. They return 0.
    IxAttribute *FindAttribute(int32_t id) const { return Find(id); }
    int32_t SetShortAttribute(int32_t id, int16_t value);
    int32_t SetLongAttribute(int32_t id, int32_t value);
    int32_t SetDoubleAttribute(int32_t id, double value);
    int32_t SetPointAttribute(int32_t id, double x, double y);
    int32_t SetIdNameAttribute(int32_t id, const ZTWString &name, int32_t number);
    // 0.0 when missing or not a real; true when there is one.
    bool GetDoubleAttribute(int32_t id, double *out) const;
    int32_t SetColorAttribute(int32_t id, const ZTWString &name, const InColorData &colorData);
    int32_t SetColorAttribute(int32_t id, const ZTWString &name, double tint);
    int32_t SetColorAttribute(int32_t id, const ZTWString &name, const InColorData &colorData, double tint,
                              int32_t colorReference, int16_t colorIndex);
    int32_t SetGradientAttribute(int32_t id, const ZTWString &name, const InGradientData &gradientData);

protected:
    InAttributeList();
};
