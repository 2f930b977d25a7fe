#include "host/values/text/InTextStyle.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeArr.h"
#include "ix/objects/IxAttributeDouble.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace InTextStyleStream {
enum : uint16_t {
    kName = 301,
    kNameUid = 302,
    kBaseName = 303,
    kBaseUid = 304,
    kNextName = 305,
    kNextUid = 306,
    kCharType = 307,
    kCharAttribute = 308,
    kParaType = 309,
    kParaAttribute = 310,
    kIsParagraph = 311,
    kCharStyleName = 312,
    kCharStyleUid = 313,
    kShortcutKey = 314,
    kShortcutChar = 315,
    kShortcutModifiers = 316
};
constexpr int32_t kTracking = 0x1B0B;
constexpr int32_t kLeading = 0x1B1B;

// The value of a real attribute; 0.0 for none or one of another type.
double RealOf(const IxAttribute *attribute) {
    if (!attribute || attribute->GetType() != IxAttributeType::Double)
        return 0.0;
    return static_cast<const IxAttributeDouble *>(attribute)->GetValue();
}

void SetReal(IxAttribute *attribute, double value) {
    if (attribute && attribute->GetType() == IxAttributeType::Double)
        static_cast<IxAttributeDouble *>(attribute)->SetValue(value);
}

} // namespace InTextStyleStream

InTextStyle::InTextStyle() = default;

InTextStyle::InTextStyle(const InTextStyle &other) : ZTStruct() {
    *this = other;
}

InTextStyle::~InTextStyle() = default;

InTextStyle &InTextStyle::operator=(const InTextStyle &other) {
    if (this == &other)
        return *this;
    name = other.name;
    nameUid = other.nameUid;
    baseStyleName = other.baseStyleName;
    baseStyleUid = other.baseStyleUid;
    nextStyleName = other.nextStyleName;
    nextStyleUid = other.nextStyleUid;
    charStyleName = other.charStyleName;
    charStyleUid = other.charStyleUid;
    isParagraphStyle = other.isParagraphStyle;
    shortcutKey = other.shortcutKey;
    shortcutChar = other.shortcutChar;
    shortcutModifiers = other.shortcutModifiers;
    charAttributes.SetSize(0);
    paraAttributes.SetSize(0);
    AppendAttributeClones(other.charAttributes, charAttributes);
    AppendAttributeClones(other.paraAttributes, paraAttributes);
    return *this;
}

int32_t InTextStyle::Clear() {
    InTextStyle::operator=(InTextStyle());
    return 0;
}

bool InTextStyle::IsEmpty() const {
    return *this == InTextStyle();
}

bool InTextStyle::operator==(const InTextStyle &other) const {
    return ZTWStringEqual(name, other.name) && ZTWStringEqual(baseStyleName, other.baseStyleName) &&
           ZTWStringEqual(nextStyleName, other.nextStyleName) && ZTWStringEqual(charStyleName, other.charStyleName) &&
           isParagraphStyle == other.isParagraphStyle && shortcutKey == other.shortcutKey &&
           shortcutModifiers == other.shortcutModifiers &&
           SameAttributesInOrder(charAttributes, other.charAttributes) &&
           SameAttributesInOrder(paraAttributes, other.paraAttributes);
}

