#include "host/values/graphics/InXPGraphicAttribute.h"

#include "base/core/stream/ZTTagReader.h"
#include "base/core/stream/ZTTagWriter.h"
#include "host/values/graphics/InAttributeListAccess.h"
#include "host/values/scheme/InValueReader.h"

#include <iterator>

namespace {
// Old streams' attribute indexes of the transparency settings.
constexpr InLegacyAttributeId kInXPGraphicLegacyIds[] = {
    {1, 0x10817},  {2, 0x10816},  {3, 0x10818},  {4, 0x10819},  {5, 0x1081F},  {6, 0x1081A},
    {7, 0x1081E},  {8, 0x1081B},  {9, 0x1081C},  {10, 0x10820}, {11, 0x10837}, {12, 0x10821},
    {13, 0x10822}, {14, 0x10823}, {15, 0x10824}, {16, 0x10825},
};
} // namespace

InXPGraphicAttribute::InXPGraphicAttribute() = default;

InXPGraphicAttribute::InXPGraphicAttribute(const InXPGraphicAttribute &other) : IxAttributeStorage() {
    *this = other;
}

InXPGraphicAttribute::~InXPGraphicAttribute() = default;

InXPGraphicAttribute &InXPGraphicAttribute::operator=(const InXPGraphicAttribute &other) {
    InCopyAttributeList(GetList(), other.GetList());
    return *this;
}

bool InXPGraphicAttribute::operator==(const InXPGraphicAttribute &other) const {
    return InAttributeListsEqual(GetList(), other.GetList());
}

int32_t InXPGraphicAttribute::ReadValues(ZTTagReader &reader) {
    return InReadAttributeList(*this, reader, kInXPGraphicLegacyIds,
                               static_cast<int32_t>(std::size(kInXPGraphicLegacyIds)),
                               [](int16_t) -> int32_t { return InValueReader::kUnknownMember; });
}

int32_t InXPGraphicAttribute::WriteValues(ZTTagWriter &writer) {
    return m_error = InWriteAttributeList(GetList(), writer);
}

int32_t InXPGraphicAttribute::SetShortAttribute(int32_t id, int16_t value) {
    (void)InSetShortAttribute(*this, id, value);
    return 0;
}

int32_t InXPGraphicAttribute::SetLongAttribute(int32_t id, int32_t value) {
    (void)InSetLongAttribute(*this, id, value);
    return 0;
}

int32_t InXPGraphicAttribute::SetDoubleAttribute(int32_t id, double value) {
    (void)InSetRealAttribute(*this, id, value);
    return 0;
}

int32_t InXPGraphicAttribute::SetPointAttribute(int32_t id, double x, double y) {
    (void)InSetPointAttribute(*this, id, x, y);
    return 0;
}

int32_t InXPGraphicAttribute::SetIdNameAttribute(int32_t id, const ZTWString &name, int32_t number) {
    (void)InSetIdNameAttribute(*this, id, name, number);
    return 0;
}

bool InXPGraphicAttribute::GetDoubleAttribute(int32_t id, double *out) const {
    return InGetRealAttribute(*this, id, out);
}

int32_t InXPGraphicAttribute::SetColorAttribute(int32_t id, const ZTWString &name, const InColorData &colorData) {
    (void)InSetColorAttribute(*this, id, name, &colorData, nullptr, nullptr, nullptr);
    return 0;
}

int32_t InXPGraphicAttribute::SetColorAttribute(int32_t id, const ZTWString &name, double tint) {
    (void)InSetColorAttribute(*this, id, name, nullptr, &tint, nullptr, nullptr);
    return 0;
}

int32_t InXPGraphicAttribute::SetColorAttribute(int32_t id, const ZTWString &name, const InColorData &colorData,
                                                double tint, int32_t colorReference, int16_t colorIndex) {
    (void)InSetColorAttribute(*this, id, name, &colorData, &tint, &colorReference, &colorIndex);
    return 0;
}

int32_t InXPGraphicAttribute::SetGradientAttribute(int32_t id, const ZTWString &name,
                                                   const InGradientData &gradientData) {
    (void)InSetGradientAttribute(*this, id, name, gradientData);
    return 0;
}
