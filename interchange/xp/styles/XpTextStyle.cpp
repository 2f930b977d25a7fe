/*
 * Holds a text style: its name and id, those of the styles it refers to, a key with modifiers, and
 * separate lists of character and paragraph attributes. The typed getters and setters find an
 * attribute by id in one of the lists and use it if it is a double. Assign fills the lists with
 * clones, not with the other style's pointers. In a stream an attribute is a kind followed by a
 * structure: ReadValues creates it from the kind, adds it to its list and then fills it from the
 * structure.
 */
#include "interchange/xp/styles/XpTextStyle.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "interchange/xp/attributes/XpAttributeKinds.h"
#include "interchange/xp/records/XpRecordReader.h"
#include "interchange/xp/records/XpRecordWriter.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeArr.h"
#include "ix/objects/IxAttributeDouble.h"

namespace {

// A stored style can hold any kind under any id: only a double attribute has a double value.
IxAttributeDouble *AsDouble(IxAttribute *attribute) {
    // Null goes through as null, so the result of a find can be passed straight in.
    return attribute && attribute->GetType() == IxAttributeType::Double ? static_cast<IxAttributeDouble *>(attribute)
                                                                        : nullptr;
}

// 0.0 stands for a missing attribute and for one of another kind as well as for a stored 0.0, so
// callers cannot tell these apart.
double DoubleValue(IxAttribute *attribute) {
    const IxAttributeDouble *value = AsDouble(attribute);
    return value ? value->GetValue() : 0.0;
}

} // namespace

XpTextStyle::XpTextStyle() = default;

XpTextStyle::XpTextStyle(const XpTextStyle &other) : ZTStruct() {
    Assign(other);
}

XpTextStyle::~XpTextStyle() = default;

XpTextStyle &XpTextStyle::Assign(const XpTextStyle &other) {
    // Emptying the lists below would otherwise destroy the attributes about to be cloned.
    if (this == &other)
        return *this;
    m_name = other.m_name;
    m_id = other.m_id;
    m_baseName = other.m_baseName;
    m_baseId = other.m_baseId;
    m_nextName = other.m_nextName;
    m_nextId = other.m_nextId;
    m_charStyleName = other.m_charStyleName;
    m_charStyleId = other.m_charStyleId;
    m_key = other.m_key;
    m_modifiers = other.m_modifiers;
    m_paraFlag = other.m_paraFlag;
    // The clones are appended, so the old attributes have to go first or the style would end up
    // with both sets.
    m_charAttrs.SetSize(0);
    m_paraAttrs.SetSize(0);
    AppendAttributeClones(other.m_charAttrs, m_charAttrs);
    AppendAttributeClones(other.m_paraAttrs, m_paraAttrs);
    return *this;
}

int32_t XpTextStyle::Clear() {
    m_name = ZTWString();
    m_id = 0;
    m_baseName = ZTWString();
    // The references to the base, next and character style use -1 for none, while the style's own
    // id goes back to 0.
    m_baseId = -1;
    m_nextName = ZTWString();
    m_nextId = -1;
    m_charStyleName = ZTWString();
    m_charStyleId = -1;
    m_key = 0;
    m_modifiers = 0;
    m_charAttrs.SetSize(0);
    m_paraAttrs.SetSize(0);
    m_paraFlag = 0;
    return m_error = 0;
}

bool XpTextStyle::IsEmpty() const {
    // The comparison is with a fresh style, whose id is 0: a style with the id -1 is not empty
    // even when all else is unset.
    return Equals(XpTextStyle());
}

