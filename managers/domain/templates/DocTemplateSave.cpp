// Saving a document template opened for editing: the pending changes of its editing caches are
// collected, written in one transaction through the object-save manager and then settled in the
// caches. Only the holder of the template's edit lock (or anybody while nobody holds it) may
// write: the save stamps the template row with the saver, which would silently take the lock
// from its holder. The dependents of removed element layouts go in the same transaction, so that
// a failed save leaves no layout without its fields and category assignments.
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/domain/templates/DocTemplateMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/rafData.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientRafMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/SaveObjectMgr.h"
#include "managers/session/DBTransaction.h"
#include "managers/sql/VeskNGErrors.h"

#include <memory>

namespace doc_template_save {

// The installation whose element layouts keep rows in mea.
constexpr int16_t kDunkaCustomer = 4;

} // namespace doc_template_save

using namespace doc_template_save;

int32_t DocTemplateMgrImpl::SaveTemplate(const vgbKeyObj &key) {
    ZTObjArr inserts, updates, deletes;
    int32_t rc = CollectChanges(key, inserts, updates, deletes);
    if (rc)
        return rc;
    if (inserts.GetCount() == 0 && updates.GetCount() == 0 && deletes.GetCount() == 0)
        return 0;
    if ((rc = WriteChanges(key, inserts, updates, deletes, true)) != 0)
        return rc;
    return ApplySavedChanges(key, inserts, updates, deletes);
}

int32_t DocTemplateMgrImpl::SaveTemplateDeletions(const vgbKeyObj &key) {
    ZTObjArr inserts, updates, deletes;
    int32_t rc = CollectChanges(key, inserts, updates, deletes);
    if (rc)
        return rc;
    inserts.Reset(0);
    updates.Reset(0);
    if (deletes.GetCount() == 0)
        return 0;
    if ((rc = WriteChanges(key, inserts, updates, deletes, false)) != 0)
        return rc;
    return ApplySavedChanges(key, inserts, updates, deletes);
}

int32_t DocTemplateMgrImpl::CheckSaveLock(const vgbKeyObj &key) {
    ZTWString holder;
    if (const int32_t rc = GetTemplateLockUser(key, holder))
        return rc;
    if (holder.GetLength() == 0)
        return 0;
    ZTWString user;
    DataBaseMgr(Registry()).GetUserName(user);
    return holder.Compare(user) == 0 ? 0 : VESKNGERR_VGB_LOCKED;
}

int32_t DocTemplateMgrImpl::WriteChanges(const vgbKeyObj &key, ZTObjArr &inserts, ZTObjArr &updates, ZTObjArr &deletes,
                                         bool withDependents) {
    ZTUnknown *context = Registry();
    std::unique_ptr<DBTransaction> guard(DataBaseMgr(context).NewTransaction());
    if (!guard)
        return ZTErr::ALLOCERR;
    int32_t rc = guard->Begin();
    // Read inside the transaction that writes, so that the lock seen is the one written over.
    if (rc == 0)
        rc = CheckSaveLock(key);
    if (rc == 0 && withDependents) {
        const int32_t withMea = CentralConfig(context).IsCustomer(kDunkaCustomer) ? 1 : 0;
        ClientRafMgr layouts(context);
        for (int32_t i = 0; i < deletes.GetCount() && rc == 0; ++i)
            if (const auto *layout = dynamic_cast<const rafKeyObj *>(deletes.GetAt(i)))
                rc = layouts.DeleteCascade(*layout, withMea);
    }
    if (rc == 0)
        rc = SaveObjectMgr(context, objectlifecycle::kSaveObjects).SaveObjects(inserts, updates, deletes);
    const int32_t ended = guard->End(rc != 0 ? 1 : 0);
    return rc ? rc : ended;
}
