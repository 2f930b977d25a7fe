// The calls of the server's layout service and the change sets they carry both ways.
#include "managers/domain/raster/RasterLayoutMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "base/core/value/ZTObjectBlob.h"
#include "datamodel/VeskNGDataSet2Factory.h"
#include "datamodel/artData.h"
#include "datamodel/bloData.h"
#include "datamodel/bozData.h"
#include "datamodel/dokData.h"
#include "datamodel/dpgData.h"
#include "datamodel/gkoData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/rafData.h"
#include "datamodel/rkpData.h"
#include "datamodel/rozData.h"
#include "datamodel/tczData.h"
#include "datamodel/thnData.h"
#include "db/ZTDataSet2ArrStruct.h"
#include "managers/domain/common/RowSetAttachment.h"
#include "managers/domain/raster/RasterMgrImpl.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/objects/ComponentAssignmentSelector.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientTczMgr.h"
#include "managers/objects/CompZOrder.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/objects/ComponentSelector.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/objects/DocumentPage.h"
#include "managers/objects/Element.h"
#include "managers/objects/ElementSelector.h"
#include "managers/objects/LBlob.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/proxies/WebServiceMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/ImageAssignSelector.h"
#include "managers/values/ImageAssignment.h"
#include "managers/values/ValueObject.h"
#include "services/soap/WebServiceMgrImpl.h"
#include "services/soap/ZTSoapClient.h"

#include <set>
#include <utility>
#include <vector>

namespace raster_layout_mgr_impl {

constexpr int32_t kEditingBlobs = 4655;
constexpr int32_t kComponentAssignments = 4712;
constexpr int16_t kComponentBlob = 2;
constexpr int16_t kLinkedComponent = 180;
constexpr int16_t kCopyTextRule = 411;
// AddByState sorts rows by the first three states. kGone is tested only for elements, where it is
// handled like kDeleted.
constexpr int32_t kNew = 3, kModified = 2, kDeleted = 4, kGone = 5;

// A row goes into a list once per record key.
int32_t AddOnce(ZTObjArr &rows, const ZTDataSet2 &row) {
    // Rows are compared by record key, so a row reached along several paths, such as an image
    // assignment found through two articles, is sent once and keeps its first copy.
    const ZTDataSetKeyComparator sameKey;
    return rows.AddIfMissing(row, &sameKey);
}

// The row into the list its change state names (new, modified, deleted); other states send
// nothing. A kind that sends no modified rows passes withModified 0.
int32_t AddByState(RasterLayoutMgrImpl::ChangeSet &changes, int32_t state, const ZTDataSet2 &row,
                   int32_t withModified = 1) {
    if (state == kNew)
        return AddOnce(changes.added, row);
    // With withModified 0 a modified row matches none of the tests and ends at the final return
    // without being sent.
    if (state == kModified && withModified)
        return AddOnce(changes.changed, row);
    if (state == kDeleted)
        return AddOnce(changes.dropped, row);
    return 0;
}

// The image assignments the selector picks, deleted ones included: new ones and deleted ones.
int32_t CollectImageAssignments(ZTUnknown *context, ImageAssignSelector &selector,
                                RasterLayoutMgrImpl::ChangeSet &changes) {
    // Needed because a deleted assignment has to reach the dropped list. The flag is set on the
    // caller's selector and stays set there.
    selector.includeDeleted = 1;
    ObjectMgr store(context, ImageAssignment::kStore);
    ZTObjArr keys;
    int32_t rc = store.Select(selector, keys, 0);
    // Modified assignments are left out by the last argument of AddByState; only new and deleted
    // ones travel.
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i)
        if (const auto *assignment = dynamic_cast<const ImageAssignment *>(store.Find(*keys.GetAt(i))))
            rc = AddByState(changes, assignment->GetState().GetState(), assignment->GetRow(), 0);
    return rc;
}

// Builds the four-part key under which an assignment is cached. Lookups, removals and the
// comparison with the server's answer all go through it, so they agree on what counts as the same
// assignment.
tczKeyObj AssignmentKeyOf(const tczData &row) {
    return tczKeyObj(row.tczcobkeyi, row.tcztyps, row.tczvarkeyi, row.tcztobkeyi);
}

// A linked-component assignment of the answer, cached and stored when not held yet.
int32_t AddAssignment(ZTUnknown *context, const tczData &row) {
    const tczKeyObj key = AssignmentKeyOf(row);
    // An assignment that is already held is left as it is, without taking over the row; callers
    // that want the new row must set it themselves.
    if (ObjectMgr(context, kComponentAssignments).Find(key))
        return 0;
    if (const int32_t rc = AddToStore(context, kComponentAssignments, key, new ComponentAssignment(context, row, 0), 1))
        return rc;
    // The server wrote the row already; the client's own write only makes sure of it.
    ClientTczMgr(context).InsertCopy(row);
    return 0;
}

