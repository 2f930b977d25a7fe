// The change set of a document save: copies of every new, modified or deleted cached object of
// a loaded document, gathered into the lists that the object-save manager (or the documents web
// service) writes and the object-update manager takes back into the caches. Nothing is written
// here; only a component leaving inheritance is changed in the object model.
#include "managers/domain/documents/DocumentMgrImpl.h"
#include "managers/domain/documents/RowKeyIndex.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/value/ZTDataSet2.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/bloData.h"
#include "datamodel/bvwData.h"
#include "datamodel/dokData.h"
#include "datamodel/dpgData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/gkoData.h"
#include "datamodel/komData.h"
#include "datamodel/korData.h"
#include "datamodel/pflData.h"
#include "datamodel/proData.h"
#include "datamodel/thnData.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/objects/CompArtAssignmentSelector.h"
#include "managers/objects/ComponentAssignmentSelector.h"
#include "managers/objects/LImageUseSelector.h"
#include "managers/objects/MultyMediaLinkSelector.h"
#include "managers/objects/OverlayLinkSelector.h"
#include "managers/selectors/CatalogDocumentSelector.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/objects/CompArtAssignment.h"
#include "managers/objects/CompZOrder.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/objects/ComponentSelector.h"
#include "managers/objects/Correction.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/DocVarFile.h"
#include "managers/objects/Document.h"
#include "managers/objects/DocumentPage.h"
#include "managers/objects/DocumentVariant.h"
#include "managers/objects/Element.h"
#include "managers/objects/ElementSelector.h"
#include "managers/objects/GenericProperty.h"
#include "managers/objects/LBlob.h"
#include "managers/objects/LComponent.h"
#include "managers/objects/LImageUse.h"
#include "managers/objects/MultyMediaLink.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/OverlayLink.h"
#include "managers/proxies/WorkflowObjectMgr.h"
#include "managers/objects/WorkflowObjectStatus.h"
#include "managers/search/LThumbnail.h"
#include "managers/values/ElementAssignSelector.h"
#include "managers/values/ElementAssignment.h"
#include "managers/values/ImageAssignSelector.h"
#include "managers/values/ImageAssignment.h"
#include "managers/values/ValueObject.h"
#include "managers/values/WorkflowObject.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/WorkflowObjectStatusSelector.h"

#include <memory>
#include <type_traits>

