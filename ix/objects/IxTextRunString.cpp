#include "ix/objects/IxTextRunString.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"

namespace IxTextRunStringStream {
enum : uint16_t { kStart = 101, kEnd = 102, kText = 103 };
}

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
    int32_t rc = 0;
    while (rc == 0) {
        int16_t id = 0;
        uint16_t textLength = 0;
        rc = reader.ReadTag(id, textLength);
        if (rc != 0)
            break;
        switch (id) {
        case kStart:
            rc = reader.ReadLong(start);
            break;
        case kEnd:
            rc = reader.ReadLong(end);
            break;
        case kText:
            rc = reader.ReadWString(text);
            break;
        default:
            rc = ZTErr::SQL_BLSTRUCT;
            break;
        }
    }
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
