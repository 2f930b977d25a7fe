// How every interchange value reads itself, on the shared member loop (ZTMemberLoop). The
// value is cleared first, so that a member the stream leaves out keeps its default; each tag
// goes to the value's own member reader, and an id the value does not know is skipped. A
// failed read clears the value again and leaves the code in it. The end marker gives 1, which
// Read and ReadStruct take as the end: that way a nested value whose data stops before its end
// marker still counts as cut off.
#pragma once
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTMemberLoop.h"
#include "base/core/value/ZTStruct.h"

#include <cstdint>

class IxAttribute;
class IxAttributeArr;
class ZTBufPtrArr2;

class InValueReader {
public:
    // What a member reader returns for an id of no member of its class.
    static constexpr int32_t kUnknownMember = ZTMemberLoop::kUnknownMember;

    // Clears the value and its result code.
    static void Begin(ZTStruct &value);
    // Tags until the end marker or the first failure: readMember(id) reads the pending
    // member and returns its reader's result, or kUnknownMember. 1 at the end, else the code.
    template <class ReadMember> static int32_t Loop(ZTTagReader &reader, ReadMember &&readMember);
    // Keeps the result code; a failure clears the value.
    static int32_t Finish(ZTStruct &value, int32_t rc);
    // Begin, Loop and Finish.
    template <class ReadMember>
    static int32_t ReadValues(ZTStruct &value, ZTTagReader &reader, ReadMember &&readMember) {
        Begin(value);
        return Finish(value, Loop(reader, readMember));
    }

    // A member streamed as a byte, zero-extended into a wider field.
    static int32_t ReadByte(ZTTagReader &reader, int32_t &field);
    static int32_t ReadByte(ZTTagReader &reader, int16_t &field);
    // An attribute list streamed as type/attribute pairs: reads the type, makes an attribute
    // of it and appends it to list; it is then the pending one, whose data comes next.
    static int32_t AddStoredAttribute(ZTTagReader &reader, IxAttributeArr &list, IxAttribute *&pending);
    // A slug streamed as bytes, appended to slugs; an empty or oversized one is skipped.
    static int32_t AddSlug(ZTTagReader &reader, ZTBufPtrArr2 &slugs);
};

template <class ReadMember> int32_t InValueReader::Loop(ZTTagReader &reader, ReadMember &&readMember) {
    return ZTMemberLoop::Loop(reader, readMember);
}