namespace documentchanges {

// These numbers must be the ones under which the objects are cached. With a wrong one the lookups
// find nothing, and since a missing object is no error here, its changes would be left out of the
// save unnoticed.
constexpr int32_t kBlobStore = 4655;      // "Blob manager(editing)"
constexpr int32_t kThumbnailStore = 4657; // "Thumbnail manager(editing)"
constexpr int32_t kMultimediaStore = 4697;
constexpr int32_t kImageUseStore = 4701;
constexpr int32_t kOverlayLinkStore = 4702;
constexpr int32_t kArticleAssignmentStore = 4709;
constexpr int32_t kComponentAssignmentStore = 4712;
// A type number has a meaning only within its table: 5 marks an element's blob here and a
// component's thumbnail below.
constexpr int16_t kElementBlobType = 5;
constexpr int16_t kComponentBlobType = 2;
constexpr int16_t kComponentThumbnailType = 5;
constexpr int16_t kVariantThumbnailType = 8;
constexpr int16_t kComponentAssignmentType = 180;
constexpr int32_t kInheritanceOffFlag = 1;

// The object models spell state and row in two ways; both come here as values.
template <class Object> int32_t StateOf(const Object &object) {
    // Some objects return the state as an integer, others as an object whose own GetState gives
    // the number. The choice is made at compile time, so the branch that does not fit the type is
    // never compiled.
    if constexpr (std::is_integral_v<std::decay_t<decltype(object.GetState())>>)
        return object.GetState();
    else
        return object.GetState().GetState();
}

template <class Object> decltype(auto) RowOf(const Object &object) {
    // With decltype(auto) a row returned by reference stays a reference. It must not be used after
    // the object it belongs to is gone.
    if constexpr (requires { object.GetRow(); })
        return object.GetRow();
    else
        return object.GetData();
}

const ZTDataSetKeyComparator &KeyOrder() {
    // Built at the first call and kept until the program ends, so the pointer given to the lists
    // stays valid.
    static const ZTDataSetKeyComparator comparator;
    return comparator;
}

// Set ifAbsent where one object can be reached several times in a save, such as the links of an
// element that is listed under several variants. The plain Add does not look for duplicates, so
// its callers must visit each object once.
int32_t Add(ZTObjArr &list, const ZTObject &entry, bool ifAbsent) {
    return ifAbsent ? list.AddIfMissing(entry, &KeyOrder()) : list.Add(entry);
}

// The key of an object; links carry none of their own and give their row's.
template <class Object> int32_t AddKeyOf(const Object &object, ZTObjArr &keys, bool ifAbsent) {
    if constexpr (requires { object.GetKey(); }) {
        return Add(keys, object.GetKey(), ifAbsent);
    } else {
        // The new key object belongs to this function and is freed on return. A null key is
        // reported as an allocation error.
        std::unique_ptr<ZTDataSet2> key(RowOf(object).NewKeyObj());
        return key ? Add(keys, *key, ifAbsent) : ZTErr::ALLOCERR;
    }
}

// State 3 to the new rows, 2 to the changed rows, and (when asked) 4 to the deleted keys.
template <class Object>
int32_t AddByState(const Object &object, ZTObjArr &newRows, ZTObjArr &changedRows, ZTObjArr *deletedKeys,
                   bool ifAbsent) {
    // Any other state adds nothing and is no error. State 5 also ends there, so elements and
    // properties, which can have it, are tested with IsDeletedElementState by their callers.
    switch (StateOf(object)) {
    case 3:
        return Add(newRows, RowOf(object), ifAbsent);
    case 2:
        return Add(changedRows, RowOf(object), ifAbsent);
    case 4:
        return deletedKeys ? AddKeyOf(object, *deletedKeys, ifAbsent) : 0;
    default:
        return 0;
    }
}

// Every cached object of the store that the selector takes (deleted ones included).
template <class Object, class Selector>
int32_t AddSelected(ZTUnknown *context, int32_t storeId, const Selector &selector, ZTObjArr &newRows,
                    ZTObjArr &changedRows, ZTObjArr *deletedKeys, bool ifAbsent) {
    // Collects the keys first and then looks up each object; a key whose object is missing or of
    // another type is skipped. The first error ends the loop and leaves the rows added so far in
    // the lists.
    ObjectMgr store(context, storeId);
    ZTObjArr keys;
    int32_t rc = store.Select(selector, keys, 0);
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i)
        if (const auto *object = dynamic_cast<const Object *>(store.Find(*keys.GetAt(i))))
            rc = AddByState(*object, newRows, changedRows, deletedKeys, ifAbsent);
    return rc;
}

// The counterpart of AddSelected for a single known key. It passes no list for deleted keys, so an
// object in state 4 adds nothing.
template <class Object, class Key>
int32_t AddFound(ZTUnknown *context, int32_t storeId, const Key &key, ZTObjArr &newRows, ZTObjArr &changedRows,
                 bool ifAbsent) {
    ObjectMgr store(context, storeId);
    const auto *object = dynamic_cast<const Object *>(store.Find(key));
    return object ? AddByState(*object, newRows, changedRows, nullptr, ifAbsent) : 0;
}

// The workflow object of a catalogue document with its cached statuses.
int32_t AddWorkflow(ZTUnknown *context, int32_t dokkeyi, int32_t kavkeyi, ZTObjArr &newRows,
                    ZTObjArr &changedRows) {
    const WorkflowObject *workflow =
        WorkflowObjectMgr(context).FindWorkflowObject(dokkeyi, kavkeyi, DocumentMgrImpl::kDocumentObjectType);
    // A document without a workflow object is a normal case. Its statuses are selected by the
    // workflow key, so there is nothing to look for without it.
    if (!workflow)
        return 0;
    if (int32_t rc = AddByState(*workflow, newRows, changedRows, nullptr, false))
        return rc;
    return AddSelected<WorkflowObjectStatus>(context, DocumentMgrImpl::kWorkflowStatusStore,
                                             WorkflowObjectStatusSelector(workflow->GetKey()), newRows, changedRows,
                                             nullptr, false);
}

// A component row held under the number in the variant (else as global component) that is not
// deleted, with its element cached in that variant.
bool ExistsInVariant(ClientComponentMgr &components, int32_t komkeyi, int32_t kavkeyi) {
    const LComponent *found = components.FindComponent(komKeyObj(komkeyi, kavkeyi), 0);
    // For component 70 in variant 3 the key (70, 3) is tried first, then (70, 0). The element is
    // checked in variant 3 in both cases.
    if (!found)
        found = components.FindComponent(komKeyObj(komkeyi, 0), 0);
    return found && components.IsComponentElementCached(komkeyi, kavkeyi) != 0;
}