// Tells whether a row for this element and variant has an element in the cache to attach to. A
// specific variant must be found itself, while variant 0 is satisfied by any selected element of
// that key, deleted ones included.
bool ElementLoaded(ZTUnknown *context, int32_t element, int32_t variant) {
    ClientElementMgr elements(context);
    if (variant != 0)
        return elements.FindElement(proKeyObj(element, variant), 1) != nullptr;
    ZTObjArr keys;
    ElementSelector selector(element, 0);
    selector.SetIncludeDeleted(1);
    // A failing selection counts as not loaded, since the result has no room for an error code.
    return elements.SelectElements(selector, keys, 0) == 0 && keys.GetCount() > 0;
}

// The cached components of the element in its variant, deleted ones included.
int32_t ComponentsOf(ZTUnknown *context, const proKeyObj &element, std::vector<const LComponent *> &out) {
    // Cleared first, so the caller may reuse one vector. The pointers put into it belong to the
    // component cache and must not be deleted.
    out.clear();
    ClientComponentMgr componentMgr(context);
    ZTKeyArr variants;
    // The selector wants a list of variants; it gets one with the element's own variant as its
    // single entry.
    int32_t rc = variants.Add(element.prokavkeyi);
    ComponentSelector selector(context, element.prokeyi, variants);
    selector.SetIncludeDeleted(1);
    ZTObjArr keys;
    if (rc == 0)
        rc = componentMgr.SelectComponents(selector, keys, 0, 0);
    // Keys that no longer lead to a component are passed over, so the vector holds no null
    // pointers.
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i)
        if (const LComponent *component = componentMgr.FindComponent(*static_cast<const komKeyObj *>(keys.GetAt(i)), 1))
            out.push_back(component);
    return rc;
}

// The component row taken over by a cached component, marked for the documents' update.
void TakeComponentRow(LComponent &component, const komData &row) {
    ZTDiscard(component.SetData(row, 0), "the held component only follows the row already stored");
    component.SetTransientValue(1);
}

} // namespace raster_layout_mgr_impl

using namespace raster_layout_mgr_impl;

// --- change sets

int32_t RasterLayoutMgrImpl::CollectElementChanges(const ZTObjArr &elements, ChangeSet &changes) {
    // Walks from each element to its components, their stacking entries and blobs, and then to the
    // image assignments of the element and its articles. Each object is judged by its own state,
    // so an unchanged element can still contribute changed parts.
    ClientElementMgr elementMgr(Registry());
    ClientComponentMgr componentMgr(Registry());
    int32_t rc = 0;
    for (int32_t e = 0; rc == 0 && e < elements.GetCount(); ++e) {
        const auto *key = dynamic_cast<const proKeyObj *>(elements.GetAt(e));
        Element *element = key ? elementMgr.FindElement(*key, 1) : nullptr;
        // Keys of another type and elements not held are skipped without an error.
        if (!element)
            continue;
        const int32_t state = element->GetState();
        // Components and images of a deleted element are not visited; the single dropped row
        // stands for them all.
        if (state == raster_layout_mgr_impl::kDeleted || state == kGone) {
            // A deleted element goes alone.
            rc = raster_layout_mgr_impl::AddOnce(changes.dropped, element->GetData());
            continue;
        }
        // No early exit here: a modified element still has parts to check, unlike a deleted one
        // above.
        if (state == raster_layout_mgr_impl::kModified)
            rc = raster_layout_mgr_impl::AddOnce(changes.changed, element->GetData());
        std::vector<const LComponent *> components;
        if (rc == 0)
            rc = ComponentsOf(Registry(), *key, components);
        for (size_t c = 0; rc == 0 && c < components.size(); ++c) {
            const LComponent *component = components[c];
            const komData &row = component->GetData();
            rc = AddByState(changes, component->GetState(), row);
            // A deleted component sends neither stacking entries nor its blob. When rc is set, the
            // continue leads to the loop condition, which ends the loop.
            if (rc || component->GetState() == raster_layout_mgr_impl::kDeleted)
                continue;
            ZTPtrArr orders;
            rc = componentMgr.GetComponentZOrders(row.komkeyi, 0, orders);
            for (int32_t o = 0; rc == 0 && o < orders.GetCount(); ++o) {
                const auto *order = static_cast<const CompZOrder *>(orders.GetAt(o));
                rc = AddByState(changes, order->GetState(), order->GetData());
            }
            // A component without a blob in the editing cache is normal and sends nothing. The key
            // carries the component's own variant, so a blob of another variant is not picked up.
            const auto *blob = dynamic_cast<const LBlob *>(
                ObjectMgr(Registry(), raster_layout_mgr_impl::kEditingBlobs)
                    .Find(bloKeyObj(row.komkeyi, raster_layout_mgr_impl::kComponentBlob, row.komkavkeyi)));
            if (rc == 0 && blob)
                rc = AddByState(changes, blob->GetState(), blob->GetData());
        }
        ImageAssignSelector ofElement(*key);
        if (rc == 0)
            rc = CollectImageAssignments(Registry(), ofElement, changes);
        ZTObjArr articles;
        if (rc == 0)
            rc = element->CollectArticleKeys(articles, 0);
        for (int32_t a = 0; rc == 0 && a < articles.GetCount(); ++a) {
            // Each article gets its own selector. An assignment met again under another article is
            // dropped by the key comparison in AddOnce.
            ImageAssignSelector ofArticle(*static_cast<const artKeyObj *>(articles.GetAt(a)));
            rc = CollectImageAssignments(Registry(), ofArticle, changes);
        }
    }
    return rc;
}

