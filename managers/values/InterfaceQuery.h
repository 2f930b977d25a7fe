// How the objects of the object model answer an interface query: their class id gives the
// object itself with a reference added, any other id what their context (the object-model
// factory) answers.
#pragma once

#include "base/core/object/ZTUnknown.h"

#include <cstdint>

inline ZTUnknown *QueryValueInterface(ZTUnknown &self, int32_t classId, ZTUnknown *context, int32_t id) {
    if (id == classId) {
        self.AddRef();
        return &self;
    }
    return context ? context->QueryInterface(id) : nullptr;
}