// Elements and properties have two deleted states, and both must lead to a deleted key.
bool IsDeletedElementState(int32_t state) { return state == 4 || state == 5; }

} // namespace documentchanges

using namespace documentchanges;

// Runs the checks first, so a refused save has added nothing. Then it gathers the catalogue
// documents, variant file, variant, pages, thumbnail and workflow, next the elements with all that
// hangs on them, and last the corrections. The lists are appended to and not cleared, and an error
// can leave them partly filled, so the caller must not write them when the result is not 0.
int32_t DocumentMgrImpl::CollectDocumentChanges(const dvfKeyObj &file, ZTObjArr &newRows, ZTObjArr &changedRows,
                                                ZTObjArr &baseRows, ZTObjArr &deletedKeys, int32_t useWebService) {
    ZTUnknown *context = Registry();
    // These two stay unset unless the web service is used. The element and component steps take an
    // empty name or a null date as the sign to leave the stamps in the rows alone.
    ZTWString userName;
    ZTDatum date;
    // The login user is needed in any case: a lock of another user refuses the save.
    ZTWString loginUser;
    DataBaseMgr(context).GetUserName(loginUser);
    if (useWebService) {
        userName = loginUser;
        if (int32_t rc = DataBaseMgr(context).GetServerDateTime(date))
            return rc;
    }
    Document *document = FindDocument(file);
    if (!document)
        return VESKNGERR_DOK_NOTFOUND;
    CatalogDocument *catalogDocument = FindCatalogDocumentOfVariantFile(document->GetDvfKey());
    if (!catalogDocument)
        return VESKNGERR_DOK_NOTFOUND;
    DocumentVariant *variant = document->GetVariant();
    if (!variant)
        return VESKNGERR_DVA_NOTFOUND;
    DocVarFile *variantFile = FindVariantFile(file);
    if (!variantFile)
        return VESKNGERR_DVF_NOTFOUND;

    // The variant-file row goes to every save; one whose cached editor is another user would
    // write over that user's lock and work, so it is refused.
    dvfData fileRow = variantFile->GetData();
    // An empty editor name means that nobody holds the file. The names are compared only when both
    // are known: editor A with login B is refused, editor A with login A goes on.
    if (fileRow.dvfbenc.GetLength() > 0 && loginUser.GetLength() > 0 && fileRow.dvfbenc.Compare(loginUser) != 0)
        return VESKNGERR_DVF_LOCKED;

    // The catalogue documents of the document number, one per catalogue variant.
    const dokKeyObj ownKey = catalogDocument->GetKey();
    ZTObjArr documentKeys;
    int32_t rc = SelectCatalogDocuments(CatalogDocumentSelector(ownKey.dokkeyi, 0), documentKeys, 0);
    for (int32_t i = 0; rc == 0 && i < documentKeys.GetCount(); ++i) {
        CatalogDocument *each = FindCatalogDocument(*static_cast<const dokKeyObj *>(documentKeys.GetAt(i)));
        if (!each || each->GetState().GetState() != 2)
            continue;
        // The stamps go into a copy, so the cached document keeps its old user and date while the
        // changes are gathered.
        dokData row = each->GetData();
        if (useWebService) {
            row.doknlbc = userName;
            row.dokdlad = date;
        }
        rc = changedRows.Add(row);
    }
    if (rc != 0)
        return rc;
    const dokData working = catalogDocument->GetData();

    if (useWebService) {
        fileRow.dvfdlad = date;
        fileRow.dvfnlbc = userName;
        // The editor is replaced only where one is set; otherwise the save would turn a free file
        // into one that is held by the user.
        if (fileRow.dvfbenc.GetLength() > 0)
            fileRow.dvfbenc = userName;
    }
    if ((rc = changedRows.Add(fileRow)) != 0)
        return rc;
    if (variant->GetState().GetState() == 2 && (rc = changedRows.Add(variant->GetData())) != 0)
        return rc;

    // Page rows count from 0 at the document's first page; a selection brings the page of
    // every catalogue variant.
    for (int32_t page = working.doksnei; rc == 0 && page <= working.doksnli; ++page) {
        // With doksnei 17 and doksnli 20 the loop asks for the page rows 0 to 3. The range comes
        // from the cached document row, so it includes page changes that are not saved yet.
        ZTObjArr pageKeys;
        rc = SelectPagesByPageKey(dpgKeyObj(working.dokkeyi, 0, static_cast<int16_t>(page - working.doksnei)),
                                  pageKeys);
        for (int32_t i = 0; rc == 0 && i < pageKeys.GetCount(); ++i)
            if (const DocumentPage *found = FindDocumentPage(*static_cast<const dpgKeyObj *>(pageKeys.GetAt(i))))
                rc = AddByState(*found, newRows, changedRows, nullptr, false);
    }
    if (rc != 0)
        return rc;

    rc = AddFound<LThumbnail>(
        context, kThumbnailStore,
        thnKeyObj(variant->GetKey().dvakeyi, kVariantThumbnailType, document->GetVariantKavKeyValue()), newRows,
        changedRows, false);
    if (rc == 0)
        rc = AddWorkflow(context, ownKey.dokkeyi, ownKey.dokkavkeyi, newRows, changedRows);
    if (rc != 0)
        return rc;

    // Elements and components are left out for a read-only document. This is not an error: the
    // rows gathered above stay in the lists and the corrections below still follow.
    if (!document->IsReadOnly()) {
        int32_t first = 0, last = 0;
        // Elements are looked up by the saved page range, not by the one in the working row used
        // for the pages above.
        document->GetSavedPageRange(first, last);
        ElementSelector selector(document->GetKatKeyValue(), first, last, 0, 0);
        // Without the deleted elements in the selection their keys would not reach deletedKeys,
        // and the rows would stay in the database.
        selector.SetIncludeDeleted(1);
        ZTObjArr elementKeys;
        rc = ClientElementMgr(context).SelectElements(selector, elementKeys, 0);
        ZTKeyArr seen;
        seen.SetSorted(1);
        // One set of indexes serves the whole loop; the overload without this parameter builds a
        // set for each call.
        SaveKeyIndexes indexes(changedRows, deletedKeys, document->GetComponentKeys());
        for (int32_t i = 0; rc == 0 && i < elementKeys.GetCount(); ++i) {
            const auto &key = *static_cast<const proKeyObj *>(elementKeys.GetAt(i));
            // An element can come up once per variant, while its components are selected by
            // element number alone. With the keys (5, 1) and (5, 2) the first call collects the
            // components and the second passes 0 and skips them.
            const bool first = seen.Find(key.prokeyi) < 0;
            if (first)
                rc = seen.Add(key.prokeyi);
            if (rc == 0)
                rc = CollectElementChanges(*document, key, newRows, changedRows, baseRows, deletedKeys, first ? 1 : 0,
                                           userName, date, indexes);
        }
        if (rc != 0)
            return rc;
    } else if (SubErrHand *handler = SubErrHand::GetInstance()) {
        handler->WriteLogA(ZTString("Document is readonly, no save of elements/components"));
    }

    ZTObjArr corrections;
    // The 1 also brings the deleted corrections, whose keys have to be reported.
    rc = document->LoadCorrections(corrections, 1);
    for (int32_t i = 0; rc == 0 && i < corrections.GetCount(); ++i)
        rc = CollectCorrectionChanges(*static_cast<const korKeyObj *>(corrections.GetAt(i)), newRows, changedRows,
                                      deletedKeys);
    return rc;
}

