/*
 * Collects lazy change data per subject and protocol and hands it to the subjects in one later
 * pass. The free functions at the end are the way in for subjects: queueing creates the session's
 * queue on demand, while forgetting looks for an existing one and does nothing without it. Flush
 * moves the waiting list aside before delivering, and a pointer to that moved list lets Forget
 * reach entries whose delivery is still to come.
 */
#include "platform/hostsim/runtime/LazyChanges.h"

#include <algorithm>

#include "platform/hostsim/runtime/HostRuntime.h"

namespace hostsim {

namespace {
std::unique_ptr<LazyChanges> &LazyInstance() {
    static std::unique_ptr<LazyChanges> instance;
    return instance;
}
} // namespace

LazyChanges &LazyChanges::Get() {
    auto &instance = LazyInstance();
    if (!instance) {
        instance = std::make_unique<LazyChanges>();
        // Queued data dies with the session, before the plug-ins whose code deletes it go.
        HostRuntime::Get().OnStop([] { LazyInstance().reset(); });
    }
    return *instance;
}

LazyChanges *LazyChanges::Find() {
    return LazyInstance().get();
}

void LazyChanges::Queue(ISubject *subject, PMIID protocol, LazyNotificationData *data) {
    // Owned from the first line, so data merged into an earlier entry is deleted on return.
    std::unique_ptr<LazyNotificationData> owned(data);
    auto it = std::find_if(fQueued.begin(), fQueued.end(),
                           [&](const Entry &e) { return e.subject == subject && e.protocol == protocol; });
    if (it != fQueued.end())
        it->data->Merge(*owned);
    else
        fQueued.push_back({subject, protocol, std::move(owned)});
}

void LazyChanges::Forget(ISubject *subject) {
    fQueued.erase(std::remove_if(fQueued.begin(), fQueued.end(), [&](const Entry &e) { return e.subject == subject; }),
                  fQueued.end());
    if (fDelivering) {
        // Flush is iterating this list, so entries are blanked; erasing them would invalidate its
        // loop.
        for (Entry &e : *fDelivering) {
            if (e.subject == subject)
                e.subject = nullptr;
        }
    }
}

int32_t LazyChanges::Flush() {
    int32_t rounds = 0;
    std::vector<Entry> queued = std::move(fQueued);
    fQueued.clear();
    fDelivering = &queued;
    for (Entry &e : queued) {
        if (!e.subject)
            continue; // its subject went during this flush
        // Every subject is a CSubject: the host's and the plug-ins' derive from it.
        static_cast<CSubject *>(e.subject)->DeliverLazy(e.protocol, e.data.get());
        // Blanked entries are not counted: three queued and one forgotten before its turn answers
        // 2.
        ++rounds;
    }
    fDelivering = nullptr;
    return rounds;
}

} // namespace hostsim

void HostQueueLazyChange(ISubject *subject, PMIID protocol, LazyNotificationData *data) {
    hostsim::LazyChanges::Get().Queue(subject, protocol, data);
}

void HostForgetSubject(ISubject *subject) {
    if (hostsim::LazyChanges *changes = hostsim::LazyChanges::Find())
        changes->Forget(subject);
}
