/*
 * Holds the five values of a tab stop and moves them between memory and a tagged stream. Reading
 * takes the older, narrow tags as well as the wide ones, while writing uses only the wide ones, so
 * a stop read in the older form goes out in the newer. Equality is defined through Compare, so the
 * two cannot disagree.
 */
#include "interchange/xp/records/XpTabAttrib.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "interchange/xp/records/XpRecordReader.h"
#include "interchange/xp/records/XpRecordWriter.h"

XpTabAttrib::XpTabAttrib(int16_t alignment, int32_t alignOnChar, uint16_t firstLeader, uint16_t secondLeader,
                         double position)
    : m_alignment(alignment), m_alignOnChar(alignOnChar), m_firstLeader(firstLeader), m_secondLeader(secondLeader),
      m_position(position) {}

// The members have no default initialisers, so Assign must set every one of them; a field added to
// the class has to be added there too. The result code of the other stop is not taken over.
XpTabAttrib::XpTabAttrib(const XpTabAttrib &other) : ZTStruct() {
    Assign(other);
}

XpTabAttrib::~XpTabAttrib() = default;

XpTabAttrib &XpTabAttrib::Assign(const XpTabAttrib &other) {
    if (this != &other) {
        m_alignment = other.m_alignment;
        m_alignOnChar = other.m_alignOnChar;
        m_firstLeader = other.m_firstLeader;
        m_secondLeader = other.m_secondLeader;
        m_position = other.m_position;
    }
    return *this;
}

int32_t XpTabAttrib::Clear() {
    m_alignment = 0;
    m_alignOnChar = 0;
    m_firstLeader = 0;
    m_secondLeader = 0;
    m_position = 0.0;
    return m_error = 0;
}

bool XpTabAttrib::IsEmpty() const {
    return m_alignment == 0 && m_alignOnChar == 0 && m_firstLeader == 0 && m_secondLeader == 0 && m_position == 0.0;
}

bool XpTabAttrib::Equals(const XpTabAttrib &other) const {
    return Compare(other) == 0;
}

// Each step yields -1, 0 or 1, and the first that is not 0 decides.
int32_t XpTabAttrib::Compare(const XpTabAttrib &other) const {
    // The differences are taken in 64 bits, so that distant characters keep their sign.
    auto sign = [](int64_t d) -> int32_t { return d < 0 ? -1 : (d > 0 ? 1 : 0); };
    if (int32_t d = sign(int64_t{m_alignment} - other.m_alignment))
        return d;
    if (int32_t d = sign(int64_t{m_alignOnChar} - other.m_alignOnChar))
        return d;
    if (int32_t d = sign(int64_t{m_firstLeader} - other.m_firstLeader))
        return d;
    if (int32_t d = sign(int64_t{m_secondLeader} - other.m_secondLeader))
        return d;
    // Positions are compared directly, because a difference turned into an integer would lose
    // fractions: 72.0 against 72.5 must give -1, not 0.
    if (m_position > other.m_position)
        return 1;
    if (m_position < other.m_position)
        return -1;
    return 0;
}

int32_t XpTabAttrib::ReadValues(ZTTagReader &reader) {
    return XpRecordReader::ReadMembers(*this, reader, [&](int16_t tag) -> int32_t {
        int16_t value = 0;
        int32_t rc = 0;
        switch (tag) {
        case kTagAlignment:
            return reader.ReadShort(m_alignment);
        case kTagAlignOnCharByte:
            return XpRecordReader::ReadSignedByte(reader, m_alignOnChar);
        // Both leaders share one 16-bit value, so each is limited to 0..255 here: 0x2E2D gives
        // 0x2E and 0x2D. The cast to unsigned comes before the shift so that a set top bit is not
        // spread as a sign. After a failed read the old leaders stay.
        case kTagLeaders:
            rc = reader.ReadShort(value);
            if (rc == 0) {
                m_firstLeader = static_cast<uint16_t>((static_cast<uint16_t>(value) >> 8) & 0xFF);
                m_secondLeader = static_cast<uint16_t>(value & 0xFF);
            }
            return rc;
        case kTagPosition:
            return reader.ReadDouble(m_position);
        case kTagAlignOnChar:
            return reader.ReadLong(m_alignOnChar);
        case kTagFirstLeader:
            return XpRecordReader::ReadUShort(reader, m_firstLeader);
        case kTagSecondLeader:
            return XpRecordReader::ReadUShort(reader, m_secondLeader);
        default:
            return XpRecordReader::kUnknownTag;
        }
    });
}

int32_t XpTabAttrib::WriteValues(ZTTagWriter &writer) {
    XpRecordWriter out(writer);
    out.Short(kTagAlignment, m_alignment);
    out.Long(kTagAlignOnChar, m_alignOnChar);
    // The cast only reinterprets the 16 bits: 0xF020 goes out as -4064, which is the same bit
    // pattern.
    out.Short(kTagFirstLeader, static_cast<int16_t>(m_firstLeader));
    out.Short(kTagSecondLeader, static_cast<int16_t>(m_secondLeader));
    out.Double(kTagPosition, m_position);
    return out.Finish(*this);
}
