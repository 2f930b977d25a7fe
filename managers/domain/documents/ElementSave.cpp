// Saving an element document: the element, its sub-elements when it groups others, what hangs
// off them and the document's corrections go into one change set, written like a document save
// (object-save manager, then the cache update).
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/domain/documents/DocumentMgrImpl.h"
#include "managers/domain/documents/RowKeyIndex.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/korData.h"
#include "datamodel/proData.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/proxies/SaveObjectMgr.h"
#include "managers/proxies/UpdateObjectMgr.h"
#include "managers/sql/VeskNGErrors.h"

int32_t DocumentMgrImpl::SaveElementWithSubElements(const proKeyObj &elementKey, IMergeObjectHelper *merge) {
    ZTUnknown *context = Registry();
    auto *document = dynamic_cast<Document *>(ObjectMgr(context, kDocumentStore).Find(elementKey));
    if (!document)
        return VESKNGERR_PRO_NOTFOUND;

    // A group element's sub-elements first, the element itself last.
    ZTObjArr keys;
    int32_t rc = 0;
    if (const Element *element = ClientElementMgr(context).FindElement(elementKey, 1);
        element && element->IsComposite())
        rc = element->LoadSubElementKeys(keys, 1);
    if (rc == 0)
        rc = keys.Add(elementKey);

    ZTObjArr newRows, changedRows, baseRows, deletedKeys;
    // Components and image assignments go with the first key of an element number only.
    ZTKeyArr numbers;
    numbers.SetSorted(1);
    const ZTWString noUser;
    const ZTDatum noDate;
    SaveKeyIndexes indexes(changedRows, deletedKeys, document->GetComponentKeys());
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        const auto &key = *static_cast<const proKeyObj *>(keys.GetAt(i));
        const bool first = numbers.Find(key.prokeyi) < 0;
        if (first)
            rc = numbers.Add(key.prokeyi);
        if (rc == 0)
            rc = CollectElementChanges(*document, key, newRows, changedRows, baseRows, deletedKeys, first ? 1 : 0,
                                       noUser, noDate, indexes);
    }

    ZTObjArr corrections;
    if (rc == 0)
        rc = document->LoadCorrections(corrections, 1);
    for (int32_t i = 0; rc == 0 && i < corrections.GetCount(); ++i)
        rc = CollectCorrectionChanges(*static_cast<const korKeyObj *>(corrections.GetAt(i)), newRows, changedRows,
                                      deletedKeys);
    if (rc)
        return rc;
    if (newRows.GetCount() == 0 && changedRows.GetCount() == 0 && deletedKeys.GetCount() == 0)
        return 0;

    rc = SaveObjectMgr(context, objectlifecycle::kSaveObjects)
             .SaveObjectsChecked(newRows, changedRows, baseRows, merge, deletedKeys);
    if (rc)
        return rc;
    // The database holds the changes now; a failing cache update is reported as it is.
    return UpdateObjectMgr(context, objectlifecycle::kUpdateObjects)
        .SaveObjectsChecked(newRows, changedRows, baseRows, merge, deletedKeys);
}
