// What a table's rows, columns and cells share: their open attribute list, kept in insertion
// order, with the setters that change an attribute of an id in place or append a new one.
#pragma once

#include <cstdint>

#include "host/values/text/InTableAttributes.h"
#include "ix/objects/IxAttributeArr.h"

class InTableAttributed {
public:
    // The first attribute with the id, or null.
    IxAttribute *FindAttribute(int32_t id) const { return InTableAttributes::Find(attributes, id); }
    // 0x70019 when a new attribute cannot be made; a failed append discards it and is returned.
    [[nodiscard]] int32_t SetShortAttribute(int32_t id, int16_t value) {
        return InTableAttributes::SetShort(attributes, id, value);
    }
    [[nodiscard]] int32_t SetLongAttribute(int32_t id, int32_t value) {
        return InTableAttributes::SetLong(attributes, id, value);
    }
    [[nodiscard]] int32_t SetDoubleAttribute(int32_t id, double value) {
        return InTableAttributes::SetReal(attributes, id, value);
    }
    [[nodiscard]] int32_t SetGradientAttribute(int32_t id, const ZTWString &name, const InGradientData &gradient) {
        return InTableAttributes::SetGradient(attributes, id, name, gradient);
    }
    [[nodiscard]] int32_t SetColorAttribute(int32_t id, const ZTWString &name, const InColorData &color) {
        return InTableAttributes::SetColor(attributes, id, name, color);
    }
    [[nodiscard]] int32_t SetColorTintAttribute(int32_t id, const ZTWString &name, double tint) {
        return InTableAttributes::SetTintColor(attributes, id, name, tint);
    }

    IxAttributeArr attributes;
};
