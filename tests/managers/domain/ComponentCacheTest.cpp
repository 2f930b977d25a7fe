// The component manager as the login registers it, on the demo database, reached through its
// proxy: components and stacking orders entering the caches, the deletion test of the lookups,
// a registration whose element is not cached leaving nothing behind, selections by element and
// variant (own rows before global ones), article keys of a component, and the element test.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/bvwData.h"
#include "datamodel/gkoData.h"
#include "datamodel/kazData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/tczData.h"
#include "db/ClassKeyObj.h"
#include "managers/objects/ComponentAssignmentSelector.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/objects/CompArtAssignment.h"
#include "managers/objects/CompZOrder.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/domain/components/ComponentMgrImpl.h"
#include "managers/objects/ComponentSelector.h"
#include "managers/objects/LComponent.h"
#include "managers/objects/LImageUse.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/registry/ObjectMgrImpl.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace component_cache_test {

using demosession::S;
using Keys = std::vector<std::pair<int32_t, int32_t>>;

constexpr int32_t kLily = 9500001;
constexpr int32_t kOrchid = 9500002;
constexpr int32_t kFrame = 9500010;   // global component of kLily
constexpr int32_t kText = 9500011;    // kLily, one row in 100 and 101
constexpr int32_t kPicture = 9500012; // kOrchid, image component in 100
constexpr int32_t kOrphan = 9500013;  // its element does not exist

Keys KeysOf(const ZTObjArr &keys) {
    Keys out;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = static_cast<const komKeyObj *>(keys.GetAt(i));
        out.emplace_back(key->komkeyi, key->komkavkeyi);
    }
    return out;
}

// The real component manager of the login; elements come from the element stand-in, which
// caches an element once it is looked up.
class ComponentCacheTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        model = ObjectModel();
        ASSERT_NE(model, nullptr);
        factory->GetRegistry()->Remove(ClassKeyObj(IElementMgr::kInterfaceId));
        elements = new domaindoubles::ElementMgr(model);
        ASSERT_EQ(factory->RegisterManager(IElementMgr::kInterfaceId, elements), 0);
        ZTUnknown *registered = factory->GetManager(IComponentMgr::kInterfaceId);
        ASSERT_NE(registered, nullptr);
        registered->Release();
        impl = dynamic_cast<ComponentMgrImpl *>(registered);
        ASSERT_NE(impl, nullptr);
    }

    void CacheElement(int32_t element, int32_t variant) {
        ASSERT_NE(elements->FindElement(proKeyObj(element, variant), 0), nullptr);
    }
    int32_t Register(const std::vector<komKeyObj> &keys) {
        ZTObjArr entries;
        for (const komKeyObj &key : keys)
            EXPECT_EQ(entries.Add(key), 0);
        return ClientComponentMgr(factory).RegisterComponentObjects(entries);
    }
    // The lily element in both variants with all its component rows.
    void CacheLily() {
        CacheElement(kLily, 100);
        CacheElement(kLily, 101);
        ASSERT_EQ(Register({komKeyObj(kFrame, 0), komKeyObj(kText, 100), komKeyObj(kText, 101)}), 0);
    }

    ZTUnknown *model = nullptr;
    domaindoubles::ElementMgr *elements = nullptr;
    ComponentMgrImpl *impl = nullptr;
};

TEST_F(ComponentCacheTest, RegisteredAtLoginWithEmptyCaches) {
    ClientComponentMgr components(factory);
    ASSERT_TRUE(components.IsAttached());
    EXPECT_EQ(impl->CountCachedComponents(), 0);
    // Nothing is loaded on a miss, not even for a stored row.
    EXPECT_EQ(components.FindComponent(komKeyObj(kText, 100), 1), nullptr);
    EXPECT_EQ(components.FindComponentZOrder(kText, 100), nullptr);
    EXPECT_EQ(impl->CountCachedComponents(), 0);
    EXPECT_EQ(impl->Clone(), nullptr);
    // Undeleting and renumbering work on the cache alone: with nothing cached they change nothing.
    EXPECT_EQ(components.UndeleteComponent(komKeyObj(kText, 100)), 0);
    EXPECT_EQ(components.SetComponentOrder(proKeyObj(kLily, 100), ZTObjArr(), 0), 0);
    EXPECT_EQ(impl->CountCachedComponents(), 0);
}

