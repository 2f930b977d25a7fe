#include "ix/objects/IxTextRunString.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTTagReader.h"
#include "base/core/stream/ZTTagWriter.h"

IxTextRunString::IxTextRunString(int32_t first, int32_t last) : first(first), last(last) {}

IxTextRunString::IxTextRunString(const IxTextRunString &other)
    : ZTStruct(), first(other.first), last(other.last), text(other.text) {}

IxTextRunString &IxTextRunString::operator=(const IxTextRunString &other) {
    if (this != &other) {
        first = other.first;
        last = other.last;
        text = other.text;
    }
    return *this;
}

IxTextRunString::~IxTextRunString() = default;

bool IxTextRunString::operator==(const IxTextRunString &other) const {
    return first == other.first && last == other.last && text.Compare(other.text) == 0;
}

int32_t IxTextRunString::Clear() {
    text.Empty();
    return m_error = 0;
}

int32_t IxTextRunString::IsDefault() const {
    return text.IsEmpty() ? 1 : 0;
}

int32_t IxTextRunString::ReadValues(ZTTagReader &reader) {
    Clear();
    int32_t rc = 0;
    while (rc == 0) {
        int16_t tag = 0;
        uint16_t textLength = 0;
        rc = reader.ReadTag(tag, textLength);
        if (rc != 0)
            break;
        if (tag == 101)
            rc = reader.ReadLong(first);
        else if (tag == 102)
            rc = reader.ReadLong(last);
        else if (tag == 103)
            rc = reader.ReadWString(text);
        else {
            (void)reader.SkipValue();
            rc = ZTErr::SQL_BLSTRUCT;
        }
    }
    if (rc != 1)
        Clear();
    m_error = rc == 1 ? 0 : rc;
    return rc;
}

int32_t IxTextRunString::WriteValues(ZTTagWriter &writer) {
    int32_t rc = writer.WriteLong(101, first);
    if (rc == 0)
        rc = writer.WriteLong(102, last);
    if (rc == 0)
        rc = writer.WriteWString(103, text);
    return m_error = rc;
}
