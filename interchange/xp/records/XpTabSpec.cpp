/*
 * Keeps an ordered list of tab stops and leaves the content of each stop to XpTabAttrib. Reading
 * and writing handle a single repeated tag, so the order of the tags in the stream is the order of
 * the stops.
 */
#include "interchange/xp/records/XpTabSpec.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "interchange/xp/records/XpRecordReader.h"
#include "interchange/xp/records/XpRecordWriter.h"

XpTabSpec::XpTabSpec() = default;

XpTabSpec::XpTabSpec(const XpTabSpec &other) : ZTStruct() {
    Assign(other);
}

XpTabSpec::~XpTabSpec() = default;

XpTabSpec &XpTabSpec::Assign(const XpTabSpec &other) {
    if (this != &other)
        ZTDiscard(m_tabs.AssignFrom(other.m_tabs), "a copy has no result to give; one short of memory stays partial");
    return *this;
}

int32_t XpTabSpec::Clear() {
    m_tabs.SetSize(0);
    return m_error = 0;
}

bool XpTabSpec::IsEmpty() const {
    return m_tabs.GetCount() == 0;
}

// A shorter list comes first whatever its stops hold: 2 stops against 5 give -3. With equal counts
// the stops are compared by index, so the same stops in another order are not equal.
int32_t XpTabSpec::Compare(const XpTabSpec &other) const {
    const int32_t count = m_tabs.GetCount();
    if (count != other.m_tabs.GetCount())
        return count - other.m_tabs.GetCount();
    for (int32_t i = 0; i < count; ++i) {
        if (int32_t d = m_tabs.GetItem(i)->Compare(*other.m_tabs.GetItem(i)))
            return d;
    }
    return 0;
}

int32_t XpTabSpec::AddTab(const XpTabAttrib &tab) {
    return m_tabs.AddCopy(tab);
}

int32_t XpTabSpec::ReadValues(ZTTagReader &reader) {
    return XpRecordReader::ReadMembers(*this, reader, [&](int16_t tag) -> int32_t {
        if (tag == kTagTab)
            return XpRecordReader::ReadItem<XpTabAttrib>(reader, m_tabs);
        return XpRecordReader::kUnknownTag;
    });
}

int32_t XpTabSpec::WriteValues(ZTTagWriter &writer) {
    XpRecordWriter out(writer);
    // The loop needs no exit on failure, since the writer ignores further members once one has
    // failed.
    for (int32_t i = 0; i < m_tabs.GetCount(); ++i)
        out.Struct(kTagTab, *m_tabs.GetItem(i));
    return out.Finish(*this);
}