// Gathers what the server must know before it lays out a whole document: modified catalog
// documents, new and modified pages, and the changes of all elements on the document's pages. The
// element part is handed to CollectElementChanges.
int32_t RasterLayoutMgrImpl::CollectDocumentChanges(const Document *document, ChangeSet &changes) {
    if (!document)
        return VESKNGERR_DOK_NOTFOUND;
    ZTObjArr catalogDocuments;
    int32_t rc = document->GetCatalogDocumentKeys(catalogDocuments);
    DocumentMgr documents(Registry());
    for (int32_t i = 0; rc == 0 && i < catalogDocuments.GetCount(); ++i) {
        CatalogDocument *held =
            documents.FindCatalogDocument(*static_cast<const dokKeyObj *>(catalogDocuments.GetAt(i)));
        if (held && held->GetState().GetState() == raster_layout_mgr_impl::kModified)
            rc = raster_layout_mgr_impl::AddOnce(changes.changed, held->GetData());
    }
    int32_t first = 0, last = 0;
    document->GetPageRange(first, last);
    // Variant 0: the page in every variant of the document.
    for (int32_t page = first; rc == 0 && page <= last; ++page) {
        // Page keys count from 0 at the document's first page. For a range of 5 to 8 the loop asks
        // for pages 0, 1, 2 and 3.
        ZTObjArr pages;
        rc = documents.SelectPagesByPageKey(dpgKeyObj(document->GetDokKeyValue(), 0, int16_t(page - first)), pages);
        for (int32_t i = 0; rc == 0 && i < pages.GetCount(); ++i) {
            const DocumentPage *held = documents.FindDocumentPage(*static_cast<const dpgKeyObj *>(pages.GetAt(i)));
            // The test keeps deleted pages out, which AddByState would otherwise put into the
            // dropped list.
            if (held && (held->GetState() == raster_layout_mgr_impl::kModified ||
                         held->GetState() == raster_layout_mgr_impl::kNew))
                rc = AddByState(changes, held->GetState(), held->GetData());
        }
    }
    ElementSelector selector(document->GetKatKeyValue(), first, last, 0, 0);
    // Deleted elements must be selected too, because the server learns of a deletion only through
    // the dropped list.
    selector.SetIncludeDeleted(1);
    ZTObjArr elements;
    if (rc == 0)
        rc = ClientElementMgr(Registry()).SelectElements(selector, elements, 0);
    // One collection per element key, with every selected variant of it.
    std::vector<int32_t> order;
    // Collects the distinct element keys in the order of their first appearance.
    for (int32_t i = 0; rc == 0 && i < elements.GetCount(); ++i) {
        const int32_t key = static_cast<const proKeyObj *>(elements.GetAt(i))->prokeyi;
        if (std::find(order.begin(), order.end(), key) == order.end())
            order.push_back(key);
    }
    // Goes over the selection once per key to bring its variants together. From the pairs 7/1, 9/1
    // and 7/2, element 7 is handled first with variants 1 and 2, then element 9 with variant 1.
    for (size_t k = 0; rc == 0 && k < order.size(); ++k) {
        ZTObjArr variants;
        for (int32_t i = 0; rc == 0 && i < elements.GetCount(); ++i)
            if (static_cast<const proKeyObj *>(elements.GetAt(i))->prokeyi == order[k])
                rc = variants.Add(*elements.GetAt(i));
        if (rc == 0)
            rc = CollectElementChanges(variants, changes);
    }
    return rc;
}

// --- the answer

