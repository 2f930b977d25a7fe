// The session's message receivers (descending priority, equal priorities in the order they
// registered) and the queue of posted messages: four lists indexed alike, the ids, the payload
// buffers (owned), the target documents (a null handle for none) and the texts shown while
// the messages are delivered. The receivers and buffers still there when the manager goes are
// deleted with it.
#pragma once

#include "base/core/stream/ZTBufPtrArr.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/io/file/NonCopyable.h"
#include "ix/core/IxMsgEventReceiver.h"
#include "ix/core/IxReceiverArr.h"
#include "ix/objects/IxUIDRefList.h"

#include <cstdint>
#include <vector>
#include "ix/core/IxMsgEventReceiverArr.h"

class ZTBuffer;
class ZTNotify;
class ZTWString;

class IxMsgEventManager : public zentavia::NonCopyable {
public:
    IxMsgEventManager();
    ~IxMsgEventManager() override;

    // The session's manager, or null.
    static IxMsgEventManager *Get();
    // Whether the session's manager took the new receiver (it owns it from then on). One it did
    // not take is deleted here, and rc says why: 0 without a manager, else out of memory.
    [[nodiscard]] static bool Adopted(IxMsgEventReceiver *receiver, int32_t &rc);

    // Callable from outside the plug-in, as SetPostLog.
    __attribute__((no_sanitize("vptr"))) int32_t GetCount() const { return m_receivers.GetCount(); }
    __attribute__((no_sanitize("vptr"))) IxMsgEventReceiver *GetAt(int32_t i) const { return m_receivers.At(i); }
    // The list itself, for deliveries that must survive changes to it (ForEachListed).
    const IxMsgEventReceiverArr &GetReceivers() const { return m_receivers; }

    // Called by the receiver base.
    [[nodiscard]] int32_t Register(IxMsgEventReceiver *receiver);
    void Unregister(const IxMsgEventReceiver *receiver);

    // Delivers the payload now to the receivers subscribed to the id, in list order, until one
    // answers non-zero; that answer is returned. The progress, when given, shows the text. A
    // receiver registered while the message is delivered does not get it.
    [[nodiscard]] int32_t Deliver(int32_t id, const ZTBuffer &payload, ZTNotify *progress, const ZTWString &text);

    // Queues a message; the manager owns the buffer from then on (also when queuing fails).
    [[nodiscard]] int32_t Enqueue(int32_t id, ZTBuffer *payload, const IxUIDRef &target, const ZTWString &text);
    // Removes every queued message with the id, deleting its payload.
    void RemoveQueued(int32_t id);
    int32_t GetQueuedCount() const { return m_ids.GetCount(); }
    int32_t GetQueuedId(int32_t i) const { return m_ids.GetAt(i); }
    // The payload of the queued message at the index (its storage type first), still the
    // manager's; null for an index outside the queue.
    const ZTBuffer *GetQueuedPayload(int32_t i) const { return m_buffers.At(i); }
    // While set, the id of every message queued from then on is appended to the list, which
    // stays its owner's (null stops it). For those who watch what was posted, in order; callable
    // from outside the plug-in, where this class's type information is not linked.
    __attribute__((no_sanitize("vptr"))) void SetPostLog(std::vector<int32_t> *log) { m_postLog = log; }
    // The same for every message sent (delivered at once) from then on.
    __attribute__((no_sanitize("vptr"))) void SetSendLog(std::vector<int32_t> *log) { m_sendLog = log; }

    // Take the whole queue and deliver it; messages posted meanwhile wait for the next delivery.
    // DeliverQueued delivers the messages without a target and drops the others.
    [[nodiscard]] int32_t DeliverQueued(ZTNotify *progress);
    // Delivers the messages without a target and those for the document (or, for message 2, for
    // a recovered document); messages for a closed document are dropped without a receiver
    // seeing them. Once a receiver answers non-zero nothing more is delivered: the rest of the
    // taken queue is dropped and each dropped message is written to the log.
    [[nodiscard]] int32_t DeliverQueuedFor(const IxUIDRef &doc, ZTNotify *progress);

private:
    [[nodiscard]] int32_t DeliverTaken(const IxUIDRef *doc, ZTNotify *progress);

    IxMsgEventReceiverArr m_receivers;
    ZTKeyArr m_ids;
    ZTBufPtrArr m_buffers;
    IxUIDRefList m_targets;
    ZTWStrArr m_texts;
    std::vector<int32_t> *m_postLog = nullptr;
    std::vector<int32_t> *m_sendLog = nullptr;
};
