/*
 * Keeps elements in m_elements, one group per catalogue variant, and answers selections by turning
 * the matching elements into keys. Elements enter through RegisterElement and leave through
 * UnloadElement; in between, the delete, undelete and mark methods change the cached objects in
 * place. Lookups by key go mostly through FindElement, which decides whether deleted elements
 * count. Sub-element and parent lists are worked out from the cached assignments, and the
 * sub-element list is then kept per parent. UnloadElement clears the dependent caches before the
 * element itself, because several of those steps still look it up.
 */
#include "managers/domain/elements/ElementMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/aezData.h"
#include "datamodel/artData.h"
#include "datamodel/bozData.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/lovData.h"
#include "datamodel/komData.h"
#include "datamodel/mlkData.h"
#include "datamodel/ppzData.h"
#include "datamodel/proData.h"
#include "managers/domain/components/ComponentMgrImpl.h"
#include "managers/domain/elements/ArticleMgrImpl.h"
#include "managers/objects/Article.h"
#include "managers/objects/MultyMediaLinkSelector.h"
#include "managers/objects/OverlayLinkSelector.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientLinkMgr.h"
#include "managers/objects/ComponentSelector.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/ElementSelector.h"
#include "managers/objects/MultyMediaLink.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/OverlayLink.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/values/ElementAssignSelector.h"
#include "managers/values/ElementAssignment.h"
#include "managers/values/ImageAssignSelector.h"
#include "managers/values/ImageAssignment.h"
#include "managers/values/ObjArrObject.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/ValueObject.h"

#include <new>

namespace element_mgr_impl {

// The open documents, keyed by their variant-file key.
constexpr int32_t kDocumentStore = 4636;
// Caches keyed by the element key: sub-element lists, document lists, element references and
// element change information.
constexpr int32_t kSubElementStore = 4744;
// UnloadElement removes the element key from each of these stores. A further cache with the same
// key belongs in this list, or its entries would outlive the element.
constexpr int32_t kKeyedStores[] = {kSubElementStore, 4743, 4685, 4686};
// The object kind of a kept sub-element list.
constexpr int32_t kSubElementListKind = 4611;

// Object caches of the links of elements.
constexpr int32_t kOverlayLinkStore = 4702;
constexpr int32_t kMultyMediaLinkStore = 4697;

// Drops the links of an element that the selector picks from a link store: those of its own
// variant always, the variant-free ones only with the element's last variant.
template <class Link>
int32_t DropLinks(ZTUnknown *context, int32_t storeId, const ZTSelector2 &selector, bool lastVariant,
                  int32_t (*variantOf)(const Link &)) {
    ObjectMgr store(context, storeId);
    ZTObjArr keys;
    // A failed selection does not end the method: whatever keys it delivered are still dropped,
    // and the error is returned afterwards.
    const int32_t rc = store.Select(selector, keys, 0);
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *link = dynamic_cast<const Link *>(store.Find(*keys.GetAt(i)));
        // With links in variants 3 and 0, the first goes in either case, while the one in variant
        // 0 stays as long as another variant of the element is cached.
        if (link && (variantOf(*link) != 0 || lastVariant))
            store.Remove(*keys.GetAt(i));
    }
    return rc;
}

// A value of 0 means that the link belongs to no single variant, which DropLinks takes as shared.
int32_t OverlayVariant(const OverlayLink &link) {
    return link.GetData().lovkavkeyi;
}

int32_t MultyMediaVariant(const MultyMediaLink &link) {
    return link.GetData().mlkkavkeyi;
}

// Looks at the object state alone. The separate deletion flag set by DeleteElement without
// physically does not count, so such an element is still found as a live one.
bool IsDeleted(const Element &element) {
    const int32_t state = element.GetState();
    return state == 4 || state == 5;
}

// Gives null for an entry that is not an element key. Lists handed in by callers need that test;
// lists built in this class from proKeyObj are used without it.
const proKeyObj *KeyAt(const ZTObjArr &keys, int32_t i) {
    return dynamic_cast<const proKeyObj *>(keys.GetAt(i));
}

