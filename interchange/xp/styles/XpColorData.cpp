/*
 * Holds, copies, compares and stores a colour definition with its two lists of colour entries and
 * two nested storages. Clear and IsEmpty work from the same defaults. Source colours are appended
 * as they come, while trapping goes through SetTrapping, which looks the id up first; ReadValues
 * uses the same two methods, so stored lists follow the same rules. WriteValues puts entries out
 * as the id and value pairs that ReadValues expects. A new member needs its place in Assign,
 * Clear, IsEmpty, Compare and both stream methods.
 */
#include "interchange/xp/styles/XpColorData.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "interchange/xp/records/XpRecordReader.h"
#include "interchange/xp/records/XpRecordWriter.h"

namespace {

// Callers pass a 64-bit difference, which cannot overflow for their 16-bit and 32-bit values:
// 2147483647 against -1 gives 2147483648 and so 1, where 32 bits could not hold the difference.
int32_t XpColorSign(int64_t d) {
    return d < 0 ? -1 : (d > 0 ? 1 : 0);
}

// A shorter list sorts first whatever it holds: 2 entries against 3 give -1. With equal counts the
// first differing entry decides, id before value, so the same entries in another order are not
// equal.
int32_t XpColorCompareItems(const ZTDynArr2Of<XpColorItem> &a, const ZTDynArr2Of<XpColorItem> &b) {
    if (a.GetCount() != b.GetCount())
        return a.GetCount() - b.GetCount();
    for (int32_t i = 0; i < a.GetCount(); ++i) {
        if (int32_t d = XpColorSign(int64_t{a[i].colorId} - b[i].colorId))
            return d;
        if (a[i].value > b[i].value)
            return 1;
        if (a[i].value < b[i].value)
            return -1;
    }
    return 0;
}

} // namespace

XpColorData::XpColorData() = default;

XpColorData::XpColorData(const XpColorData &other) : ZTStruct() {
    Assign(other);
}

XpColorData::~XpColorData() = default;

XpColorData &XpColorData::Assign(const XpColorData &other) {
    // Without this, emptying the lists below would empty the source as well.
    if (this == &other)
        return *this;
    m_model = other.m_model;
    m_name = other.m_name;
    m_secondName = other.m_secondName;
    m_thirdName = other.m_thirdName;
    m_value = other.m_value;
    m_flag = other.m_flag;
    m_fourthText = other.m_fourthText;
    m_sources.SetSize(0);
    for (int32_t i = 0; i < other.m_sources.GetCount(); ++i)
        ZTDiscard(m_sources.Add(other.m_sources[i]), "a copy has no result to give; one short of memory stays partial");
    m_trapping.SetSize(0);
    for (int32_t i = 0; i < other.m_trapping.GetCount(); ++i)
        ZTDiscard(m_trapping.Add(other.m_trapping[i]),
                  "a copy has no result to give; one short of memory stays partial");
    m_firstStorage.Assign(other.m_firstStorage);
    m_secondStorage.Assign(other.m_secondStorage);
    return *this;
}

int32_t XpColorData::Clear() {
    m_model = kDefaultModel;
    m_name = ZTWString();
    m_secondName = ZTWString();
    m_thirdName = ZTWString();
    m_value = 0;
    m_flag = 0;
    m_fourthText = ZTWString();
    m_sources.SetSize(0);
    m_trapping.SetSize(0);
    m_firstStorage.Clear();
    m_secondStorage.Clear();
    return m_error = 0;
}

bool XpColorData::IsEmpty() const {
    // The default model is -4, so a model of 0 already counts as content.
    return m_model == kDefaultModel && m_name.IsEmpty() && m_secondName.IsEmpty() && m_thirdName.IsEmpty() &&
           m_value == 0 && m_flag == 0 && m_fourthText.IsEmpty() && m_sources.GetCount() == 0 &&
           m_trapping.GetCount() == 0 && m_firstStorage.IsEmpty() && m_secondStorage.IsEmpty();
}

int32_t XpColorData::Compare(const XpColorData &other) const {
    if (int32_t d = XpColorSign(int64_t{m_model} - other.m_model))
        return d;
    if (int32_t d = m_name.Compare(other.m_name))
        return d;
    if (int32_t d = m_secondName.Compare(other.m_secondName))
        return d;
    if (int32_t d = m_thirdName.Compare(other.m_thirdName))
        return d;
    if (int32_t d = XpColorSign(int64_t{m_value} - other.m_value))
        return d;
    if (int32_t d = XpColorSign(int64_t{m_flag} - other.m_flag))
        return d;
    if (int32_t d = m_fourthText.Compare(other.m_fourthText))
        return d;
    if (int32_t d = m_firstStorage.Compare(other.m_firstStorage))
        return d;
    if (int32_t d = m_secondStorage.Compare(other.m_secondStorage))
        return d;
    if (int32_t d = XpColorCompareItems(m_sources, other.m_sources))
        return d;
    return XpColorCompareItems(m_trapping, other.m_trapping);
}

