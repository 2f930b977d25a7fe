// Deleting a template: its rows first, in one transaction, then its stored file.
#include "modules/templates/ModVgb.h"

#include "app/contracts/DocParam.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxAlert.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/proxies/DocumentFileMgr.h"
#include "managers/registry/DataModelFactory.h"

namespace mod_vgb_delete {

// The error is shown here; the caller gets 0 and shows nothing more.
int32_t Shown(int32_t rc) {
    if (rc)
        IxErrorAlert(rc);
    return 0;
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
    // The rows go first: the manager refuses a template another user is editing or a document
    // is laid out with, and such a template must keep its stored file.
    if (const int32_t rc = DocTemplateMgr(factory).DeleteTemplate(key))
        return Shown(rc);
    // A file the server keeps belongs to no template any more; the delete stands.
    ZTDiscard(DocumentFileMgr(factory).Del(key.vgbkeyi, ModVgb::kTemplateFileType, row.vgbvnrs, 1),
              "the template is gone; a file left on the server harms nobody");
    return 0;
}