int32_t RasterLayoutMgrImpl::ApplyServiceChanges(const ZTObjArr &added, const ZTObjArr &changed,
                                                 const ZTObjArr &dropped) {
    // Brings the caches in line with the server's answer in the order added, changed, dropped.
    // Missing targets are errors for added rows, while most changed rows without a cached object
    // are passed over. Every loop tests rc, so the first error ends the remaining work.
    ClientComponentMgr componentMgr(Registry());
    ObjectMgr blobs(Registry(), raster_layout_mgr_impl::kEditingBlobs);
    ObjectMgr assignments(Registry(), raster_layout_mgr_impl::kComponentAssignments);
    int32_t rc = 0;
    // New rows: components first, so that their blobs and stacking entries find them.
    for (int32_t i = 0; rc == 0 && i < added.GetCount(); ++i) {
        // Other kinds of rows wait for the next loop, when all new components are in place.
        const auto *row = dynamic_cast<const komData *>(added.GetAt(i));
        if (!row)
            continue;
        // The component may be in the cache already; it then takes over the row instead of being
        // registered twice.
        if (LComponent *held = componentMgr.FindComponent(komKeyObj(row->komkeyi, row->komkavkeyi), 1)) {
            TakeComponentRow(*held, *row);
        } else if (ElementLoaded(Registry(), row->komprokeyi, row->komkavkeyi)) {
            ZTObjArr entries;
            // RegisterComponentObjects works on a list, so the row is wrapped in one of its own.
            // Registering row by row lets an error point to the row that caused it.
            rc = entries.Add(*row);
            if (rc == 0)
                rc = componentMgr.RegisterComponentObjects(entries);
            LComponent *made =
                rc == 0 ? componentMgr.FindComponent(komKeyObj(row->komkeyi, row->komkavkeyi), 1) : nullptr;
            // Registration can report success without leaving a component to find; this case is
            // turned into an error, since the states below need the object.
            if (rc == 0 && !made)
                rc = VESKNGERR_KOM_NOTFOUND;
            if (made) {
                made->State().Change(1);
                made->State().Change(raster_layout_mgr_impl::kNew);
            }
        } else {
            // A new component without its element has nothing to belong to, so the answer does not
            // fit the cache and processing ends.
            rc = VESKNGERR_PRO_NOTFOUND;
        }
    }
    for (int32_t i = 0; rc == 0 && i < added.GetCount(); ++i) {
        const ZTObject *entry = added.GetAt(i);
        // Component rows were handled by the loop above, and thumbnail rows are ignored. Any other
        // kind that the branches below do not know ends in WEBSERVICE_DATA_ERR.
        if (dynamic_cast<const komData *>(entry) || dynamic_cast<const thnData *>(entry))
            continue;
        if (const auto *row = dynamic_cast<const bloData *>(entry)) {
            // The type comes from the constant and not from the row, so every blob row of the
            // answer is treated as component content.
            const bloKeyObj key(row->bloobjkeyi, raster_layout_mgr_impl::kComponentBlob, row->blokavkeyi);
            if (auto *held = dynamic_cast<LBlob *>(blobs.Find(key))) {
                // A blob that is held already gets the new row, so an added row is no proof that
                // the client did not know the object.
                held->SetData(*row);
            } else if (componentMgr.FindComponent(komKeyObj(row->bloobjkeyi, row->blokavkeyi), 1)) {
                auto *blob = new LBlob(Registry(), *row, 1);
                rc = AddToStore(Registry(), raster_layout_mgr_impl::kEditingBlobs, key, blob, 1,
                                blob ? &blob->State() : nullptr);
            } else {
                rc = VESKNGERR_KOM_NOTFOUND;
            }
        } else if (const auto *row = dynamic_cast<const gkoData *>(entry)) {
            // A held stacking entry only takes the new order. Otherwise the component must exist
            // in the entry's variant, or in variant 0 with its element loaded in the entry's
            // variant. For component 40 in variant 3, 40/3 is tried first, then 40/0 together with
            // its element in variant 3.
            if (CompZOrder *order = componentMgr.FindComponentZOrder(row->gkokomkeyi, row->gkokavkeyi)) {
                order->SetOrder(row->gkoordi);
            } else if (componentMgr.FindComponent(komKeyObj(row->gkokomkeyi, row->gkokavkeyi), 1) ||
                       (componentMgr.FindComponent(komKeyObj(row->gkokomkeyi, 0), 1) &&
                        ElementLoaded(
                            Registry(),
                            componentMgr.FindComponent(komKeyObj(row->gkokomkeyi, 0), 1)->GetData().komprokeyi,
                            row->gkokavkeyi))) {
                rc = componentMgr.RegisterComponentZOrder(*row);
            } else {
                // Picks the more precise error: if the component exists in variant 0, the
                // element's variant was what failed; otherwise the component itself is unknown.
                rc = componentMgr.FindComponent(komKeyObj(row->gkokomkeyi, 0), 1) ? VESKNGERR_PRO_NOTFOUND
                                                                                  : VESKNGERR_KOM_NOTFOUND;
            }
        } else if (const auto *row = dynamic_cast<const tczData *>(entry)) {
            // Assignments of other types are accepted and ignored, not reported as bad data.
            if (row->tcztyps == raster_layout_mgr_impl::kLinkedComponent)
                rc = AddAssignment(Registry(), *row);
        } else {
            rc = ZTErr::WEBSERVICE_DATA_ERR;
        }
    }
    // Modified rows.
    for (int32_t i = 0; rc == 0 && i < changed.GetCount(); ++i) {
        // A changed row updates an object that is held. Elements, components and stacking entries
        // that are not cached are skipped, since there is nothing to bring up to date; blobs and
        // linked assignments are fetched or added instead.
        const ZTObject *entry = changed.GetAt(i);
        if (const auto *row = dynamic_cast<const tczData *>(entry)) {
            if (row->tcztyps != raster_layout_mgr_impl::kLinkedComponent)
                continue;
            if (auto *held = dynamic_cast<ComponentAssignment *>(assignments.Find(AssignmentKeyOf(*row)))) {
                // The answer still contains this assignment, so a deletion mark in the cache is
                // lifted before the row is set.
                held->SetDeleted(0);
                held->SetData(*row);
            } else {
                // Not held yet although the server calls it changed; it is added like a new one.
                rc = AddAssignment(Registry(), *row);
            }
        } else if (const auto *row = dynamic_cast<const proData *>(entry)) {
            if (Element *element =
                    ClientElementMgr(Registry()).FindElement(proKeyObj(row->prokeyi, row->prokavkeyi), 1))
                rc = element->SetData(*row);
        } else if (const auto *row = dynamic_cast<const bloData *>(entry)) {
            const bloKeyObj key(row->bloobjkeyi, raster_layout_mgr_impl::kComponentBlob, row->blokavkeyi);
            // GetBlob is called for its effect on the cache, not for its result. The second Find
            // decides whether the blob is there to take the row, and if not, the call ends with
            // VESKNGERR_BLO_NOTFOUND.
            if (!blobs.Find(key))
                ClientBlobMgr(Registry()).GetBlob(key, 1, nullptr);
            if (auto *held = dynamic_cast<LBlob *>(blobs.Find(key)))
                held->SetData(*row);
            else
                rc = VESKNGERR_BLO_NOTFOUND;
        } else if (const auto *row = dynamic_cast<const gkoData *>(entry)) {
            if (CompZOrder *order = componentMgr.FindComponentZOrder(row->gkokomkeyi, row->gkokavkeyi))
                order->SetOrder(row->gkoordi);
        } else if (const auto *row = dynamic_cast<const komData *>(entry)) {
            if (LComponent *held = componentMgr.FindComponent(komKeyObj(row->komkeyi, row->komkavkeyi), 1))
                TakeComponentRow(*held, *row);
        } else if (!dynamic_cast<const thnData *>(entry)) {
            // Thumbnail rows pass without effect, and a kind not named in any branch is an error.
            // A new row kind in the service therefore needs a branch here and in the loop for
            // added rows.
            rc = ZTErr::WEBSERVICE_DATA_ERR;
        }
    }
    // Dropped linked-component assignments leave the cache.
    for (int32_t i = 0; rc == 0 && i < dropped.GetCount(); ++i) {
        // A dropped assignment may arrive as a bare key or as a full row, so both forms are tried.
        // ApplyPlacementRules relies on the key form when it adds entries of its own. Other kinds
        // are ignored here without an error.
        const ZTObject *entry = dropped.GetAt(i);
        if (const auto *key = dynamic_cast<const tczKeyObj *>(entry)) {
            if (key->tcztyps == raster_layout_mgr_impl::kLinkedComponent)
                assignments.Remove(*key);
        } else if (const auto *row = dynamic_cast<const tczData *>(entry)) {
            if (row->tcztyps == raster_layout_mgr_impl::kLinkedComponent)
                assignments.Remove(AssignmentKeyOf(*row));
        }
    }
    return rc;
}

