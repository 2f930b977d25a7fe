// The debug palette's readers of data-model files know their row classes by prototype.
#pragma once

#include <cstdint>

#include "base/core/object/ZTErrors.h"
#include "db/ZTObjectFactory.h"

namespace pal_debug {

// A prototype of the class made and handed to the factory, which owns it from then on.
template <class Prototype> [[nodiscard]] int32_t RegisterPrototype(ZTObjectFactory &factory) {
    // The row classes bring their own allocation, which answers null when memory runs out.
    auto *prototype = new Prototype;
    if (!prototype)
        return ZTErr::ALLOCERR;
    return factory.Register(prototype);
}

// Each class's prototype in turn, until one is refused.
template <class... Prototypes> [[nodiscard]] int32_t RegisterPrototypes(ZTObjectFactory &factory) {
    int32_t rc = 0;
    ((rc = rc == 0 ? RegisterPrototype<Prototypes>(factory) : rc), ...);
    return rc;
}

} // namespace pal_debug
