#include "host/values/graphics/InAttributeList.h"

#include "host/values/graphics/InAttributeListAccess.h"

InAttributeList::InAttributeList() = default;

InAttributeList::~InAttributeList() = default;

int32_t InAttributeList::SetShortAttribute(int32_t id, int16_t value) {
    (void)InSetShortAttribute(*this, id, value);
    return 0;
}

int32_t InAttributeList::SetLongAttribute(int32_t id, int32_t value) {
    (void)InSetLongAttribute(*this, id, value);
    return 0;
}

int32_t InAttributeList::SetDoubleAttribute(int32_t id, double value) {
    (void)InSetRealAttribute(*this, id, value);
    return 0;
}

int32_t InAttributeList::SetPointAttribute(int32_t id, double x, double y) {
    (void)InSetPointAttribute(*this, id, x, y);
    return 0;
}

int32_t InAttributeList::SetIdNameAttribute(int32_t id, const ZTWString &name, int32_t number) {
    (void)InSetIdNameAttribute(*this, id, name, number);
    return 0;
}

bool InAttributeList::GetDoubleAttribute(int32_t id, double *out) const {
    return InGetRealAttribute(*this, id, out);
}

int32_t InAttributeList::SetColorAttribute(int32_t id, const ZTWString &name, const InColorData &colorData) {
    (void)InSetColorAttribute(*this, id, name, &colorData, nullptr, nullptr, nullptr);
    return 0;
}

int32_t InAttributeList::SetColorAttribute(int32_t id, const ZTWString &name, double tint) {
    (void)InSetColorAttribute(*this, id, name, nullptr, &tint, nullptr, nullptr);
    return 0;
}

int32_t InAttributeList::SetColorAttribute(int32_t id, const ZTWString &name, const InColorData &colorData, double tint,
                                           int32_t colorReference, int16_t colorIndex) {
    (void)InSetColorAttribute(*this, id, name, &colorData, &tint, &colorReference, &colorIndex);
    return 0;
}

int32_t InAttributeList::SetGradientAttribute(int32_t id, const ZTWString &name, const InGradientData &gradientData) {
    (void)InSetGradientAttribute(*this, id, name, gradientData);
    return 0;
}
