#include "interchange/xp/presets/XpNamedPreset.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "interchange/xp/records/XpRecordReader.h"
#include "interchange/xp/records/XpRecordWriter.h"

XpNamedPreset::XpNamedPreset(const XpNamedPreset &other) : ZTStruct() {
    AssignNamed(other);
}

XpNamedPreset::~XpNamedPreset() = default;

int32_t XpNamedPreset::Clear() {
    m_name.Empty();
    ZTDiscard(m_attributes.Clear(), "clearing only empties and returns 0");
    return 0;
}

bool XpNamedPreset::IsEmpty() const {
    return m_name.IsEmpty() && m_attributes.IsEmpty();
}

void XpNamedPreset::AssignNamed(const XpNamedPreset &other) {
    if (this == &other)
        return;
    m_name = other.m_name;
    m_attributes.Assign(other.m_attributes);
}

int32_t XpNamedPreset::CompareNamed(const XpNamedPreset &other) const {
    if (const int32_t names = m_name.Compare(other.m_name))
        return names;
    return m_attributes.Compare(other.m_attributes);
}

int32_t XpNamedPreset::ReadMember(int16_t, ZTTagReader &) {
    return XpRecordReader::kUnknownTag;
}

void XpNamedPreset::WriteMembers(XpRecordWriter &) {}

int32_t XpNamedPreset::ReadValues(ZTTagReader &reader) {
    return XpRecordReader::ReadMembersKeeping(*this, reader, [&](int16_t tag) -> int32_t {
        if (tag == kTagName)
            return reader.ReadWString(m_name);
        if (tag == kTagAttributes)
            return reader.ReadStruct(m_attributes);
        return ReadMember(tag, reader);
    });
}

int32_t XpNamedPreset::WriteValues(ZTTagWriter &writer) {
    XpRecordWriter out(writer);
    out.WString(kTagName, m_name);
    out.Struct(kTagAttributes, m_attributes);
    WriteMembers(out);
    return out.Finish(*this);
}
