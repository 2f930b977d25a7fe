// Handing an object that a business object made to the object store that is to own it.
#pragma once

#include "base/core/object/ZTObject.h"

#include <cstdint>

// Adds a new object to the store of the id: when the store refuses it, or is not there (then
// nobody would own it: VESKNGERR_MGR_NOT_AVAILABLE), the object is deleted and the code returned.
// After the add the object's count is raised by the count of the object that made it. 0x70019
// when the object could not be made (null).
int32_t AddToStore(ZTUnknown *context, int32_t storeId, const ZTObject &key, ZTUnknown *object, int32_t references);