TEST_F(ComponentCacheTest, RegisteredRowsAreFoundPerVariant) {
    CacheLily();
    ClientComponentMgr components(factory);
    EXPECT_EQ(impl->CountCachedComponents(), 3);
    EXPECT_EQ(impl->CountComponentVariants(kText), 2);
    EXPECT_EQ(impl->CountComponentVariants(kFrame), 1);
    EXPECT_EQ(impl->CountComponentVariants(kPicture), 0);

    const LComponent *north = components.FindComponent(komKeyObj(kText, 101), 0);
    ASSERT_NE(north, nullptr);
    EXPECT_EQ(S(north->GetName()), "Lily text north");
    EXPECT_EQ(north->GetState(), 1);
    // The global row is cached under variant 0 only.
    EXPECT_EQ(components.FindComponent(komKeyObj(kFrame, 100), 0), nullptr);
    EXPECT_NE(components.FindComponent(komKeyObj(kFrame, 0), 0), nullptr);

    ZTObjArr keys;
    ASSERT_EQ(components.GetComponentVariants(kText, keys), 0);
    Keys variants = KeysOf(keys);
    std::sort(variants.begin(), variants.end());
    EXPECT_EQ(variants, (Keys{{kText, 100}, {kText, 101}}));

    // Registering again adds nothing; a row given directly counts as cached too.
    LComponent *before = components.FindComponent(komKeyObj(kText, 100), 0);
    ASSERT_EQ(Register({komKeyObj(kText, 100)}), 0);
    EXPECT_EQ(components.FindComponent(komKeyObj(kText, 100), 0), before);
    komData row = before->GetData();
    EXPECT_EQ(impl->RegisterComponent(row), 0);
    EXPECT_EQ(impl->CountCachedComponents(), 3);
}

TEST_F(ComponentCacheTest, DeletedComponentOnlyWithIncludeDeleted) {
    CacheLily();
    ClientComponentMgr components(factory);
    LComponent *text = components.FindComponent(komKeyObj(kText, 100), 0);
    ASSERT_NE(text, nullptr);
    text->SetDeleted(1);
    EXPECT_EQ(components.FindComponent(komKeyObj(kText, 100), 0), nullptr);
    EXPECT_EQ(components.FindComponent(komKeyObj(kText, 100), 1), text);
    EXPECT_EQ(impl->FindCachedComponent(kText, 100), text);
    EXPECT_EQ(components.IsComponentElementCached(kText, 100), 0);
    text->SetDeleted(0);
    EXPECT_EQ(components.FindComponent(komKeyObj(kText, 100), 0), text);
}

TEST_F(ComponentCacheTest, UncachedElementFailsAndTakesBackTheCallsObjects) {
    CacheElement(kLily, 100);
    kazData assignment;
    assignment.kazkomkeyi = kFrame;
    assignment.kazartkeyi = 9500500;
    assignment.kazkavkeyi = 0;
    assignment.kaznums = 1;
    bvwData use;
    use.bvwobjkeyi = kFrame;
    use.bvwtyps = 2;
    use.bvwkavkeyi = 0;
    use.bvwbldkeyi = 4001;

    struct Case {
        const char *name;
        bool rowNotKey; // the orphan given as its row rather than its key
    };
    for (const Case &c : {Case{"by key", false}, Case{"by row", true}}) {
        SCOPED_TRACE(c.name);
        ZTObjArr entries;
        ASSERT_EQ(entries.Add(assignment), 0);
        ASSERT_EQ(entries.Add(use), 0);
        ASSERT_EQ(entries.Add(komKeyObj(kFrame, 0)), 0);
        if (c.rowNotKey) {
            komData orphan;
            orphan.komkeyi = kOrphan;
            orphan.komkavkeyi = 100;
            orphan.komprokeyi = 9500099;
            ASSERT_EQ(entries.Add(orphan), 0);
        } else {
            ASSERT_EQ(entries.Add(komKeyObj(kOrphan, 100)), 0);
        }
        ClientComponentMgr components(factory);
        EXPECT_EQ(components.RegisterComponentObjects(entries), VESKNGERR_PRO_NOTFOUND);
        EXPECT_EQ(impl->CountCachedComponents(), 0);
        EXPECT_EQ(impl->FindCachedComponent(kFrame, 0), nullptr);
        EXPECT_EQ(components.FindComponentArticleAssignment(kFrame, 9500500), nullptr);
        EXPECT_EQ(ObjectMgr(model, 4701).Find(bvwKeyObj(kFrame, 2, 0, 4001)), nullptr);
    }

    // Without the orphan the same entries stay.
    ZTObjArr entries;
    ASSERT_EQ(entries.Add(assignment), 0);
    ASSERT_EQ(entries.Add(komKeyObj(kFrame, 0)), 0);
    ClientComponentMgr components(factory);
    ASSERT_EQ(components.RegisterComponentObjects(entries), 0);
    EXPECT_NE(impl->FindCachedComponent(kFrame, 0), nullptr);
    EXPECT_NE(components.FindComponentArticleAssignment(kFrame, 9500500), nullptr);
}

