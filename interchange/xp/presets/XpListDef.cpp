#include "interchange/xp/presets/XpListDef.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/value/ZTTagReader.h"
#include "interchange/xp/records/XpRecordReader.h"
#include "interchange/xp/records/XpRecordWriter.h"

XpListDef::XpListDef(const XpListDef &other) : XpNamedPreset(other) {
    for (int32_t i = 0; i < other.m_styles.GetCount(); ++i)
        if (m_styles.AddCopy(*other.m_styles.GetItem(i)) != 0)
            break;
}

int32_t XpListDef::Clear() {
    ZTDiscard(XpNamedPreset::Clear(), "clearing only empties and returns 0");
    m_styles.SetSize(0);
    return 0;
}

bool XpListDef::IsEmpty() const {
    return XpNamedPreset::IsEmpty() && m_styles.GetCount() == 0;
}

XpListDef &XpListDef::Assign(const XpListDef &other) {
    if (this == &other)
        return *this;
    AssignNamed(other);
    m_styles.SetSize(0);
    for (int32_t i = 0; i < other.m_styles.GetCount(); ++i)
        if (m_styles.AddCopy(*other.m_styles.GetItem(i)) != 0)
            break;
    return *this;
}

int32_t XpListDef::Compare(const XpListDef &other) const {
    if (const int32_t named = CompareNamed(other))
        return named;
    if (const int32_t counts = m_styles.GetCount() - other.m_styles.GetCount())
        return counts;
    for (int32_t i = 0; i < m_styles.GetCount(); ++i)
        if (const int32_t styles = m_styles.GetItem(i)->Compare(*other.m_styles.GetItem(i)))
            return styles;
    return 0;
}

int32_t XpListDef::ReadMember(int16_t tag, ZTTagReader &reader) {
    if (tag == kTagListStyle)
        return XpRecordReader::ReadItem<XpListStyle>(reader, m_styles);
    return XpNamedPreset::ReadMember(tag, reader);
}

void XpListDef::WriteMembers(XpRecordWriter &out) {
    for (int32_t i = 0; i < m_styles.GetCount(); ++i)
        out.Struct(kTagListStyle, *m_styles.GetItem(i));
}
