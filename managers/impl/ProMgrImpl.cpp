// The element manager's scope updates, whose SQL methods (the scope machinery of the session
// layer) are not part of this library yet: they refuse with "not implemented" instead of
// answering with an empty success.
#include "managers/impl/ProMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"

int32_t ProMgrImpl::UpdateChanged(const proData &, const ZTObjArr &, int32_t, int32_t &count) {
    count = 0;
    return ZTErr::SQL_NOTIMPL;
}

int32_t ProMgrImpl::UpdateReferenced(const proData &, const ZTObjArr &) {
    return ZTErr::SQL_NOTIMPL;
}
