#include "host/values/graphics/InAttributeList.h"

#include "host/values/graphics/InAttributeListAccess.h"

InAttributeList::InAttributeList() = default;

InAttributeList::~InAttributeList() = default;

int32_t InAttributeList::SetShortAttribute(int32_t id, int16_t value) {
    return InSetShortAttribute(*this, id, value);
}

int32_t InAttributeList::SetLongAttribute(int32_t id, int32_t value) {
    return InSetLongAttribute(*this, id, value);
}

int32_t InAttributeList::SetDoubleAttribute(int32_t id, double value) {
    return InSetRealAttribute(*this, id, value);
}

int32_t InAttributeList::SetPointAttribute(int32_t id, double x, double y) {
    return InSetPointAttribute(*this, id, x, y);
}

int32_t InAttributeList::SetIdNameAttribute(int32_t id, const ZTWString &name, int32_t number) {
    return InSetIdNameAttribute(*this, id, name, number);
}

bool InAttributeList::GetDoubleAttribute(int32_t id, double *out) const {
    return InGetRealAttribute(*this, id, out);
}

int32_t InAttributeList::SetColorAttribute(int32_t id, const ZTWString &name, const InColorData &colorData) {
    return InSetColorAttribute(*this, id, name, &colorData, nullptr, nullptr, nullptr);
}

int32_t InAttributeList::SetColorAttribute(int32_t id, const ZTWString &name, double tint) {
    return InSetColorAttribute(*this, id, name, nullptr, &tint, nullptr, nullptr);
}

int32_t InAttributeList::SetColorAttribute(int32_t id, const ZTWString &name, const InColorData &colorData, double tint,
                                           int32_t colorReference, int16_t colorIndex) {
    return InSetColorAttribute(*this, id, name, &colorData, &tint, &colorReference, &colorIndex);
}

int32_t InAttributeList::SetGradientAttribute(int32_t id, const ZTWString &name, const InGradientData &gradientData) {
    return InSetGradientAttribute(*this, id, name, gradientData);
}
