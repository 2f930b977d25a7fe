/*
 * Translates between the numeric library kind and the text stored for it under one tag. Reading
 * stops as soon as that tag has been handled, and writing emits at most that one member. The two
 * GetStoredLibType functions run a stored object through such a record to learn its kind, and rely
 * on a failed read leaving the kind at 0.
 */
#include "ix/objects/RuRarTypeStruct.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/stream/PtrReader.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTMemberLoop.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "base/core/string/ZTString.h"
#include "ix/objects/IxHostKind.h"

namespace {
// Shared by reading and writing; with another value, records already stored would no longer yield
// their kind.
constexpr int16_t kLibraryTag = 4094;
} // namespace

int32_t RuRarTypeStruct::Clear() {
    libType = 0;
    return m_error = 0;
}

// Returns 1, not 0, when the kind's tag was read, while m_error is then 0. A stored "XPRESS" sets
// kind 2, the handler answers 1, the loop ends and 1 is returned.
int32_t RuRarTypeStruct::ReadValues(ZTTagReader &reader) {
    ZTDiscard(Clear(), "clearing before a copy or a destructor cannot fail");
    int32_t rc = ZTMemberLoop::Loop(reader, [&](int16_t tag) {
        if (tag != kLibraryTag)
            return ZTMemberLoop::kUnknownMember;
        ZTString text;
        int32_t member = reader.ReadString(text);
        if (member == 0) {
            libType = text.Compare("INDESIGN") == 0 ? IxHostKind::Host
                      : text.Compare("XPRESS") == 0 ? IxHostKind::XPress
                                                    : IxHostKind::None;
            // The kind is all this record is after.
            member = 1;
        }
        return member;
    });
    if (rc != 1)
        ZTDiscard(Clear(), "clearing before a copy or a destructor cannot fail");
    // Set after Clear, which resets m_error to 0 and would wipe out the failure code.
    m_error = rc == 1 ? 0 : rc;
    return rc;
}

// A kind other than the two known ones writes no member and counts as success, since rc stays 0.
int32_t RuRarTypeStruct::WriteValues(ZTTagWriter &writer) {
    int32_t rc = 0;
    if (libType == IxHostKind::Host)
        rc = writer.WriteChars(kLibraryTag, "INDESIGN", 0);
    else if (libType == IxHostKind::XPress)
        rc = writer.WriteChars(kLibraryTag, "XPRESS", 0);
    return m_error = rc;
}

int32_t GetStoredLibType(const ZTBuffer &blob) {
    // An empty buffer is answered before a reader is set up on its data.
    if (blob.IsEmpty())
        return 0;
    PtrReader reader(blob.GetData(), static_cast<uint32_t>(blob.GetSize()));
    reader.Open();
    RuRarTypeStruct record;
    ZTDiscard(record.Read(reader), "an unreadable record keeps the default kind");
    return record.libType;
}

int32_t GetStoredLibType(const ZTBinary &value) {
    RuRarTypeStruct record;
    ZTDiscard(ReadObjectFromBlob(value, record), "an unreadable record keeps the default kind");
    return record.libType;
}