// --- the calls

int32_t RasterLayoutMgrImpl::Exchange(const ZTString &url, const char *operation, const AddParams &params,
                                      const Collect &collect, ChangeSet &answer) {
    // Runs one service call: the parameters are set, the caller's changes are packed into an
    // attachment, the operation is called and the answer's attachment is unpacked. Parameters and
    // rows come from the two callbacks, so the three operations share everything else. The answer
    // stays untouched unless the call itself succeeds.
    ZTSoapClient client(url, WebServiceMgrImpl::GetServiceNamespace(ZTString("EleLayoutService")), 1, 15);
    int32_t rc = client.AddString("attachmentId", ZTString(rowsetattachment::kAttachmentId));
    if (rc == 0)
        rc = params(client);
    ChangeSet sent;
    // Collecting starts only after all parameters were accepted, because it walks through the
    // caches and is the larger part of the preparation.
    if (rc == 0)
        rc = collect(sent);
    // The factory must know the row classes so that rows can be rebuilt by type when the answer is
    // read. It is declared before the lists that keep its address, so it also outlives them.
    VeskNGDataSet2Factory factory;
    rowsetattachment::AddDocumentRowClasses(factory);
    ZTDataSet2ArrStruct rows(&factory);
    ZTBinary bytes;
    // The position of a list is its meaning: 1 added, 2 changed, 3 dropped. The answer is read
    // back in the same order, so neither side may be reordered alone.
    if (rc == 0 && (rc = rows.list1.CopyFrom(sent.added)) == 0 && (rc = rows.list2.CopyFrom(sent.changed)) == 0)
        rc = rows.list3.CopyFrom(sent.dropped);
    if (rc == 0)
        rc = WriteObjectToBlob(rows, bytes);
    if (rc == 0 && bytes.GetSize() > 0)
        client.SetAttachment(ZTString(rowsetattachment::kAttachmentContentId), bytes);
    if (rc == 0)
        rc = client.Call(operation);
    if (rc)
        return rc;
    // The same three lists are reused for the answer. Without clearing them and the bytes, the
    // rows just sent could be mistaken for rows received.
    rows.Clear();
    bytes = ZTBinary();
    ZTString name;
    client.GetAttachment(name, bytes);
    // An answer without an attachment changed nothing.
    if (bytes.GetSize() == 0)
        return 0;
    if ((rc = ReadObjectFromBlob(bytes, rows)) == 0 && (rc = answer.added.CopyFrom(rows.list1)) == 0 &&
        (rc = answer.changed.CopyFrom(rows.list2)) == 0)
        rc = answer.dropped.CopyFrom(rows.list3);
    return rc;
}

