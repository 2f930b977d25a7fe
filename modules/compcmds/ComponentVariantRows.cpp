/*
 * Collects the variants of an element in which a component may be created, by asking the rights
 * manager about the document's key combined with each variant.
 */
#include "modules/compcmds/ComponentVariantRows.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/dokData.h"
#include "datamodel/kavData.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ComponentRightsMgr.h"

int32_t ComponentVariantRows::CreatableVariants(Document &document, int32_t element, ZTKeyArr &variants) {
    ZTUnknown *context = document.GetFactory();
    ZTObjArr all;
    if (const int32_t rc = ClientElementMgr(context).GetElementVariants(element, all))
        return rc;
    for (int32_t i = 0; i < all.GetCount(); ++i) {
        const int32_t variant = static_cast<const kavKeyObj &>(*all.GetAt(i)).kavkeyi;
        int32_t granted = 0;
        // granted starts at 0 for every variant, so one the check leaves unanswered is not added.
        // Results are appended; what variants already held stays.
        ComponentRightsMgr(context).MayCreateComponent(dokKeyObj(document.GetDokKeyValue(), variant), &granted);
        if (granted)
            if (const int32_t rc = variants.Add(variant))
                return rc;
    }
    return 0;
}
