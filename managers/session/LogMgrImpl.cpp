#include "managers/session/LogMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "db/LongKeyObj.h"
#include "managers/impl/IObjectMgr.h"

namespace {
// Without the object model there is nowhere to keep an entry; saying so beats a silent 0.
constexpr int32_t kNoLogStore = ZTErr::SQL_NOTIMPL;
} // namespace

ZTObject *LogMgrImpl::FindLogEntry(const ZTObject &key) {
    MgrRef<IObjectMgr> store(Registry(), kLogStoreId);
    return store ? store->Find(key) : nullptr;
}

int32_t LogMgrImpl::SelectLogEntries(const ZTSelector2 &selector, ZTObjArr &out) {
    out.Reset(0);
    MgrRef<IObjectMgr> store(Registry(), kLogStoreId);
    if (!store)
        return kNoLogStore;
    const int32_t rc = store->Select(selector, out, 0);
    if (rc != 0)
        out.Reset(0);
    return rc;
}

int32_t LogMgrImpl::AddLogEntry(ZTUnknown *entry, LongKeyObj &key) {
    const int32_t number = m_nextLogKey++;
    key.Clear();
    if (!entry)
        return ZTErr::ALLOCERR;
    MgrRef<IObjectMgr> store(Registry(), kLogStoreId);
    if (!store)
        return kNoLogStore;
    const int32_t rc = store->Add(LongKeyObj(number), entry);
    if (rc != 0)
        return rc;
    key = LongKeyObj(number);
    entry->AddRef();
    return 0;
}

int32_t LogMgrImpl::AddLogEntryNoKey(ZTUnknown *entry) {
    LongKeyObj scratch;
    return AddLogEntry(entry, scratch);
}

int32_t LogMgrImpl::RemoveLogEntries(const ZTSelector2 &selector) {
    ZTObjArr keys;
    const int32_t rc = SelectLogEntries(selector, keys);
    if (rc != 0)
        return rc;
    MgrRef<IObjectMgr> store(Registry(), kLogStoreId);
    store->RemoveMany(keys);
    return 0;
}
