// Deleting a template: its rows first, in one transaction, then its stored file.
#include "modules/templates/ModVgb.h"

#include "app/contracts/DocParam.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxAlert.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/proxies/DocumentFileMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"

namespace mod_vgb_delete {


int32_t Shown(int32_t rc) {
    if (rc)
        IxErrorAlert(rc);
    return rc;
}

} // namespace mod_vgb_delete

using namespace mod_vgb_delete;

int32_t ModVgb::DeleteTemplateDocument(const DocParam &job) {
    if (job._nVgbKey == 0)
        return 0;
    DataModelFactory *factory = GetFactory();
    if (!factory)
        return Shown(ZTErr::SQL_NOSRV);
    const vgbKeyObj key(job._nVgbKey);
    vgbData row;
    if (const int32_t rc = ClientVgbMgr(factory).LoadByKey(key, row))
        return Shown(rc);
    // The lock is taken in the update that checks it is free: nobody starts editing after the
    // check. One's own lock of an earlier session counts as free.
    int32_t changed = 0;
    if (const int32_t rc = DocTemplateMgr(factory).LockTemplate(key, 1, changed))
        return Shown(rc);
    if (!changed) {
        ZTWString holder, user;
        if (const int32_t rc = DocTemplateMgr(factory).GetTemplateLockUser(key, holder))
            return Shown(rc);
        DataBaseMgr(factory).GetUserName(user);
        if (holder.GetLength() > 0 && holder.Compare(user) != 0)
            return Shown(VESKNGERR_VGB_LOCKED);
    }
    if (const int32_t rc = DocTemplateMgr(factory).DeleteTemplate(key)) {
        int32_t released = 0;
        if (changed)
            ZTDiscard(DocTemplateMgr(factory).LockTemplate(key, 0, released), "the delete's error is the one to show");
        return Shown(rc);
    }
    // The rows are gone; a file left behind on the server is reported, not hidden.
    return Shown(DocumentFileMgr(factory).Del(key.vgbkeyi, ModVgb::kTemplateFileType, row.vgbvnrs, 1));
}
