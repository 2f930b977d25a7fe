// Calling the receivers of a framework event manager from inside a host notification. A receiver
// may register or unregister receivers (itself included) while it is called: the call goes to
// the receivers listed when it began that are still listed when their turn comes, each once;
// one registered meanwhile is not called, also when it took the address of one that left (the
// manager's list tells its entries apart by registration, not by address).
#pragma once

// Tells every receiver, in list order.
template <class Manager, class Call> void InTellReceivers(const Manager *manager, Call call) {
    if (!manager)
        return;
    manager->GetReceivers().ForEachListed([&](auto &receiver) {
        call(receiver);
        return true;
    });
}

// Asks the receivers in list order until the first that answers 0; true when none did (also
// without manager or receivers).
template <class Manager, class Ask> bool InAskReceivers(const Manager *manager, Ask ask) {
    if (!manager)
        return true;
    return manager->GetReceivers().ForEachListed([&](auto &receiver) { return ask(receiver) != 0; });
}

// Asks the receivers in list order until the first that answers non-zero; true when one did.
template <class Manager, class Ask> bool InAnyReceiver(const Manager *manager, Ask ask) {
    if (!manager)
        return false;
    return !manager->GetReceivers().ForEachListed([&](auto &receiver) { return ask(receiver) == 0; });
}
