/*
 * Answers each read with -1 and keeps only a status, where closing turns 1 into 0 and leaves other
 * values.
 */
#include "base/io/file/ZTWMacBinaryReader.h"

ZTWMacBinaryReader::ZTWMacBinaryReader(const ZTWPath &source, int32_t /*option*/) : m_source(source) {}

int32_t ZTWMacBinaryReader::Open() {
    return m_status;
}

int32_t ZTWMacBinaryReader::Close() {
    if (m_status == 1)
        m_status = 0;
    return m_status;
}

int16_t ZTWMacBinaryReader::Read(void *, int16_t) {
    return -1;
}

int32_t ZTWMacBinaryReader::ReadByte() {
    return -1;
}
