/*
 * Keeps the components and their z-orders in two tables grouped by variant key (kavkeyi) and
 * answers lookups and selections from them. Components are also indexed by element in m_byElement,
 * which spares selections by element a walk of the whole table; both are filled together in
 * InsertComponent. Image uses, article and group assignments, areas and editing objects live in
 * separate object stores, reached by store id through ObjectMgr. Registering fills these caches
 * and takes back its additions on failure, while unloading clears a component's dependants before
 * the component itself. Variant 0 is the common group, which variant selections search as well.
 */
#include "managers/domain/components/ComponentMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/bloData.h"
#include "datamodel/bvwData.h"
#include "datamodel/dvfData.h"
#include "datamodel/gkoData.h"
#include "datamodel/kazData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/thnData.h"
#include "managers/objects/CompArtAssignmentSelector.h"
#include "managers/objects/ComponentAssignmentSelector.h"
#include "managers/objects/LImageUseSelector.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/objects/CompArtAssignment.h"
#include "managers/objects/CompZOrder.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/objects/ComponentSelector.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/ElementSelector.h"
#include "managers/objects/LComponent.h"
#include "managers/objects/LImageUse.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/values/ComponentAreaSelector.h"
#include "managers/sql/VeskNGErrors.h"

#include <typeinfo>
#include <unordered_set>
#include <vector>

namespace component_mgr_impl {

constexpr int32_t kImageUseStore = 4701;
constexpr int32_t kArticleAssignmentStore = 4709;
constexpr int32_t kComponentAssignmentStore = 4712;
constexpr int32_t kAreaStore = 4643;
constexpr int32_t kEditingBlobStore = 4655;
constexpr int32_t kEditingThumbnailStore = 4657;
constexpr int32_t kComponentDocumentStore = 4746;
// This type, the thumbnail type and the group assignment type equal the literals in the eraser's
// statements (blotyps = 2, thntyps = 5, tcztyps = 180). They have to change together, or cache and
// database would lose different objects.
constexpr int16_t kLayoutBlobType = 2;
constexpr int16_t kThumbnailType = 5;
constexpr int16_t kGroupMemberAssignment = 180;
constexpr int16_t kImageComponent = 3;
// Compared with LComponent::GetState; the delete code has its own constant with the same value.
constexpr int32_t kDeleted = 4;

// The image check of the skip flag: an image component that names no image has nothing to show.
bool IsImageComponentWithoutImage(const LComponent &component) {
    return component.GetData().komtyps == kImageComponent && component.GetImageKey() == 0;
}

// Removes from an object store what the selector picks there; the selection's code.
int32_t DropSelected(ZTUnknown *context, int32_t storeId, const ZTSelector2 &selector) {
    ObjectMgr store(context, storeId);
    ZTObjArr keys;
    // The code is only passed on: whatever keys the selection delivered are removed even when it
    // reports an error.
    const int32_t rc = store.Select(selector, keys, 0);
    store.RemoveMany(keys);
    return rc;
}

// The group assignments (type 180) that hold the component row as container, deleted ones too.
int32_t DropGroupAssignments(ZTUnknown *context, int32_t komkeyi, int32_t kavkeyi) {
    // The component stands in the first key position here, which picks it as container.
    // FindComponentAssignment passes 0 there and puts the component last, which picks it as
    // member.
    ComponentAssignmentSelector selector(context, komkeyi, kavkeyi, kGroupMemberAssignment, 0);
    selector.SetIncludeDeleted(1);
    return DropSelected(context, kComponentAssignmentStore, selector);
}

int32_t DropAreas(ZTUnknown *context, int32_t komkeyi, int32_t kavkeyi) {
    // This selector takes the variant before the component, the reverse of this function's own
    // parameters. Both are int32_t, so a swap would compile unnoticed.
    return DropSelected(context, kAreaStore, ComponentAreaSelector(kavkeyi, komkeyi, 0, 0));
}

// The keys of the selected components, in the selection's order.
int32_t AppendKeys(const ZTPtrArr &selected, ZTObjArr &keys) {
    for (int32_t i = 0; i < selected.GetCount(); ++i)
        if (int32_t rc = keys.Add(static_cast<const LComponent *>(selected.GetAt(i))->GetKey()))
            return rc;
    return 0;
}

// Puts a new object for a row into an object store when the store lacks its key; added says
// whether this call made it.
template <class Object, class Row>
int32_t CacheInStore(ZTUnknown *context, int32_t storeId, const Row &row, std::vector<Object *> &added) {
    ObjectMgr store(context, storeId);
    auto *object = new Object(context, row);
    if (!object)
        return ZTErr::ALLOCERR;
    // The object is built first because the lookup needs its key. If the store already has that
    // key, the older object stays, the new one is dropped and added is left alone, so a later undo
    // does not touch what was there before.
    if (store.Find(object->GetKey())) {
        delete object;
        return 0;
    }
    // A refused object still belongs to this function and has to be deleted here.
    if (int32_t rc = store.Add(object->GetKey(), object)) {
        delete object;
        return rc;
    }
    added.push_back(object);
    return 0;
}

} // namespace component_mgr_impl

