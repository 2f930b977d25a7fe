// A process-wide hook that a lower library declares and a library above it fills. What fills
// each slot is one row of the start-up table, which start-up walks; nothing else fills a slot
// in the running system (tests fill one through ZTHookSlotAccess and restore it after).
#pragma once

#include <cstdint>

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