// The keys of the selected elements appended in order; the first error ends it.
int32_t AppendKeys(const ZTPtrArr &selected, ZTObjArr &keys) {
    for (int32_t i = 0; i < selected.GetCount(); ++i) {
        // The array holds untyped pointers, so the pointer goes back to ZTObject first; only from
        // there can the dynamic cast check for an Element.
        const auto *element = dynamic_cast<const Element *>(static_cast<ZTObject *>(selected.GetAt(i)));
        if (!element)
            continue;
        if (const int32_t rc = keys.Add(element->GetKey()))
            return rc;
    }
    return 0;
}

} // namespace element_mgr_impl

using namespace element_mgr_impl;

ElementMgrImpl::ElementMgrImpl(ZTUnknown *context) : MgrImplBase(context) {
    // The statistics report asks the registered manager for its counts.
    DataModelFactory::SetCounter(DataModelCounter::Elements,
                                 &CountOfManager<ElementMgrImpl, &ElementMgrImpl::CountElements>);
    DataModelFactory::SetCounter(DataModelCounter::ArticleAssignments,
                                 &CountOfManager<ElementMgrImpl, &ElementMgrImpl::CountArticleAssignments>);
}

// Releases the elements while the manager and its base class are still whole.
ElementMgrImpl::~ElementMgrImpl() {
    m_elements.Clear();
}

// With includeDeleted 0, an element in a deleted state is reported like one that is not cached.
// The pointer belongs to the cache and must not be used after UnloadElement has run for the key.
Element *ElementMgrImpl::FindElement(const proKeyObj &key, int32_t includeDeleted) {
    auto *element = dynamic_cast<Element *>(m_elements.Find(key.prokeyi, key.prokavkeyi));
    if (!element || (!includeDeleted && IsDeleted(*element)))
        return nullptr;
    return element;
}

// The selection yields pointers into the cache; callers get keys instead, which stay valid when an
// element is unloaded later.
int32_t ElementMgrImpl::SelectElements(const ElementSelector &selector, ZTObjArr &keys, int32_t ordered) {
    keys.Reset(0);
    ZTPtrArr selected;
    if (const int32_t rc = m_elements.SelectAll(selector, selected, ordered))
        return rc;
    return element_mgr_impl::AppendKeys(selected, keys);
}

int32_t ElementMgrImpl::SelectVariantElementsInto(int32_t variant, const ElementSelector &selector, ZTObjArr &keys,
                                                  int32_t ordered) {
    keys.Reset(0);
    // A variant with no cached elements has no group; that is an empty result, not an error.
    if (!m_elements.FindGroup(variant))
        return 0;
    ZTPtrArr selected;
    if (const int32_t rc = m_elements.SelectInGroup(variant, selector, selected, ordered))
        return rc;
    return element_mgr_impl::AppendKeys(selected, keys);
}

int32_t ElementMgrImpl::SelectCatalogElements(const katKeyObj &catalog, int32_t firstPage, int32_t lastPage,
                                              ZTObjArr &keys) {
    return SelectElements(ElementSelector(catalog.katkeyi, firstPage, lastPage, 0, 0), keys, 1);
}

int32_t ElementMgrImpl::SelectVariantElements(const kavKeyObj &variant, int32_t firstPage, int32_t lastPage,
                                              ZTObjArr &keys) {
    const ElementSelector selector(0, firstPage, lastPage, variant.kavkeyi, variant.kavkeyi);
    // A named variant needs a search of its own group only. Key 0 names no group, so the whole
    // cache is searched.
    if (variant.kavkeyi != 0)
        return SelectVariantElementsInto(variant.kavkeyi, selector, keys, 1);
    return SelectElements(selector, keys, 1);
}

