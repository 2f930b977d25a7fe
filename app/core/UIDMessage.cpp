#include "app/core/UIDMessage.h"

#include "ix/storage/IxReader.h"
#include "ix/storage/IxWriter.h"

int32_t UIDMessage::ReadMembers(IxReader &reader) {
    return reader.ReadUIDRef(m_handle);
}

int32_t UIDMessage::WriteMembers(IxWriter &writer) {
    return writer.WriteUIDRef(m_handle);
}
