// Which documents show an element (kept per element once read), the pagination variants of
// the open ones, and the pages on which the destinations of the element's links stand.
#include "managers/domain/elements/ElementMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "datamodel/pavData.h"
#include "datamodel/proData.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientLinkMgr.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/objects/LinkHLO.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/values/ObjArrObject.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

namespace element_documents {

// The document lists of elements ("PRO2DOK manager") and the kind of a list.
constexpr int32_t kDocumentListStore = 4743;
constexpr int32_t kDocumentListKind = 4610;

// Appends the values not yet present.
int32_t AppendMissing(const ZTKeyArr &from, ZTKeyArr &to) {
    // Presence is tested against the growing target, so a value that occurs twice in the source is
    // still added once: 5, 7, 5 appended to 7 gives 7, 5.
    for (int32_t i = 0; i < from.GetCount(); ++i)
        if (to.Find(from.GetAt(i)) < 0)
            if (const int32_t rc = to.Add(from.GetAt(i)))
                return rc;
    return 0;
}

} // namespace element_documents

using namespace element_documents;

// A kept list answers first, without a look at the element itself. Without one, the element must
// be cached and not deleted, or the answer is VESKNGERR_PRO_NOTFOUND; then the keys are read
// through ClientDokMgr and stored under the element key. The list stays until UnloadElement
// removes the key from this store, so documents that come to show the element later do not appear
// in it.
int32_t ElementMgrImpl::GetElementDocuments(const proKeyObj &key, ZTObjArr &documents) {
    documents.Reset(0);
    ObjectMgr lists(Registry(), kDocumentListStore);
    int32_t rc = 0;
    if (const auto *kept = dynamic_cast<const ObjArrObject *>(lists.Find(key))) {
        rc = kept->CopyObjectsTo(documents);
    } else if (!FindElement(key, 0)) {
        rc = VESKNGERR_PRO_NOTFOUND;
    } else {
        ZTObjArr read;
        rc = ClientDokMgr(Registry()).KeysByElement(key, read);
        auto *list = rc == 0 ? new ObjArrObject(Registry(), element_documents::kDocumentListKind, key) : nullptr;
        if (rc == 0 && !list)
            rc = ZTErr::ALLOCERR;
        // A list without a key could not be found again, so a missing key counts as a failed
        // allocation.
        if (rc == 0)
            rc = list->GetKey() ? list->SetObjects(read) : ZTErr::ALLOCERR;
        if (rc == 0)
            rc = lists.Add(key, list);
        // The store takes over the list only when Add succeeds; until then it belongs to this
        // method. This test has to stand before the copy to the caller: after it, a failing copy
        // would delete a list that the store already holds.
        if (rc != 0)
            delete list;
        if (rc == 0)
            rc = documents.CopyFrom(read);
    }
    if (rc != 0)
        documents.Reset(0);
    return rc;
}

// Goes from the element's cached variants to their documents, from those to the loaded files and
// from the files to their pagination keys.
int32_t ElementMgrImpl::GetDocumentsOfElement(int32_t prokeyi, ZTKeyArr &paginations) {
    paginations.FreeBlock();
    ZTObjArr variants;
    if (const int32_t rc = GetElementVariants(prokeyi, variants))
        return rc;
    ZTKeyArr documentKeys;
    documentKeys.SetSorted(1);
    for (int32_t i = 0; i < variants.GetCount(); ++i) {
        const proKeyObj element(prokeyi, SqlFirstKey(variants.GetAt(i)));
        // GetElementVariants also names variants in which the element is marked deleted. For those
        // GetElementDocuments could answer with a not-found error and end the whole search, so
        // they are passed over here.
        if (!FindElement(element, 0))
            continue;
        ZTObjArr documents;
        if (const int32_t rc = GetElementDocuments(element, documents))
            return rc;
        // Several variants usually lead to the same document; AddUnique has its files looked up
        // once.
        for (int32_t d = 0; d < documents.GetCount(); ++d)
            if (const int32_t rc = documentKeys.AddUnique(SqlFirstKey(documents.GetAt(d))))
                return rc;
    }
    DocumentMgr open(Registry());
    for (int32_t d = 0; d < documentKeys.GetCount(); ++d) {
        ZTObjArr files;
        if (const int32_t rc = open.GetLoadedDocumentsOfDocument(documentKeys.GetAt(d), files))
            return rc;
        for (int32_t f = 0; f < files.GetCount(); ++f) {
            const Document *document = open.FindDocument(dvfKeyObj(SqlFirstKey(files.GetAt(f))));
            // A file whose document is not found gives 0, as does a document without a pagination
            // variant, and 0 is never added.
            const int32_t pagination = document ? document->GetPaginationKey().pavkeyi : 0;
            if (pagination != 0 && paginations.Find(pagination) < 0)
                if (const int32_t rc = paginations.Add(pagination))
                    return rc;
        }
    }
    return 0;
}

int32_t ElementMgrImpl::GetElementLinks(int32_t pagination, const proKeyObj &source, ZTKeyArr &pages,
                                        ZTKeyArr &others) {
    // CollectLinkPages stops at the first failing link and leaves what it gathered so far, so both
    // lists are emptied here.
    const int32_t rc = CollectLinkPages(pagination, source.prokeyi, source.prokavkeyi, pages, others);
    if (rc != 0) {
        pages.FreeBlock();
        others.FreeBlock();
    }
    return rc;
}

int32_t ElementMgrImpl::CollectLinkPages(int32_t pagination, int32_t prokeyi, int32_t kavkeyi, ZTKeyArr &pages,
                                         ZTKeyArr &others) {
    pages.FreeBlock();
    others.FreeBlock();
    pages.SetSorted(0);
    others.SetSorted(0);
    ZTPtrArr links;
    if (const int32_t rc = ClientLinkMgr(Registry()).GetLinks(prokeyi, links, 0))
        return rc;
    for (int32_t i = 0; i < links.GetCount(); ++i) {
        const auto *link = dynamic_cast<const LinkHLO *>(static_cast<ZTObject *>(links.GetAt(i)));
        // The links were fetched by prokeyi alone; this test narrows them to the pagination and
        // catalogue variant asked for.
        if (!link || !link->HasEntry(pagination, kavkeyi))
            continue;
        ZTKeyArr paginated;
        ZTKeyArr other;
        int32_t rc = link->GetPages(pagination, kavkeyi, paginated, other);
        if (rc == 0)
            rc = AppendMissing(paginated, pages);
        if (rc == 0)
            rc = AppendMissing(other, others);
        if (rc != 0)
            return rc;
    }
    // Both lists were filled unsorted, link by link, and get their order here in one go.
    pages.Sort();
    others.Sort();
    return 0;
}
