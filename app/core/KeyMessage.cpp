/*
 * Passes both keys over the stream, the second only after the first went through; the result is
 * the first error or 0.
 */
#include "app/core/KeyMessage.h"

#include "ix/storage/IxReader.h"
#include "ix/storage/IxWriter.h"

int32_t KeyMessage::ReadMembers(IxReader &reader) {
    int32_t rc = reader.ReadInt(m_key);
    if (rc == 0)
        rc = reader.ReadInt(m_secondKey);
    return rc;
}

int32_t KeyMessage::WriteMembers(IxWriter &writer) {
    int32_t rc = writer.WriteInt(m_key);
    if (rc == 0)
        rc = writer.WriteInt(m_secondKey);
    return rc;
}