// Finds a loaded document for the key, preferring the exact variant. If 12/3 is asked for and only
// 12/1 and 12/2 are loaded, the first of these in list order is returned. Null means that none is
// loaded or that the list could not be read; callers turn it into VESKNGERR_DOK_NOTFOUND.
Document *RasterLayoutMgrImpl::LoadedDocument(const dokKeyObj &key) {
    DocumentMgr documents(Registry());
    ZTObjArr loaded;
    if (documents.GetLoadedDocumentsOfDocument(key.dokkeyi, loaded) != 0)
        return nullptr;
    Document *any = nullptr;
    for (int32_t i = 0; i < loaded.GetCount(); ++i) {
        Document *document = documents.FindDocument(*static_cast<const dvfKeyObj *>(loaded.GetAt(i)));
        if (!document)
            continue;
        // An exact match ends the search at once, even when another variant was remembered before.
        if (document->GetDokKey().dokkavkeyi == key.dokkavkeyi)
            return document;
        if (!any)
            any = document;
    }
    return any;
}

namespace raster_layout_mgr_impl {

// The parameters both layout calls end with.
int32_t AddLayoutFlags(ZTSoapClient &client, const ZTString &user, int32_t applyGlobal, int32_t addMissing) {
    // Callers add their own parameters first and then these three, so both layout operations end
    // in the same way.
    int32_t rc = client.AddString("username", user);
    if (rc == 0)
        rc = client.AddBool("applyGlobal", applyGlobal);
    if (rc == 0)
        rc = client.AddBool("addMissingComponents", addMissing);
    return rc;
}

// The name is read as wide text and converted to the merged code page, because the client's string
// parameters are of type ZTString.
ZTString UserName(ZTUnknown *context) {
    ZTWString user;
    DataBaseMgr(context).GetUserName(user);
    return ZTWideToString(user, ZTCodePageMerged);
}

} // namespace raster_layout_mgr_impl

// Common path of the two element layout calls. Exactly one of document and docTemplate must be
// given: docTemplate is dereferenced without a test whenever document is null. The held elements
// get the layout first, then their changes go to the server and its answer is applied to the
// caches.
int32_t RasterLayoutMgrImpl::ApplyToElements(const dokKeyObj *document, const vgbKeyObj *docTemplate,
                                             const proKeyObj &element, const rafKeyObj &layout, int32_t applyGlobal,
                                             int32_t addMissing) {
    const ZTString url = WebServiceMgr(Registry()).GetServiceURL(kServiceNumber);
    if (url.IsEmpty())
        return VESKNGERR_WS_ELELAYOUT_CONFIG;
    // The document first: nothing may change for a call that is not made.
    const Document *target = document ? LoadedDocument(*document) : nullptr;
    if (document && !target)
        return VESKNGERR_DOK_NOTFOUND;
    ClientElementMgr elementMgr(Registry());
    // With applyGlobal the variant given is replaced by 0, so the selection is not tied to that
    // one variant.
    ElementSelector selector(element.prokeyi, applyGlobal ? 0 : element.prokavkeyi);
    // Deleted elements are selected for a document only; in the template case none can therefore
    // reach the dropped list.
    selector.SetIncludeDeleted(document ? 1 : 0);
    ZTObjArr elements;
    if (const int32_t rc = elementMgr.SelectElements(selector, elements, 0))
        return rc;
    // An empty selection is an error, so the service is not called for an element the client does
    // not hold.
    if (elements.GetCount() == 0)
        return VESKNGERR_PRO_NOTFOUND;
    // Must come before the exchange, because the rows collected there are read from these same
    // elements and should carry the new layout.
    for (int32_t i = 0; i < elements.GetCount(); ++i)
        if (Element *selected = elementMgr.FindElement(*static_cast<const proKeyObj *>(elements.GetAt(i)), 1))
            ZTDiscard(selected->SetRasterField(layout.rafkeyi),
                      "the held elements only follow the field already stored");
    const ZTString user = UserName(Registry());
    // The key is taken from the loaded document and not from the argument. The 0 for the template
    // case is never sent, as vgbKey goes out in its place.
    const int32_t documentKey = target ? target->GetDokKeyValue() : 0;
    ChangeSet answer;
    // The callbacks capture local variables by reference, which holds because Exchange calls them
    // before it returns. An error from the exchange skips the update of the caches.
    int32_t rc = Exchange(
        url, "applyElementLayout",
        [&](ZTSoapClient &client) {
            int32_t rc =
                document ? client.AddInt("documentKey", documentKey) : client.AddInt("vgbKey", docTemplate->vgbkeyi);
            if (rc == 0)
                rc = client.AddInt("elementKey", element.prokeyi);
            if (rc == 0)
                rc = client.AddInt("variantKey", element.prokavkeyi);
            return rc ? rc : AddLayoutFlags(client, user, applyGlobal, addMissing);
        },
        [&](ChangeSet &sent) { return CollectElementChanges(elements, sent); }, answer);
    return rc ? rc : ApplyServiceChanges(answer.added, answer.changed, answer.dropped);
}

