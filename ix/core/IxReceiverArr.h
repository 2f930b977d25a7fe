// The pointer list of an event manager, typed on its receiver class. The manager owns the
// receivers still listed when it is destroyed; until then a receiver leaves the list itself.
//
// Every entry carries a serial that no earlier entry of the list had. A delivery remembers the
// entries by serial, never by address: a receiver registered while the delivery runs may well
// get the address of one deleted a moment before, and must neither be called in its place nor
// be called at all by that delivery. The base class's own changers are hidden so that the
// serials cannot drift from the pointers.
#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "base/core/object/ZTErrors.h"

#include <cstdint>
#include <new>
#include <vector>

template <class Receiver> class IxReceiverArr : public ZTPtrArr {
public:
    Receiver *At(int32_t i) const { return i >= 0 && i < GetCount() ? static_cast<Receiver *>(GetAt(i)) : nullptr; }

    // Appends without looking for the receiver first.
    [[nodiscard]] int32_t Add(Receiver *receiver) { return Place(GetCount(), receiver); }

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
        return Place(position, receiver);
    }

    // Removes the first entry of the receiver; an absent one is ignored.
    void RemoveFirst(const Receiver *receiver) {
        const int32_t i = IndexOf(receiver);
        if (i >= 0)
            Take(i);
    }

    // Deletes every listed receiver once, first listed first. Each is taken off the list before
    // its destructor runs, so that its own unregistering finds nothing left to remove.
    void DeleteReceivers() {
        while (GetCount() > 0)
            delete Take(0);
    }

    // One delivery: visit gets each receiver that was listed when the call began and is still
    // listed when its turn comes, in list order, and answers whether to go on. Receivers may
    // register and unregister others (and themselves) meanwhile: one registered during the
    // delivery is not visited, one that left is not, and nobody is visited twice. False when
    // visit stopped it.
    template <class Visit> bool ForEachListed(Visit visit) const {
        const std::vector<uint64_t> serials = m_serials;
        int32_t next = 0;
        for (const uint64_t serial : serials) {
            const int32_t i = IndexOfSerial(serial, next);
            if (i < 0)
                continue;
            next = i + 1;
            if (!visit(*At(i)))
                return false;
        }
        return true;
    }

private:
    using ZTPtrArr::CopyFrom;
    using ZTPtrArr::DeleteAll;
    using ZTPtrArr::DeleteAt;
    using ZTPtrArr::InsertAt;
    using ZTPtrArr::RemoveAt;
    using ZTPtrArr::SetSize;
    using ZTPtrArr::SetSorted;
    using ZTPtrArr::Sort;
    using ZTPtrArr::Swap;

    // 0 <= i <= count.
    [[nodiscard]] int32_t Place(int32_t i, Receiver *receiver) {
        try {
            m_serials.insert(m_serials.begin() + i, m_nextSerial);
        } catch (const std::bad_alloc &) {
            return ZTErr::ALLOCERR;
        }
        if (const int32_t err = ZTPtrArr::InsertAt(i, receiver)) {
            m_serials.erase(m_serials.begin() + i);
            return err;
        }
        ++m_nextSerial;
        return 0;
    }

    Receiver *Take(int32_t i) {
        m_serials.erase(m_serials.begin() + i);
        return static_cast<Receiver *>(ZTPtrArr::RemoveAt(i));
    }

    // The entries listed before a delivery keep their order among themselves, so the next one
    // is usually found where the search starts.
    int32_t IndexOfSerial(uint64_t serial, int32_t from) const {
        const int32_t n = GetCount();
        for (int32_t k = 0; k < n; ++k) {
            const int32_t i = (from + k) % n;
            if (m_serials[static_cast<size_t>(i)] == serial)
                return i;
        }
        return -1;
    }

    std::vector<uint64_t> m_serials;
    uint64_t m_nextSerial = 1;
};
