/*
 * Frees entries as ZTSearchParam, because the base array holds bare pointers and would not run
 * their destructors.
 */
#include "managers/impl/ZTSearchParamArr.h"

#include "platform/sys/Memory.h"

ZTSearchParamArr::~ZTSearchParamArr() {
    DeleteAll(0);
}

void ZTSearchParamArr::RemoveParamAt(int32_t i) {
    delete static_cast<ZTSearchParam *>(RemoveAt(i));
}

void ZTSearchParamArr::DeleteAll(int32_t n) {
    for (int32_t i = 0; i < GetCount(); ++i)
        delete GetParam(i);
    SetSize(n);
}
