/*
 * Carries an array of keys over a storage stream, with static methods that other payloads can use
 * for their own arrays. The extra value follows the keys and is reached only when they all went
 * through.
 */
#include "app/core/KeyArrMessage.h"

#include "app/core/MessageListCount.h"
#include "base/core/misc/ZTDiscard.h"
#include "ix/storage/IxWriter.h"

KeyArrMessage::KeyArrMessage(int32_t type, const ZTKeyArr &keys, int32_t extra) : IxStorageData(type), m_extra(extra) {
    ZTDiscard(m_keys.CopyFrom(keys), "a copy short of memory carries no keys");
}

int32_t KeyArrMessage::ReadKeys(IxReader &reader, ZTKeyArr &keys) {
    int32_t count = 0;
    int32_t rc = ReadListCount(reader, count);
    // A failed count leaves rc set, so the loop is not entered. Keys added before a later error
    // stay in the array.
    for (int32_t i = 0; i < count && rc == 0; ++i) {
        int32_t key = 0;
        rc = reader.ReadInt(key);
        if (rc == 0)
            rc = keys.Add(key);
    }
    return rc;
}

int32_t KeyArrMessage::WriteKeys(IxWriter &writer, const ZTKeyArr &keys) {
    int32_t rc = writer.WriteInt(keys.GetCount());
    for (int32_t i = 0; i < keys.GetCount() && rc == 0; ++i)
        rc = writer.WriteInt(keys.GetAt(i));
    return rc;
}

int32_t KeyArrMessage::ReadMembers(IxReader &reader) {
    const int32_t rc = ReadKeys(reader, m_keys);
    return rc ? rc : reader.ReadInt(m_extra);
}

int32_t KeyArrMessage::WriteMembers(IxWriter &writer) {
    const int32_t rc = WriteKeys(writer, m_keys);
    return rc ? rc : writer.WriteInt(m_extra);
}
