#include "host/values/graphics/InGraphicAttribute.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InAttributeDashStroke.h"
#include "host/values/graphics/InAttributeDashedValues.h"
#include "host/values/graphics/InAttributeGradient.h"
#include "host/values/graphics/InAttributeListAccess.h"
#include "host/values/graphics/InAttributeStripeStroke.h"
#include "host/values/scheme/InValueReader.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxAttributeLong.h"

#include <iterator>
#include "platform/hostsim/sdk/HostIds.h"

constinit ZTHookSlot<InGraphicAttributePutFn> InGraphicAttributePutSlot("InGraphicAttributePutSlot");

namespace {
// How an older stream's member 1 to 39 carried its value.
enum class InGraphicLegacyKind { Real, Short, Long, PointX, PointY, LineNumber, Dropped, ColorName };

struct InGraphicLegacyMember {
    int16_t member;
    int32_t id;
    InGraphicLegacyKind kind;
};

using Kind = InGraphicLegacyKind;
constexpr InGraphicLegacyMember kInGraphicLegacyMembers[] = {
    {1, 0x6E65, Kind::Real},        {2, 0x551E, Kind::Real},       {3, 0x5524, Kind::Real},
    {4, 0x551F, Kind::Real},        {5, 0x5525, Kind::Real},       {6, 0x5520, Kind::PointX},
    {7, 0x5520, Kind::PointY},      {8, 0x5526, Kind::PointX},     {9, 0x5526, Kind::PointY},
    {10, 0x5521, Kind::Real},       {11, 0x5527, Kind::Real},      {12, 0x5522, Kind::Real},
    {13, 0x5528, Kind::Real},       {14, 0x5523, Kind::Real},      {15, 0x5529, Kind::Real},
    {16, 0x6E70, Kind::Real},       {17, 0x6E6D, Kind::Real},      {18, 0x6E6A, Kind::Short},
    {19, 0x6E67, Kind::Short},      {20, 0x6E6B, Kind::Long},      {21, 0x6E6C, Kind::Long},
    {22, 0x6E6E, Kind::LineNumber}, {23, 0, Kind::Dropped},        {24, 0x6E71, Kind::Long},
    {25, 0x6E72, Kind::Long},       {26, 0x6E6F, Kind::Long},      {27, 0, Kind::Dropped},
    {28, 0, Kind::Dropped},         {29, 0x6E69, Kind::Real},      {30, 0x6E66, Kind::Real},
    {31, 0x6E73, Kind::Short},      {32, 0x6E78, Kind::Short},     {33, 0, Kind::Dropped},
    {34, 0x6E8A, Kind::Real},       {35, 0x6E8B, Kind::Short},     {36, 0x6E8C, Kind::Long},
    {37, 0x6E64, Kind::ColorName},  {38, 0x6E68, Kind::ColorName}, {39, 0x6E89, Kind::ColorName},
};

// Old streams' attribute indexes: the legacy members' numbers, and 40 for the dashed values.
constexpr InLegacyAttributeId kInGraphicLegacyIds[] = {
    {1, 0x6E65},  {2, 0x551E},  {3, 0x5524},  {4, 0x551F},  {5, 0x5525},  {6, 0x5520},  {7, 0x5520},  {8, 0x5526},
    {9, 0x5526},  {10, 0x5521}, {11, 0x5527}, {12, 0x5522}, {13, 0x5528}, {14, 0x5523}, {15, 0x5529}, {16, 0x6E70},
    {17, 0x6E6D}, {18, 0x6E6A}, {19, 0x6E67}, {20, 0x6E6B}, {21, 0x6E6C}, {22, 0x6E6E}, {24, 0x6E71}, {25, 0x6E72},
    {26, 0x6E6F}, {29, 0x6E69}, {30, 0x6E66}, {31, 0x6E73}, {32, 0x6E78}, {34, 0x6E8A}, {35, 0x6E8B}, {36, 0x6E8C},
    {37, 0x6E64}, {38, 0x6E68}, {39, 0x6E89}, {40, 0x5A35},
};

constexpr int16_t kInGraphicPerCornerMember = 103;
} // namespace