int32_t RasterLayoutMgrImpl::ApplyElementLayoutInDocument(const dokKeyObj &document, const proKeyObj &element,
                                                          const rafKeyObj &layout, int32_t applyGlobal,
                                                          int32_t addMissing) {
    // Giving a document makes a loaded copy of it a condition, and documentKey is sent.
    return ApplyToElements(&document, nullptr, element, layout, applyGlobal, addMissing);
}

int32_t RasterLayoutMgrImpl::ApplyElementLayout(const vgbKeyObj &docTemplate, const proKeyObj &element,
                                                const rafKeyObj &layout, int32_t applyGlobal, int32_t addMissing) {
    // Without a document no loaded copy is needed, and vgbKey identifies the template to the
    // service.
    return ApplyToElements(nullptr, &docTemplate, element, layout, applyGlobal, addMissing);
}

// Lays out a whole document. Nothing is changed in the caches before the call; they change only
// when the answer is applied. The document must be loaded, because its unsaved changes are
// collected from memory.
int32_t RasterLayoutMgrImpl::ApplyPageLayout(const dokKeyObj &document, int32_t forceElementLayout, int32_t applyGlobal,
                                             int32_t addMissing) {
    const ZTString url = WebServiceMgr(Registry()).GetServiceURL(kServiceNumber);
    if (url.IsEmpty())
        return VESKNGERR_WS_ELELAYOUT_CONFIG;
    const ZTString user = UserName(Registry());
    const Document *target = LoadedDocument(document);
    if (!target)
        return VESKNGERR_DOK_NOTFOUND;
    // LoadedDocument may return another variant than the one asked for. The key of the document
    // found is sent, so that the parameters fit the rows collected from it.
    const dokKeyObj key = target->GetDokKey();
    ChangeSet answer;
    const int32_t rc = Exchange(
        url, "applyPageLayout",
        [&](ZTSoapClient &client) {
            int32_t rc = client.AddInt("documentKey", key.dokkeyi);
            if (rc == 0)
                rc = client.AddInt("variantKey", key.dokkavkeyi);
            if (rc == 0)
                rc = client.AddBool("forceApplyElementLayout", forceElementLayout);
            return rc ? rc : AddLayoutFlags(client, user, applyGlobal, addMissing);
        },
        [&](ChangeSet &sent) { return CollectDocumentChanges(target, sent); }, answer);
    return rc ? rc : ApplyServiceChanges(answer.added, answer.changed, answer.dropped);
}

