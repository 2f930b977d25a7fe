/*
 * Brings cached objects in step with rows and keys that a save has already written. SaveObjects
 * builds one Run, holding the element, component and article managers and the transaction state,
 * then sends new rows through NewRow, changed rows through ChangedRow and erased keys through
 * Removal, with Pass as the common loop. NewRow and ChangedRow pick the row's type by
 * dynamic_cast, then mark the cached object unchanged, hand it the row, or do both. The passes
 * share the Run: it remembers which components skipped a version and whether erased components and
 * elements must wait for a commit.
 */
#include "managers/domain/lifecycle/UpdateObjectMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTNotify.h"
#include "datamodel/aezData.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/bloData.h"
#include "datamodel/bozData.h"
#include "datamodel/bvwData.h"
#include "datamodel/dokData.h"
#include "datamodel/dpgData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/gkoData.h"
#include "datamodel/kazData.h"
#include "datamodel/komData.h"
#include "datamodel/korData.h"
#include "datamodel/lovData.h"
#include "datamodel/mlkData.h"
#include "datamodel/pflData.h"
#include "datamodel/ppzData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "datamodel/staData.h"
#include "datamodel/tczData.h"
#include "datamodel/thnData.h"
#include "datamodel/wfsData.h"
#include "datamodel/wobData.h"
#include "managers/domain/components/ComponentMgrImpl.h"
#include "managers/domain/elements/ArticleMgrImpl.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/domain/lifecycle/LifecycleStores.h"
#include "managers/impl/UserPerm.h"
#include "managers/objects/Article.h"
#include "managers/objects/ArticleAssignment.h"
#include "managers/objects/Attribute.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/proxies/ClientStaMgr.h"
#include "managers/objects/CompArtAssignment.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/session/DBTransaction.h"
#include "managers/objects/CompZOrder.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/objects/Correction.h"
#include "managers/objects/DocVarFile.h"
#include "managers/objects/DocumentVariant.h"
#include "managers/objects/Element.h"
#include "managers/objects/GenericProperty.h"
#include "managers/objects/LBlob.h"
#include "managers/objects/LComponent.h"
#include "managers/objects/MultyMediaLink.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/OverlayLink.h"
#include "managers/objects/Price.h"
#include "managers/values/SelectableObject.h"
#include "managers/values/ValueObject.h"
#include "managers/sql/VeskNGErrors.h"

#include <set>
#include <string>

