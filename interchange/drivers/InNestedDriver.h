// The nested drivers a reading driver hands out: each Get wraps the driver its target hands out
// in a reader of its own (from psys::New). A new wrapper replaces the one of an earlier Get (which
// stays while no new one is made), so a driver holds at most one of each kind; the target's own
// driver is not owned.
#pragma once

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

#include <cstdint>

// Wraps what (target->*get) hands out in a new Wrapper(nested, args...), held in held and handed
// out in driver. No target, or a target that hands out none, gives no driver; the target's error,
// or ZTErr::ALLOCERR when the wrapper cannot be made.
template <class Wrapper, class Nested, class Target, class Owner, class... Args>
int32_t InWrapNestedDriver(Wrapper *&held, Nested *&driver, Target *target, int32_t (Owner::*get)(Nested *&),
                           const Args &...args) {
    driver = nullptr;
    if (!target)
        return 0;
    Nested *nested = nullptr;
    if (int32_t rc = (target->*get)(nested))
        return rc;
    if (!nested)
        return 0;
    psys::Delete(held);
    if ((held = psys::New<Wrapper>(nested, args...)) == nullptr)
        return ZTErr::ALLOCERR;
    driver = held;
    return 0;
}

// Passes the release on to the target, then drops the wrapper whatever the target returned.
template <class Wrapper, class Target, class Owner>
int32_t InReleaseNestedDriver(Wrapper *&held, Target *target, int32_t (Owner::*release)()) {
    const int32_t rc = target ? (target->*release)() : 0;
    psys::Delete(held);
    held = nullptr;
    return rc;
}