TEST_F(ComponentCacheTest, ElementSelectionsTakeOwnThenGlobalRows) {
    CacheLily();
    CacheElement(kOrchid, 100);
    ASSERT_EQ(Register({komKeyObj(kPicture, 100)}), 0);
    ClientComponentMgr components(factory);

    struct Case {
        proKeyObj element;
        Keys expected; // ordered: komnums, then key
    };
    const Case cases[] = {
        {proKeyObj(kLily, 101), {{kText, 101}, {kFrame, 0}}},
        {proKeyObj(kLily, 100), {{kText, 100}, {kFrame, 0}}},
        {proKeyObj(kOrchid, 100), {{kPicture, 100}}},
        // A variant without own rows still gets the global ones.
        {proKeyObj(kLily, 102), {{kFrame, 0}}},
        {proKeyObj(9500099, 100), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.element.prokeyi) + "/" + std::to_string(c.element.prokavkeyi));
        ZTObjArr keys;
        ASSERT_EQ(components.SelectElementComponents(c.element, keys), 0);
        EXPECT_EQ(KeysOf(keys), c.expected);
    }

    // Without ordering the variant's own rows come before the global ones.
    ZTObjArr elementKeys;
    ASSERT_EQ(elementKeys.Add(proKeyObj(kLily, 0)), 0);
    const ComponentSelector selector(model, elementKeys);
    ZTObjArr keys;
    ASSERT_EQ(impl->SelectVariantComponentsInto(101, selector, keys, 0), 0);
    EXPECT_EQ(KeysOf(keys), (Keys{{kText, 101}, {kFrame, 0}}));

    // Every cached row of the element over all variants.
    ASSERT_EQ(components.SelectComponents(selector, keys, 1, 0), 0);
    Keys all = KeysOf(keys);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (Keys{{kFrame, 0}, {kText, 100}, {kText, 101}}));
    // None of them is an image component: the skip flag leaves them all.
    ASSERT_EQ(components.SelectComponents(selector, keys, 1, 1), 0);
    EXPECT_EQ(keys.GetCount(), 3);
}

TEST_F(ComponentCacheTest, StackingOrdersKeepTheFirstObject) {
    ClientComponentMgr components(factory);
    gkoData row;
    row.gkokomkeyi = kText;
    row.gkokavkeyi = 100;
    row.gkoordi = 5;
    ASSERT_EQ(components.RegisterComponentZOrder(row), 0);
    CompZOrder *first = components.FindComponentZOrder(kText, 100);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetState(), 3);

    row.gkoordi = 9;
    ASSERT_EQ(components.RegisterComponentZOrder(row), 0);
    EXPECT_EQ(components.FindComponentZOrder(kText, 100), first);
    EXPECT_EQ(first->GetOrder(), 5);

    row.gkokavkeyi = 101;
    ASSERT_EQ(impl->AddComponentZOrder(row), 0);
    CompZOrder *loaded = components.FindComponentZOrder(kText, 101);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetState(), 1);

    ZTPtrArr orders;
    ASSERT_EQ(components.GetComponentZOrders(kText, 0, orders), 0);
    ASSERT_EQ(orders.GetCount(), 2);
    EXPECT_TRUE((orders.GetAt(0) == first && orders.GetAt(1) == loaded) ||
                (orders.GetAt(0) == loaded && orders.GetAt(1) == first));
    ASSERT_EQ(components.GetComponentZOrders(kText, 101, orders), 0);
    ASSERT_EQ(orders.GetCount(), 1);
    EXPECT_EQ(orders.GetAt(0), loaded);
    ASSERT_EQ(components.GetComponentZOrders(kText, 102, orders), 0);
    EXPECT_EQ(orders.GetCount(), 0);

    impl->RemoveComponentZOrder(kText, 101);
    EXPECT_EQ(components.FindComponentZOrder(kText, 101), nullptr);
    EXPECT_EQ(components.FindComponentZOrder(kText, 100), first);
}

