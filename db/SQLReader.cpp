/*
 * Forwards reads to the cursor and turns its result into a byte count or -1 with a status.
 */
#include "db/SQLReader.h"

#include "db/SQLAccess.h"

SQLReader::~SQLReader() = default;

int16_t SQLReader::Read(void *dest, int16_t count) {
    const int32_t got = m_cursor->Read(dest, count);
    if (got > 0) {
        m_status = 0;
        return static_cast<int16_t>(got);
    }
    m_status = got == 0 ? 1 : m_cursor->GetLastError();
    return -1;
}
