#include "host/values/graphics/InAttributeList.h"

#include "base/core/misc/ZTDiscard.h"
#include "host/values/graphics/InAttributeListAccess.h"

InAttributeList::InAttributeList() = default;

InAttributeList::~InAttributeList() = default;

int32_t InAttributeList::SetShortAttribute(int32_t id, int16_t value) {
    ZTDiscard(InSetShortAttribute(*this, id, value),
              "the generic setters answer 0; without memory the attribute stays missing");
    return 0;
}

int32_t InAttributeList::SetLongAttribute(int32_t id, int32_t value) {
    ZTDiscard(InSetLongAttribute(*this, id, value),
              "the generic setters answer 0; without memory the attribute stays missing");
    return 0;
}

int32_t InAttributeList::SetDoubleAttribute(int32_t id, double value) {
    ZTDiscard(InSetRealAttribute(*this, id, value),
              "the generic setters answer 0; without memory the attribute stays missing");
    return 0;
}

int32_t InAttributeList::SetPointAttribute(int32_t id, double x, double y) {
    ZTDiscard(InSetPointAttribute(*this, id, x, y),
              "the generic setters answer 0; without memory the attribute stays missing");
    return 0;
}

int32_t InAttributeList::SetIdNameAttribute(int32_t id, const ZTWString &name, int32_t number) {
    ZTDiscard(InSetIdNameAttribute(*this, id, name, number),
              "the generic setters answer 0; without memory the attribute stays missing");
    return 0;
}

bool InAttributeList::GetDoubleAttribute(int32_t id, double *out) const {
    return InGetRealAttribute(*this, id, out);
}

int32_t InAttributeList::SetColorAttribute(int32_t id, const ZTWString &name, const InColorData &colorData) {
    ZTDiscard(InSetColorAttribute(*this, id, name, &colorData, nullptr, nullptr, nullptr),
              "the generic setters answer 0; without memory the attribute stays missing");
    return 0;
}

int32_t InAttributeList::SetColorAttribute(int32_t id, const ZTWString &name, double tint) {
    ZTDiscard(InSetColorAttribute(*this, id, name, nullptr, &tint, nullptr, nullptr),
              "the generic setters answer 0; without memory the attribute stays missing");
    return 0;
}

int32_t InAttributeList::SetColorAttribute(int32_t id, const ZTWString &name, const InColorData &colorData, double tint,
                                           int32_t colorReference, int16_t colorIndex) {
    ZTDiscard(InSetColorAttribute(*this, id, name, &colorData, &tint, &colorReference, &colorIndex),
              "the generic setters answer 0; without memory the attribute stays missing");
    return 0;
}

int32_t InAttributeList::SetGradientAttribute(int32_t id, const ZTWString &name, const InGradientData &gradientData) {
    ZTDiscard(InSetGradientAttribute(*this, id, name, gradientData),
              "the generic setters answer 0; without memory the attribute stays missing");
    return 0;
}
