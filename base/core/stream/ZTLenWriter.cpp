/*
 * Adds up lengths without looking at the bytes, so the size of an output can be found by writing
 * it here first.
 */
#include "base/core/stream/ZTLenWriter.h"

#include "base/core/string/ZTString.h"

int32_t ZTLenWriter::Open() {
    m_count = 0;
    return 0;
}

int32_t ZTLenWriter::WriteByte(uint8_t) {
    ++m_count;
    return 0;
}

int32_t ZTLenWriter::Write(const void *, uint16_t count) {
    m_count += count;
    return 0;
}

int32_t ZTLenWriter::WriteString(const ZTString &text) {
    m_count += text.GetLength();
    return 0;
}