// Sends the elements of one variant that have an element layout and applies the answer. Before
// that, it extends the answer's dropped list with linked-component assignments that are governed
// by a copy-text rule but were not answered. The document need not be loaded, as its row is read
// by key.
int32_t RasterLayoutMgrImpl::ApplyPlacementRules(const dokKeyObj &document, const kavKeyObj &variant,
                                                 int32_t language) {
    const ZTString url = WebServiceMgr(Registry()).GetServiceURL(kServiceNumber);
    if (url.IsEmpty())
        return VESKNGERR_WS_ELELAYOUT_CONFIG;
    // A key of 0 names no document and is refused before the database is asked.
    if (document.dokkeyi == 0)
        return VESKNGERR_DOK_NOTFOUND;
    dokData row;
    int32_t rc = ClientDokMgr(Registry()).LoadByKey(document, row, 0);
    if (rc)
        return rc;
    ClientElementMgr elementMgr(Registry());
    ZTObjArr selected;
    // The document row supplies the catalog and the page range, so only elements on the pages of
    // this document are considered.
    if ((rc = elementMgr.SelectElements(ElementSelector(row.dokkatkeyi, row.doksnei, row.doksnli, variant.kavkeyi, 0),
                                        selected, 0)) != 0)
        return rc;
    if (selected.GetCount() == 0)
        return VESKNGERR_PRO_NOTFOUND;
    // The elements of the variant that have an element layout.
    ZTObjArr kept;
    for (int32_t i = 0; rc == 0 && i < selected.GetCount(); ++i) {
        const auto *key = static_cast<const proKeyObj *>(selected.GetAt(i));
        const Element *element = elementMgr.FindElement(*key, 1);
        // The variant is compared again, so an element selected under another variant is left out,
        // as is one without a layout. If nothing remains, the call is still made, with no element
        // rows attached.
        if (key->prokavkeyi == variant.kavkeyi && element && element->GetData().prorafkeyi != 0)
            rc = kept.Add(*key);
    }
    if (rc)
        return rc;
    const ZTString user = UserName(Registry());
    ChangeSet answer;
    rc = Exchange(
        url, "applyPlacementRules",
        [&](ZTSoapClient &client) {
            int32_t rc = client.AddInt("documentKey", row.dokkeyi);
            if (rc == 0)
                rc = client.AddInt("variantKey", variant.kavkeyi);
            if (rc == 0)
                rc = client.AddString("username", user);
            // Language 2 is sent as DE; every other value becomes EN.
            if (rc == 0)
                rc = client.AddString("locale", ZTString(language == 2 ? "DE" : "EN"));
            return rc;
        },
        [&](ChangeSet &sent) { return CollectElementChanges(kept, sent); }, answer);
    if (rc)
        return rc;

    // Components governed by a copy-text rule keep only the linked-component assignments the
    // server answered.
    RasterMgr raster(Registry());
    // A set of component and variant pairs, so a component met more than once has its assignments
    // checked once.
    std::set<std::pair<int32_t, int32_t>> governed;
    for (int32_t i = 0; rc == 0 && i < kept.GetCount(); ++i) {
        const auto *key = static_cast<const proKeyObj *>(kept.GetAt(i));
        std::vector<const LComponent *> components;
        rc = ComponentsOf(Registry(), *key, components);
        for (size_t c = 0; rc == 0 && c < components.size(); ++c) {
            const LComponent *component = components[c];
            // A component without a komrakkeyi or komkypkeyi cannot be matched with a rule and is
            // passed over before the costlier lookups.
            if (!component->IsKindOneUnlinked() || component->GetData().komrakkeyi == 0 ||
                component->GetData().komkypkeyi == 0)
                continue;
            const Element *owner =
                elementMgr.FindElement(proKeyObj(component->GetData().komprokeyi, row.dokkavkeyi), 1);
            if (!owner)
                continue;
            ZTObjArr parts;
            // The path leads from the component's element to that element's layout, on to the
            // layout's components and to the rule assignments of each.
            rc = raster.SelectComponentsOfElement(rafKeyObj(owner->GetData().prorafkeyi), parts, 0);
            bool byRule = false;
            // Both loops test byRule, so the search ends at the first rule that fits.
            for (int32_t p = 0; rc == 0 && !byRule && p < parts.GetCount(); ++p) {
                ZTObjArr rules;
                rc = raster.GetRuleAssignments(*static_cast<const rkpKeyObj *>(parts.GetAt(p)), rules, 0);
                for (int32_t r = 0; rc == 0 && !byRule && r < rules.GetCount(); ++r) {
                    const auto *rule = static_cast<const rozData *>(rules.GetAt(r));
                    // The rule must be of the copy-text kind and name the komkypkeyi of this very
                    // component; a copy-text rule for another one does not count.
                    byRule = rule->rozmtys == kCopyTextRule && rule->rozobjkeyi == component->GetData().komkypkeyi;
                }
            }
            if (byRule)
                governed.emplace(component->GetData().komkeyi, component->GetData().komkavkeyi);
        }
    }
    ObjectMgr assignments(Registry(), raster_layout_mgr_impl::kComponentAssignments);
    // Has to run before the answer is applied, because the entries added to its dropped list take
    // effect there.
    for (auto it = governed.begin(); rc == 0 && it != governed.end(); ++it) {
        ComponentAssignmentSelector selector(Registry(), it->first, row.dokkavkeyi,
                                             raster_layout_mgr_impl::kLinkedComponent, 0);
        ZTObjArr keys;
        rc = assignments.Select(selector, keys, 0);
        for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
            bool answered = false;
            for (int32_t j = 0; !answered && j < answer.changed.GetCount(); ++j) {
                const auto *changedRow = dynamic_cast<const tczData *>(answer.changed.GetAt(j));
                // Compares full four-part keys. If assignments A and B are cached and the changed
                // list holds only A, then B goes to the dropped list.
                answered = changedRow && AssignmentKeyOf(*changedRow).Compare(*keys.GetAt(i)) == 0;
            }
            // The key itself is added, not a full row, and ApplyServiceChanges removes it from the
            // cache through its branch for bare keys.
            if (!answered)
                rc = raster_layout_mgr_impl::AddOnce(answer.dropped, *static_cast<const ZTDataSet2 *>(keys.GetAt(i)));
        }
    }
    // Reached with an error from the rule search as well; in that case the caches are left as they
    // are.
    return rc ? rc : ApplyServiceChanges(answer.added, answer.changed, answer.dropped);
}
