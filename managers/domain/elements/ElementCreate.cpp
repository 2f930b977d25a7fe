// Creating elements: the row goes into every target variant under one element key, the new
// rows are read back (database defaults included) and cached, and the element takes one more
// reference for every further open document that shows it. Also the master-flag guard of
// component inheritance and the hand-over of element document objects to the document manager.
#include "managers/domain/elements/ElementMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/dvfData.h"
#include "datamodel/etyData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "datamodel/proData.h"
#include "managers/domain/SessionTransaction.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/CatalogType.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientCompInheritanceMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/selectors/DocumentSelector.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

namespace element_create {

// The open documents, keyed by their variant-file key.
constexpr int32_t kDocumentStore = 4636;

// An element row of type 0 takes the first element type of its catalogue's type; a catalogue
// type without element types leaves it 0.
int32_t DefaultElementType(ZTUnknown *context, proData &row) {
    if (row.proetykeyi != 0)
        return 0;
    ClientCatalogMgr catalogs(context);
    const katKeyObj catalogKey(row.prokatkeyi);
    Catalog *catalog = catalogs.FindCatalog(catalogKey);
    if (!catalog) {
        if (const int32_t rc = catalogs.LoadCatalog(catalogKey, &catalog))
            return rc;
        if (!catalog)
            catalog = catalogs.FindCatalog(catalogKey);
    }
    ClientCatalogTypeMgr types(context);
    const CatalogType *type = catalog ? types.FindCatalogType(ktyKeyObj(catalog->GetData().katktykeyi)) : nullptr;
    if (!type)
        return VESKNGERR_KTY_NOTFOUND;
    ZTObjArr elementTypes;
    if (const int32_t rc = types.GetElementTypeKeys(type->GetKey(), elementTypes))
        return rc;
    if (elementTypes.GetCount() > 0)
        row.proetykeyi = SqlFirstKey(elementTypes.GetAt(0));
    return 0;
}

} // namespace element_create

using namespace element_create;

int32_t ElementMgrImpl::SelectShowingDocuments(const proData &row, ZTObjArr &documents) {
    ObjectMgr open(Registry(), element_create::kDocumentStore);
    return open.Select(DocumentSelector(0, 0, 0, row.prokatkeyi, row.prosnei, row.prosnli), documents, 0);
}

int32_t ElementMgrImpl::CreateElement(const proData &row, const ZTObjArr &variants, ZTObjArr &keys) {
    proData copy;
    if (const int32_t rc = (copy = row))
        return rc;
    if (const int32_t rc = DefaultElementType(Registry(), copy))
        return rc;

    // The inserts and the read-backs run as one unit: a variant that fails leaves no rows of
    // the element in the variants before it.
    ZTObjArr created;
    ZTObjArr rows;
    ClientProMgr table(Registry());
    const int32_t written = RunInSessionTransaction(Registry(), {"pro"}, [&]() -> int32_t {
        if (const int32_t rc = table.InsertForVariants(copy, variants, created))
            return rc;
        for (int32_t i = 0; i < created.GetCount(); ++i) {
            proData stored;
            if (const int32_t rc = table.LoadByKey(static_cast<const proKeyObj &>(*created.GetAt(i)), stored))
                return rc;
            if (const int32_t rc = rows.Add(stored))
                return rc;
        }
        return 0;
    });
    if (written)
        return written;

    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto &stored = static_cast<const proData &>(*rows.GetAt(i));
        if (const int32_t rc = RegisterElement(stored))
            return rc;
        Element *element = FindElement(proKeyObj(stored.prokeyi, stored.prokavkeyi), 1);
        if (!element)
            return VESKNGERR_PRO_NOTFOUND;
        // The caching gave one reference; each further document showing it holds one more.
        ZTObjArr documents;
        if (const int32_t rc = SelectShowingDocuments(stored, documents))
            return rc;
        for (int32_t d = 1; d < documents.GetCount(); ++d)
            element->AddRef();
    }
    return keys.AddCopies(created);
}

int32_t ElementMgrImpl::CreateElementDocumentObjects(const proKeyObj &element, const dvfKeyObj &file) {
    return DocumentMgr(Registry()).LoadElementIntoDocument(element, file);
}

int32_t ElementMgrImpl::CheckMasterFlag(const proData &row) {
    if (!CentralConfig(Registry()).GetComponentInheritance())
        return 0;
    ClientCompInheritanceMgr inheritance(Registry());
    if (inheritance.IsInheritanceMaster(proKeyObj(row.prokeyi, row.prokavkeyi)) &&
        !inheritance.IsMasterRow(row))
        return VESKNGERR_MASTER_FLAG_CLEARED;
    return 0;
}