// The attribute lists are compared last, after the plain values and the counts. Their order
// matters: the same attributes in another order make the styles unequal.
bool XpTextStyle::Equals(const XpTextStyle &other) const {
    return m_name == other.m_name && m_id == other.m_id && m_baseName == other.m_baseName &&
           m_baseId == other.m_baseId && m_nextName == other.m_nextName && m_nextId == other.m_nextId &&
           m_charStyleName == other.m_charStyleName && m_charStyleId == other.m_charStyleId &&
           m_charAttrs.GetCount() == other.m_charAttrs.GetCount() &&
           m_paraAttrs.GetCount() == other.m_paraAttrs.GetCount() && m_paraFlag == other.m_paraFlag &&
           m_key == other.m_key && m_modifiers == other.m_modifiers &&
           SameAttributesInOrder(m_charAttrs, other.m_charAttrs) &&
           SameAttributesInOrder(m_paraAttrs, other.m_paraAttrs);
}

// The result is the held attribute itself and not a copy, which is how SetSize can change it in
// place.
IxAttribute *XpTextStyle::FindCharAttr(int32_t id, int32_t *index) const {
    return FindAttributeById(m_charAttrs, id, index);
}

IxAttribute *XpTextStyle::FindParaAttr(int32_t id, int32_t *index) const {
    return FindAttributeById(m_paraAttrs, id, index);
}

IxAttribute *XpTextStyle::FindAttr(int32_t id) const {
    // An id present in both lists gives the character attribute.
    if (IxAttribute *found = FindCharAttr(id))
        return found;
    return FindParaAttr(id);
}

// On 0 the list has the attribute; on an error it is still the caller's to delete, as ReadValues
// does after a failed Add.
int32_t XpTextStyle::AddCharAttr(IxAttribute *attribute) {
    return m_charAttrs.Add(attribute);
}

int32_t XpTextStyle::AddParaAttr(IxAttribute *attribute) {
    return m_paraAttrs.Add(attribute);
}

// Changes an existing attribute and adds none: without a double under the size id the call does
// nothing, and GetSize goes on giving 0.0.
void XpTextStyle::SetSize(double size) {
    if (IxAttributeDouble *value = AsDouble(FindCharAttr(kCharSize)))
        value->SetValue(size);
}

// Works like SetSize, but leading is looked up among the paragraph attributes.
void XpTextStyle::SetLeading(double leading) {
    if (IxAttributeDouble *value = AsDouble(FindParaAttr(kParaLeading)))
        value->SetValue(leading);
}

double XpTextStyle::GetSize() const {
    return DoubleValue(FindCharAttr(kCharSize));
}

double XpTextStyle::GetHorizontalScale() const {
    return DoubleValue(FindCharAttr(kCharHorizontalScale));
}

double XpTextStyle::GetTracking() const {
    return DoubleValue(FindCharAttr(kCharTracking));
}

ZTWString XpTextStyle::GetNoStyleName() {
    return ZTWString(u"No Style");
}