using namespace component_mgr_impl;

ComponentMgrImpl::ComponentMgrImpl(ZTUnknown *context) : MgrImplBase(context) {
    // The statistics report asks the registered manager for its counts.
    DataModelFactory::SetCounter(DataModelCounter::Components,
                                 &CountOfManager<ComponentMgrImpl, &ComponentMgrImpl::CountCachedComponents>);
    DataModelFactory::SetCounter(DataModelCounter::ZOrders,
                                 &CountOfManager<ComponentMgrImpl, &ComponentMgrImpl::GetZOrderCount>);
}

// Returns the row in whatever state it is, deleted ones included, or null. UndeleteComponent
// depends on that to reach a component that is marked deleted.
LComponent *ComponentMgrImpl::FindCachedComponent(int32_t komkeyi, int32_t kavkeyi) const {
    return static_cast<LComponent *>(static_cast<ZTObject *>(m_components.Find(komkeyi, kavkeyi)));
}

// Looks in the cache only and loads nothing. With includeDeleted 0 a component in state 4 gives
// null, which is why deleting the same component a second time ends early with 0.
LComponent *ComponentMgrImpl::FindComponent(const komKeyObj &key, int32_t includeDeleted) {
    LComponent *component = FindCachedComponent(key.komkeyi, key.komkavkeyi);
    return component && (includeDeleted || component->GetState() != component_mgr_impl::kDeleted) ? component : nullptr;
}

CompZOrder *ComponentMgrImpl::FindComponentZOrder(int32_t komkeyi, int32_t kavkeyi) {
    return static_cast<CompZOrder *>(static_cast<ZTObject *>(m_orders.Find(komkeyi, kavkeyi)));
}

// Finds the assignment in which the component is the member. A failed selection and an empty one
// both give null, so the caller can't tell them apart; of several matches the first is taken.
ComponentAssignment *ComponentMgrImpl::FindComponentAssignment(const komKeyObj &key, int32_t includeDeleted) {
    ComponentAssignmentSelector selector(Registry(), 0, key.komkavkeyi, component_mgr_impl::kGroupMemberAssignment,
                                         key.komkeyi);
    selector.SetIncludeDeleted(includeDeleted);
    ObjectMgr store(Registry(), component_mgr_impl::kComponentAssignmentStore);
    ZTObjArr keys;
    if (store.Select(selector, keys, 0) != 0 || keys.GetCount() == 0)
        return nullptr;
    return dynamic_cast<ComponentAssignment *>(store.Find(*keys.GetAt(0)));
}

int32_t ComponentMgrImpl::CountCachedComponents() {
    return m_components.GetTotalCount();
}