namespace update_object_mgr_impl {

using namespace lifecyclestores;

// The change state of a cached object, whichever family it belongs to; null for an object
// without one.
ZTState *StateOf(ZTObject *object) {
    // The casts are tried in turn and the first that fits supplies the state. A null object falls
    // through all of them, since dynamic_cast on a null pointer gives null, and reaches the final
    // return. MarkRow depends on that when FindIn comes back empty.
    if (auto *document = dynamic_cast<CatalogDocument *>(object))
        return &document->GetState();
    if (auto *variant = dynamic_cast<DocumentVariant *>(object))
        return &variant->GetState();
    if (auto *file = dynamic_cast<DocVarFile *>(object))
        return &file->GetState();
    // The selectable objects expose their own state read-only to the selectors; the update is
    // the one writer that moves it back to unchanged.
    if (auto *selectable = dynamic_cast<SelectableObject *>(object))
        return const_cast<ZTState *>(selectable->SelectedState());
    return nullptr;
}

// State 1 is the unchanged state, which keeps the next save from writing the object again. An
// object that is null or has no state is left alone, so callers need not test a lookup's result
// first.
void MarkUnchanged(ZTObject *object) {
    if (ZTState *state = StateOf(object))
        state->Change(1);
}

// The working data of one SaveObjects call, handed by reference to the row handlers. The three
// manager pointers are borrowed and each may be null; the handlers then act as if the object were
// not cached.
struct Run {
    ZTUnknown *context;
    ElementMgrImpl *elements;
    ComponentMgrImpl *components;
    ArticleMgrImpl *articles;
    std::set<int32_t> jumped; // components whose version the save moved on by more than one
    // The save joined a transaction that a guard ends later: erased objects leave the caches only
    // with its commit, so that a rollback finds them where the database has them again.
    SQLAccess *cursor = nullptr;
    // Set once before the first pass and read only by Removal, where it delays the unloading of
    // components and elements. Keys of the other kinds leave their caches at once, whatever this
    // says.
    bool followed = false;
};

// Gets from a row to its cached object through the row's own key, so one helper serves different
// row types. NewKeyObj hands over a fresh key that belongs to this function, hence the delete
// after the lookup. A row that yields no key counts as not cached. The object found is only
// borrowed from the store.
ZTObject *FindIn(ZTUnknown *context, int32_t store, const ZTDataSet2 &row) {
    ZTDataSet2 *key = row.NewKeyObj();
    if (!key)
        return nullptr;
    ZTObject *found = ObjectMgr(context, store).Find(*key);
    delete key;
    return found;
}

// Finds the row's object in the store and, when cached, marks it unchanged.
void MarkRow(ZTUnknown *context, int32_t store, const ZTDataSet2 &row) {
    MarkUnchanged(FindIn(context, store, row));
}

// The cached object takes the row as written, then is unchanged; a missing one is skipped.
template <class Object, class Row> bool TakeRow(ZTUnknown *context, int32_t store, const Row &row) {
    // A cached object of a class other than Object counts as missing, because the cast then yields
    // null.
    auto *object = dynamic_cast<Object *>(FindIn(context, store, row));
    if (!object)
        return false;
    // The state is set last, so that the object ends unchanged whatever SetData did to it.
    object->SetData(row);
    MarkUnchanged(object);
    return true;
}

// A document workflow row gives the cached document its status rights.
int32_t ApplyDocumentStatus(Run &run, const wobData &row) {
    // Workflow rows of other types say nothing about a document, and a document that is not cached
    // needs no rights. Both cases end with 0.
    if (row.wobtyps != lifecyclestores::kDocumentWorkflow)
        return 0;
    auto *document = dynamic_cast<CatalogDocument *>(
        ObjectMgr(run.context, kCatalogDocuments).Find(dokKeyObj(row.wobobjkeyi, row.wobvarkeyi)));
    if (!document)
        return 0;
    staData status;
    // The status is loaded before the document is touched, so a failed load returns its code and
    // leaves the document's status and rights as they were.
    if (const int32_t rc = ClientStaMgr(run.context).LoadByKey(staKeyObj(row.wobstakeys), status))
        return rc;
    // The four words of the status row form one value that replaces all three permission sets, so
    // that they agree with each other after the save.
    const UserPerm words(status.stareci, status.starc2i, status.starc3i, status.starc4i);
    document->SetLoadedStatus(row.wobstakeys);
    document->GetPermissions() = words;
    document->GetSavedPermissions() = words;
    document->GetThirdPermissions() = words;
    return 0;
}

// A changed row has to find its component in the cache: a missing component, or a missing manager,
// gives VESKNGERR_KOM_NOTFOUND. A new row without a cached component is passed over with 0.
int32_t ComponentTakes(Run &run, const komData &row, bool changed) {
    LComponent *component = run.components ? run.components->FindCachedComponent(row.komkeyi, row.komkavkeyi) : nullptr;
    if (!component)
        return changed ? VESKNGERR_KOM_NOTFOUND : 0;
    // This test has to come before SetData, which replaces the version it compares with. With a
    // cached komvnrs of 5, a row with 6 is the normal step, while a row with 7 exceeds 5 + 1 and
    // puts the component into the set. ChangedRow asks the set about blob rows, so a blob row sees
    // the jump only if its component's row stood earlier in the array.
    if (changed && row.komvnrs > component->GetData().komvnrs + 1)
        run.jumped.insert(row.komkeyi);
    ZTDiscard(component->SetData(row, 1), "the held component only follows the row already stored");
    return 0;
}

// Serves new and changed rows alike. A z-order that is not held is skipped without a code.
void ZOrderTakes(Run &run, const gkoData &row) {
    if (!run.components)
        return;
    if (CompZOrder *order = run.components->FindComponentZOrder(row.gkokomkeyi, row.gkokavkeyi))
        order->MarkSaved(row);
}

// A written value of an element that is not deleted: its property takes the row's date and is
// stored.
void PropertyStored(Run &run, const pflData &row) {
    // Value rows of another type belong to other owners and are ignored here. The 0 passed to
    // FindElement keeps deleted elements out, where the other element lookups of these handlers
    // pass 1.
    if (row.pfltyps != kElementProperty || !run.elements)
        return;
    if (Element *element = run.elements->FindElement(proKeyObj(row.pflobjkeyi, row.pflvarkeyi), 0))
        if (GenericProperty *property = element->FindProperty(row.pflptykeyi))
            property->MarkStored(row.pfldlad);
}

// Builds the three-part price key out of a value row: pflosckeyi supplies the last part, narrowed
// to the 16 bits that the key takes. Without an article manager there is no price to find.
Price *CachedPrice(Run &run, const pflData &row) {
    return run.articles ? run.articles->FindPrice(
                              prsKeyObj(row.pflobjkeyi, row.pflvarkeyi, static_cast<int16_t>(row.pflosckeyi)))
                        : nullptr;
}

// A written value of a price: the price's property of its type takes it (a new value adds the
// property), then the row's date, and is stored.
int32_t PriceValueStored(Run &run, const pflData &row, bool changed) {
    // A price that is not cached has nothing to bring in line, which is no error.
    Price *price = CachedPrice(run, row);
    if (!price)
        return 0;
    GenericProperty *property = price->FindProperty(ptyKeyObj(row.pflptykeyi));
    if (changed) {
        // A changed value whose property the price does not hold is passed over; only the branch
        // for new values adds one.
        if (!property)
            return 0;
        // SetValue is called only on a real difference, so an equal value is not assigned again.
        if (!(property->GetValue() == row.pflfldc))
            property->SetValue(row.pflfldc);
    } else {
        if (const int32_t rc = price->AddProperty(row))
            return rc;
        // The lookup is repeated because the pointer fetched before AddProperty is null when the
        // property did not exist yet.
        property = price->FindProperty(ptyKeyObj(row.pflptykeyi));
        if (!property)
            return 0;
    }
    // Comes after the value is in place in both branches, so that the property ends as stored even
    // if taking the value marked it as modified.
    property->MarkStored(row.pfldlad);
    return 0;
}

// Routes a value row by its owner. Price values need to know whether the row was inserted or
// updated and can return a code; everything else goes to PropertyStored, which acts on element
// values only and reports nothing.
int32_t ValueStored(Run &run, const pflData &row, bool changed) {
    if (row.pfltyps == Price::kPropertyObjectType)
        return PriceValueStored(run, row, changed);
    PropertyStored(run, row);
    return 0;
}

// The element's reference to a saved article assignment takes the row.
void ArticleReferenceTakes(Run &run, const aezData &row) {
    // The assignment is reached through its element and then by article key. If the manager, the
    // element or the assignment is missing, the row is skipped.
    Element *element = run.elements ? run.elements->FindElement(proKeyObj(row.aezprokeyi, row.aezkavkeyi), 1) : nullptr;
    if (ArticleAssignment *assignment = element ? element->FindArticleAssignment(row.aezartkeyi) : nullptr)
        ZTDiscard(assignment->SetData(row), "the held assignment only follows the row already stored");
}

// An article row must find its article, otherwise VESKNGERR_ART_NOTFOUND is returned. PriceTakes
// and AttributeTakes answer 0 in the same situation, because they only maintain parts of an
// article that happens to be held.
int32_t ArticleTakes(Run &run, const artData &row) {
    Article *article = run.articles ? run.articles->FindArticle(artKeyObj(row.artkeyi, row.artkavkeyi), 1) : nullptr;
    if (!article)
        return VESKNGERR_ART_NOTFOUND;
    return article->SetData(row);
}

int32_t PriceTakes(Run &run, const prsData &row) {
    Article *article = run.articles ? run.articles->FindArticle(artKeyObj(row.prsartkeyi, row.prskavkeyi), 1) : nullptr;
    if (!article)
        return 0;
    // The number prsnums tells the prices of one article apart. A held price takes the row and an
    // unknown one is added, so a changed row also completes an article that did not have this
    // price yet.
    if (Price *price = article->GetPrice(row.prsnums)) {
        price->SetData(row);
        return 0;
    }
    return article->AddPrice(row);
}

int32_t AttributeTakes(Run &run, const aflData &row) {
    Article *article = run.articles ? run.articles->FindArticle(artKeyObj(row.aflartkeyi, row.aflkavkeyi), 1) : nullptr;
    if (!article)
        return 0;
    // Follows the pattern of PriceTakes with aflftykeyi as the distinguishing key, except that a
    // missing value is added through the article manager and not through the article itself.
    if (Attribute *value = article->GetAttribute(row.aflftykeyi)) {
        value->SetData(row);
        return 0;
    }
    return run.articles->AddArticleValue(row);
}

// Handles one inserted row. For most types it is enough to mark the cached object; component,
// z-order, value and article assignment rows have helpers that also pass on the row's contents.
// Row types that no branch names, article and element rows among them, end with 0.
int32_t NewRow(Run &run, const ZTObject &object) {
    ZTUnknown *c = run.context;
    if (const auto *row = dynamic_cast<const thnData *>(&object))
        MarkRow(c, lifecyclestores::kThumbnails, *row);
    else if (const auto *row = dynamic_cast<const bozData *>(&object))
        MarkRow(c, kImageAssignments, *row);
    else if (const auto *row = dynamic_cast<const tczData *>(&object)) {
        // One row type feeds two stores and tcztyps decides which: 180 goes to the component
        // assignments, 320 to the template assignments, and any other value is ignored. ChangedRow
        // and Removal split in the same way, so the three places must stay in step.
        if (row->tcztyps == 180)
            MarkRow(c, lifecyclestores::kComponentAssignments, *row);
        else if (row->tcztyps == 320)
            MarkRow(c, kTemplateAssignments, *row);
    } else if (const auto *row = dynamic_cast<const bloData *>(&object))
        MarkRow(c, lifecyclestores::kBlobs, *row);
    else if (const auto *row = dynamic_cast<const bvwData *>(&object))
        MarkRow(c, lifecyclestores::kImageUses, *row);
    else if (const auto *row = dynamic_cast<const wfsData *>(&object))
        MarkRow(c, kStatuses, *row);
    else if (const auto *row = dynamic_cast<const wobData *>(&object)) {
        // The workflow object is marked first, so it counts as unchanged even when loading the
        // document's status fails afterwards.
        MarkRow(c, kWorkflowObjects, *row);
        return ApplyDocumentStatus(run, *row);
    } else if (const auto *row = dynamic_cast<const dpgData *>(&object))
        MarkRow(c, lifecyclestores::kPages, *row);
    else if (const auto *row = dynamic_cast<const gkoData *>(&object))
        ZOrderTakes(run, *row);
    else if (const auto *row = dynamic_cast<const kazData *>(&object))
        MarkRow(c, kComponentArticles, *row);
    else if (const auto *row = dynamic_cast<const komData *>(&object))
        return ComponentTakes(run, *row, false);
    else if (const auto *row = dynamic_cast<const lovData *>(&object))
        MarkRow(c, kOverlayLinks, *row);
    else if (const auto *row = dynamic_cast<const mlkData *>(&object))
        MarkRow(c, kMediaLinks, *row);
    else if (const auto *row = dynamic_cast<const ppzData *>(&object))
        MarkRow(c, kSubElements, *row);
    else if (const auto *row = dynamic_cast<const pflData *>(&object))
        return ValueStored(run, *row, false);
    else if (const auto *row = dynamic_cast<const aezData *>(&object))
        ArticleReferenceTakes(run, *row);
    return 0;
}

// Handles one updated row. Unlike in NewRow, many cached objects take the row's data here and are
// not merely marked. A missing page, component, element or article gives a not-found code; for the
// other types a missing object is skipped. Codes from helpers are passed up, and Pass goes on with
// the next row all the same.
int32_t ChangedRow(Run &run, const ZTObject &object) {
    ZTUnknown *c = run.context;
    if (const auto *row = dynamic_cast<const tczData *>(&object)) {
        if (row->tcztyps == 180)
            TakeRow<ComponentAssignment>(c, lifecyclestores::kComponentAssignments, *row);
        else if (row->tcztyps == 320)
            TakeRow<ComponentAssignment>(c, kTemplateAssignments, *row);
    } else if (const auto *row = dynamic_cast<const bloData *>(&object)) {
        // Only a blob the save took from the database (its component's version jumped) is newer
        // than the cached one; the others were written from the cache.
        if (row->blotyps == 2 && run.jumped.count(row->bloobjkeyi) != 0)
            TakeRow<LBlob>(c, lifecyclestores::kBlobs, *row);
        else
            MarkRow(c, lifecyclestores::kBlobs, *row);
    } else if (const auto *row = dynamic_cast<const bvwData *>(&object))
        MarkRow(c, lifecyclestores::kImageUses, *row);
    else if (const auto *row = dynamic_cast<const wfsData *>(&object))
        MarkRow(c, kStatuses, *row);
    else if (const auto *row = dynamic_cast<const wobData *>(&object)) {
        MarkRow(c, kWorkflowObjects, *row);
        return ApplyDocumentStatus(run, *row);
    } else if (const auto *row = dynamic_cast<const dokData *>(&object)) {
        if (auto *document = dynamic_cast<CatalogDocument *>(FindIn(c, kCatalogDocuments, *row))) {
            // The document keeps its current data and a saved copy. Both take the row, so that the
            // two agree once the save is over.
            document->SetDataRaw(*row);
            document->SetSavedData(*row);
            MarkUnchanged(document);
        }
    } else if (const auto *row = dynamic_cast<const dpgData *>(&object)) {
        // The page's data stays as cached and only its state changes, as MarkRow would do it. The
        // lookup is written out because a missing page has to be reported, which MarkRow does not
        // do.
        ZTObject *page = FindIn(c, lifecyclestores::kPages, *row);
        if (!page)
            return VESKNGERR_DPG_NOTFOUND;
        MarkUnchanged(page);
    } else if (const auto *row = dynamic_cast<const dvaData *>(&object))
        TakeRow<DocumentVariant>(c, kVariants, *row);
    else if (const auto *row = dynamic_cast<const dvfData *>(&object))
        TakeRow<DocVarFile>(c, kVariantFiles, *row);
    else if (const auto *row = dynamic_cast<const gkoData *>(&object))
        ZOrderTakes(run, *row);
    else if (const auto *row = dynamic_cast<const kazData *>(&object))
        TakeRow<CompArtAssignment>(c, kComponentArticles, *row);
    else if (const auto *row = dynamic_cast<const komData *>(&object))
        return ComponentTakes(run, *row, true);
    else if (const auto *row = dynamic_cast<const korData *>(&object)) {
        // A mark that cannot take the row keeps its change state, so that it is written again.
        if (auto *mark = dynamic_cast<Correction *>(FindIn(c, kCorrections, *row))) {
            if (const int32_t rc = mark->SetData(*row))
                return rc;
            MarkUnchanged(mark);
        }
    } else if (const auto *row = dynamic_cast<const lovData *>(&object))
        TakeRow<OverlayLink>(c, kOverlayLinks, *row);
    else if (const auto *row = dynamic_cast<const mlkData *>(&object))
        TakeRow<MultyMediaLink>(c, kMediaLinks, *row);
    else if (const auto *row = dynamic_cast<const ppzData *>(&object))
        MarkRow(c, kSubElements, *row);
    else if (const auto *row = dynamic_cast<const proData *>(&object)) {
        Element *element =
            run.elements ? run.elements->FindElement(proKeyObj(row->prokeyi, row->prokavkeyi), 1) : nullptr;
        if (!element)
            return VESKNGERR_PRO_NOTFOUND;
        ZTDiscard(element->ApplyStoredRow(*row), "the held element only follows the row already stored");
    } else if (const auto *row = dynamic_cast<const thnData *>(&object))
        MarkRow(c, lifecyclestores::kThumbnails, *row);
    else if (const auto *row = dynamic_cast<const pflData *>(&object))
        return ValueStored(run, *row, true);
    else if (const auto *row = dynamic_cast<const aezData *>(&object))
        ArticleReferenceTakes(run, *row);
    else if (const auto *row = dynamic_cast<const aflData *>(&object))
        return AttributeTakes(run, *row);
    else if (const auto *row = dynamic_cast<const artData *>(&object))
        return ArticleTakes(run, *row);
    else if (const auto *row = dynamic_cast<const prsData *>(&object))
        return PriceTakes(run, *row);
    return 0;
}

// Takes one erased key out of the caches. Keys that can go straight to a store are settled by the
// table; the rest need a look at the key's fields or the help of a manager and follow as casts. A
// key of a kind not handled here ends with 0.
int32_t Removal(Run &run, const ZTObject &key) {
    ZTUnknown *c = run.context;
    struct Store {
        int32_t classId;
        int32_t store;
    };
    // Pairs the class id of a key with the store it is removed from. A type belongs here only if
    // removing the unchanged key is all there is to do; a type whose fields choose the store, such
    // as tczKeyObj, needs its own branch.
    static constexpr Store kPlain[] = {
        {bloKeyObj::kClassId, lifecyclestores::kBlobs},
        {bvwKeyObj::kClassId, lifecyclestores::kImageUses},
        {wfsKeyObj::kClassId, kStatuses},
        {wobKeyObj::kClassId, kWorkflowObjects},
        {dpgKeyObj::kClassId, lifecyclestores::kPages},
        {kazKeyObj::kClassId, kComponentArticles},
        {korKeyObj::kClassId, kCorrections},
        {lovKeyObj::kClassId, kOverlayLinks},
        {mlkKeyObj::kClassId, kMediaLinks},
        {ppzKeyObj::kClassId, kSubElements},
        {thnKeyObj::kClassId, lifecyclestores::kThumbnails},
        {bozKeyObj::kClassId, kImageAssignments},
    };
    const int32_t classId = key.GetClassId();
    for (const Store &plain : kPlain)
        if (plain.classId == classId) {
            ObjectMgr(c, plain.store).Remove(key);
            return 0;
        }
    if (const auto *tcz = dynamic_cast<const tczKeyObj *>(&key)) {
        if (tcz->tcztyps == 180)
            ObjectMgr(c, lifecyclestores::kComponentAssignments).Remove(key);
        else if (tcz->tcztyps == 320)
            ObjectMgr(c, kTemplateAssignments).Remove(key);
    } else if (const auto *gko = dynamic_cast<const gkoKeyObj *>(&key)) {
        if (run.components)
            run.components->RemoveComponentZOrder(gko->gkokomkeyi, gko->gkokavkeyi);
    } else if (const auto *kom = dynamic_cast<const komKeyObj *>(&key)) {
        // Inside a joined transaction the component stays cached for now and the unload is
        // registered for the transaction's end, where a rollback makes the callback do nothing.
        // Otherwise the unload happens here and its code is returned.
        if (run.components && run.followed) {
            ComponentMgrImpl *components = run.components;
            // The callback can run after this function has returned, so it captures a copy of the
            // key and not the reference into the removals array. The manager is captured as a
            // plain pointer and has to be alive at that time.
            const komKeyObj erased(*kom);
            DBTransaction::AfterEnd(run.cursor, [components, erased](bool committed) {
                if (committed)
                    ZTDiscard(components->UnloadComponent(erased),
                              "after the commit the cache loses what the database already lost");
            });
        } else if (run.components) {
            return run.components->UnloadComponent(*kom);
        }
    } else if (const auto *pfl = dynamic_cast<const pflKeyObj *>(&key)) {
        // The owner is chosen by pfltyps as in ValueStored: an element property is removed from
        // its element, a price value from its price. If the owner is not held, there is nothing to
        // remove.
        if (pfl->pfltyps == kElementProperty && run.elements) {
            if (Element *element = run.elements->FindElement(proKeyObj(pfl->pflobjkeyi, pfl->pflvarkeyi), 1))
                element->RemoveProperty(pfl->pflptykeyi);
        } else if (pfl->pfltyps == Price::kPropertyObjectType && run.articles) {
            const prsKeyObj price(pfl->pflobjkeyi, pfl->pflvarkeyi, static_cast<int16_t>(pfl->pflosckeyi));
            if (Price *held = run.articles->FindPrice(price))
                held->RemoveProperty(pfl->pflptykeyi);
        }
    } else if (const auto *aez = dynamic_cast<const aezKeyObj *>(&key)) {
        if (run.elements)
            run.elements->RemoveArticleAssignment(*aez);
    } else if (const auto *afl = dynamic_cast<const aflKeyObj *>(&key)) {
        if (Article *article =
                run.articles ? run.articles->FindArticle(artKeyObj(afl->aflartkeyi, afl->aflkavkeyi), 1) : nullptr)
            article->RemoveAttribute(afl->aflftykeyi);
    } else if (const auto *art = dynamic_cast<const artKeyObj *>(&key)) {
        if (run.articles)
            return run.articles->RemoveArticle(*art);
    } else if (const auto *prs = dynamic_cast<const prsKeyObj *>(&key)) {
        if (run.articles)
            return run.articles->RemovePrice(*prs);
    } else if (const auto *pro = dynamic_cast<const proKeyObj *>(&key)) {
        // An element key clears two caches: the element itself and the entry under the same key in
        // kElementDocuments. In a joined transaction both wait for the commit, so that they leave
        // together or stay together.
        if (run.followed) {
            ElementMgrImpl *elements = run.elements;
            const proKeyObj erased(*pro);
            DBTransaction::AfterEnd(run.cursor, [c, elements, erased](bool committed) {
                if (!committed)
                    return;
                if (elements)
                    ZTDiscard(elements->UnloadElement(erased),
                              "after the commit the cache loses what the database already lost");
                ObjectMgr(c, kElementDocuments).Remove(erased);
            });
            return 0;
        }
        int32_t rc = 0;
        // Without a joined transaction the entry in kElementDocuments is removed even when the
        // unload fails; the unload's code is still the one returned.
        if (run.elements)
            rc = run.elements->UnloadElement(*pro);
        ObjectMgr(c, kElementDocuments).Remove(key);
        return rc;
    }
    return 0;
}

// One pass over an array: every entry is handled; the first code is kept.
template <class Handle> int32_t Pass(const ZTObjArr &entries, ZTNotify *notifier, Handle handle) {
    int32_t first = 0;
    const int32_t count = entries.GetCount();
    for (int32_t i = 0; i < count; ++i) {
        // Progress is reported at every tenth entry, starting with the first. With 25 entries the
        // texts are 0/25, 10/25 and 20/25, and the percentages 0, 40 and 80. The division is
        // harmless for an empty array, because the loop body does not run then.
        if (notifier && i % 10 == 0) {
            const std::string text = std::to_string(i) + "/" + std::to_string(count);
            notifier->Update(text.c_str(), static_cast<int16_t>(i * 100 / count));
        }
        const ZTObject *entry = entries.GetAt(i);
        // An empty slot still counts towards the progress but is not handed to the handler, which
        // takes a reference.
        if (!entry)
            continue;
        const int32_t rc = handle(*entry);
        // A code does not stop the loop. Results of 0, 7 and 9 make the pass return 7 after all
        // three entries were handled.
        if (rc != 0 && first == 0)
            first = rc;
    }
    return first;
}

} // namespace update_object_mgr_impl