// For callers that collect a single element: the indexes are built from the caller's lists and
// dropped afterwards.
int32_t DocumentMgrImpl::CollectElementChanges(Document &document, const proKeyObj &elementKey, ZTObjArr &newRows,
                                               ZTObjArr &changedRows, ZTObjArr &baseRows, ZTObjArr &deletedKeys,
                                               int32_t firstOccurrence, const ZTWString &userName,
                                               const ZTDatum &date) {
    SaveKeyIndexes indexes(changedRows, deletedKeys, document.GetComponentKeys());
    return CollectElementChanges(document, elementKey, newRows, changedRows, baseRows, deletedKeys, firstOccurrence,
                                 userName, date, indexes);
}

// Collects the element's own row, its blob and links, then the components, sub-elements, image
// assignments and properties. Components and image assignments are done only when firstOccurrence
// is set; the rest runs for each variant of the element, and the checks for existing entries keep
// repeated links out.
int32_t DocumentMgrImpl::CollectElementChanges(Document &document, const proKeyObj &elementKey, ZTObjArr &newRows,
                                               ZTObjArr &changedRows, ZTObjArr &baseRows, ZTObjArr &deletedKeys,
                                               int32_t firstOccurrence, const ZTWString &userName,
                                               const ZTDatum &date, SaveKeyIndexes &indexes) {
    ZTUnknown *context = Registry();
    DocumentVariant *variant = document.GetVariant();
    // The variant's template is the one the document has loaded.
    const DocTemplate *loadedTemplate = variant ? document.GetTemplate() : nullptr;
    // When this is true the document takes every component of its elements; otherwise only those
    // named in its component keys, plus deleted ones. The variant is used without a test on the
    // right side because a loaded template is only set when there is a variant.
    const bool allComponents = document.IsElementDocument() ||
                               (loadedTemplate && loadedTemplate->GetKey().vgbkeyi == variant->GetData().dvavgbkeyi);
    Element *element = ClientElementMgr(context).FindElement(elementKey, 1);
    // An element that cannot be found ends the save with an error, while a missing component is
    // just skipped.
    if (!element)
        return VESKNGERR_PRO_NOTFOUND;
    ZTObjArr ownKey;
    int32_t rc = ownKey.Add(elementKey);
    if (rc != 0)
        return rc;
    OverlayLinkSelector overlays(ownKey);
    overlays.includeDeleted = 1;
    MultyMediaLinkSelector multimedia(ownKey);
    multimedia.includeDeleted = 1;

    const int32_t state = element->GetState();
    // The index test keeps an element from being added twice. Each changed row gets its saved
    // state in baseRows, but only elements and components do so, so positions in the two lists do
    // not correspond.
    if (state == 2 && indexes.changed.Find(elementKey) < 0) {
        proData row = element->GetData();
        // The element row takes only the date; the user name is passed on for the component rows.
        if (!date.IsNull())
            row.prodlad = date;
        rc = changedRows.Add(row);
        if (rc == 0)
            rc = baseRows.Add(element->GetSavedData());
    } else if (IsDeletedElementState(state)) {
        rc = indexes.deleted.AddIfMissing(deletedKeys, elementKey);
    }
    if (rc == 0)
        rc = AddFound<LBlob>(context, kBlobStore, bloKeyObj(elementKey.prokeyi, kElementBlobType, elementKey.prokavkeyi),
                             newRows, changedRows, true);
    if (rc == 0)
        rc = AddSelected<OverlayLink>(context, documentchanges::kOverlayLinkStore, overlays, newRows, changedRows,
                                      &deletedKeys, true);
    if (rc == 0)
        rc = AddSelected<MultyMediaLink>(context, kMultimediaStore, multimedia, newRows, changedRows, &deletedKeys,
                                         true);
    if (rc != 0)
        return rc;

    if (firstOccurrence) {
        ClientComponentMgr components(context);
        ZTKeyArr variants;
        if ((rc = variants.Add(0)) != 0)
            return rc;
        ComponentSelector selector(context, elementKey.prokeyi, variants);
        selector.SetIncludeDeleted(1);
        ZTObjArr componentKeys;
        rc = components.SelectComponents(selector, componentKeys, 0, 0);
        ZTKeyArr numbers;
        numbers.SetSorted(1);
        for (int32_t i = 0; rc == 0 && i < componentKeys.GetCount(); ++i) {
            const auto &key = *static_cast<const komKeyObj *>(componentKeys.GetAt(i));
            const LComponent *component = components.FindComponent(key, 1);
            if (!component)
                continue;
            // A global component counts as first and its number is not recorded. For the keys (70,
            // 0), (70, 1) and (70, 2) the flags are 1, 1 and 0, so the article assignments are
            // collected for the global row and for one variant row.
            int32_t componentFirst = 1;
            if (key.komkavkeyi != 0) {
                if (numbers.Find(key.komkeyi) >= 0)
                    componentFirst = 0;
                else
                    rc = numbers.Add(key.komkeyi);
            }
            // A deleted component is taken even when the document's component keys do not name it;
            // otherwise its deletion would be lost.
            const bool wanted = allComponents ||
                                indexes.components.Find(key) >= 0 ||
                                component->GetState() == 4;
            // A kombfls other than 0 keeps the component out whatever its state, even a deleted
            // one.
            if (rc == 0 && wanted && component->GetData().kombfls == 0)
                rc = CollectComponentChanges(document, key, newRows, changedRows, baseRows, deletedKeys, componentFirst,
                                             userName, date);
        }
        if (rc != 0)
            return rc;
    }

    ElementAssignSelector subElements(elementKey);
    subElements.includeDeleted = 1;
    rc = AddSelected<ElementAssignment>(context, ElementAssignment::kStore, subElements, newRows, changedRows,
                                        &deletedKeys, true);
    if (rc == 0 && firstOccurrence) {
        ImageAssignSelector images(elementKey);
        images.includeDeleted = 1;
        rc = AddSelected<ImageAssignment>(context, ImageAssignment::kStore, images, newRows, changedRows,
                                          &deletedKeys, true);
    }
    if (rc != 0)
        return rc;

    // A value the user removed is deleted with the save; left out, it would stay in the
    // database while the document no longer shows it.
    ZTKeyArr propertyKeys;
    rc = element->ListPropertyKeys(propertyKeys, 1);
    for (int32_t i = 0; rc == 0 && i < propertyKeys.GetCount(); ++i) {
        const GenericProperty *property = element->FindProperty(propertyKeys.GetAt(i));
        if (!property)
            continue;
        // Tested before AddByState, which knows only state 4 as deleted and gets no list for
        // deleted keys here.
        if (IsDeletedElementState(property->GetState()))
            rc = indexes.deleted.AddIfMissing(deletedKeys, property->GetKey());
        else
            rc = AddByState(*property, newRows, changedRows, nullptr, false);
    }
    return rc;
}

