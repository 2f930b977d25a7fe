// Deleting components: a mark on the cached component that the save writes later and that can
// be undone, or erasing at once through the component eraser, which removes the row and what
// depends on it in one transaction; the caches follow only an erase that was committed.
#include "managers/domain/components/ComponentMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/komData.h"
#include "managers/proxies/ComponentEraser.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/objects/LComponent.h"
#include "managers/session/DBTransaction.h"

namespace component_delete {

constexpr int32_t kDeleted = 4;

} // namespace component_delete

int32_t ComponentMgrImpl::DeleteComponent(const komKeyObj &key, int32_t physically) {
    LComponent *component = FindComponent(key, 0);
    if (!component)
        return 0;
    if (!physically) {
        component->SetDeleted(1);
        return 0;
    }
    const int32_t rc = ComponentEraser(Registry()).EraseComponentVariant(key);
    if (rc != 0)
        return rc;
    // Erased inside a caller's transaction the rows may come back with its rollback: until it
    // ends the component is only hidden, and the caches lose it only with the commit.
    component->SetDeleted(1);
    const komKeyObj erased(key);
    DBTransaction::AfterEnd(DataBaseMgr(Registry()).GetSessionSQLAccess(), [this, erased](bool committed) {
        if (committed)
            ZTDiscard(UnloadComponent(erased), "after the commit the cache loses what the database already lost");
        else
            ZTDiscard(UndeleteComponent(erased),
                      "after a rollback the component shows again; nothing is left to report");
    });
    return 0;
}

int32_t ComponentMgrImpl::UndeleteComponent(const komKeyObj &key) {
    LComponent *component = FindCachedComponent(key.komkeyi, key.komkavkeyi);
    if (component && component->GetState() == component_delete::kDeleted)
        component->SetDeleted(0);
    return 0;
}

int32_t ComponentMgrImpl::DeleteComponents(const ZTObjArr &keys, int32_t physically) {
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (!dynamic_cast<const komKeyObj *>(keys.GetAt(i)))
            return ZTErr::DAT_INVAL;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (int32_t rc = DeleteComponent(static_cast<const komKeyObj &>(*keys.GetAt(i)), physically))
            return rc;
    return 0;
}
