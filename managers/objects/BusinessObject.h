// How every business object answers an interface query: its own class id gives the object
// itself with a reference added, any other id what its data-model context answers.
#pragma once

#include "base/core/object/ZTObject.h"

#include <cstdint>

inline ZTUnknown *BusinessObjectQuery(ZTUnknown &self, int32_t classId, ZTUnknown *context, int32_t id) {
    if (id == classId) {
        self.AddRef();
        return &self;
    }
    return context ? context->QueryInterface(id) : nullptr;
}