int32_t ComponentMgrImpl::GetZOrderCount() {
    return m_orders.GetTotalCount();
}

// Each variant is a group of its own, so the number of groups holding komkeyi is the number of
// cached variants: rows (7,0) and (7,3) give 2.
int32_t ComponentMgrImpl::CountComponentVariants(int32_t komkeyi) {
    return m_components.CountGroupsWith(komkeyi);
}

// A component that is already cached stays as it is and the row is ignored, so this can't be used
// to refresh data. Unlike CacheComponentRow it does not ask whether the element exists.
int32_t ComponentMgrImpl::RegisterComponent(const komData &row) {
    if (FindCachedComponent(row.komkeyi, row.komkavkeyi))
        return 0;
    auto *component = new LComponent(Registry(), row);
    if (!component)
        return ZTErr::ALLOCERR;
    component->AddRef();
    const int32_t rc = InsertComponent(component, row.komkavkeyi);
    if (rc)
        delete component;
    return rc;
}

int32_t ComponentMgrImpl::InsertComponent(LComponent *component, int32_t kavkeyi) {
    const int32_t rc = m_components.Insert(component, kavkeyi);
    // The index takes the pointer only after the table accepted it. Callers delete the component
    // when this fails, and an earlier entry would then be left dangling in m_byElement.
    if (rc == 0)
        m_byElement.Add(component);
    return rc;
}

// Caches a component only if its element can be selected. The element is checked first, so a
// missing one is an error even for a component that is already cached.
int32_t ComponentMgrImpl::CacheComponentRow(const komData &row, bool &added) {
    added = false;
    ElementSelector selector(row.komprokeyi, row.komkavkeyi);
    // An element that is merely marked deleted still counts as present.
    selector.SetIncludeDeleted(1);
    ZTObjArr elements;
    if (int32_t rc = ClientElementMgr(Registry()).SelectElements(selector, elements, 0))
        return rc;
    if (elements.GetCount() == 0)
        return VESKNGERR_PRO_NOTFOUND;
    if (FindCachedComponent(row.komkeyi, row.komkavkeyi))
        return 0;
    auto *component = new LComponent(Registry(), row);
    if (!component)
        return ZTErr::ALLOCERR;
    if (int32_t rc = InsertComponent(component, row.komkavkeyi)) {
        delete component;
        return rc;
    }
    // Set only for a new object; a component found in the cache leaves it false, so the undo in
    // RegisterComponentObjects spares it.
    added = true;
    return 0;
}

// Takes a mixed list and sorts the entries by class id: image uses, article assignments, component
// rows, or bare component keys whose row is loaded first. Null entries and other classes are
// passed over. The first error ends the loop and everything this call added is taken out again.
int32_t ComponentMgrImpl::RegisterComponentObjects(const ZTObjArr &entries) {
    std::vector<LImageUse *> imageUses;
    std::vector<CompArtAssignment *> articleAssignments;
    std::vector<komKeyObj> components;
    int32_t rc = 0;
    for (int32_t i = 0; i < entries.GetCount() && rc == 0; ++i) {
        const ZTObject *entry = entries.GetAt(i);
        if (!entry)
            continue;
        const int32_t classId = entry->GetClassId();
        if (classId == bvwData::kClassId) {
            rc = CacheInStore(Registry(), component_mgr_impl::kImageUseStore, *static_cast<const bvwData *>(entry),
                              imageUses);
        } else if (classId == kazData::kClassId) {
            rc = CacheInStore(Registry(), component_mgr_impl::kArticleAssignmentStore,
                              *static_cast<const kazData *>(entry), articleAssignments);
        } else if (classId == komData::kClassId || classId == komKeyObj::kClassId) {
            // Declared outside the branch below because row may point to it until the end of this
            // round.
            komData loaded;
            const komData *row = nullptr;
            if (classId == komData::kClassId) {
                row = static_cast<const komData *>(entry);
            } else {
                const auto &key = *static_cast<const komKeyObj *>(entry);
                // A key that is already cached saves the load, and with it the element check that
                // a full row still goes through.
                if (FindCachedComponent(key.komkeyi, key.komkavkeyi))
                    continue;
                rc = ClientKomMgr(Registry()).LoadByKey(key, loaded, 0);
                row = &loaded;
            }
            bool added = false;
            if (rc == 0)
                rc = CacheComponentRow(*row, added);
            if (added)
                components.emplace_back(row->komkeyi, row->komkavkeyi);
        }
    }
    if (rc == 0)
        return 0;
    // Nothing of a failed call stays behind.
    for (const komKeyObj &key : components)
        m_components.Remove(key.komkeyi, key.komkavkeyi);
    // The lists hold only what this call created, so assignments and image uses that were in the
    // stores before survive the undo.
    ObjectMgr articles(Registry(), component_mgr_impl::kArticleAssignmentStore);
    for (CompArtAssignment *assignment : articleAssignments)
        articles.Remove(assignment->GetKey());
    ObjectMgr images(Registry(), component_mgr_impl::kImageUseStore);
    for (LImageUse *use : imageUses)
        images.Remove(use->GetKey());
    return rc;
}

