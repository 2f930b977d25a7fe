#include "app/core/UIDListMessage.h"

#include "app/core/MessageListCount.h"
#include "base/core/misc/ZTDiscard.h"
#include "ix/storage/IxWriter.h"

UIDListMessage::UIDListMessage(int32_t type, const IxUIDRefList &handles) : IxStorageData(type) {
    for (int32_t i = 0; i < handles.GetCount(); ++i)
        ZTDiscard(m_handles.Add(*handles.GetAt(i)), "a copy short of memory carries fewer handles");
}

int32_t UIDListMessage::ReadMembers(IxReader &reader) {
    while (m_handles.GetCount() > 0)
        m_handles.RemoveAt(m_handles.GetCount() - 1);
    int32_t count = 0;
    int32_t rc = ReadListCount(reader, count);
    for (int32_t i = 0; i < count && rc == 0; ++i) {
        IxUIDRef handle;
        rc = reader.ReadUIDRef(handle);
        if (rc == 0)
            rc = m_handles.Add(handle);
    }
    return rc;
}

int32_t UIDListMessage::WriteMembers(IxWriter &writer) {
    int32_t rc = writer.WriteInt(m_handles.GetCount());
    for (int32_t i = 0; i < m_handles.GetCount() && rc == 0; ++i)
        rc = writer.WriteUIDRef(*m_handles.GetAt(i));
    return rc;
}