// Takes catalogue and page range from the open document. A variant of 0 falls back to the
// document's own, and the document's variant key goes to the selector as well. A document that is
// not open gives an empty list and 0.
int32_t ElementMgrImpl::SelectOpenDocumentElements(const dvfKeyObj &document, int32_t variant, ZTObjArr &keys) {
    keys.Reset(0);
    ObjectMgr documents(Registry(), element_mgr_impl::kDocumentStore);
    const auto *open = dynamic_cast<const Document *>(documents.Find(document));
    if (!open)
        return 0;
    int32_t first = 0;
    int32_t last = 0;
    open->GetPageRange(first, last);
    const ElementSelector selector(open->GetKatKeyValue(), first, last, variant ? variant : open->GetKavKeyValue(),
                                   open->GetVariantKavKeyValue());
    const int32_t rc = SelectElements(selector, keys, 1);
    if (rc)
        keys.Reset(0);
    return rc;
}

int32_t ElementMgrImpl::SelectDocumentElementsInVariant(const dvfKeyObj &document, const kavKeyObj &variant,
                                                        ZTObjArr &keys) {
    return SelectOpenDocumentElements(document, variant.kavkeyi, keys);
}

int32_t ElementMgrImpl::SelectDocumentElements(const dvfKeyObj &document, ZTObjArr &keys) {
    return SelectOpenDocumentElements(document, 0, keys);
}

// Returns the variants in which the element is cached, whatever its deletion state; callers that
// need live elements check each one with FindElement.
int32_t ElementMgrImpl::GetElementVariants(int32_t prokeyi, ZTObjArr &variants) {
    variants.Reset(0);
    ZTKeyArr groups;
    if (const int32_t rc = m_elements.CollectGroupKeys(prokeyi, groups))
        return rc;
    for (int32_t i = 0; i < groups.GetCount(); ++i)
        if (const int32_t rc = variants.Add(kavKeyObj(groups.GetAt(i))))
            return rc;
    return 0;
}

int32_t ElementMgrImpl::AddElementKey(const proKeyObj &element, int32_t key) {
    // Deleted elements take the marker key too; an element that is not cached is passed over with
    // 0.
    Element *found = FindElement(element, 1);
    return found ? found->AddMarkerKey(key) : 0;
}

// Works through the keys in order and stops at the first error; elements handled before it stay
// deleted. An entry of another key type is an error, while an element that is not cached is not,
// since DeleteElement answers 0 for it.
int32_t ElementMgrImpl::DeleteElements(const ZTObjArr &keys, int32_t physically) {
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const proKeyObj *key = element_mgr_impl::KeyAt(keys, i);
        if (!key)
            return VESKNGERR_PRO_NOTFOUND;
        if (const int32_t rc = DeleteElement(*key, physically))
            return rc;
    }
    return 0;
}

// Physically sets the deleted state, after which FindElement hides the element unless asked for
// deleted ones. Otherwise only the deletion flag is set and the element stays visible. In both
// cases it remains in the cache.
int32_t ElementMgrImpl::DeleteElement(const proKeyObj &key, int32_t physically) {
    Element *element = FindElement(key, 0);
    if (!element)
        return 0;
    if (physically)
        element->SetDeleted(1);
    else if (element->GetDelFlag() != 1)
        element->SetDelFlag(1);
    return 0;
}

int32_t ElementMgrImpl::UndeleteElement(const proKeyObj &key) {
    // Must include deleted elements, or the ones to be restored would not be found. Both kinds of
    // deletion are taken back, each only where it is set.
    Element *element = FindElement(key, 1);
    if (!element)
        return 0;
    if (IsDeleted(*element))
        element->SetDeleted(0);
    if (element->GetDelFlag() != 0)
        element->SetDelFlag(0);
    return 0;
}

int32_t ElementMgrImpl::ToggleElementMark(const ZTObjArr &keys) {
    // -1 means undecided. If the first element is marked and the second is not, the value becomes
    // 0 and both end up unmarked.
    int32_t mark = -1;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const proKeyObj *key = element_mgr_impl::KeyAt(keys, i);
        Element *element = key ? FindElement(*key, 0) : nullptr;
        if (!element)
            return VESKNGERR_PRO_NOTFOUND;
        // The first element decides the value for all of them.
        if (mark < 0)
            mark = element->GetFlag20() ? 0 : 1;
        element->SetFlag20(mark);
    }
    return 0;
}

