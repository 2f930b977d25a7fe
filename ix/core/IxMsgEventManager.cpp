#include "ix/core/IxMsgEventManager.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTNotify.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTWString.h"
#include "ix/core/IxEventHostRoutines.h"
#include "ix/core/IxSessionData.h"
#include "ix/core/IxStorageReader.h"

#include <cstdio>
#include <vector>

namespace ix_msg_event_manager {

void BeginProgress(ZTNotify *progress) {
    if (!progress)
        return;
    progress->SetHostBarFlag(0);
    progress->Begin(0);
}

void UpdateProgress(ZTNotify *progress, const ZTWString &text, int64_t done, int64_t total) {
    if (!progress || total <= 0)
        return;
    const ZTString narrow = ZTWideToString(text, 0);
    // The display's cancel is not asked for here: a message once taken is delivered.
    ZTDiscard(progress->Update(narrow.GetText(), static_cast<int16_t>(100 * done / total)),
              "a message once taken is delivered, so the display's cancel is not asked for");
}

void EndProgress(ZTNotify *progress) {
    if (progress)
        progress->End();
}

// A message that a receiver's error kept from its receivers is gone from the queue; the log
// keeps what it was, so that the lost work can be traced.
void LogDropped(int32_t id, const ZTWString &text, int32_t error) {
    SubErrHand *handler = SubErrHand::GetInstance();
    if (!handler)
        return;
    char head[96];
    std::snprintf(head, sizeof head, "Message %d dropped after error 0x%X: ", id, static_cast<unsigned>(error));
    ZTWString line = ZTStringToWide(head, 0);
    line.Append(text);
    handler->WriteLog(line);
}

// The manager's queue, taken as a whole for one delivery; it owns the taken buffers.
struct Taken {
    ZTKeyArr ids;
    ZTBufPtrArr buffers;
    IxUIDRefList targets;
    ZTWStrArr texts;
};

} // namespace ix_msg_event_manager

IxMsgEventManager::IxMsgEventManager() = default;

IxMsgEventManager::~IxMsgEventManager() {
    m_receivers.DeleteReceivers();
}

IxMsgEventManager *IxMsgEventManager::Get() {
    return IxSessionGet(&IxSessionData::msgEventManager);
}

bool IxMsgEventManager::Adopted(IxMsgEventReceiver *receiver, int32_t &rc) {
    rc = 0;
    IxMsgEventManager *manager = Get();
    for (int32_t i = 0; manager && i < manager->GetCount(); ++i)
        if (manager->GetAt(i) == receiver)
            return true;
    delete receiver;
    if (manager)
        rc = ZTErr::ALLOCERR;
    return false;
}

int32_t IxMsgEventManager::Register(IxMsgEventReceiver *receiver) {
    return m_receivers.InsertByPriority(receiver);
}

void IxMsgEventManager::Unregister(const IxMsgEventReceiver *receiver) {
    m_receivers.RemoveFirst(receiver);
}

int32_t IxMsgEventManager::Deliver(int32_t id, const ZTBuffer &payload, ZTNotify *progress, const ZTWString &text) {
    using namespace ix_msg_event_manager;
    BeginProgress(progress);
    if (m_sendLog)
        m_sendLog->push_back(id);
    IxStorageReader reader(&payload);
    int32_t subscribed = 0;
    for (int32_t i = 0; i < m_receivers.GetCount(); ++i)
        if (m_receivers.At(i)->IsSubscribed(id))
            ++subscribed;
    int32_t called = 0;
    int32_t result = 0;
    // A receiver may send messages that create or delete receivers; this message goes to those
    // listed now that are still there when their turn comes.
    m_receivers.ForEachListed([&](IxMsgEventReceiver &receiver) {
        if (!receiver.IsSubscribed(id))
            return true;
        UpdateProgress(progress, text, called, subscribed);
        ++called;
        result = receiver.OnMessage(id, reader);
        return result == 0;
    });
    EndProgress(progress);
    return result;
}

int32_t IxMsgEventManager::Enqueue(int32_t id, ZTBuffer *payload, const IxUIDRef &target, const ZTWString &text) {
    // Appended in the order target, id, text, buffer; a failed append takes back what went in.
    int32_t err = m_targets.Add(target);
    if (err == 0) {
        err = m_ids.Add(id);
        if (err == 0) {
            err = m_texts.Add(text);
            if (err == 0) {
                err = m_buffers.Add(payload);
                if (err == 0) {
                    if (m_postLog)
                        m_postLog->push_back(id);
                    return 0;
                }
                m_texts.RemoveAt(m_texts.GetCount() - 1);
            }
            m_ids.RemoveAt(m_ids.GetCount() - 1);
        }
        m_targets.RemoveAt(m_targets.GetCount() - 1);
    }
    delete payload;
    return err;
}

