#include "interchange/xp/presets/XpLandF.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/value/ZTTagReader.h"
#include "interchange/xp/records/XpRecordWriter.h"

XpLandF::XpLandF(const XpLandF &other) : XpNamedPreset(other) {
    for (int32_t i = 0; i < kValueCount; ++i)
        m_values[i] = other.m_values[i];
}

int32_t XpLandF::Clear() {
    ZTDiscard(XpNamedPreset::Clear(), "clearing only empties and returns 0");
    for (double &value : m_values)
        value = 0.0;
    m_readCount = 0;
    return 0;
}

bool XpLandF::IsEmpty() const {
    if (!XpNamedPreset::IsEmpty())
        return false;
    for (double value : m_values)
        if (value != 0.0)
            return false;
    return true;
}

XpLandF &XpLandF::Assign(const XpLandF &other) {
    if (this == &other)
        return *this;
    AssignNamed(other);
    for (int32_t i = 0; i < kValueCount; ++i)
        m_values[i] = other.m_values[i];
    return *this;
}

int16_t XpLandF::GetValueCount() const {
    int16_t count = 0;
    ZTDiscard(GetAttributes().GetShort(kAttrValueCount, count), "a missing value reads as the default set above");
    return count;
}

double XpLandF::GetValue(int32_t index) const {
    return index >= 0 && index < kValueCount ? m_values[index] : 0.0;
}

void XpLandF::SetValue(int32_t index, double value) {
    if (index >= 0 && index < kValueCount)
        m_values[index] = value;
}

int32_t XpLandF::ReadMember(int16_t tag, ZTTagReader &reader) {
    if (tag != kTagValue)
        return XpNamedPreset::ReadMember(tag, reader);
    // Values past the last place are read and dropped.
    double value = 0.0;
    const int32_t rc = reader.ReadDouble(value);
    if (rc == 0 && m_readCount < kValueCount)
        m_values[m_readCount] = value;
    ++m_readCount;
    return rc;
}

void XpLandF::WriteMembers(XpRecordWriter &out) {
    // A negative count writes none.
    const int32_t count = GetValueCount();
    for (int32_t i = 0; i < count; ++i)
        out.Double(kTagValue, GetValue(i));
}
