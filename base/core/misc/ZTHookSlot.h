// A process-wide hook that a lower library declares and a library above it fills. What fills
// each slot is one row of the start-up table, which start-up walks; nothing else fills a slot
// in the running system (tests fill one through ZTHookSlotAccess and restore it after).
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

struct ZTHookSlotAccess;

template <class T> class ZTHookSlot {
public:
    using Value = T;

    // Constant-initialized, so a slot is empty before any constructor of the process runs. The
    // name is the slot object's own, as the start-up table names it.
    constexpr explicit ZTHookSlot(const char *name) : m_name(name), m_value() {}
    ZTHookSlot(const ZTHookSlot &) = delete;
    ZTHookSlot &operator=(const ZTHookSlot &) = delete;

    const char *Name() const { return m_name; }
    // The provider's value, or the empty value (null, all members null) while unfilled.
    const T &Get() const { return m_value; }
    bool IsFilled() const { return m_filled; }

private:
    friend struct ZTHookSlotAccess;

    const char *m_name;
    T m_value;
    bool m_filled = false;
};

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
