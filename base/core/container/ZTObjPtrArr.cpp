/*
 * Passes construction and resizing on to the base array; pointees stay untouched.
 */
#include "base/core/container/ZTObjPtrArr.h"

ZTObjPtrArr::ZTObjPtrArr(int32_t capacity) : ZTPtrArr(capacity) {}

ZTObjPtrArr::~ZTObjPtrArr() = default;

void ZTObjPtrArr::SetSize(int32_t n) {
    ZTPtrArr::SetSize(n);
}