int32_t ElementMgrImpl::RegisterElement(const proData &row) {
    // Asks the table directly, so an element marked deleted counts as cached too; loading its row
    // again neither replaces it nor brings it back.
    if (m_elements.Find(row.prokeyi, row.prokavkeyi))
        return 0;
    auto *element = new Element(Registry(), row);
    if (!element)
        return ZTErr::ALLOCERR;
    element->AddRef();
    // The cache keeps the element only on success.
    if (const int32_t rc = m_elements.Insert(element, row.prokavkeyi)) {
        delete element;
        return rc;
    }
    return 0;
}

// Answers from the kept list if there is one, otherwise builds it from the parent's assignments
// and keeps it. Expects keys to be empty, which GetSubElements sees to. The parent is checked only
// when the list has to be built.
int32_t ElementMgrImpl::CollectSubElements(const proKeyObj &parent, int32_t includeDeleted, ZTObjArr &keys) {
    ObjectMgr lists(Registry(), element_mgr_impl::kSubElementStore);
    if (auto *kept = dynamic_cast<ObjArrObject *>(lists.Find(parent))) {
        if (const int32_t rc = kept->CopyObjectsTo(keys))
            return rc;
        bool dropped = false;
        // Runs backwards because DeleteAt moves the later entries down; going forwards would skip
        // the entry after each deleted one.
        for (int32_t i = keys.GetCount() - 1; i >= 0; --i)
            if (!FindElement(*element_mgr_impl::KeyAt(keys, i), 1)) {
                keys.DeleteAt(i);
                dropped = true;
            }
        // The shortened list is written back, so the next call does not meet the same unloaded
        // elements again.
        return dropped ? kept->SetObjects(keys) : 0;
    }
    if (!FindElement(parent, includeDeleted))
        return VESKNGERR_PRO_NOTFOUND;
    ObjectMgr assignments(Registry(), ElementAssignment::kStore);
    ZTObjArr selected;
    if (const int32_t rc = assignments.Select(ElementAssignSelector(parent), selected, 1))
        return rc;
    for (int32_t i = 0; i < selected.GetCount(); ++i) {
        const auto *assignment = dynamic_cast<const ElementAssignment *>(assignments.Find(*selected.GetAt(i)));
        if (!assignment)
            continue;
        const proKeyObj sub(assignment->GetRow().ppzsubkeyi, assignment->GetRow().ppzkavkeyi);
        // Deleted sub-elements go into the list whatever includeDeleted says, since the same list
        // later serves both kinds of call; GetSubElements filters its own copy.
        if (FindElement(sub, 1))
            if (const int32_t rc = keys.Add(sub))
                return rc;
    }
    auto *list = new ObjArrObject(Registry(), kSubElementListKind, parent);
    if (!list)
        return ZTErr::ALLOCERR;
    int32_t rc = list->GetKey() ? list->SetObjects(keys) : ZTErr::ALLOCERR;
    if (rc == 0)
        rc = lists.Add(parent, list);
    // The list is ours until the store has accepted it, so any failure up to that point deletes it
    // here.
    if (rc)
        delete list;
    return rc;
}

int32_t ElementMgrImpl::GetSubElements(const proKeyObj &key, int32_t includeDeleted, ZTObjArr &keys) {
    keys.Reset(0);
    const int32_t rc = CollectSubElements(key, includeDeleted, keys);
    if (rc) {
        keys.Reset(0);
        return rc;
    }
    // The kept list holds deleted sub-elements too.
    if (!includeDeleted)
        for (int32_t i = keys.GetCount() - 1; i >= 0; --i)
            if (!FindElement(*element_mgr_impl::KeyAt(keys, i), 0))
                keys.DeleteAt(i);
    return 0;
}

