/*
 * Passes two integers and then two doubles; reading must keep the order of writing, and after an
 * error no further member is touched.
 */
#include "app/core/KeyPointMessage.h"

#include "ix/storage/IxReader.h"
#include "ix/storage/IxWriter.h"

int32_t KeyPointMessage::ReadMembers(IxReader &reader) {
    int32_t rc = reader.ReadInt(m_key);
    rc = rc ? rc : reader.ReadInt(m_secondKey);
    rc = rc ? rc : reader.ReadDouble(m_x);
    return rc ? rc : reader.ReadDouble(m_y);
}

int32_t KeyPointMessage::WriteMembers(IxWriter &writer) {
    int32_t rc = writer.WriteInt(m_key);
    rc = rc ? rc : writer.WriteInt(m_secondKey);
    rc = rc ? rc : writer.WriteDouble(m_x);
    return rc ? rc : writer.WriteDouble(m_y);
}
