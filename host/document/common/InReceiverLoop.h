// Calling the receivers of a framework event manager from inside a host notification. The calls go
// over a copy of the list taken before the first one, so that a receiver may register or
// unregister receivers (itself included) while it is called; one that has left the list by the
// time its turn comes is not called.
#pragma once

#include <cstdint>
#include <vector>

template <class Manager> auto InReceiverSnapshot(const Manager *manager) {
    using Receiver = decltype(manager->GetAt(0));
    std::vector<Receiver> receivers;
    if (!manager)
        return receivers;
    for (int32_t i = 0; i < manager->GetCount(); ++i) {
        if (Receiver receiver = manager->GetAt(i))
            receivers.push_back(receiver);
    }
    return receivers;
}

template <class Manager, class Receiver> bool InIsStillListed(const Manager *manager, const Receiver *receiver) {
    for (int32_t i = 0; i < manager->GetCount(); ++i) {
        if (manager->GetAt(i) == receiver)
            return true;
    }
    return false;
}

// Tells every receiver, in list order.
template <class Manager, class Call> void InTellReceivers(const Manager *manager, Call call) {
    for (auto *receiver : InReceiverSnapshot(manager)) {
        if (InIsStillListed(manager, receiver))
            call(*receiver);
    }
}

// Asks the receivers in list order until the first that answers 0; true when none did (also
// without manager or receivers).
template <class Manager, class Ask> bool InAskReceivers(const Manager *manager, Ask ask) {
    for (auto *receiver : InReceiverSnapshot(manager)) {
        if (InIsStillListed(manager, receiver) && ask(*receiver) == 0)
            return false;
    }
    return true;
}

// Asks the receivers in list order until the first that answers non-zero; true when one did.
template <class Manager, class Ask> bool InAnyReceiver(const Manager *manager, Ask ask) {
    for (auto *receiver : InReceiverSnapshot(manager)) {
        if (InIsStillListed(manager, receiver) && ask(*receiver) != 0)
            return true;
    }
    return false;
}
