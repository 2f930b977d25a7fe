#include "host/values/text/InTabStop.h"

#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"

namespace InTabStopStream {
enum : uint16_t { kLeader = 101, kPosition = 102, kAlignment = 103, kAlignOnChar = 104, kTbidef = 105 };
} // namespace InTabStopStream

InTabStop::InTabStop() = default;

InTabStop::InTabStop(const InTabStop &other) : ZTStruct() {
    *this = other;
}

InTabStop::~InTabStop() = default;

InTabStop &InTabStop::operator=(const InTabStop &other) {
    if (this != &other) {
        leader = other.leader;
        position = other.position;
        alignment = other.alignment;
        alignOnChar = other.alignOnChar;
        tbidef = other.tbidef;
    }
    return *this;
}

int32_t InTabStop::Clear() {
    *this = InTabStop();
    return m_error = 0;
}

bool InTabStop::IsEmpty() const {
    return leader.IsEmpty() && position == 0.0 && alignment == 0 && alignOnChar == 0 && tbidef == 0;
}

int32_t InTabStop::ReadValues(ZTTagReader &reader) {
    using namespace InTabStopStream;
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        switch (id) {
        case kLeader:
            return reader.ReadWString(leader);
        case kPosition:
            return reader.ReadDouble(position);
        case kAlignment:
            return reader.ReadShort(alignment);
        case kAlignOnChar:
            return reader.ReadLong(alignOnChar);
        case kTbidef:
            return reader.ReadShort(tbidef);
        default:
            return InValueReader::kUnknownMember;
        }
    });
}

int32_t InTabStop::WriteValues(ZTTagWriter &writer) {
    using namespace InTabStopStream;
    InValueWriter out(writer);
    out.WString(kLeader, leader);
    out.Double(kPosition, position, position != 0.0);
    out.Short(kAlignment, alignment, alignment != 0);
    out.Long(kAlignOnChar, alignOnChar, alignOnChar != 0);
    out.Short(kTbidef, tbidef, tbidef != 0);
    return m_error = out.GetResult();
}

int32_t InTabStop::Compare(const InTabStop &other) const {
    if (const int32_t byLeader = leader.Compare(other.leader))
        return byLeader;
    if (position != other.position)
        return position < other.position ? -1 : 1;
    if (alignment != other.alignment)
        return alignment - other.alignment;
    if (alignOnChar != other.alignOnChar)
        return alignOnChar < other.alignOnChar ? -1 : 1;
    return tbidef - other.tbidef;
}
