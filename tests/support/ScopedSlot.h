// Fills one hook slot for the length of a test and puts back what it held: tests stand in a
// double for what start-up would put there, or fill the one slot the code under test needs
// without linking the library that provides it in the running system.
#pragma once

#include "base/core/misc/ZTHookSlotAccess.h"

#include <utility>

namespace testsupport {

template <class T> class ScopedSlot {
public:
    // Empties the slot for the scope.
    explicit ScopedSlot(ZTHookSlot<T> &slot) : m_slot(slot), m_saved(slot.Get()), m_filled(slot.IsFilled()) {
        ZTHookSlotAccess::Clear(m_slot);
    }
    // Fills it with the provider, as a row of the start-up table does.
    template <class Provider>
    ScopedSlot(ZTHookSlot<T> &slot, Provider &&provider)
        : m_slot(slot), m_saved(slot.Get()), m_filled(slot.IsFilled()) {
        ZTHookSlotAccess::Fill(m_slot, std::forward<Provider>(provider));
    }
    ScopedSlot(const ScopedSlot &) = delete;
    ScopedSlot &operator=(const ScopedSlot &) = delete;
    ~ScopedSlot() { ZTHookSlotAccess::Restore(m_slot, m_saved, m_filled); }

    // Within the scope: another value, or none.
    template <class Provider> void Fill(Provider &&provider) {
        ZTHookSlotAccess::Fill(m_slot, std::forward<Provider>(provider));
    }
    void Clear() { ZTHookSlotAccess::Clear(m_slot); }

private:
    ZTHookSlot<T> &m_slot;
    T m_saved;
    bool m_filled;
};

template <class T> ScopedSlot(ZTHookSlot<T> &) -> ScopedSlot<T>;
template <class T, class Provider> ScopedSlot(ZTHookSlot<T> &, Provider &&) -> ScopedSlot<T>;

} // namespace testsupport