int32_t ComponentMgrImpl::SelectVariantComponentsInto(int32_t kavkeyi, const ComponentSelector &selector,
                                                      ZTObjArr &keys, int32_t ordered) {
    keys.Reset(0);
    ZTPtrArr selected;
    int32_t rc = m_components.SelectInGroup(kavkeyi, selector, selected, 0);
    // Group 0 is added for a real variant only; for kavkeyi 0 it has just been searched, and a
    // second pass would select its components twice.
    if (rc == 0 && kavkeyi != 0)
        rc = m_components.SelectInGroup(0, selector, selected, 0);
    if (rc)
        return rc;
    // Sorting comes after both groups are gathered, so that common and variant components end up
    // in one sequence instead of one group behind the other. The selector itself supplies the
    // comparison.
    if (ordered)
        selected.Sort(&selector);
    return component_mgr_impl::AppendKeys(selected, keys);
}

int32_t ComponentMgrImpl::SelectElementComponents(const proKeyObj &element, ZTObjArr &keys) {
    ZTObjArr elements;
    if (int32_t rc = elements.Add(element))
        return rc;
    const ComponentSelector selector(Registry(), elements);
    // For variant 0 the general selection is used, ordered and with image components that lack an
    // image kept in.
    if (element.prokavkeyi == 0)
        return SelectComponents(selector, keys, 1, 0);
    // The element's own components in the variant's group and the common group, taken in the
    // groups' order from the element index rather than by a walk of both groups.
    keys.Reset(0);
    std::vector<ZTHashObj *> candidates;
    // The index goes by prokeyi alone and returns null for an element without components. It may
    // offer components of other variants, so the group selections below still narrow them down.
    if (const std::vector<LComponent *> *own = m_byElement.Find(element.prokeyi))
        candidates.assign(own->begin(), own->end());
    ZTPtrArr selected;
    int32_t rc = m_components.SelectAmongInGroup(element.prokavkeyi, candidates, selector, selected, 0);
    if (rc == 0)
        rc = m_components.SelectAmongInGroup(0, candidates, selector, selected, 0);
    if (rc)
        return rc;
    selected.Sort(&selector);
    return component_mgr_impl::AppendKeys(selected, keys);
}

// Builds one key per group that holds the component: komkeyi 7 cached in variants 0 and 3 gives
// (7,0) and (7,3). The state is not looked at here.
int32_t ComponentMgrImpl::GetComponentVariants(int32_t komkeyi, ZTObjArr &keys) {
    keys.Reset(0);
    ZTKeyArr variants;
    if (int32_t rc = m_components.CollectGroupKeys(komkeyi, variants))
        return rc;
    for (int32_t i = 0; i < variants.GetCount(); ++i)
        if (int32_t rc = keys.Add(komKeyObj(komkeyi, variants.GetAt(i))))
            return rc;
    return 0;
}

