// The transparency attributes of a page item or an image (blend mode, opacity, knockout,
// isolation, drop shadow, feather), kept as a list of typed attributes under the host's
// attribute ids and set through the generic accessors.
#pragma once

#include "base/core/string/ZTWString.h"
#include "ix/objects/IxAttributeStorage.h"

#include <cstdint>

class IxAttribute;
class InColorData;
class InGradientData;
class ZTTagReader;
class ZTTagWriter;

class InXPGraphicAttribute : public IxAttributeStorage {
public:
    InXPGraphicAttribute();
    InXPGraphicAttribute(const InXPGraphicAttribute &other);
    ~InXPGraphicAttribute() override;
    // Clones of the attributes; one that cannot be cloned is left out.
    InXPGraphicAttribute &operator=(const InXPGraphicAttribute &other);

    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    // The attributes in order.
    bool operator==(const InXPGraphicAttribute &other) const;
    bool operator!=(const InXPGraphicAttribute &other) const { return !(*this == other); }

    // The generic accessors of the graphic attributes: the setters find the attribute or make
    // one of their kind and store the value; an attribute of the id with another kind is left
    // alone. They return 0.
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
};
