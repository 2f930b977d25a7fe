// The element manager's operations whose SQL methods (the scope updates and the searches by
// reference, pinboard and split fields) are not part of this library yet: they refuse with
// "not implemented" instead of answering with an empty success.
#include "managers/impl/ProMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"

int32_t ProMgrImpl::UpdateChanged(const proData &, const ZTObjArr &, int32_t, int32_t &count) {
    count = 0;
    return ZTErr::SQL_NOTIMPL;
}

int32_t ProMgrImpl::UpdateReferenced(const proData &, const ZTObjArr &) {
    return ZTErr::SQL_NOTIMPL;
}

int32_t ProMgrImpl::LoadByVf4(const ZTWString &, const ZTWString &, const kavKeyObj &, const katKeyObj &,
                              ZTObjArr &rows) {
    rows.Reset(0);
    return ZTErr::SQL_NOTIMPL;
}

int32_t ProMgrImpl::FindReference(const proKeyObj &, int32_t, int32_t, int32_t &element) {
    element = 0;
    return ZTErr::SQL_NOTIMPL;
}

int32_t ProMgrImpl::LoadPinboardBySho(const shoKeyObj &, const ZTObjArr &, const ZTWString &, ZTObjArr &keys) {
    keys.Reset(0);
    return ZTErr::SQL_NOTIMPL;
}

int32_t ProMgrImpl::LoadPinboardByKat(const katKeyObj &, const ZTObjArr &, const ZTWString &, ZTObjArr &keys) {
    keys.Reset(0);
    return ZTErr::SQL_NOTIMPL;
}

int32_t ProMgrImpl::LoadSplitIds(const katKeyObj &, int32_t, int32_t, const ZTWString &, ZTKeyArr &ids) {
    ids.FreeBlock();
    return ZTErr::SQL_NOTIMPL;
}

int32_t ProMgrImpl::LoadSplitVariants(const proKeyObj &, const ZTWString &, ZTWString &names, ZTObjArr &keys) {
    names = ZTWString();
    keys.Reset(0);
    return ZTErr::SQL_NOTIMPL;
}

int32_t ProMgrImpl::LoadSplitIdsByPages(const katKeyObj &, int32_t, int32_t, ZTKeyArr &ids) {
    ids.FreeBlock();
    return ZTErr::SQL_NOTIMPL;
}

int32_t ProMgrImpl::LoadSplitPartnerVariants(const proKeyObj &, ZTWString &names, ZTObjArr &keys) {
    names = ZTWString();
    keys.Reset(0);
    return ZTErr::SQL_NOTIMPL;
}
