/*
 * Copies a list of keyed texts and carries it over a storage stream. Reading takes the count first
 * and then that many pairs, stopping at the first error.
 */
#include "app/core/LBArrayMessage.h"

#include "app/core/MessageListCount.h"
#include "base/core/misc/ZTDiscard.h"
#include "ix/storage/IxWriter.h"

LBArrayMessage::LBArrayMessage(int32_t type, const LBArray2 &list) : IxStorageData(type) {
    for (int32_t i = 0; i < list.GetCount(); ++i)
        ZTDiscard(m_list.Add(*list.GetTextAt(i), list.GetKeyAt(i)), "a copy short of memory carries fewer entries");
}

int32_t LBArrayMessage::ReadMembers(IxReader &reader) {
    int32_t count = 0;
    int32_t rc = ReadListCount(reader, count);
    for (int32_t i = 0; i < count && rc == 0; ++i) {
        int32_t key = 0;
        ZTWString text;
        rc = reader.ReadInt(key);
        rc = rc ? rc : reader.ReadWString(text);
        // An entry is added only when both its key and its text were read, so an error leaves
        // whole entries only.
        if (rc == 0)
            rc = m_list.Add(text, key);
    }
    return rc;
}

int32_t LBArrayMessage::WriteMembers(IxWriter &writer) {
    int32_t rc = writer.WriteInt(m_list.GetCount());
    for (int32_t i = 0; i < m_list.GetCount() && rc == 0; ++i) {
        rc = writer.WriteInt(m_list.GetKeyAt(i));
        rc = rc ? rc : writer.WriteWString(*m_list.GetTextAt(i));
    }
    return rc;
}