InGraphicAttribute::InGraphicAttribute() = default;

InGraphicAttribute::InGraphicAttribute(const InGraphicAttribute &other) : InAttributeList() {
    *this = other;
}

InGraphicAttribute::~InGraphicAttribute() = default;

InGraphicAttribute &InGraphicAttribute::operator=(const InGraphicAttribute &other) {
    if (this != &other) {
        m_perCornerOptions = other.m_perCornerOptions;
        InCopyAttributeList(GetList(), other.GetList());
    }
    return *this;
}

int32_t InGraphicAttribute::Clear() {
    m_perCornerOptions = 0;
    return IxAttributeStorage::Clear();
}

bool InGraphicAttribute::operator==(const InGraphicAttribute &other) const {
    return InAttributeListsEqual(GetList(), other.GetList());
}

bool InGraphicAttribute::HoldsCornerOptions() const {
    for (int32_t i = 0; i < 3; ++i) {
        if (Find(kCornerImplementations[i]) || Find(kCornerRadii[i]))
            return true;
    }
    return false;
}

int32_t InGraphicAttribute::ReadValues(ZTTagReader &reader) {
    bool flagRead = false;
    const int32_t rc =
        InReadAttributeList(*this, reader, kInGraphicLegacyIds, static_cast<int32_t>(std::size(kInGraphicLegacyIds)),
                            [&](int16_t id) -> int32_t {
                                if (id == kInGraphicPerCornerMember) {
                                    flagRead = true;
                                    return InValueReader::ReadByte(reader, m_perCornerOptions);
                                }
                                return ReadLegacyMember(id, reader);
                            });
    // Lists written before the flag existed hold per-corner options exactly when they hold
    // an attribute of another corner.
    if (rc == 1 && !flagRead)
        m_perCornerOptions = HoldsCornerOptions() ? 1 : 0;
    return rc;
}

int32_t InGraphicAttribute::ReadLegacyMember(int16_t id, ZTTagReader &reader) {
    const InGraphicLegacyMember *row = nullptr;
    for (const InGraphicLegacyMember &candidate : kInGraphicLegacyMembers) {
        if (candidate.member == id)
            row = &candidate;
    }
    if (!row)
        return InValueReader::kUnknownMember;
    int32_t rc = 0;
    switch (row->kind) {
    case Kind::Real: {
        double value = 0.0;
        rc = reader.ReadDouble(value);
        return rc == 0 ? SetRowReal(row->id, value) : rc;
    }
    case Kind::Short: {
        int16_t value = 0;
        rc = reader.ReadShort(value);
        return rc == 0 ? SetRowShort(row->id, value) : rc;
    }
    case Kind::Long: {
        int32_t value = 0;
        rc = reader.ReadLong(value);
        return rc == 0 ? SetRowLong(row->id, value) : rc;
    }
    case Kind::PointX:
    case Kind::PointY: {
        double value = 0.0;
        rc = reader.ReadDouble(value);
        if (rc != 0)
            return rc;
        double x = 0.0, y = 0.0;
        GetRowPoint(row->id, &x, &y);
        return row->kind == Kind::PointX ? SetRowPoint(row->id, value, y) : SetRowPoint(row->id, x, value);
    }
    case Kind::LineNumber: {
        int32_t number = 0;
        rc = reader.ReadLong(number);
        return rc == 0 ? SetLineImplementation(ZTWString(), number) : rc;
    }
    case Kind::Dropped: {
        int32_t dropped = 0;
        return reader.ReadLong(dropped);
    }
    case Kind::ColorName: {
        ZTWString name;
        rc = reader.ReadWString(name);
        return rc == 0 ? SetColorName(row->id, name) : rc;
    }
    }
    return InValueReader::kUnknownMember;
}

