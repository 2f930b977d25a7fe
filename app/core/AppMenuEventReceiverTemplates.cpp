// The open-template item of the application menu: the dialog chooses, the template documents
// module creates, opens or copies.
#include "app/contracts/DocParam.h"
#include "app/contracts/IModVgb.h"
#include "app/core/AppMenuEventReceiver.h"
#include "app/core/ModVgbPtr.h"
#include "app/core/OpenTemplateSeam.h"
#include "app/core/VeskLayoutApp.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/dokData.h"
#include "datamodel/vgbData.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/VgbSlug.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/registry/DataModelFactory.h"

constinit ZTHookSlot<OpenTemplateAction> OpenTemplateActionSlot("OpenTemplateActionSlot");

namespace app_menu_templates {

constexpr int32_t kModeNew = 3, kModeOpen = 5, kModeDuplicate = 15;

} // namespace app_menu_templates

int32_t AppMenuEventReceiver::RunOpenTemplate(const IxUIDRef *) {
    using namespace app_menu_templates;
    ModVgbPtr templates;
    if (!templates || !m_app || !OpenTemplateActionSlot.Get())
        return 0;
    DocParam job;
    // The template of the front template or database document comes preselected with its
    // catalogue type.
    IxUIDRef front;
    VgbSlug slug;
    DokSlug document;
    int32_t docTemplate = 0;
    DataModelFactory *factory = m_app->GetDataModelFactory();
    if (factory && IxDocUtils::GetFrontDocument(front)) {
        if (IxSlugUtils::GetSlugUnchecked(front, slug) == 1) {
            docTemplate = slug.vgbkey;
        } else if (dokData row; IxSlugUtils::GetSlugUnchecked(front, document) == 1 && document.dokkey != 0 &&
                                ClientDokMgr(factory).LoadByKey(dokKeyObj(document.dokkey, document.kavkey), row, 0) == 0) {
            docTemplate = row.dokvgbkeyi;
        }
    }
    if (vgbData row; docTemplate != 0 && ClientVgbMgr(factory).LoadByKey(vgbKeyObj(docTemplate), row) == 0) {
        job._nVgbKey = row.vgbkeyi;
        job._nKtyKey = row.vgbktykeyi;
    }
    int32_t rc = OpenTemplateActionSlot.Get()(*m_app, job);
    if (rc == 0) {
        if (job._nAction == kModeNew)
            rc = templates->CreateTemplateDocument(job);
        else if (job._nAction == kModeOpen)
            rc = templates->OpenTemplateDocument(job);
        else if (job._nAction == kModeDuplicate)
            rc = templates->DuplicateTemplateDocument(job);
    }
    // A dialog or a module the user cancelled is no error to show.
    return rc == ZTErr::CMDCANC ? 0 : rc;
}