// Leaves value untouched when no entry matches.
int32_t XpColorData::FindTrapping(int16_t colorId, double &value) const {
    for (int32_t i = 0; i < m_trapping.GetCount(); ++i) {
        if (m_trapping[i].colorId == colorId) {
            value = m_trapping[i].value;
            return i;
        }
    }
    return -1;
}

// With the entry (3, 0.5) held, 3 with 0.8 changes it to 0.8, 3 with -1.0 removes it, and 7 with
// 0.2 appends a second entry. Looking the id up first is what keeps the ids unique.
int32_t XpColorData::SetTrapping(int16_t colorId, double value) {
    double old = 0.0;
    const int32_t index = FindTrapping(colorId, old);
    if (index >= 0) {
        if (value == -1.0)
            m_trapping.RemoveAt(index);
        else
            m_trapping[index].value = value;
        return 0;
    }
    // Removing an id that has no entry succeeds, and -1.0 must not be stored as a value.
    if (value == -1.0)
        return 0;
    return m_trapping.Add(XpColorItem{colorId, value});
}

int32_t XpColorData::AddSourceColor(int16_t colorId, double value) {
    return m_sources.Add(XpColorItem{colorId, value});
}

int32_t XpColorData::ReadValues(ZTTagReader &reader) {
    // A list entry comes as its id, then its value; the value completes it.
    int16_t sourceId = 0;
    // Both ids live outside the lambda because an id and its value arrive in separate calls. Each
    // list has its own, so pairs of the two lists may interleave.
    int16_t trappingId = 0;
    const int32_t rc = XpRecordReader::ReadMembersKeeping(*this, reader, [&](int16_t tag) -> int32_t {
        double value = 0.0;
        int32_t rc = 0;
        switch (tag) {
        case kTagModel:
            return reader.ReadShort(m_model);
        case kTagName:
            return reader.ReadWString(m_name);
        case kTagSecondName:
            return reader.ReadWString(m_secondName);
        case kTagThirdName:
            return reader.ReadWString(m_thirdName);
        case kTagValue:
            return reader.ReadLong(m_value);
        case kTagFourthText:
            return reader.ReadWString(m_fourthText);
        case kTagFlag:
            return XpRecordReader::ReadByte(reader, m_flag);
        case kTagSourceId:
            return reader.ReadShort(sourceId);
        case kTagSourceValue:
            rc = reader.ReadDouble(value);
            if (rc == 0)
                rc = AddSourceColor(sourceId, value);
            // The id is used up even when the value failed: a further value without an id of its
            // own gets the id 0, not the last one read.
            sourceId = 0;
            return rc;
        case kTagTrappingId:
            return reader.ReadShort(trappingId);
        case kTagTrappingValue:
            rc = reader.ReadDouble(value);
            // An id stored twice ends as one entry with the later value: 4 with 0.5, then 4 with
            // 0.25, leaves 0.25. The same pairs under the source tags would give two entries. A
            // stored -1.0 removes the entry read earlier for that id.
            if (rc == 0)
                rc = SetTrapping(trappingId, value);
            trappingId = 0;
            return rc;
        case kTagFirstStorage:
            return reader.ReadStruct(m_firstStorage);
        case kTagSecondStorage:
            return reader.ReadStruct(m_secondStorage);
        default:
            return XpRecordReader::kUnknownTag;
        }
    });
    // A definition stored without its further names uses its name for them.
    if (rc == 1 && !m_name.IsEmpty()) {
        // Filled after the loop, so the order of the name tags does not matter. Each name is
        // tested by itself: with the name Red and just a third name Rot, the second becomes Red
        // and Rot stays.
        if (m_secondName.IsEmpty())
            m_secondName = m_name;
        if (m_thirdName.IsEmpty())
            m_thirdName = m_name;
    }
    return rc;
}

int32_t XpColorData::WriteValues(ZTTagWriter &writer) {
    XpRecordWriter out(writer);
    out.Short(kTagModel, m_model);
    out.WString(kTagName, m_name);
    out.WString(kTagSecondName, m_secondName);
    out.WString(kTagThirdName, m_thirdName);
    out.Long(kTagValue, m_value);
    out.WString(kTagFourthText, m_fourthText);
    out.Byte(kTagFlag, m_flag);
    // The id has to go out before its value, since the reader completes an entry on the value with
    // the last id it saw.
    for (int32_t i = 0; i < m_sources.GetCount(); ++i) {
        out.Short(kTagSourceId, m_sources[i].colorId);
        out.Double(kTagSourceValue, m_sources[i].value);
    }
    for (int32_t i = 0; i < m_trapping.GetCount(); ++i) {
        out.Short(kTagTrappingId, m_trapping[i].colorId);
        out.Double(kTagTrappingValue, m_trapping[i].value);
    }
    out.Struct(kTagFirstStorage, m_firstStorage);
    out.Struct(kTagSecondStorage, m_secondStorage);
    return out.Finish(*this);
}
