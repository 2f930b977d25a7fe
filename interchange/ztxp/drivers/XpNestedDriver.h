// The nested drivers a pass-through driver hands out: each Get wraps the driver its target hands
// out, so that the calls on it pass through a wrapper of the same kind. A new wrapper replaces the
// one of an earlier Get (which stays while no new one is made), so a driver holds at most one of
// each kind; the target's own driver is not owned.
#pragma once

#include <cstdint>
#include <new>

// Wraps what (target->*get) hands out in a new Wrapper(nested, args...), held in held and handed
// out in driver. No target, or a target that hands out none, gives no driver; the target's error,
// or 0x70019 when the wrapper cannot be made.
template <class Wrapper, class Nested, class Target, class Owner, class... Args>
int32_t XpWrapNestedDriver(Wrapper *&held, Nested *&driver, Target *target, int32_t (Owner::*get)(Nested *&),
                           const Args &...args) {
    driver = nullptr;
    if (!target)
        return 0;
    Nested *nested = nullptr;
    if (int32_t rc = (target->*get)(nested))
        return rc;
    if (!nested)
        return 0;
    delete held;
    held = new (std::nothrow) Wrapper(nested, args...);
    driver = held;
    return held ? 0 : 0x70019;
}

// Passes the release on to the target, then drops the wrapper whatever the target returned.
template <class Wrapper, class Target, class Owner>
int32_t XpReleaseNestedDriver(Wrapper *&held, Target *target, int32_t (Owner::*release)()) {
    const int32_t rc = target ? (target->*release)() : 0;
    delete held;
    held = nullptr;
    return rc;
}