int32_t InGraphicAttribute::WriteValues(ZTTagWriter &writer) {
    int32_t rc = InWriteAttributeList(GetList(), writer);
    if (rc == 0)
        rc = writer.WriteByte(kInGraphicPerCornerMember, static_cast<uint8_t>(m_perCornerOptions & 0xFF));
    return m_error = rc;
}

// --- rows ----------------------------------------------------------------------------------

bool InGraphicAttribute::GetRowReal(int32_t id, double *out) const {
    return InGetRealAttribute(*this, id, out);
}

bool InGraphicAttribute::GetRowShort(int32_t id, int16_t *out) const {
    return InGetShortAttribute(*this, id, out);
}

bool InGraphicAttribute::GetRowLong(int32_t id, int32_t *out) const {
    return InGetLongAttribute(*this, id, out);
}

bool InGraphicAttribute::GetRowPoint(int32_t id, double *x, double *y) const {
    return InGetPointAttribute(*this, id, x, y);
}

int32_t InGraphicAttribute::SetRowReal(int32_t id, double value) {
    return InSetRealAttribute(*this, id, value);
}

int32_t InGraphicAttribute::SetRowShort(int32_t id, int16_t value) {
    return InSetShortAttribute(*this, id, value);
}

int32_t InGraphicAttribute::SetRowLong(int32_t id, int32_t value) {
    return InSetLongAttribute(*this, id, value);
}

int32_t InGraphicAttribute::SetRowPoint(int32_t id, double x, double y) {
    return InSetPointAttribute(*this, id, x, y);
}

// --- corners -------------------------------------------------------------------------------

bool InGraphicAttribute::GetCornerRadiusOf(int32_t id, double *out) const {
    if (GetRowReal(id, out))
        return true;
    if (m_perCornerOptions == 0 && id != kCornerRadius)
        return GetRowReal(kCornerRadius, out);
    return false;
}

bool InGraphicAttribute::GetCornerImplementationOf(int32_t id, int32_t *out) const {
    if (GetRowLong(id, out))
        return true;
    if (m_perCornerOptions == 0 && id != kCornerImplementation)
        return GetRowLong(kCornerImplementation, out);
    return false;
}

// --- colours -------------------------------------------------------------------------------

const IxAttribute *InGraphicAttribute::GetColorAttribute(int32_t id) const {
    const IxAttribute *attribute = Find(id);
    if (attribute &&
        (attribute->GetType() == IxAttributeType::Color || attribute->GetType() == IxAttributeType::Gradient))
        return attribute;
    return nullptr;
}

bool InGraphicAttribute::GetColorName(int32_t id, ZTWString &name) const {
    const IxAttribute *attribute = GetColorAttribute(id);
    if (!attribute)
        return false;
    if (attribute->GetType() == IxAttributeType::Color)
        name = static_cast<const InAttributeColor *>(attribute)->GetName();
    else
        name = static_cast<const InAttributeGradient *>(attribute)->GetName();
    return true;
}

int32_t InGraphicAttribute::SetColorName(int32_t id, const ZTWString &name) {
    return SetColor(id, name, nullptr, nullptr, nullptr);
}

int32_t InGraphicAttribute::SetColor(int32_t id, const ZTWString &name, const InColorData *colorData,
                                     const double *tint, const int32_t *colorReference) {
    return InSetColorAttribute(*this, id, name, colorData, tint, colorReference, nullptr);
}

int32_t InGraphicAttribute::SetGradient(int32_t id, const ZTWString &name, const InGradientData &gradientData) {
    return InSetGradientAttribute(*this, id, name, gradientData);
}

// --- line style ----------------------------------------------------------------------------