void IxMsgEventManager::RemoveQueued(int32_t id) {
    for (int32_t i = m_ids.GetCount() - 1; i >= 0; --i) {
        if (m_ids.GetAt(i) != id)
            continue;
        m_ids.RemoveAt(i);
        delete static_cast<ZTBuffer *>(m_buffers.RemoveAt(i));
        m_targets.RemoveAt(i);
        m_texts.RemoveAt(i);
    }
}

int32_t IxMsgEventManager::DeliverQueued(ZTNotify *progress) {
    return DeliverTaken(nullptr, progress);
}

int32_t IxMsgEventManager::DeliverQueuedFor(const IxUIDRef &doc, ZTNotify *progress) {
    return DeliverTaken(&doc, progress);
}

int32_t IxMsgEventManager::DeliverTaken(const IxUIDRef *doc, ZTNotify *progress) {
    using namespace ix_msg_event_manager;
    // Take the queue: receivers that post during the delivery fill a fresh one.
    Taken taken;
    const int32_t n = m_ids.GetCount();
    for (int32_t i = 0; i < n; ++i) {
        // Growing the copy can fail; the queue then stays as it was for the next delivery.
        if (taken.ids.Add(m_ids.GetAt(i)) != 0 || taken.targets.Add(*m_targets.GetAt(i)) != 0 ||
            taken.texts.Add(m_texts.GetAt(i)) != 0 || taken.buffers.Add(m_buffers.GetAt(i)) != 0) {
            // The queue keeps its buffers.
            taken.buffers.SetSize(0);
            return ZTErr::ALLOCERR;
        }
    }
    m_ids.FreeBlock();
    m_buffers.SetSize(0);
    m_targets.SetSize(0);
    m_texts.SetSize(0);

    const IxEventHostRoutines &host = IxEventHostRoutinesSlot.Get();
    BeginProgress(progress);
    int32_t result = 0;
    ZTKeyArr waiting;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t id = taken.ids.GetAt(i);
        const IxUIDRef &target = *taken.targets.GetAt(i);
        const ZTWString &text = taken.texts.GetAt(i);
        if (result != 0) {
            LogDropped(id, text, result);
            continue;
        }
        bool deliver = target.IsNull();
        if (!deliver && doc) {
            // Without the host's answer only the document delivered for counts as open.
            const bool open = host.isDocOpen ? host.isDocOpen(target) != 0 : target == *doc;
            if (open) {
                UpdateProgress(progress, text, i, n);
                deliver = target == *doc || (id == 2 && host.isDocRecovered && host.isDocRecovered(target) != 0);
                // Another open document's message waits for that document's turn in front.
                if (!deliver && waiting.Add(i) != 0)
                    LogDropped(id, text, ZTErr::ALLOCERR);
            }
        } else if (deliver) {
            UpdateProgress(progress, text, i, n);
        }
        if (!deliver)
            continue;
        IxStorageReader reader(taken.buffers.At(i));
        // Each message is a delivery of its own: one goes to the receivers listed when it comes up.
        m_receivers.ForEachListed([&](IxMsgEventReceiver &receiver) {
            if (receiver.IsSubscribed(id))
                result = receiver.OnMessage(id, reader);
            return result == 0;
        });
    }
    EndProgress(progress);
    if (waiting.GetCount() == 0)
        return result;
    // The waiting messages are older than what receivers posted during the delivery: they go first.
    std::vector<ZTBuffer *> payloads(waiting.GetCount());
    for (int32_t k = waiting.GetCount() - 1; k >= 0; --k)
        payloads[k] = static_cast<ZTBuffer *>(taken.buffers.RemoveAt(waiting.GetAt(k)));
    const int32_t posted = m_ids.GetCount();
    for (int32_t k = 0; k < waiting.GetCount(); ++k) {
        const int32_t i = waiting.GetAt(k);
        if (const int32_t err = Enqueue(taken.ids.GetAt(i), payloads[k], *taken.targets.GetAt(i), taken.texts.GetAt(i)))
            LogDropped(taken.ids.GetAt(i), taken.texts.GetAt(i), err);
    }
    for (int32_t k = 0; k < posted; ++k) {
        const int32_t id = m_ids.GetAt(0);
        const IxUIDRef target = *m_targets.GetAt(0);
        const ZTWString text = m_texts.GetAt(0);
        auto *payload = static_cast<ZTBuffer *>(m_buffers.RemoveAt(0));
        m_ids.RemoveAt(0);
        m_targets.RemoveAt(0);
        m_texts.RemoveAt(0);
        if (const int32_t err = Enqueue(id, payload, target, text))
            LogDropped(id, text, err);
    }
    return result;
}
