// How every business object answers an interface query: its own class id gives the object
// itself with a reference added, any other id what its data-model context answers.
#pragma once

#include "base/core/object/ZTObject.h"
#include "managers/registry/InterfaceQuery.h"

#include <cstdint>

inline ZTUnknown *BusinessObjectQuery(ZTUnknown &self, int32_t classId, ZTUnknown *context, int32_t id) {
    return QueryValueInterface(self, classId, context, id);
}