int32_t InTextStyle::ReadValues(ZTTagReader &reader) {
    using namespace InTextStyleStream;
    IxAttribute *pending = nullptr;
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        switch (id) {
        case kName:
            return reader.ReadWString(name);
        case kNameUid:
            return reader.ReadLong(nameUid);
        case kBaseName:
            return reader.ReadWString(baseStyleName);
        case kBaseUid:
            return reader.ReadLong(baseStyleUid);
        case kNextName:
            return reader.ReadWString(nextStyleName);
        case kNextUid:
            return reader.ReadLong(nextStyleUid);
        case kCharType:
            return InValueReader::AddStoredAttribute(reader, charAttributes, pending);
        case kParaType:
            return InValueReader::AddStoredAttribute(reader, paraAttributes, pending);
        case kCharAttribute:
        case kParaAttribute: {
            if (!pending)
                return reader.SkipValue();
            IxAttribute *attribute = pending;
            pending = nullptr;
            return reader.ReadStruct(*attribute);
        }
        case kIsParagraph:
            return reader.ReadShort(isParagraphStyle);
        case kCharStyleName:
            return reader.ReadWString(charStyleName);
        case kCharStyleUid:
            return reader.ReadLong(charStyleUid);
        case kShortcutKey:
            return reader.ReadShort(shortcutKey);
        case kShortcutChar:
            return reader.ReadByteValue(shortcutChar);
        case kShortcutModifiers:
            return reader.ReadShort(shortcutModifiers);
        default:
            return InValueReader::kUnknownMember;
        }
    });
}

int32_t InTextStyle::WriteValues(ZTTagWriter &writer) {
    using namespace InTextStyleStream;
    InValueWriter out(writer);
    out.WString(kName, name);
    out.Uid(kNameUid, nameUid);
    out.WString(kBaseName, baseStyleName);
    out.Uid(kBaseUid, baseStyleUid);
    out.WString(kNextName, nextStyleName);
    out.Uid(kNextUid, nextStyleUid);
    int32_t rc = out.GetResult();
    if (rc == 0)
        rc = out.AttributeList(kCharType, kCharAttribute, charAttributes);
    if (rc == 0)
        rc = out.AttributeList(kParaType, kParaAttribute, paraAttributes);
    if (rc != 0)
        return m_error = rc;
    out.Short(kIsParagraph, isParagraphStyle, isParagraphStyle != 0);
    out.WString(kCharStyleName, charStyleName);
    out.Uid(kCharStyleUid, charStyleUid);
    out.Short(kShortcutKey, shortcutKey, shortcutKey != 0);
    out.Byte(kShortcutChar, shortcutChar, shortcutChar != 0);
    out.Short(kShortcutModifiers, shortcutModifiers, shortcutModifiers != 0);
    return m_error = out.GetResult();
}

IxAttribute *InTextStyle::FindCharAttribute(int32_t id, int32_t *index) const {
    return FindAttributeById(charAttributes, id, index);
}

IxAttribute *InTextStyle::FindParaAttribute(int32_t id, int32_t *index) const {
    return FindAttributeById(paraAttributes, id, index);
}

IxAttribute *InTextStyle::FindAttribute(int32_t id) const {
    IxAttribute *attribute = FindCharAttribute(id);
    return attribute ? attribute : FindParaAttribute(id);
}

void InTextStyle::RemoveParaAttributeAt(int32_t index) {
    DeleteAttributeAt(paraAttributes, index);
}

double InTextStyle::GetPointSize() const {
    return InTextStyleStream::RealOf(FindAttribute(hostid::kPointSizeAttrClass));
}

double InTextStyle::GetHorizontalScale() const {
    return InTextStyleStream::RealOf(FindAttribute(hostid::kHorizontalScaleAttrClass));
}

double InTextStyle::GetTracking() const {
    return InTextStyleStream::RealOf(FindAttribute(InTextStyleStream::kTracking));
}

void InTextStyle::SetRealAttribute(int32_t id, double value) {
    InTextStyleStream::SetReal(FindAttribute(id), value);
    InTextStyleStream::SetReal(FindParaAttribute(id), value);
}

void InTextStyle::SetPointSize(double size) {
    SetRealAttribute(hostid::kPointSizeAttrClass, size);
}

void InTextStyle::SetLeading(double leading) {
    SetRealAttribute(InTextStyleStream::kLeading, leading);
}

const char16_t *InTextStyle::GetNoParagraphStyleName() {
    return u"[No paragraph style]";
}

const char16_t *InTextStyle::GetNoCharacterStyleName() {
    return u"[No character style]";
}
