// The nested drivers a pass-through driver hands out: each Get wraps the driver its target hands
// out, so that the calls on it pass through a wrapper of the same kind. A new wrapper replaces the
// one of an earlier Get (which stays while no new one is made), so a driver holds at most one of
// each kind; the target's own driver is not owned.
#pragma once

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"

#include <cstdint>
#include <new>

// Wraps what (target->*get) hands out in make(nested) (a new driver, null when it cannot be made),
// held in held and handed out in driver. No target, or a target that hands out none, gives no
// driver; the target's error, or 0x70019 when no wrapper could be made (then a giveBack other than
// null hands the target's driver back to it, since no one will use it).
template <class Held, class Nested, class Target, class Owner, class Make>
int32_t XpMakeNestedDriver(Held *&held, Nested *&driver, Target *target, int32_t (Owner::*get)(Nested *&),
                           int32_t (Owner::*giveBack)(), Make make) {
    driver = nullptr;
    if (!target)
        return 0;
    Nested *nested = nullptr;
    if (int32_t rc = (target->*get)(nested))
        return rc;
    if (!nested)
        return 0;
    delete held;
    held = make(nested);
    if (!held) {
        if (giveBack)
            ZTDiscard((target->*giveBack)(), "the allocation failure is the error returned");
        return ZTErr::ALLOCERR;
    }
    driver = held;
    return 0;
}

// The same with a new Wrapper(nested, args...); a failure leaves the target's driver with it.
template <class Wrapper, class Nested, class Target, class Owner, class... Args>
int32_t XpWrapNestedDriver(Wrapper *&held, Nested *&driver, Target *target, int32_t (Owner::*get)(Nested *&),
                           const Args &...args) {
    return XpMakeNestedDriver(held, driver, target, get, static_cast<int32_t (Owner::*)()>(nullptr),
                              [&](Nested *nested) { return new (std::nothrow) Wrapper(nested, args...); });
}

// The same, but the wrapper of an earlier Get goes first, whatever the target hands out now.
template <class Wrapper, class Nested, class Target, class Owner, class... Args>
int32_t XpRewrapNestedDriver(Wrapper *&held, Nested *&driver, Target *target, int32_t (Owner::*get)(Nested *&),
                             const Args &...args) {
    delete held;
    held = nullptr;
    return XpWrapNestedDriver(held, driver, target, get, args...);
}

// Passes the release on to the target, then drops the wrapper whatever the target returned.
template <class Wrapper, class Target, class Owner>
int32_t XpReleaseNestedDriver(Wrapper *&held, Target *target, int32_t (Owner::*release)()) {
    const int32_t rc = target ? (target->*release)() : 0;
    delete held;
    held = nullptr;
    return rc;
}

// One nested object walked through the driver owner hands out: (owner.*get) hands it out (none:
// nothing is walked), read(*held) walks the wrapper, (owner.*release) takes it back whatever the
// walk returned. The first error.
template <class Owner, class Nested, class Held, class Read>
int32_t XpWalkNestedDriver(Owner &owner, int32_t (Owner::*get)(Nested *&), int32_t (Owner::*release)(), Held *&held,
                           Read read) {
    Nested *nested = nullptr;
    if (int32_t rc = (owner.*get)(nested))
        return rc;
    if (!nested)
        return 0;
    const int32_t walked = read(*held);
    const int32_t released = (owner.*release)();
    return walked ? walked : released;
}
