#pragma once

#include "base/core/misc/ZTHookSlot.h"

#include <type_traits>
#include <utility>

// The one way to fill and clear slots: the generated start-up table, and tests.
struct ZTHookSlotAccess {
    // A provider is the value itself (a function for a function-pointer slot) or a function
    // that returns it.
    template <class T, class Provider> static void Fill(ZTHookSlot<T> &slot, Provider &&provider) {
        if constexpr (std::is_convertible_v<Provider, T>)
            slot.m_value = std::forward<Provider>(provider);
        else
            slot.m_value = provider();
        slot.m_filled = true;
    }
    template <class T> static void Clear(ZTHookSlot<T> &slot) {
        slot.m_value = T();
        slot.m_filled = false;
    }
    // Puts back a value taken with Get and IsFilled.
    template <class T> static void Restore(ZTHookSlot<T> &slot, const T &value, bool filled) {
        slot.m_value = value;
        slot.m_filled = filled;
    }
};
