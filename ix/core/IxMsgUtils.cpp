/*
 * Looks up the session's message manager and has it either deliver a message at once or queue it.
 * Data is serialised first, so a write error comes back before a message is delivered or queued. A
 * sent payload lives only as long as the call, while a posted one is a heap buffer handed over to
 * the manager.
 */
#include "ix/core/IxMsgUtils.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/string/ZTWString.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxStorageData.h"

#include <new>

namespace ix_msg_utils {

// A new payload buffer sharing the bytes of the data, or of nothing; null when it cannot be
// made.
ZTBuffer *NewPayload(const IxStorageData *data) {
    ZTBuffer *buffer = new (std::nothrow) ZTBuffer();
    if (buffer && data)
        *buffer = data->GetBuffer();
    return buffer;
}

int32_t Post(int32_t id, IxStorageData *data, const IxUIDRef &target, const ZTWString &text) {
    IxMsgEventManager *manager = IxMsgEventManager::Get();
    if (!manager)
        return 0;
    if (data) {
        const int32_t err = data->Write();
        if (err != 0)
            return err;
    }
    ZTBuffer *buffer = NewPayload(data);
    if (!buffer)
        return ZTErr::ALLOCERR;
    // No delete here on an error: Enqueue owns the buffer even when it fails.
    return manager->Enqueue(id, buffer, target, text);
}

} // namespace ix_msg_utils

int32_t IxMsgUtils::SendMessage(int32_t id, ZTNotify *progress, const ZTWString &text) {
    IxMsgEventManager *manager = IxMsgEventManager::Get();
    if (!manager)
        return 0;
    // The empty payload is a temporary that lives until Deliver has returned.
    return manager->Deliver(id, ZTBuffer(), progress, text);
}

int32_t IxMsgUtils::SendDataMessage(int32_t id, IxStorageData &data, ZTNotify *progress, const ZTWString &text) {
    IxMsgEventManager *manager = IxMsgEventManager::Get();
    if (!manager)
        return 0;
    const int32_t err = data.Write();
    if (err != 0)
        return err;
    // A copy: a receiver that changes the data it was sent leaves the sender's record alone.
    const ZTBuffer payload(data.GetBuffer());
    return manager->Deliver(id, payload, progress, text);
}

int32_t IxMsgUtils::PostMessage(int32_t id, int32_t dropFlag, const ZTWString &text) {
    IxMsgEventManager *manager = IxMsgEventManager::Get();
    if (!manager)
        return 0;
    // The buffer is made before the queue is touched, so running out of memory leaves the queued
    // messages as they were.
    ZTBuffer *buffer = ix_msg_utils::NewPayload(nullptr);
    if (!buffer)
        return ZTErr::ALLOCERR;
    // With two messages of id 5 queued, a successful post with dropFlag 1 leaves one of them, the
    // new one; with 0 or 2 it leaves three.
    if (dropFlag == 1)
        manager->RemoveQueued(id);
    return manager->Enqueue(id, buffer, IxUIDRef(), text);
}

int32_t IxMsgUtils::PostDataMessage(int32_t id, IxStorageData &data, const ZTWString &text) {
    return ix_msg_utils::Post(id, &data, IxUIDRef(), text);
}

int32_t IxMsgUtils::PostTargetMessage(int32_t id, IxStorageData &data, const IxUIDRef &target, const ZTWString &text) {
    return ix_msg_utils::Post(id, &data, target, text);
}