int32_t ComponentMgrImpl::SelectComponents(const ComponentSelector &selector, ZTObjArr &keys, int32_t ordered,
                                           int32_t skip) {
    keys.Reset(0);
    ZTPtrArr selected;
    // A plain selection by elements offers only those elements' components; a derived
    // selector may match otherwise and walks the whole table.
    const ZTObjArr &elements = selector.GetElementKeys();
    // typeid demands exactly ComponentSelector; a dynamic_cast would let derived selectors through
    // as well, and those could match components the index never offers. An empty element list also
    // takes the full walk.
    if (typeid(selector) == typeid(ComponentSelector) && elements.GetCount() > 0) {
        std::vector<ZTHashObj *> candidates;
        std::unordered_set<int32_t> taken;
        for (int32_t i = 0; i < elements.GetCount(); ++i) {
            const int32_t element = static_cast<const proKeyObj *>(elements.GetAt(i))->prokeyi;
            // Element keys carry a variant but the index does not: (12,3) and (12,5) both lead to
            // element 12, whose components would otherwise be offered twice.
            if (!taken.insert(element).second)
                continue;
            if (const std::vector<LComponent *> *own = m_byElement.Find(element))
                candidates.insert(candidates.end(), own->begin(), own->end());
        }
        if (int32_t rc = m_components.SelectAmong(candidates, selector, selected, ordered))
            return rc;
    } else if (int32_t rc = m_components.SelectAll(selector, selected, ordered)) {
        return rc;
    }
    if (!skip)
        return component_mgr_impl::AppendKeys(selected, keys);
    // With skip set the keys are added one by one, leaving out image components whose image key is
    // 0; the order of the selection is kept.
    for (int32_t i = 0; i < selected.GetCount(); ++i) {
        const auto *component = static_cast<const LComponent *>(selected.GetAt(i));
        if (IsImageComponentWithoutImage(*component))
            continue;
        if (int32_t rc = keys.Add(component->GetKey()))
            return rc;
    }
    return 0;
}

// An unknown document is no error: the result is 0 with an empty list.
int32_t ComponentMgrImpl::SelectDocumentComponents(const dvfKeyObj &document, ZTObjArr &keys) {
    keys.Reset(0);
    if (!DocumentMgr(Registry()).FindDocument(document))
        return 0;
    ZTObjArr elementKeys;
    if (int32_t rc = ClientElementMgr(Registry()).SelectDocumentElements(document, elementKeys))
        return rc;
    return AddElementComponents(elementKeys, keys);
}

int32_t ComponentMgrImpl::SelectVariantFileComponents(const dvfKeyObj &file, ZTObjArr &keys) {
    keys.Reset(0);
    const Document *document = DocumentMgr(Registry()).FindDocument(file);
    if (!document)
        return 0;
    // The file's own variant, which the document's working variant need not be.
    ZTObjArr elementKeys;
    // Unlike SelectDocumentComponents this names the variant explicitly, using the key the
    // document gives for this file.
    if (int32_t rc = ClientElementMgr(Registry())
                         .SelectDocumentElementsInVariant(file, document->GetVariantFileKavKey(file), elementKeys))
        return rc;
    return AddElementComponents(elementKeys, keys);
}

// Appends to keys without clearing it, so callers reset it first. If loading fails midway, the
// keys of the earlier elements remain in the list next to the error code.
int32_t ComponentMgrImpl::AddElementComponents(const ZTObjArr &elementKeys, ZTObjArr &keys) {
    ClientElementMgr elements(Registry());
    for (int32_t i = 0; i < elementKeys.GetCount(); ++i) {
        const Element *element = elements.FindElement(static_cast<const proKeyObj &>(*elementKeys.GetAt(i)), 0);
        // Elements that can't be found are skipped without an error.
        if (!element)
            continue;
        ZTObjArr own;
        if (int32_t rc = element->LoadComponents(own))
            return rc;
        if (int32_t rc = keys.AddCopies(own))
            return rc;
    }
    return 0;
}

