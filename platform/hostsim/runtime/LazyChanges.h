// The queue of lazy model changes: per (subject, protocol) one merged data, delivered in the order the
// first change of each was queued. The command processor flushes it after every top-level command and
// sequence, the idle pump on every pass.
#pragma once

#include <memory>
#include <vector>

#include "platform/hostsim/sdk/CSubject.h"

namespace hostsim {

class LazyChanges {
public:
    static LazyChanges &Get();
    // The queue when one exists (a subject going at shut-down must not start a new session).
    static LazyChanges *Find();

    void Queue(ISubject *subject, PMIID protocol, LazyNotificationData *data);
    void Forget(ISubject *subject);
    // Delivers and deletes every queued data; changes queued while delivering wait for the next flush.
    // Answers how many LazyUpdate rounds ran.
    int32_t Flush();
    size_t CountQueued() const { return fQueued.size(); }

private:
    struct Entry {
        ISubject *subject;
        PMIID protocol;
        std::unique_ptr<LazyNotificationData> data;
    };
    std::vector<Entry> fQueued;
    std::vector<Entry> *fDelivering = nullptr;
};

} // namespace hostsim