TEST_F(ComponentCacheTest, ArticleKeysInAssignmentOrder) {
    CacheLily();
    ZTObjArr entries;
    const std::pair<int32_t, int16_t> rows[] = {{9500503, 2}, {9500501, 3}, {9500502, 1}};
    for (const auto &[article, number] : rows) {
        kazData row;
        row.kazkomkeyi = kText;
        row.kazartkeyi = article;
        row.kazkavkeyi = 0;
        row.kaznums = number;
        ASSERT_EQ(entries.Add(row), 0);
    }
    ClientComponentMgr components(factory);
    ASSERT_EQ(components.RegisterComponentObjects(entries), 0);

    ZTKeyArr articles;
    ASSERT_EQ(components.GetComponentArticleKeys(komKeyObj(kText, 100), articles), 0);
    std::vector<int32_t> got;
    for (int32_t i = 0; i < articles.GetCount(); ++i)
        got.push_back(articles.GetAt(i));
    EXPECT_EQ(got, (std::vector<int32_t>{9500502, 9500503, 9500501}));

    // Key 0 leaves the list empty.
    ASSERT_EQ(components.GetComponentArticleKeys(komKeyObj(0, 100), articles), 0);
    EXPECT_EQ(articles.GetCount(), 0);

    const CompArtAssignment *found = components.FindComponentArticleAssignment(kText, 9500501);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetData().kaznums, 3);
    EXPECT_EQ(components.FindComponentArticleAssignment(kText, 9500599), nullptr);
}

TEST_F(ComponentCacheTest, ElementOfAComponentIsCached) {
    CacheLily();
    ClientComponentMgr components(factory);
    struct Case {
        int32_t komkeyi, kavkeyi, expected;
    };
    const Case cases[] = {
        {kText, 100, 1},    {kText, 101, 1}, {kFrame, 101, 1}, // found through its global row
        {kFrame, 102, 0},                                      // no such element variant
        {kPicture, 100, 0},                                    // component not cached
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.komkeyi) + "/" + std::to_string(c.kavkeyi));
        EXPECT_EQ(components.IsComponentElementCached(c.komkeyi, c.kavkeyi), c.expected);
    }
}

TEST_F(ComponentCacheTest, GroupAssignmentsOfCachedComponents) {
    CacheLily();
    tczData row;
    row.tczcobkeyi = kFrame;
    row.tcztyps = 180;
    row.tczvarkeyi = 100;
    row.tcztobkeyi = kText;
    auto *assignment = new ComponentAssignment(model, row, 1);
    ASSERT_EQ(ObjectMgr(model, 4712).Add(assignment->GetKey(), assignment), 0);
    ClientComponentMgr components(factory);

    EXPECT_EQ(components.FindComponentAssignment(komKeyObj(kText, 100), 0), assignment);
    EXPECT_EQ(components.FindComponentAssignment(komKeyObj(kFrame, 100), 0), nullptr);
    ZTObjArr keys;
    ASSERT_EQ(components.SelectAssignedComponents(ComponentAssignmentSelector(model, kFrame, 100, 180, 0), keys), 0);
    EXPECT_EQ(KeysOf(keys), (Keys{{kText, 100}}));

    assignment->State().SetState(4);
    EXPECT_EQ(components.FindComponentAssignment(komKeyObj(kText, 100), 0), nullptr);
    EXPECT_EQ(components.FindComponentAssignment(komKeyObj(kText, 100), 1), assignment);
    ASSERT_EQ(components.SelectAssignedComponents(ComponentAssignmentSelector(model, kFrame, 100, 180, 0), keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);
}

} // namespace component_cache_test

namespace component_cache_test {

// Same matching as the plain selector; being another type, the manager answers it by walking
// its whole table, which gives the reference the element lookups must equal.
class WalkingSelector : public ComponentSelector {
public:
    using ComponentSelector::ComponentSelector;
};

class ComponentElementLookupTest : public ComponentCacheTest {
protected:
    static constexpr int32_t kFirstElement = 9600000;
    static constexpr int32_t kElements = 12;

