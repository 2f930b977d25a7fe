/*
 * Moves the seven members of a dragged placeholder to and from a stream in one fixed order, which
 * both methods must share: a member added or moved in one needs the same change in the other.
 */
#include "app/core/PlhMessage.h"

#include "ix/storage/IxReader.h"
#include "ix/storage/IxWriter.h"

// After the first error the remaining reads are skipped, and those members keep their earlier
// values.
int32_t PlhMessage::ReadMembers(IxReader &reader) {
    int32_t rc = reader.ReadInt64(m_code);
    rc = rc ? rc : reader.ReadInt(m_value1);
    rc = rc ? rc : reader.ReadInt(m_value2);
    rc = rc ? rc : reader.ReadInt(m_value3);
    rc = rc ? rc : reader.ReadShort(m_short1);
    rc = rc ? rc : reader.ReadShort(m_short2);
    return rc ? rc : reader.ReadWString(m_text);
}

int32_t PlhMessage::WriteMembers(IxWriter &writer) {
    int32_t rc = writer.WriteInt64(m_code);
    rc = rc ? rc : writer.WriteInt(m_value1);
    rc = rc ? rc : writer.WriteInt(m_value2);
    rc = rc ? rc : writer.WriteInt(m_value3);
    rc = rc ? rc : writer.WriteShort(m_short1);
    rc = rc ? rc : writer.WriteShort(m_short2);
    return rc ? rc : writer.WriteWString(m_text);
}