// Turns each selected assignment into a component key made of tcztobkeyi and tczvarkeyi. Whether
// that component is cached is not checked, so callers must be ready for keys that find nothing.
int32_t ComponentMgrImpl::SelectAssignedComponents(const ComponentAssignmentSelector &selector, ZTObjArr &keys) {
    keys.Reset(0);
    ObjectMgr store(Registry(), component_mgr_impl::kComponentAssignmentStore);
    ZTObjArr selected;
    int32_t rc = store.Select(selector, selected, 0);
    for (int32_t i = 0; rc == 0 && i < selected.GetCount(); ++i) {
        const auto *assignment = dynamic_cast<const ComponentAssignment *>(store.Find(*selected.GetAt(i)));
        if (assignment)
            rc = keys.Add(komKeyObj(assignment->GetData().tcztobkeyi, assignment->GetData().tczvarkeyi));
    }
    // On failure the list is emptied, so no partial result is handed out with the error.
    if (rc)
        keys.Reset(0);
    return rc;
}

int32_t ComponentMgrImpl::GetComponentZOrders(int32_t komkeyi, int32_t kavkeyi, ZTPtrArr &orders) {
    orders.SetSize(0);
    // Here 0 does not mean the common variant but all of them: (7,3) gives at most one order,
    // while (7,0) collects the orders of component 7 from every group. A missing order gives 0 and
    // an empty list.
    if (kavkeyi != 0) {
        CompZOrder *order = FindComponentZOrder(komkeyi, kavkeyi);
        return order ? orders.Add(static_cast<ZTHashObj *>(order)) : 0;
    }
    return m_orders.CollectItems(komkeyi, orders);
}

// An order that is already cached wins over the row. With stored set, the new order is marked as
// saved with this row before it enters the table; this is the only difference between
// RegisterComponentZOrder and AddComponentZOrder.
int32_t ComponentMgrImpl::AddZOrder(const gkoData &row, int32_t stored) {
    if (FindComponentZOrder(row.gkokomkeyi, row.gkokavkeyi))
        return 0;
    auto *order = new CompZOrder(Registry(), row);
    if (!order)
        return ZTErr::ALLOCERR;
    if (stored)
        order->MarkSaved(row);
    const int32_t rc = m_orders.Insert(order, row.gkokavkeyi);
    if (rc)
        delete order;
    return rc;
}

int32_t ComponentMgrImpl::RegisterComponentZOrder(const gkoData &row) {
    return AddZOrder(row, 0);
}

int32_t ComponentMgrImpl::AddComponentZOrder(const gkoData &row) {
    return AddZOrder(row, 1);
}

void ComponentMgrImpl::RemoveComponentZOrder(int32_t komkeyi, int32_t kavkeyi) {
    m_orders.Remove(komkeyi, kavkeyi);
}

