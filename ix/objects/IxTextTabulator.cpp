/*
 * Holds one tab stop's values and moves them to and from a tagged stream. Copying, assigning and
 * clearing all end in Set, so a new field has to be added there as well as to the comparison and
 * the two stream methods. The writer leaves out most fields that are at their default, and the
 * reader starts from those same defaults to fill the gaps.
 */
#include "ix/objects/IxTextTabulator.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTMemberLoop.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"

namespace ix_text_tabulator {

enum : int16_t {
    kAlignment = 92,
    kAlignChar = 93,
    kLeader = 94,
    // Older streams: a signed 16.16 fixed-point position.
    kFixedPosition = 95,
    kPosition = 96,
    kFlag = 97,
    // Tags up to this one belong to tab stops and are skipped when unknown.
    kLastTag = 100,
};

} // namespace ix_text_tabulator

IxTextTabulator::IxTextTabulator() = default;

IxTextTabulator::IxTextTabulator(const IxTextTabulator &other) : ZTStruct() {
    *this = other;
}

IxTextTabulator::~IxTextTabulator() = default;

IxTextTabulator &IxTextTabulator::operator=(const IxTextTabulator &other) {
    if (this != &other)
        Set(other.alignment, other.alignChar, other.leader, other.position, other.flag);
    return *this;
}

int32_t IxTextTabulator::Clear() {
    Set(0, kDefaultAlignChar, ZTWString(), 0.0, 0);
    return 0;
}

void IxTextTabulator::Set(uint16_t alignment_, uint16_t alignChar_, const ZTWString &leader_, double position_,
                          uint8_t flag_) {
    alignment = alignment_;
    alignChar = alignChar_;
    leader = leader_;
    position = position_;
    flag = flag_;
}

// The position is compared exactly, without a tolerance.
bool IxTextTabulator::operator==(const IxTextTabulator &other) const {
    return alignment == other.alignment && alignChar == other.alignChar && leader == other.leader &&
           position == other.position && flag == other.flag;
}

int32_t IxTextTabulator::ReadValues(ZTTagReader &reader) {
    using namespace ix_text_tabulator;
    // A field missing from the stream was at its default when written. Without this reset, a
    // reused object would keep its earlier leader or position.
    ZTDiscard(Clear(), "clearing before a copy or a destructor cannot fail");
    return ZTMemberLoop::Loop(reader, [&](int16_t id) {
        int32_t rc = 0;
        int16_t shortValue = 0;
        int32_t longValue = 0;
        switch (id) {
        case kAlignment:
            rc = reader.ReadShort(shortValue);
            alignment = static_cast<uint16_t>(shortValue);
            break;
        case kAlignChar:
            rc = reader.ReadShort(shortValue);
            // The stream holds a signed short, and the casts keep the 16 bits: character 65292 is
            // written as -244 and comes back as 65292.
            alignChar = static_cast<uint16_t>(shortValue);
            break;
        case kLeader:
            rc = reader.ReadWString(leader);
            break;
        case kFixedPosition:
            rc = reader.ReadLong(longValue);
            // Dividing by a double keeps the fraction: 98304 gives 1.5. The writer uses only
            // kPosition, so an old record changes form when it is stored again.
            position = longValue / 65536.0;
            break;
        case kPosition:
            rc = reader.ReadDouble(position);
            break;
        case kFlag:
            rc = reader.ReadByteValue(flag);
            break;
        default:
            // The tags with a case of their own run from 92 to 97, so the skipped ones are 98, 99
            // and 100; 91 or 101 is an error.
            rc = id >= kAlignment && id <= kLastTag ? ZTMemberLoop::kUnknownMember : ZTErr::SQL_BLSTRUCT;
            break;
        }
        return rc;
    });
}

int32_t IxTextTabulator::WriteValues(ZTTagWriter &writer) {
    using namespace ix_text_tabulator;
    // The tests below must match the defaults set in Clear, or a field left out here would be read
    // back with another value. The first error stops the remaining writes.
    int32_t rc = writer.WriteShort(kAlignment, static_cast<int16_t>(alignment));
    if (rc == 0 && alignChar != kDefaultAlignChar)
        rc = writer.WriteShort(kAlignChar, static_cast<int16_t>(alignChar));
    if (rc == 0 && !leader.IsEmpty())
        rc = writer.WriteWString(kLeader, leader);
    if (rc == 0 && position != 0.0)
        rc = writer.WriteDouble(kPosition, position);
    if (rc == 0 && flag != 0)
        rc = writer.WriteByte(kFlag, flag);
    return rc;
}
