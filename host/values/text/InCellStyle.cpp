/*
 * Copies, compares, reads and writes a table cell style. The attributes are held as objects, so
 * copying clones them, and the stream spreads each over two tags: one that names its type and
 * creates it, then one that holds its values. Reading therefore depends on the order of the tags,
 * and a local pointer carries the attribute from the first tag to the second. Writing gathers
 * failures in one writer object, whose result ends up in m_error.
 */
#include "host/values/text/InCellStyle.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"
#include "ix/objects/IxAttribute.h"

namespace in_cell_style_stream {
enum : uint16_t {
    kName = 301,
    kStyleId = 302,
    kBaseName = 303,
    kBaseId = 304,
    kShortcutKey = 305,
    kShortcutChar = 306,
    kShortcutModifiers = 307,
    kAttributeType = 308,
    kAttribute = 309
};

// Ids are unsigned here but signed in the stream; the casts keep the bits, so 0xFFFFFFFF is stored
// as -1 and comes back as 0xFFFFFFFF. The id is assigned even when the read fails.
int32_t ReadId(ZTTagReader &reader, uint32_t &id) {
    int32_t value = 0;
    const int32_t rc = reader.ReadLong(value);
    id = static_cast<uint32_t>(value);
    return rc;
}

} // namespace in_cell_style_stream

InCellStyle::InCellStyle() = default;

InCellStyle::InCellStyle(const InCellStyle &other) : ZTStruct() {
    Copy(other);
}

InCellStyle::~InCellStyle() = default;

InCellStyle &InCellStyle::operator=(const InCellStyle &other) {
    Copy(other);
    return *this;
}

void InCellStyle::Copy(const InCellStyle &other) {
    // Copying onto itself must stop here, because the list is emptied below before the other's
    // attributes are cloned.
    if (this == &other)
        return;
    name = other.name;
    styleId = other.styleId;
    baseStyleName = other.baseStyleName;
    baseStyleId = other.baseStyleId;
    shortcutKey = other.shortcutKey;
    shortcutChar = other.shortcutChar;
    shortcutModifiers = other.shortcutModifiers;
    attributes.SetSize(0);
    AppendAttributeClones(other.attributes, attributes);
}

bool InCellStyle::Equals(const InCellStyle &other) const {
    return ZTWStringEqual(name, other.name) && ZTWStringEqual(baseStyleName, other.baseStyleName) &&
           shortcutKey == other.shortcutKey && shortcutModifiers == other.shortcutModifiers &&
           SameAttributesInOrder(attributes, other.attributes);
}

int32_t InCellStyle::Clear() {
    name = ZTWString();
    styleId = 0;
    baseStyleName = ZTWString();
    baseStyleId = 0;
    shortcutKey = 0;
    shortcutChar = 0;
    shortcutModifiers = 0;
    attributes.SetSize(0);
    return 0;
}

bool InCellStyle::IsEmpty() const {
    return styleId == 0 && name.GetLength() == 0 && attributes.GetCount() == 0;
}

IxAttribute *InCellStyle::FindAttribute(int32_t id, int32_t *index) const {
    return FindAttributeById(attributes, id, index);
}

int32_t InCellStyle::ReadValues(ZTTagReader &reader) {
    using namespace in_cell_style_stream;
    // Links the two tags of an attribute across calls of the lambda, which holds it by reference:
    // 308 sets it and the next 309 uses it up.
    IxAttribute *pending = nullptr;
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        switch (id) {
        case kName:
            return reader.ReadWString(name);
        case kStyleId:
            return ReadId(reader, styleId);
        case kBaseName:
            return reader.ReadWString(baseStyleName);
        case kBaseId:
            return ReadId(reader, baseStyleId);
        case kShortcutKey:
            return reader.ReadShort(shortcutKey);
        case kShortcutChar:
            return reader.ReadByteValue(shortcutChar);
        case kShortcutModifiers:
            return reader.ReadShort(shortcutModifiers);
        case kAttributeType:
            return InValueReader::AddStoredAttribute(reader, attributes, pending);
        case kAttribute: {
            // Values with no attribute waiting for them are skipped, which moves the reader past
            // them to the next tag.
            if (!pending)
                return reader.SkipValue();
            IxAttribute *attribute = pending;
            // Cleared before the read, so a second 309 without a new 308 is skipped instead of
            // being read into the same attribute.
            pending = nullptr;
            return reader.ReadStruct(*attribute);
        }
        default:
            return InValueReader::kUnknownMember;
        }
    });
}

int32_t InCellStyle::WriteValues(ZTTagWriter &writer) {
    using namespace in_cell_style_stream;
    InValueWriter out(writer);
    out.WString(kName, name);
    out.Uid(kStyleId, static_cast<int32_t>(styleId));
    out.WString(kBaseName, baseStyleName);
    out.Uid(kBaseId, static_cast<int32_t>(baseStyleId));
    out.Short(kShortcutKey, shortcutKey, shortcutKey != 0);
    out.Byte(kShortcutChar, shortcutChar, shortcutChar != 0);
    out.Short(kShortcutModifiers, shortcutModifiers, shortcutModifiers != 0);
    // The attributes are tried only while no earlier member has failed.
    if (out.GetResult() == 0)
        ZTDiscard(out.AttributeList(kAttributeType, kAttribute, attributes),
                  "out keeps a failure; GetResult reports it");
    return m_error = out.GetResult();
}
