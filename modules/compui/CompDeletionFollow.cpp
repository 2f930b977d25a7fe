/*
 * Walks the open documents other than the current one and removes the page items of each deleted
 * component found there.
 */
#include "modules/compui/CompDeletionFollow.h"

#include "app/contracts/DocComponent.h"
#include "app/contracts/IModComp.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/komData.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"

namespace compdeletion {

int32_t RemoveFromOtherDocuments(IModComp &components, const IxUIDRef &current, const IxUIDRefList &open,
                                 const ZTObjArr &deleted, const std::function<bool(const IxUIDRef &)> &hasDocument) {
    // A single open document can only be the current one, so there is nothing to follow up.
    if (open.GetCount() < 2)
        return 0;
    for (int32_t d = 0; d < open.GetCount(); ++d) {
        const IxUIDRef &document = *open.GetAt(d);
        if (!(document != current) || !hasDocument(document))
            continue;
        for (int32_t k = 0; k < deleted.GetCount(); ++k) {
            // The cast is unchecked: the caller must pass nothing but komKeyObj in deleted.
            const auto &key = static_cast<const komKeyObj &>(*deleted.GetAt(k));
            DocComponent placed;
            if (components.FindDocComponent(document, key, placed, 1) != 1 || placed.PageItems.GetCount() == 0)
                continue;
            // Items removed before a failure stay removed; nothing is rolled back here.
            if (const int32_t rc = IxLayObjUtils::RemoveItems(placed.PageItems))
                return rc;
        }
    }
    return 0;
}

} // namespace compdeletion