bool InGraphicAttribute::GetLineImplementation(ZTWString &name, int32_t *number) const {
    name.Empty();
    if (number)
        *number = 0;
    const IxAttribute *attribute = Find(hostid::kStrokeTypeAttrClass);
    if (!attribute)
        return false;
    switch (attribute->GetType()) {
    case IxAttributeType::DashStroke: {
        const auto *dash = static_cast<const InAttributeDashStroke *>(attribute);
        name = dash->GetName();
        if (number)
            *number = dash->GetNumber();
        return true;
    }
    case IxAttributeType::StripeStroke: {
        const auto *stripe = static_cast<const InAttributeStripeStroke *>(attribute);
        name = stripe->GetName();
        if (number)
            *number = stripe->GetNumber();
        return true;
    }
    case IxAttributeType::IdName: {
        const auto *idName = static_cast<const IxAttributeIdName *>(attribute);
        name = idName->GetName();
        if (number)
            *number = idName->GetNumber();
        return true;
    }
    case IxAttributeType::Long:
        if (number)
            *number = static_cast<const IxAttributeLong *>(attribute)->GetValue();
        return true;
    default:
        return false;
    }
}

bool InGraphicAttribute::GetDashStroke(ZTWString &name, int32_t *number, DoubleArr *dashes, int16_t *shortOption,
                                       int32_t *longOption) const {
    // A missing definition reads as zeros.
    name.Empty();
    if (number)
        *number = 0;
    if (dashes)
        dashes->SetSize(0);
    if (shortOption)
        *shortOption = 0;
    if (longOption)
        *longOption = 0;
    const auto *dash =
        InFindAttributeOfKind<InAttributeDashStroke>(*this, IxAttributeType::DashStroke, hostid::kStrokeTypeAttrClass);
    if (!dash)
        return false;
    name = dash->GetName();
    if (number)
        *number = dash->GetNumber();
    if (dashes)
        (void)dashes->CopyFrom(dash->GetDashes());
    if (shortOption)
        *shortOption = dash->GetShortOption();
    if (longOption)
        *longOption = dash->GetLongOption();
    return true;
}

bool InGraphicAttribute::GetStripeStroke(ZTWString &name, int32_t *number, DoubleArr *stripes,
                                         DoubleArr *widths) const {
    name.Empty();
    if (number)
        *number = 0;
    if (stripes)
        stripes->SetSize(0);
    if (widths)
        widths->SetSize(0);
    const auto *stripe = InFindAttributeOfKind<InAttributeStripeStroke>(*this, IxAttributeType::StripeStroke,
                                                                        hostid::kStrokeTypeAttrClass);
    if (!stripe)
        return false;
    name = stripe->GetName();
    if (number)
        *number = stripe->GetNumber();
    if (stripes)
        (void)stripes->CopyFrom(stripe->GetStripes());
    if (widths)
        (void)widths->CopyFrom(stripe->GetWidths());
    return true;
}

bool InGraphicAttribute::GetDashedValues(double *value, int16_t *option, DoubleArr *values) const {
    if (value)
        *value = 0.0;
    if (option)
        *option = 0;
    if (values)
        values->SetSize(0);
    const auto *dashed = InFindAttributeOfKind<InAttributeDashedValues>(*this, IxAttributeType::DashedValues,
                                                                        hostid::kDashPatternAttrClass);
    if (!dashed)
        return false;
    if (value)
        *value = dashed->GetValue();
    if (option)
        *option = dashed->GetOption();
    if (values)
        (void)values->CopyFrom(dashed->GetValues());
    return true;
}

int32_t InGraphicAttribute::SetLineImplementation(const ZTWString &name, int32_t number) {
    return SetRowIdName(hostid::kStrokeTypeAttrClass, name, number);
}

int32_t InGraphicAttribute::SetRowIdName(int32_t id, const ZTWString &name, int32_t number) {
    return InSetIdNameAttribute(*this, id, name, number);
}

int32_t InGraphicAttribute::PutIntoDoc(const IxUIDRef &item, const InGraphicAttribute &attributes,
                                       IxLayObjReplaceHandler *names, IxLayObjErrHandler *errors) {
    if (InGraphicAttributePutFn put = InGraphicAttributePutSlot.Get())
        return put(item, attributes, names, errors);
    // Nothing can reach a document without the host library.
    return InErr::UNKNOWN_ERROR;
}
