// Releasing a loaded document: every cached object it holds loses one reference, and one whose
// count reaches zero leaves its store. Objects shared with other open documents stay as long as
// another document holds them.
#include "managers/domain/documents/DocumentMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/dokData.h"
#include "datamodel/dpgData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/katData.h"
#include "datamodel/proData.h"
#include "datamodel/vgbData.h"
#include "datamodel/wobData.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/objects/DocVarFileSelector.h"
#include "managers/selectors/CatalogDocumentSelector.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/objects/DocVarFile.h"
#include "managers/objects/Document.h"
#include "managers/objects/DocumentVariant.h"
#include "managers/objects/Element.h"
#include "managers/objects/ElementSelector.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/WorkflowObjectSelector.h"
#include "managers/values/WorkflowObjectStatusSelector.h"

namespace document_release {

// One reference off the object cached under the key; at zero it leaves the store, which
// deletes it. An object that is not cached is skipped.
void ReleaseCached(ObjectMgr &store, const ZTObject &key) {
    auto *object = dynamic_cast<ZTUnknown *>(store.Find(key));
    if (object && object->DecrementCount(1))
        store.Remove(key);
}

// Each key of a selection released in the store; the selection's result is handed back, and a
// failed selection releases nothing.
int32_t ReleaseSelected(ZTUnknown *context, int32_t storeId, const ZTSelector2 &selector) {
    ObjectMgr store(context, storeId);
    ZTObjArr keys;
    const int32_t rc = store.Select(selector, keys, 0);
    if (rc == 0)
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            ReleaseCached(store, *keys.GetAt(i));
    return rc;
}

} // namespace document_release

using namespace document_release;

void DocumentMgrImpl::ReleaseDocument(const dvfKeyObj &file, int32_t unlock) {
    ObjectMgr documents(Registry(), kDocumentStore);
    auto *document = dynamic_cast<Document *>(documents.Find(file));
    if (!document || !document->DecrementCount(1))
        return;
    // Read before the objects they are found through are gone.
    const katKeyObj catalog = document->GetKatKey();
    const vgbKeyObj docTemplate = document->GetVgbKey();
    ZTDiscard(ReleaseDocumentObjects(*document),
              "a release has no result; what cannot be released stays with its other holders");
    documents.Remove(file);
    ClientCatalogMgr(Registry()).ReleaseCatalog(catalog);
    DocTemplateMgr(Registry()).ReleaseTemplate(docTemplate, 0);
    if (unlock) {
        // Only a lock the login user holds is given up; another user's stays.
        int32_t changed = 0;
        ClientDvfMgr(Registry()).SetLock(file, 0, changed);
    }
}

int32_t DocumentMgrImpl::ReleaseDocumentObjects(Document &document) {
    const katKeyObj catalog = document.GetKatKey();
    const DocVarFile *file = FindVariantFile(document.GetDvfKey());
    if (!file)
        return VESKNGERR_DVF_NOTFOUND;
    // Everything the later steps find their objects through is read first: each step may
    // delete objects that the navigation of the document passes.
    const int32_t variantKey = file->GetData().dvfdvakeyi;
    int32_t first = 0, last = 0;
    document.GetSavedPageRange(first, last);
    ZTObjArr catalogDocuments, corrections;
    const int32_t catalogDocumentsRc = document.GetCatalogDocumentKeys(catalogDocuments);
    const int32_t correctionsRc = document.LoadCorrections(corrections, 1);
    const dokKeyObj dok = document.GetDokKey();

    // Elements on the document's pages, deleted ones too. Without its catalogue or pages the
    // selector would take every cached element, also those that only other documents hold.
    if (catalog.katkeyi != 0 && first != 0 && last != 0) {
        ElementSelector selector(catalog.katkeyi, first, last, 0, 0);
        selector.SetIncludeDeleted(1);
        ZTObjArr elements;
        if (ClientElementMgr(Registry()).SelectElements(selector, elements, 0) == 0)
            ZTDiscard(ReleaseElements(elements),
                      "a release has no result; what cannot be released stays with its other holders");
    }
    // Pages are numbered from 0 at the document's first page, in every catalogue document.
    if (catalogDocumentsRc == 0) {
        ObjectMgr pages(Registry(), kPageStore);
        for (int32_t i = 0; i < catalogDocuments.GetCount(); ++i) {
            const auto *key = static_cast<const dokKeyObj *>(catalogDocuments.GetAt(i));
            for (int32_t page = first; page <= last; ++page)
                ReleaseCached(pages, dpgKeyObj(key->dokkeyi, key->dokkavkeyi, static_cast<int16_t>(page - first)));
        }
    }
    if (correctionsRc == 0) {
        ObjectMgr store(Registry(), kCorrectionStore);
        for (int32_t i = 0; i < corrections.GetCount(); ++i)
            ReleaseCached(store, *corrections.GetAt(i));
    }
    // The document's workflow objects in every variant, each with its statuses; without the
    // document number the selector would take every document's.
    if (dok.dokkeyi != 0) {
        ObjectMgr workflows(Registry(), kWorkflowObjectStore);
        ZTObjArr keys;
        if (workflows.Select(WorkflowObjectSelector(dok.dokkeyi, 0, kDocumentObjectType), keys, 0) == 0)
            for (int32_t i = 0; i < keys.GetCount(); ++i) {
                const auto *key = static_cast<const wobKeyObj *>(keys.GetAt(i));
                ReleaseSelected(Registry(), kWorkflowStatusStore, WorkflowObjectStatusSelector(*key));
                ReleaseCached(workflows, *key);
            }
    }
    int32_t rc = ReleaseSelected(Registry(), kVariantFileStore, DocVarFileSelector(variantKey, 0));
    ObjectMgr variants(Registry(), kVariantStore);
    const dvaKeyObj variantKeyObj(variantKey);
    if (const auto *variant = dynamic_cast<const DocumentVariant *>(variants.Find(variantKeyObj))) {
        rc = ReleaseSelected(Registry(), kCatalogDocumentStore,
                             CatalogDocumentSelector(variant->GetData().dvadokkeyi, 0));
        ReleaseCached(variants, variantKeyObj);
    }
    return rc;
}

int32_t DocumentMgrImpl::ReleaseElements(const ZTObjArr &elementKeys) {
    MgrRef<IElementMgr> manager(Registry(), IElementMgr::kInterfaceId);
    if (!manager)
        return 0;
    // Only the element manager of the registry unloads; a stand-in in its place only counts.
    auto *impl = dynamic_cast<ElementMgrImpl *>(manager.operator->());
    for (int32_t i = 0; i < elementKeys.GetCount(); ++i) {
        const auto *key = static_cast<const proKeyObj *>(elementKeys.GetAt(i));
        Element *element = manager->FindElement(*key, 1);
        if (element && element->DecrementCount(1) && impl)
            ZTDiscard(impl->UnloadElement(*key), "a release has no result; an element not unloaded stays cached");
    }
    return 0;
}