int32_t ElementMgrImpl::GetParentElements(const proKeyObj &element, ZTObjArr &parents) {
    parents.Reset(0);
    ObjectMgr assignments(Registry(), ElementAssignment::kStore);
    ElementAssignSelector selector(element);
    // Turns the selector round: the element is now matched as the sub-element, and the rows found
    // name its parents.
    selector.subElement = 1;
    ZTObjArr selected;
    int32_t rc = assignments.Select(selector, selected, 1);
    for (int32_t i = 0; rc == 0 && i < selected.GetCount(); ++i)
        if (const auto *assignment = dynamic_cast<const ElementAssignment *>(assignments.Find(*selected.GetAt(i))))
            rc = parents.Add(proKeyObj(assignment->GetRow().ppzprokeyi, assignment->GetRow().ppzkavkeyi));
    if (rc)
        parents.Reset(0);
    return rc;
}

// Takes this element out of each of its cached articles. If the registered article manager is not
// an ArticleMgrImpl, the uses are still removed, but no article is dropped.
void ElementMgrImpl::ForgetArticleUses(const Element &element) {
    ClientArticleMgr articles(Registry());
    MgrRef<IArticleMgr> registered(Registry());
    auto *cache = registered ? dynamic_cast<ArticleMgrImpl *>(registered.operator->()) : nullptr;
    ZTObjArr keys;
    ZTDiscard(element.CollectArticleKeys(keys, 0), "an element without article keys leaves no uses to forget");
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto &key = static_cast<const artKeyObj &>(*keys.GetAt(i));
        Article *article = articles.FindArticle(key, 1);
        if (!article)
            continue;
        aezData use;
        use.aezprokeyi = element.GetKey().prokeyi;
        use.aezkavkeyi = key.artkavkeyi;
        use.aezartkeyi = key.artkeyi;
        article->RemoveElement(use);
        // An article no element shows any more leaves the cache with what hangs on it.
        ZTObjArr users;
        // An article is dropped only when its users could be read and there are none; if the
        // reading fails, it stays cached.
        if (cache && article->GetElementKeys(users) == 0 && users.GetCount() == 0)
            ZTDiscard(cache->RemoveArticle(key), "an article not held leaves nothing to remove");
    }
}

// The assignment key is parent, sub-element, variant. For element 10 in variant 3 with sub-element
// 20 and parent 5, this removes 10, 20, 3 and 5, 10, 3.
void ElementMgrImpl::DropSubElementAssignments(const proKeyObj &key) {
    ObjectMgr assignments(Registry(), ElementAssignment::kStore);
    ZTObjArr related;
    // May build and keep a new sub-element list for the element, so UnloadElement has to clear the
    // keyed stores after this step.
    ZTDiscard(GetSubElements(key, 1, related), "an element without sub-elements leaves no assignments to drop");
    for (int32_t i = 0; i < related.GetCount(); ++i)
        assignments.Remove(ppzKeyObj(key.prokeyi, element_mgr_impl::KeyAt(related, i)->prokeyi, key.prokavkeyi));
    ZTDiscard(GetParentElements(key, related), "an element without parents leaves no assignments to drop");
    for (int32_t i = 0; i < related.GetCount(); ++i)
        assignments.Remove(ppzKeyObj(element_mgr_impl::KeyAt(related, i)->prokeyi, key.prokeyi, key.prokavkeyi));
}

void ElementMgrImpl::UnloadComponentsOf(const proKeyObj &key, bool lastVariant) {
    MgrRef<IComponentMgr> registered(Registry());
    auto *components = registered ? dynamic_cast<ComponentMgrImpl *>(registered.operator->()) : nullptr;
    if (!components)
        return;
    ComponentSelector selector(Registry(), ZTObjArr(key));
    // Components marked deleted are cached as well and would otherwise stay behind.
    selector.SetIncludeDeleted(1);
    ZTObjArr keys;
    ZTDiscard(components->SelectComponents(selector, keys, 0, 0),
              "an unload has no result; an unlisted component stays cached");
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto &component = static_cast<const komKeyObj &>(*keys.GetAt(i));
        // A global component stays for the element's other variants; only this variant's
        // objects of its row go.
        if (component.komkavkeyi != 0 || lastVariant)
            ZTDiscard(components->UnloadComponent(component),
                      "an unload has no result; a component not unloaded stays cached");
        else
            ZTDiscard(components->UnloadComponentRow(component.komkeyi, key.prokavkeyi),
                      "an unload has no result; a row not unloaded stays cached");
    }
}

