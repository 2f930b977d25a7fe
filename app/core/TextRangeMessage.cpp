#include "app/core/TextRangeMessage.h"

#include "ix/storage/IxReader.h"
#include "ix/storage/IxWriter.h"

int32_t TextRangeMessage::ReadMembers(IxReader &reader) {
    int32_t rc = reader.ReadUIDRef(m_frame);
    rc = rc ? rc : reader.ReadUIDRef(m_story);
    rc = rc ? rc : reader.ReadInt(m_start);
    rc = rc ? rc : reader.ReadInt(m_end);
    return rc ? rc : reader.ReadInt(m_length);
}

int32_t TextRangeMessage::WriteMembers(IxWriter &writer) {
    int32_t rc = writer.WriteUIDRef(m_frame);
    rc = rc ? rc : writer.WriteUIDRef(m_story);
    rc = rc ? rc : writer.WriteInt(m_start);
    rc = rc ? rc : writer.WriteInt(m_end);
    return rc ? rc : writer.WriteInt(m_length);
}
