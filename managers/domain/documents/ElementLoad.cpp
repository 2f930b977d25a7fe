// Putting one element into a loaded document, opening an element in a document of its own (an
// element document: the element, its sub-elements and chosen components under a template), and
// taking such documents out of the object model again. An element document is held in the
// document store under the element's key record, one reference per load.
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/domain/documents/DocumentMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/korData.h"
#include "datamodel/proData.h"
#include "datamodel/rafData.h"
#include "datamodel/vgbData.h"
#include "managers/domain/documents/DocumentRowCollector.h"
#include "managers/objects/Catalog.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/proxies/ClientChangeInfoMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/proxies/ClientKorMgr.h"
#include "managers/proxies/CreateObjectMgr.h"
#include "managers/objects/DocTemplate.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/RasterElement.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/sql/VeskNGErrors.h"

namespace element_load {

// Catalogue flag: its documents open read-only and in their own catalogue variant only.
constexpr int32_t kReadOnlyCatalog = 8;
// Selection mode and kind mask that load every component of the element in every variant.
constexpr int32_t kAllVariantsMode = 2;
constexpr int32_t kAllKinds = 63;

// 1 when the kind mask leaves the component out: each bit names one kind (kind 1 split by
// whether komlf1i is set), all six bits mean no filter; kinds the mask has no bit for are kept.
bool LeftOut(const komData &row, int32_t kindMask) {
    if (kindMask == kAllKinds)
        return false;
    switch (row.komtyps) {
    case 1:
        return (kindMask & (row.komlf1i == 0 ? 1 : 2)) != 0;
    case 2:
        return (kindMask & 4) != 0;
    case 3:
        return (kindMask & 8) != 0;
    case 4:
        return (kindMask & 16) != 0;
    case 5:
        return (kindMask & 32) != 0;
    default:
        return false;
    }
}

// The keys of the element's components in its own catalogue variant (and variant 0) that the
// mask keeps, sorted and each once.
int32_t SelectComponents(ZTUnknown *context, const proKeyObj &element, int32_t kindMask, ZTKeyArr &keys) {
    ZTObjArr owners, rows;
    int32_t rc = owners.Add(element);
    if (rc == 0)
        rc = ClientKomMgr(context).LoadByProKeys(owners, rows);
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        const auto &row = static_cast<const komData &>(*rows.GetAt(i));
        if (!LeftOut(row, kindMask))
            rc = keys.AddUnique(row.komkeyi);
    }
    return rc;
}

// The element loses a raster field that belongs to another template than the document's.
void ClearForeignRasterField(ZTUnknown *context, const proKeyObj &element, int32_t templateKey) {
    Element *cached = ClientElementMgr(context).FindElement(element, 0);
    if (!cached || cached->GetData().prorafkeyi == 0)
        return;
    const RasterElement *field = RasterMgr(context).GetRasterElement(rafKeyObj(cached->GetData().prorafkeyi), 0);
    if (field && field->GetData().rafvgbkeyi != templateKey)
        ZTDiscard(cached->SetRasterField(0), "clearing a held element's field only drops a pointer");
}

} // namespace element_load

using namespace element_load;

int32_t DocumentMgrImpl::LoadElementIntoDocument(const proKeyObj &element, const dvfKeyObj &file) {
    // The catalogue variant and pagination come from the loaded document: without it there is
    // nothing to put the element into.
    Document *document = FindDocument(file);
    if (!document)
        return VESKNGERR_DOK_NOTFOUND;
    const int32_t kavKey = document->IsOwnVariantOnly() ? document->GetKavKeyValue() : 0;
    ZTObjArr rows;
    int32_t rc = DocumentRowCollector(Registry())
                     .CollectElementRows(element.prokeyi, kavKey, document->GetPaginationKey().pavkeyi, rows);
    if (rc == 0)
        rc = CreateObjectMgr(Registry(), objectlifecycle::kCreateDocument).CreateObjects(rows, 0);
    if (rc == 0 && CentralConfig(Registry()).GetChangeHistory()) {
        ZTObjArr elements;
        rc = elements.Add(proKeyObj(element.prokeyi, document->GetKavKeyValue()));
        if (rc == 0)
            rc = ClientChangeInfoMgr(Registry()).LoadElementChangeInfo(elements);
    }
    return rc;
}