// Clears everything that depends on the element first and the element last. Steps that fail do not
// stop the rest, apart from the key list at the start, without which the link selectors have
// nothing to work with.
int32_t ElementMgrImpl::UnloadElement(const proKeyObj &key) {
    // What belongs to every variant of the element goes with its last one. A key whose variant
    // is not cached (unloaded before) is not the last while another variant still is.
    const bool cachedHere = m_elements.Find(key.prokeyi, key.prokavkeyi) != nullptr;
    // Cached in two variants including this one: 2 - 1 = 1, so not the last. This variant already
    // gone and one other left: 1 - 0 = 1, again not the last. Cached here alone: 1 - 1 = 0, the
    // last.
    const bool lastVariant = m_elements.CountGroupsWith(key.prokeyi) - (cachedHere ? 1 : 0) == 0;
    ZTObjArr element;
    if (const int32_t rc = element.Add(key))
        return rc;
    // Image assignments of elements carry no variant: they go with the last one.
    if (lastVariant) {
        ObjectMgr images(Registry(), ImageAssignment::kStore);
        ImageAssignSelector selector(key);
        selector.includeDeleted = 1;
        ZTObjArr assignments;
        images.Select(selector, assignments, 0);
        images.RemoveMany(assignments);
    }
    // The article keys are read from the cached element itself, so this has to come before its
    // removal.
    if (const Element *cached = FindElement(key, 1))
        ForgetArticleUses(*cached);
    DropSubElementAssignments(key);
    DropLinks<OverlayLink>(Registry(), element_mgr_impl::kOverlayLinkStore, OverlayLinkSelector(element), lastVariant,
                           &OverlayVariant);
    // An error from this selection is held back and returned at the end, so that the remaining
    // caches are still cleared.
    const int32_t rc = DropLinks<MultyMediaLink>(Registry(), kMultyMediaLinkStore, MultyMediaLinkSelector(element),
                                                 lastVariant, &MultyMediaVariant);
    UnloadComponentsOf(key, lastVariant);
    for (int32_t store : kKeyedStores) {
        ObjectMgr cache(Registry(), store);
        cache.Remove(key);
    }
    // The link manager is asked by prokeyi without a variant, so its links must stay while another
    // variant can still need them.
    if (lastVariant) {
        ClientLinkMgr links(Registry());
        if (links.IsAttached())
            links.ForgetLinks(key.prokeyi);
    }
    // Comes last because the steps above still find the element through this table; the pointer
    // they used is invalid from here on.
    m_elements.Remove(key.prokeyi, key.prokavkeyi);
    return rc;
}

int32_t ElementMgrImpl::IsElementCached(int32_t prokeyi) {
    return m_elements.ContainsItem(prokeyi) ? 1 : 0;
}

int32_t ElementMgrImpl::CountElementVariants(int32_t prokeyi) {
    // Counts the variants in which the element is deleted but still cached, too.
    return m_elements.CountGroupsWith(prokeyi);
}

int32_t ElementMgrImpl::CountElements() {
    return m_elements.GetTotalCount();
}

int32_t ElementMgrImpl::CountArticleAssignments() {
    int32_t count = 0;
    // First and Next keep their position inside the table, so the loop body must not start another
    // walk over m_elements.
    for (ZTHashObj *object = m_elements.First(); object; object = m_elements.Next())
        if (const auto *element = dynamic_cast<const Element *>(object))
            count += element->GetArticleCount();
    return count;
}