    // Rows in three variant groups whose keys crowd a few buckets, so that the table's order
    // is neither the key order nor the order of registration.
    void RegisterMany() {
        for (int32_t i = 0; i < 700; ++i) {
            komData row;
            row.komkeyi = 9700000 + (i % 7) * 101 * 13 + i / 7;
            row.komkavkeyi = i % 3 == 0 ? 0 : 99 + i % 3;
            row.komprokeyi = kFirstElement + (i * 5) % kElements;
            row.komnums = int16_t(i % 4);
            row.komtyps = int16_t(1 + i % 3);
            ASSERT_EQ(impl->RegisterComponent(row), 0);
        }
    }
    static ZTObjArr ElementsOf(std::initializer_list<std::pair<int32_t, int32_t>> elements) {
        ZTObjArr keys;
        for (const auto &[element, variant] : elements)
            EXPECT_EQ(keys.Add(proKeyObj(element, variant)), 0);
        return keys;
    }
    Keys Select(const ComponentSelector &selector, int32_t ordered) {
        ZTObjArr keys;
        EXPECT_EQ(ClientComponentMgr(factory).SelectComponents(selector, keys, ordered, 0), 0);
        return KeysOf(keys);
    }
    // The lookup of every single element and of a few mixed lists equals the walk, in both
    // the table's order and the selector's.
    void ExpectLookupsEqualTheWalk() {
        std::vector<ZTObjArr> lists;
        for (int32_t e = 0; e < kElements; ++e)
            lists.push_back(ElementsOf({{kFirstElement + e, 0}}));
        lists.push_back(ElementsOf({{kFirstElement + 3, 100}, {kFirstElement + 7, 0}, {kFirstElement + 3, 101}}));
        lists.push_back(ElementsOf({{kFirstElement + 1, 101}, {kFirstElement + 1, 101}, {9699999, 0}}));
        for (size_t l = 0; l < lists.size(); ++l) {
            SCOPED_TRACE("list " + std::to_string(l));
            for (int32_t ordered : {0, 1}) {
                SCOPED_TRACE(ordered ? "ordered" : "table order");
                EXPECT_EQ(Select(ComponentSelector(factory, lists[l]), ordered),
                          Select(WalkingSelector(factory, lists[l]), ordered));
            }
            ComponentSelector pictures(factory, lists[l]);
            pictures.SetType(2);
            WalkingSelector walkedPictures(factory, lists[l]);
            walkedPictures.SetType(2);
            EXPECT_EQ(Select(pictures, 1), Select(walkedPictures, 1));
        }
        // An element of a variant: its own rows of the variant's group and the common group, as
        // the walk of both groups gives them (102 has no group of its own).
        ClientComponentMgr components(factory);
        for (int32_t e = 0; e < kElements; ++e) {
            for (int32_t variant : {100, 101, 102}) {
                SCOPED_TRACE("element " + std::to_string(e) + " of variant " + std::to_string(variant));
                ZTObjArr found, walked;
                ASSERT_EQ(components.SelectElementComponents(proKeyObj(kFirstElement + e, variant), found), 0);
                const ComponentSelector selector(factory, ElementsOf({{kFirstElement + e, variant}}));
                ASSERT_EQ(impl->SelectVariantComponentsInto(variant, selector, walked, 1), 0);
                EXPECT_EQ(KeysOf(found), KeysOf(walked));
            }
        }
    }
    Keys OfElement(int32_t element) { return Select(ComponentSelector(factory, ElementsOf({{element, 0}})), 0); }
    static bool Holds(const Keys &keys, int32_t komkeyi, int32_t kavkeyi) {
        return std::find(keys.begin(), keys.end(), std::make_pair(komkeyi, kavkeyi)) != keys.end();
    }
};

TEST_F(ComponentElementLookupTest, ElementSelectionsEqualTheWalkOfTheTable) {
    RegisterMany();
    ExpectLookupsEqualTheWalk();
    // Every component is found under its element and under no other.
    size_t total = 0;
    for (int32_t e = 0; e < kElements; ++e)
        total += OfElement(kFirstElement + e).size();
    EXPECT_EQ(total, size_t(impl->CountCachedComponents()));
}

TEST_F(ComponentElementLookupTest, ChangedElementKeysMoveTheComponents) {
    RegisterMany();
    ClientComponentMgr components(factory);
    const Keys before = OfElement(kFirstElement + 2);
    ASSERT_GE(before.size(), 3u);
    const auto [movedKey, movedVariant] = before[0];
    const auto [loadedKey, loadedVariant] = before[1];
    const auto [assignedKey, assignedVariant] = before[2];

    // Moved by its setter.
    LComponent *moved = components.FindComponent(komKeyObj(movedKey, movedVariant), 0);
    ASSERT_NE(moved, nullptr);
    moved->SetElementKey(kFirstElement + 5);
    // A row read again from the database that names another element.
    LComponent *loaded = components.FindComponent(komKeyObj(loadedKey, loadedVariant), 0);
    ASSERT_NE(loaded, nullptr);
    komData row = loaded->GetData();
    row.komprokeyi = kFirstElement + 9;
    ASSERT_EQ(loaded->SetData(row, 1), 0);
    // A copy of another component's state taken over.
    LComponent *assigned = components.FindComponent(komKeyObj(assignedKey, assignedVariant), 0);
    ASSERT_NE(assigned, nullptr);
    LComponent source(*assigned);
    source.SetElementKey(kFirstElement + 11);
    assigned->Assign(source);

    const Keys after = OfElement(kFirstElement + 2);
    EXPECT_EQ(after.size(), before.size() - 3);
    EXPECT_FALSE(Holds(after, movedKey, movedVariant));
    EXPECT_FALSE(Holds(after, loadedKey, loadedVariant));
    EXPECT_TRUE(Holds(OfElement(kFirstElement + 5), movedKey, movedVariant));
    EXPECT_TRUE(Holds(OfElement(kFirstElement + 9), loadedKey, loadedVariant));
    EXPECT_TRUE(Holds(OfElement(kFirstElement + 11), assignedKey, assignedVariant));
    ExpectLookupsEqualTheWalk();

    // Moved back, it is found where it was and only once.
    moved->SetElementKey(kFirstElement + 2);
    const Keys back = OfElement(kFirstElement + 2);
    EXPECT_EQ(std::count(back.begin(), back.end(), std::make_pair(movedKey, movedVariant)), 1);
    ExpectLookupsEqualTheWalk();
}

TEST_F(ComponentElementLookupTest, UnloadedAndReaddedRowsAreFoundOnce) {
    RegisterMany();
    ClientComponentMgr components(factory);
    const Keys before = OfElement(kFirstElement + 4);
    ASSERT_GE(before.size(), 2u);
    const auto [key, variant] = before[1];
    const komData row = components.FindComponent(komKeyObj(key, variant), 0)->GetData();
    ASSERT_EQ(impl->UnloadComponent(komKeyObj(key, variant)), 0);
    EXPECT_FALSE(Holds(OfElement(kFirstElement + 4), key, variant));
    ExpectLookupsEqualTheWalk();
    ASSERT_EQ(impl->RegisterComponent(row), 0);
    const Keys again = OfElement(kFirstElement + 4);
    EXPECT_EQ(std::count(again.begin(), again.end(), std::make_pair(key, variant)), 1);
    EXPECT_EQ(again.size(), before.size());
    ExpectLookupsEqualTheWalk();
    // A deleted row stays out of the selection until it is undeleted.
    components.FindComponent(komKeyObj(key, variant), 0)->SetDeleted(1);
    EXPECT_FALSE(Holds(OfElement(kFirstElement + 4), key, variant));
    ExpectLookupsEqualTheWalk();
}

TEST_F(ComponentElementLookupTest, RowsReloadedFromTheDatabaseAreFoundUnderTheirElement) {
    CacheLily();
    ClientComponentMgr components(factory);
    const Keys lily = OfElement(kLily);
    EXPECT_EQ(lily.size(), 3u);
    for (const auto &[key, variant] : lily)
        ASSERT_EQ(impl->UnloadComponent(komKeyObj(key, variant)), 0);
    EXPECT_TRUE(OfElement(kLily).empty());
    ASSERT_EQ(Register({komKeyObj(kText, 101), komKeyObj(kFrame, 0), komKeyObj(kText, 100)}), 0);
    Keys reloaded = OfElement(kLily);
    Keys expected = lily;
    std::sort(reloaded.begin(), reloaded.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(reloaded, expected);
    const ZTObjArr both = ElementsOf({{kLily, 100}});
    for (int32_t ordered : {0, 1})
        EXPECT_EQ(Select(ComponentSelector(factory, both), ordered), Select(WalkingSelector(factory, both), ordered));
}

} // namespace component_cache_test
