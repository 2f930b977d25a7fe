/*
 * Passes the three members to and from the stream in one fixed order; the first call that fails
 * ends the chain and gives the result.
 */
#include "app/core/FileMessage.h"

#include "ix/storage/IxReader.h"
#include "ix/storage/IxWriter.h"

int32_t FileMessage::ReadMembers(IxReader &reader) {
    int32_t rc = reader.ReadInt(m_key);
    rc = rc ? rc : reader.ReadWString(m_path);
    return rc ? rc : reader.ReadInt(m_number);
}

int32_t FileMessage::WriteMembers(IxWriter &writer) {
    int32_t rc = writer.WriteInt(m_key);
    rc = rc ? rc : writer.WriteWString(m_path);
    return rc ? rc : writer.WriteInt(m_number);
}