int32_t XpTextStyle::ReadValues(ZTTagReader &reader) {
    // The attribute announced by its kind, waiting for its nested structure; one per list.
    IxAttribute *pendingChar = nullptr;
    IxAttribute *pendingPara = nullptr;
    auto announce = [&](IxAttributeArr &list, IxAttribute *&pending) -> int32_t {
        // A failure below leaves nothing pending. An earlier attribute whose structure did not
        // come stays in the list with the values it was created with.
        pending = nullptr;
        int32_t kind = 0;
        int32_t rc = reader.ReadLong(kind);
        IxAttribute *attribute = nullptr;
        if (rc == 0)
            rc = XpCreateStoredAttribute(kind, attribute);
        if (rc != 0)
            return rc;
        rc = list.Add(attribute);
        // The list did not take the attribute, so it has to be freed here.
        if (rc != 0) {
            delete attribute;
            return rc;
        }
        // The list holds the attribute from here on; pending just points at it until its structure
        // is read.
        pending = attribute;
        return 0;
    };
    auto member = [&](int16_t tag) -> int32_t {
        switch (tag) {
        case kTagName:
            return reader.ReadWString(m_name);
        case kTagBaseName:
            return reader.ReadWString(m_baseName);
        case kTagNextName:
            return reader.ReadWString(m_nextName);
        case kTagCharStyleName:
            return reader.ReadWString(m_charStyleName);
        case kTagId:
            return reader.ReadShort(m_id);
        case kTagBaseId:
            return reader.ReadShort(m_baseId);
        case kTagNextId:
            return reader.ReadShort(m_nextId);
        case kTagCharStyleId:
            return reader.ReadShort(m_charStyleId);
        case kTagParaFlag:
            return XpRecordReader::ReadUShort(reader, m_paraFlag);
        case kTagKey:
            return XpRecordReader::ReadUShort(reader, m_key);
        case kTagModifiers:
            return XpRecordReader::ReadUShort(reader, m_modifiers);
        case kTagCharKind:
            return announce(m_charAttrs, pendingChar);
        case kTagParaKind:
            return announce(m_paraAttrs, pendingPara);
        case kTagCharAttr: {
            IxAttribute *attribute = pendingChar;
            pendingChar = nullptr;
            // A structure without a kind before it has no attribute to go to and is passed over.
            // As pending is cleared on use, kind, structure, structure fills one attribute and
            // skips the last structure.
            if (!attribute)
                return reader.SkipValue();
            int32_t rc = reader.ReadStruct(*attribute);
            // Older streams kept the paragraph tabs among the character attributes.
            if (rc == 0 && attribute->GetId() == kParaTabs) {
                rc = m_paraAttrs.Add(attribute);
                if (rc == 0)
                    m_charAttrs.RemoveAt(m_charAttrs.IndexOf(attribute));
            }
            return rc;
        }
        case kTagParaAttr: {
            IxAttribute *attribute = pendingPara;
            pendingPara = nullptr;
            return attribute ? reader.ReadStruct(*attribute) : reader.SkipValue();
        }
        default:
            return XpRecordReader::kUnknownTag;
        }
    };
    // Begin comes before the id is preset and the loop after it, so that a stored id replaces the
    // -1.
    XpRecordReader::Begin(*this);
    // The id is written whenever it is not -1, so a stream without it stands for -1; taking a
    // fresh style's 0 instead would give a style that has no id the id 0.
    m_id = -1;
    return XpRecordReader::Finish(*this, XpRecordReader::Loop(reader, member));
}

int32_t XpTextStyle::WriteValues(ZTTagWriter &writer) {
    XpRecordWriter out(writer);
    out.WString(kTagName, m_name, !m_name.IsEmpty());
    // An id of 0 is written and -1 is left out, which matches the -1 that ReadValues presets.
    out.IdShort(kTagId, m_id, m_id != -1);
    out.WString(kTagBaseName, m_baseName, !m_baseName.IsEmpty());
    out.IdShort(kTagBaseId, m_baseId, m_baseId != -1);
    out.WString(kTagNextName, m_nextName, !m_nextName.IsEmpty());
    out.IdShort(kTagNextId, m_nextId, m_nextId != -1);
    for (int32_t i = 0; i < m_charAttrs.GetCount(); ++i) {
        IxAttribute *attribute = m_charAttrs.GetAttribute(i);
        // The kind must go ahead of the structure, because the reader creates the attribute from
        // it and skips a structure that has none.
        out.Long(kTagCharKind, attribute->GetType());
        out.Struct(kTagCharAttr, *attribute);
    }
    for (int32_t i = 0; i < m_paraAttrs.GetCount(); ++i) {
        IxAttribute *attribute = m_paraAttrs.GetAttribute(i);
        out.Long(kTagParaKind, attribute->GetType());
        out.Struct(kTagParaAttr, *attribute);
    }
    // The casts keep the 16 bits and change just how they read as a number: 40000 goes out as
    // -25536.
    out.Short(kTagParaFlag, static_cast<int16_t>(m_paraFlag));
    out.WString(kTagCharStyleName, m_charStyleName, !m_charStyleName.IsEmpty());
    out.IdShort(kTagCharStyleId, m_charStyleId, m_charStyleId != -1);
    out.Short(kTagKey, static_cast<int16_t>(m_key), m_key != 0);
    out.Short(kTagModifiers, static_cast<int16_t>(m_modifiers), m_modifiers != 0);
    return out.Finish(*this);
}