int32_t DocumentMgrImpl::LoadElementDocument(const vgbKeyObj &docTemplate, const proKeyObj &element,
                                             const komKeyObj *component, Document **loaded, int32_t selectionMode,
                                             int32_t kindMask) {
    ObjectMgr documents(Registry(), kDocumentStore);
    const proKeyObj key(element.prokeyi, element.prokavkeyi);
    if (auto *open = dynamic_cast<Document *>(documents.Find(key))) {
        // Loaded already: another user of the same element document takes one more reference;
        // under another template it is not the document asked for, and the open one stays.
        if (open->GetVgbKey().vgbkeyi != docTemplate.vgbkeyi)
            return VESKNGERR_PRO_DOC_OTHER_TEMPLATE;
        open->AddRef();
        if (loaded)
            *loaded = open;
        return 0;
    }

    auto *document = new Document(Registry(), docTemplate, key);
    if (!document)
        return ZTErr::ALLOCERR;
    int32_t rc = documents.Add(key, document);
    if (rc) {
        delete document;
        return rc;
    }
    document->AddRef();

    // What this load took, so that a failure gives back that and nothing else.
    bool catalogTaken = false, templateTaken = false, objectsCreated = false;
    kavData variant;
    katKeyObj catalog;
    int32_t pagination = 0;
    rc = ClientKavMgr(Registry()).LoadByKey(kavKeyObj(element.prokavkeyi), variant);
    if (rc == 0) {
        pagination = variant.kavpavkeyi;
        catalog.katkeyi = variant.kavkatkeyi;
        if (pagination == 0) {
            katData catalogRow;
            rc = ClientKatMgr(Registry()).LoadByKey(catalog, catalogRow, 0);
            pagination = catalogRow.katpavkeyi;
        }
    }
    Catalog *catalogObject = nullptr;
    if (rc == 0) {
        rc = ClientCatalogMgr(Registry()).LoadCatalog(catalog, &catalogObject);
        catalogTaken = rc == 0;
    }
    int32_t restrict = 1;
    if (rc == 0) {
        // A read-only catalogue keeps its element documents to their own variant; the element
        // document itself is opened to work on the element, so it is not read-only.
        if (catalogObject && (catalogObject->GetFlags() & element_load::kReadOnlyCatalog) != 0)
            document->SetReadOnly(0);
        else
            restrict = IsProjectVariantLoadRestricted(catalog);
        document->SetOwnVariantOnly(restrict);
        DocTemplate *loadedTemplate = nullptr;
        rc = DocTemplateMgr(Registry()).LoadTemplate(docTemplate, 0, nullptr, &loadedTemplate);
        templateTaken = rc == 0;
    }

    // The components to load: the one asked for, those of the element's variant the mask keeps,
    // or (all kinds in every variant) whatever the element has. A mask that keeps none of them
    // loads none: an empty list must not fall back to every component.
    ZTKeyArr components;
    components.SetSorted(1);
    bool listed = false;
    if (rc == 0 && component) {
        listed = true;
        rc = components.Add(component->komkeyi);
    } else if (rc == 0 && !(selectionMode == kAllVariantsMode && kindMask == kAllKinds)) {
        listed = true;
        rc = SelectComponents(Registry(), element, kindMask, components);
    }
    if (rc == 0) {
        ZTObjArr rows;
        rc = DocumentRowCollector(Registry())
                 .CollectElementDocumentRows(key, pagination, restrict, rows, listed ? &components : nullptr, listed);
        if (rc == 0)
            rc = CreateObjectMgr(Registry(), objectlifecycle::kCreateDocument).CreateObjects(rows, 0);
        objectsCreated = rc == 0;
    }
    if (rc == 0) {
        document->SetPaginationKey(pavKeyObj(pagination));
        if (DocTemplate *usedTemplate = DocTemplateMgr(Registry()).FindTemplate(docTemplate, 0))
            usedTemplate->SetVariantType(kvtKeyObj(variant.kavkvtkeyi));
    }
    // Also after a failure: an element kept in memory by others must not point at a raster field
    // of a template it is not shown with.
    ClearForeignRasterField(Registry(), key, docTemplate.vgbkeyi);

    if (rc) {
        if (document->DecrementCount(1))
            ZTDiscard(ReleaseElementDocument(*document, objectsCreated, catalogTaken ? &catalog : nullptr,
                                             templateTaken ? &docTemplate : nullptr),
                      "clean-up of a failed load: the load's own result stands");
        return rc;
    }
    if (loaded)
        *loaded = document;
    return 0;
}

