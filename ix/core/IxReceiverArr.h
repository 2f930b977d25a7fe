// The pointer list of an event manager, typed on its receiver class. The manager owns the
// receivers still listed when it is destroyed; until then a receiver leaves the list itself.
#pragma once

#include "base/core/container/ZTPtrArr.h"

#include <cstdint>

template <class Receiver> class IxReceiverArr : public ZTPtrArr {
public:
    Receiver *At(int32_t i) const { return i >= 0 && i < GetCount() ? static_cast<Receiver *>(GetAt(i)) : nullptr; }

    // Appends unless the receiver is already listed.
    [[nodiscard]] int32_t AddOnce(Receiver *receiver) {
        if (IndexOf(receiver) >= 0)
            return 0;
        return Add(receiver);
    }

    // Descending priority; a receiver goes behind every receiver of equal priority, and one
    // already listed stays where it is.
    [[nodiscard]] int32_t InsertByPriority(Receiver *receiver) {
        int32_t position = GetCount();
        for (int32_t i = 0; i < GetCount(); ++i) {
            Receiver *listed = At(i);
            if (listed == receiver)
                return 0;
            if (position == GetCount() && listed->GetPriority() < receiver->GetPriority())
                position = i;
        }
        return InsertAt(position, receiver);
    }

    // Removes the first entry of the receiver; an absent one is ignored.
    void RemoveFirst(const Receiver *receiver) {
        const int32_t i = IndexOf(receiver);
        if (i >= 0)
            RemoveAt(i);
    }

    // Deletes every listed receiver once, first listed first. Each is taken off the list before
    // its destructor runs, so that its own unregistering finds nothing left to remove.
    void DeleteReceivers() {
        while (GetCount() > 0)
            delete static_cast<Receiver *>(RemoveAt(0));
    }
};