// Runs after a committed erase, but also works for a key that is no longer cached. The last-row
// test discounts the row itself: two cached variants including this one leave 1, so shared data
// stays; one cached variant that is this one leaves 0, so it goes. The count must be taken before
// anything is removed. Codes of the single steps are not passed on; the result is 0.
int32_t ComponentMgrImpl::UnloadComponent(const komKeyObj &key) {
    // What the component's rows share goes with its last row; a row that is not cached is not
    // the last while another one is.
    const bool lastRow =
        m_components.CountGroupsWith(key.komkeyi) - (FindCachedComponent(key.komkeyi, key.komkavkeyi) ? 1 : 0) == 0;
    if (lastRow)
        m_orders.RemoveEverywhere(key.komkeyi);
    else
        m_orders.Remove(key.komkeyi, key.komkavkeyi);
    DropGroupAssignments(Registry(), key.komkeyi, key.komkavkeyi);
    LImageUseSelector imageUses(key);
    // Image uses marked deleted must go too, or they would outlive their component in the store.
    imageUses.includeDeleted = 1;
    DropSelected(Registry(), component_mgr_impl::kImageUseStore, imageUses);
    DropAreas(Registry(), key.komkeyi, key.komkavkeyi);
    // Article assignments belong to all variants together, so they wait for the last row, just as
    // the eraser keeps the kaz rows until then.
    if (lastRow) {
        CompArtAssignmentSelector articles(key);
        articles.includeDeleted = 1;
        DropSelected(Registry(), component_mgr_impl::kArticleAssignmentStore, articles);
    }
    ObjectMgr(Registry(), component_mgr_impl::kEditingBlobStore)
        .Remove(bloKeyObj(key.komkeyi, component_mgr_impl::kLayoutBlobType, key.komkavkeyi));
    ObjectMgr(Registry(), component_mgr_impl::kEditingThumbnailStore)
        .Remove(thnKeyObj(key.komkeyi, component_mgr_impl::kThumbnailType, key.komkavkeyi));
    ObjectMgr(Registry(), component_mgr_impl::kComponentDocumentStore).Remove(key);
    // The component itself leaves the table last, after its dependants.
    m_components.Remove(key.komkeyi, key.komkavkeyi);
    return 0;
}

// Clears only orders, group assignments and areas; the component, its image uses and its article
// assignments stay cached. Here variant 0, not the number of cached rows, decides that the orders
// of all variants go. The returned code is that of the areas alone.
int32_t ComponentMgrImpl::UnloadComponentRow(int32_t komkeyi, int32_t kavkeyi) {
    if (kavkeyi == 0)
        m_orders.RemoveEverywhere(komkeyi);
    else
        m_orders.Remove(komkeyi, kavkeyi);
    DropGroupAssignments(Registry(), komkeyi, kavkeyi);
    return DropAreas(Registry(), komkeyi, kavkeyi);
}

CompArtAssignment *ComponentMgrImpl::FindComponentArticleAssignment(int32_t komkeyi, int32_t artkeyi) {
    ObjectMgr store(Registry(), component_mgr_impl::kArticleAssignmentStore);
    // Article assignments are not kept per variant: the last part of the key is 0, and no variant
    // is asked for.
    return dynamic_cast<CompArtAssignment *>(store.Find(kazKeyObj(komkeyi, artkeyi, 0)));
}

int32_t ComponentMgrImpl::GetComponentArticleKeys(const komKeyObj &key, ZTKeyArr &articles) {
    articles.FreeBlock();
    // Key 0 stands for no component and gives an empty list without asking the store.
    if (key.komkeyi == 0)
        return 0;
    ObjectMgr store(Registry(), component_mgr_impl::kArticleAssignmentStore);
    ZTObjArr keys;
    if (int32_t rc = store.Select(CompArtAssignmentSelector(key), keys, 1))
        return rc;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (int32_t rc = articles.Add(static_cast<const kazKeyObj *>(keys.GetAt(i))->kazartkeyi))
            return rc;
    return 0;
}

int32_t ComponentMgrImpl::IsComponentElementCached(int32_t komkeyi, int32_t kavkeyi) {
    const LComponent *component = FindCachedComponent(komkeyi, kavkeyi);
    // The common row stands in only when the variant has no row at all. If (7,3) is cached but
    // deleted, the answer is 0 even though (7,0) may be alive.
    if (!component)
        component = FindCachedComponent(komkeyi, 0);
    if (!component || component->GetState() == component_mgr_impl::kDeleted)
        return 0;
    // The element is looked up in the variant asked for, not in that of the component found, which
    // may be the common row.
    const proKeyObj element(component->GetData().komprokeyi, kavkeyi);
    return ClientElementMgr(Registry()).FindElement(element, 0) ? 1 : 0;
}