// Adds the component's own row by its state and then what hangs on it: assignments, blob,
// thumbnail, image uses, articles and z-order. An unchanged component still goes through these
// steps, because its dependent objects can have changes of their own.
int32_t DocumentMgrImpl::CollectComponentChanges(Document &document, const komKeyObj &componentKey,
                                                 ZTObjArr &newRows, ZTObjArr &changedRows, ZTObjArr &baseRows,
                                                 ZTObjArr &deletedKeys, int32_t firstOccurrence,
                                                 const ZTWString &userName, const ZTDatum &date) {
    ZTUnknown *context = Registry();
    ClientComponentMgr components(context);
    LComponent *component = components.FindComponent(componentKey, 1);
    if (!component)
        return 0;
    int32_t rc = 0;
    switch (component->GetState()) {
    case 2: {
        // In a document with variant 3 and document number 40, only a component with komkavkeyi 3
        // and komdokkeyi 40 can qualify. A global component, with komkavkeyi 0, does not.
        const komData &current = component->GetData();
        // A variant's own component changed in the document's variant stops inheriting, so
        // that the saved row carries the bit.
        if (current.komkavkeyi != 0 && current.komkavkeyi == document.GetKavKeyValue() &&
            current.komdokkeyi == document.GetDokKeyValue() && !document.IsMarked(kInheritanceOffFlag) &&
            CentralConfig(context).GetComponentInheritance())
            component->SetFlagBit2Clear(0);
        // Copied after the flag call, since an earlier copy would miss its effect. The stamps
        // below then change only the copy.
        komData row = component->GetData();
        if (userName.GetLength() > 0)
            row.komnlbc = userName;
        if (!date.IsNull())
            row.komdlad = date;
        rc = changedRows.Add(row);
        if (rc == 0)
            rc = baseRows.Add(component->GetSavedData());
        break;
    }
    case 4:
        // Returns at once, so nothing that depends on a deleted component is collected.
        return deletedKeys.Add(componentKey);
    case 3:
        // A new component has no saved state to compare with, so baseRows gets no entry, and the
        // row is taken without stamps.
        rc = newRows.Add(component->GetData());
        break;
    default:
        break;
    }
    if (rc != 0)
        return rc;
    const komData &row = component->GetData();
    // CollectDocumentChanges does not come here for a read-only document, but a direct call can.
    // Then only the component row, blob, thumbnail and articles are collected.
    const bool readOnly = document.IsReadOnly() != 0;

    if (!readOnly && component->IsKindOneUnlinked()) {
        ComponentAssignmentSelector assignments(context, 0, 0, kComponentAssignmentType, row.komkeyi);
        assignments.SetIncludeDeleted(1);
        rc = AddSelected<ComponentAssignment>(context, documentchanges::kComponentAssignmentStore, assignments, newRows,
                                              changedRows, &deletedKeys, true);
    }
    if (rc == 0)
        rc = AddFound<LBlob>(context, kBlobStore, bloKeyObj(row.komkeyi, kComponentBlobType, row.komkavkeyi),
                             newRows, changedRows, false);
    if (rc == 0)
        rc = AddFound<LThumbnail>(context, kThumbnailStore,
                                  thnKeyObj(row.komkeyi, kComponentThumbnailType, row.komkavkeyi), newRows,
                                  changedRows, false);
    if (rc == 0 && !readOnly) {
        // A usage row is its key: a new one is written, a changed one has nothing to write.
        ObjectMgr usages(context, documentchanges::kImageUseStore);
        LImageUseSelector selector(componentKey);
        selector.includeDeleted = 1;
        ZTObjArr keys;
        rc = usages.Select(selector, keys, 0);
        for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
            const auto *usage = dynamic_cast<const LImageUse *>(usages.Find(*keys.GetAt(i)));
            if (!usage)
                continue;
            // AddSelected would also add rows in state 2, so the states are handled here. The new
            // row is built from the four key fields.
            if (usage->GetState() == 4)
                rc = deletedKeys.Add(usage->GetKey());
            else if (usage->GetState() == 3) {
                const bvwKeyObj &key = usage->GetKey();
                bvwData usageRow;
                usageRow.bvwobjkeyi = key.bvwobjkeyi;
                usageRow.bvwtyps = key.bvwtyps;
                usageRow.bvwkavkeyi = key.bvwkavkeyi;
                usageRow.bvwbldkeyi = key.bvwbldkeyi;
                rc = newRows.Add(usageRow);
            }
        }
    }
    // These entries are added without a check for duplicates, so the flag is what prevents
    // repeated ones.
    if (rc == 0 && firstOccurrence) {
        CompArtAssignmentSelector articles(componentKey);
        articles.includeDeleted = 1;
        rc = AddSelected<CompArtAssignment>(context, documentchanges::kArticleAssignmentStore, articles, newRows,
                                            changedRows, &deletedKeys, false);
    }
    if (rc != 0 || readOnly)
        return rc;

    // The z-order is kept per catalogue variant. A component with komkavkeyi 3 needs only the
    // entry for 3, while a global one whose element exists in variants 1 and 3 needs both entries
    // looked up.
    ZTObjArr variantKeys;
    if (componentKey.komkavkeyi != 0)
        rc = variantKeys.Add(kavKeyObj(componentKey.komkavkeyi));
    else
        rc = ClientElementMgr(context).GetElementVariants(row.komprokeyi, variantKeys);
    for (int32_t i = 0; rc == 0 && i < variantKeys.GetCount(); ++i) {
        const int32_t kavkeyi = static_cast<const kavKeyObj *>(variantKeys.GetAt(i))->kavkeyi;
        const CompZOrder *order = components.FindComponentZOrder(row.komkeyi, kavkeyi);
        // An entry for a component that is deleted or not present in this variant is skipped, so
        // no z-order row is written for it.
        if (!order || !ExistsInVariant(components, row.komkeyi, kavkeyi))
            continue;
        gkoData zorder;
        zorder.gkokomkeyi = order->GetData().gkokomkeyi;
        zorder.gkokavkeyi = order->GetData().gkokavkeyi;
        zorder.gkoordi = order->GetData().gkoordi;
        // Only changed and new entries are written; other states add nothing, and no key is put
        // into deletedKeys.
        if (order->GetState() == 2)
            rc = changedRows.Add(zorder);
        else if (order->GetState() == 3)
            rc = newRows.Add(zorder);
    }
    return rc;
}

// The list of new rows is not used, because CreateCorrection has already stored the row of a new
// correction. Only states 2 and 4 matter here, and both are added with a check, so a correction
// already in the lists is not repeated.
int32_t DocumentMgrImpl::CollectCorrectionChanges(const korKeyObj &correctionKey, ZTObjArr &, ZTObjArr &changedRows,
                                                  ZTObjArr &deletedKeys) {
    ObjectMgr store(Registry(), kCorrectionStore);
    const auto *correction = dynamic_cast<const Correction *>(store.Find(correctionKey));
    if (!correction)
        return 0;
    if (correction->GetState() == 2)
        return changedRows.AddIfMissing(correction->GetData(), &KeyOrder());
    if (correction->GetState() == 4)
        return deletedKeys.AddIfMissing(correction->GetKey(), &KeyOrder());
    return 0;
}
