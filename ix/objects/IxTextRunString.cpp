/*
 * Copies, compares, clears and streams one stretch of text with its range. ReadValues and
 * WriteValues share one set of tag ids, so a record written by one can be read by the other. The
 * range is carried as plain numbers and is not checked against the text.
 */
#include "ix/objects/IxTextRunString.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTMemberLoop.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"

namespace IxTextRunStringStream {
enum : uint16_t { kStart = 101, kEnd = 102, kText = 103 };
}

// The base is default-constructed, so the other run's m_error is not taken over; the assignment
// below leaves it alone too.
IxTextRunString::IxTextRunString(const IxTextRunString &other) : ZTStruct(), start(other.start), end(other.end) {
    text = other.text;
}

IxTextRunString::~IxTextRunString() = default;

IxTextRunString &IxTextRunString::operator=(const IxTextRunString &other) {
    start = other.start;
    end = other.end;
    text = other.text;
    return *this;
}

int32_t IxTextRunString::Clear() {
    text.Empty();
    return m_error = 0;
}

bool IxTextRunString::IsEmpty() const {
    return text.IsEmpty();
}

bool IxTextRunString::operator==(const IxTextRunString &other) const {
    return start == other.start && end == other.end && ZTWStringEqual(text, other.text);
}

int32_t IxTextRunString::ReadValues(ZTTagReader &reader) {
    using namespace IxTextRunStringStream;
    // Nothing is reset first: a member whose tag is absent from the stream keeps its earlier
    // value.
    int32_t rc = ZTMemberLoop::Loop(reader, [&](int16_t id) {
        int32_t member = 0;
        switch (id) {
        case kStart:
            member = reader.ReadLong(start);
            break;
        case kEnd:
            member = reader.ReadLong(end);
            break;
        case kText:
            member = reader.ReadWString(text);
            break;
        default:
            member = ZTErr::SQL_BLSTRUCT;
            break;
        }
        return member;
    });
    // A result of 1 goes back to the caller without touching m_error; 0 and the other codes are
    // stored.
    if (rc != 1)
        m_error = rc;
    return rc;
}

int32_t IxTextRunString::WriteValues(ZTTagWriter &writer) {
    using namespace IxTextRunStringStream;
    int32_t rc = writer.WriteLong(kStart, start);
    if (rc == 0)
        rc = writer.WriteLong(kEnd, end);
    if (rc == 0)
        rc = writer.WriteWString(kText, text);
    return m_error = rc;
}