using namespace update_object_mgr_impl;

int32_t UpdateObjectMgrImpl::SaveObjects(ZTObjArr &newRows, ZTObjArr &changedRows, ZTObjArr &removals) {
    // Run holds plain pointers taken out of these three references, so they are declared before it
    // and stay in scope through all passes.
    MgrRef<IElementMgr> elementRef(Registry());
    MgrRef<IComponentMgr> componentRef(Registry());
    MgrRef<IArticleMgr> articleRef(Registry());
    // The handlers call methods of the implementation classes, hence the casts from the
    // interfaces. A manager that is absent or of another class becomes a null pointer. The closing
    // empty braces start the set of jumped components empty.
    update_object_mgr_impl::Run run{Registry(),
                                    elementRef ? dynamic_cast<ElementMgrImpl *>(elementRef.operator->()) : nullptr,
                                    componentRef ? dynamic_cast<ComponentMgrImpl *>(componentRef.operator->())
                                                 : nullptr,
                                    articleRef ? dynamic_cast<ArticleMgrImpl *>(articleRef.operator->()) : nullptr,
                                    {}};
    // Both values must be known before the passes start: Removal tests followed and registers its
    // callbacks on this cursor.
    run.cursor = DataBaseMgr(Registry()).GetSessionSQLAccess();
    run.followed = DBTransaction::Follows(run.cursor);

    ZTNotify *notifier = m_notifier;
    // The notifier is optional. Begin is matched by the End after the last pass, which is reached
    // whatever codes the passes return, since none of them leaves the function early.
    if (notifier) {
        notifier->Begin(0);
        notifier->Update("", 0);
    }
    // The rows are in the database already, so every pass runs: an object left new or
    // modified would be inserted or written again by the next save.
    int32_t rc = Pass(newRows, notifier, [&](const ZTObject &o) { return NewRow(run, o); });
    // Each later pass keeps its code in a variable of its own, which reaches rc only if no earlier
    // pass failed. With 0 from the new rows, 5 from the changed rows and 9 from the removals, the
    // caller gets 5.
    const int32_t changed = Pass(changedRows, notifier, [&](const ZTObject &o) { return ChangedRow(run, o); });
    if (rc == 0)
        rc = changed;
    const int32_t removed = Pass(removals, notifier, [&](const ZTObject &o) { return Removal(run, o); });
    if (rc == 0)
        rc = removed;
    if (notifier)
        notifier->End();
    return rc;
}

int32_t UpdateObjectMgrImpl::SaveObjectsChecked(ZTObjArr &newRows, ZTObjArr &changedRows, const ZTObjArr &,
                                                IMergeObjectHelper *, ZTObjArr &removals) {
    return SaveObjects(newRows, changedRows, removals);
}