int32_t DocumentMgrImpl::UnloadElementDocument(const proKeyObj &element) {
    const proKeyObj key(element.prokeyi, element.prokavkeyi);
    auto *document = dynamic_cast<Document *>(ObjectMgr(Registry(), kDocumentStore).Find(key));
    if (!document || !document->DecrementCount(1))
        return 0;
    // Read before the element they come from is released.
    const katKeyObj catalog = document->GetKatKey();
    const vgbKeyObj docTemplate = document->GetVgbKey();
    return ReleaseElementDocument(*document, 1, &catalog, &docTemplate);
}

int32_t DocumentMgrImpl::ReleaseElementDocument(Document &document, int32_t objects, const katKeyObj *catalog,
                                                const vgbKeyObj *docTemplate) {
    const proKeyObj key = document.GetOwnElementKey();
    int32_t rc = 0;
    if (objects) {
        // The element numbers the load read: the sub-elements of a group element first, the
        // element itself last.
        ClientElementMgr cachedElements(Registry());
        ZTObjArr subElements;
        const Element *cached = cachedElements.FindElement(key, 1);
        if (cached && cached->IsComposite())
            rc = cached->LoadSubElementKeys(subElements, 1);
        ZTKeyArr numbers;
        for (int32_t i = 0; rc == 0 && i < subElements.GetCount(); ++i) {
            const int32_t number = static_cast<const proKeyObj &>(*subElements.GetAt(i)).prokeyi;
            if (number != key.prokeyi)
                rc = numbers.AddUnique(number);
        }
        if (rc == 0)
            rc = numbers.Add(key.prokeyi);
        // The load took the corrections of all their components, also of those the selection
        // left out (which the cached element does not know): the same rows give them back.
        ZTObjArr corrections;
        if (rc == 0)
            rc = ClientKorMgr(Registry()).LoadByProList(numbers, key.prokavkeyi, corrections);
        if (rc == 0) {
            ObjectMgr store(Registry(), kCorrectionStore);
            for (int32_t i = 0; i < corrections.GetCount(); ++i) {
                const auto &row = static_cast<const korData &>(*corrections.GetAt(i));
                const korKeyObj correction(row.korkeyi, row.korsdskeyi);
                auto *held = dynamic_cast<ZTUnknown *>(store.Find(correction));
                if (held && held->DecrementCount(1))
                    store.Remove(correction);
            }
        }
        // The load read the elements' rows in every catalogue variant, so every cached variant
        // gives its reference back: the other variants would else stay cached with nobody
        // holding them.
        ZTObjArr elements;
        for (int32_t i = 0; rc == 0 && i < numbers.GetCount(); ++i) {
            const int32_t number = numbers.GetAt(i);
            ZTObjArr variants;
            rc = cachedElements.GetElementVariants(number, variants);
            for (int32_t v = 0; rc == 0 && v < variants.GetCount(); ++v)
                rc = elements.Add(proKeyObj(number, static_cast<const kavKeyObj &>(*variants.GetAt(v)).kavkeyi));
        }
        if (rc == 0)
            rc = ReleaseElements(elements);
    }
    if (rc)
        return rc;
    ObjectMgr(Registry(), kDocumentStore).Remove(key);
    if (catalog && catalog->katkeyi != 0)
        ClientCatalogMgr(Registry()).ReleaseCatalog(*catalog);
    if (docTemplate)
        DocTemplateMgr(Registry()).ReleaseTemplate(*docTemplate, 0);
    return 0;
}

int32_t DocumentMgrImpl::UnloadDocument(const dvfKeyObj &file) {
    // The counterpart of LoadDocumentModel: no template was taken, so none is given back.
    Document *document = FindDocument(file);
    if (!document || !document->DecrementCount(1))
        return 0;
    const katKeyObj catalog = document->GetKatKey();
    ZTDiscard(ReleaseDocumentObjects(*document),
              "an unload keeps going; what cannot be released stays with its other holders");
    ObjectMgr(Registry(), kDocumentStore).Remove(file);
    if (catalog.katkeyi != 0)
        ClientCatalogMgr(Registry()).ReleaseCatalog(catalog);
    return 0;
}
