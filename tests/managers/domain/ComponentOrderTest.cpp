// The order numbers of an element's components and the documents that show a component, on the
// component cache of the demo database's plum catalogue.
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/dokData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/domain/ComponentSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace component_order_test {

constexpr int32_t kBase = 13800011;
constexpr int32_t kNorth = 13800012;
constexpr int32_t kWest = 13800013;
constexpr int32_t kDamson = 13800102;
constexpr int32_t kCherry = 13800104;
constexpr int32_t kA = 13800211, kB = 13800212, kC = 13800213; // global, of the damson
constexpr int32_t kLocal = 13800214;                           // the cherry's, in all three variants
constexpr int32_t kGlobal = 13800215;
constexpr int32_t kPlaced = 13800221, kPlacedBase = 13800222, kPlacedNorth = 13800223;
constexpr int32_t kPage = 13800300; // the document on page 1, in base and north

ZTObjArr KeyList(std::initializer_list<std::pair<int32_t, int32_t>> keys) {
    ZTObjArr out;
    for (const auto &[component, variant] : keys)
        EXPECT_EQ(out.Add(komKeyObj(component, variant)), 0);
    return out;
}

std::vector<std::pair<int32_t, int32_t>> DocumentKeysOf(const ZTObjArr &keys) {
    auto out = componentsession::PairsOf(keys, &dokKeyObj::dokkeyi, &dokKeyObj::dokkavkeyi);
    std::sort(out.begin(), out.end());
    return out;
}

class ComponentOrderTest : public componentsession::ComponentSession {
protected:
    void SetUp() override {
        ComponentSession::SetUp();
        if (HasFatalFailure())
            return;
        CacheElement(kDamson, kBase);
        for (int32_t variant : {kBase, kNorth, kWest}) {
            CacheElement(kCherry, variant);
            CacheComponent(kLocal, variant);
        }
        for (int32_t component : {kA, kB, kC, kGlobal, kPlaced})
            CacheComponent(component, 0);
        CacheComponent(kPlacedBase, kBase);
        CacheComponent(kPlacedNorth, kNorth);
    }

    LComponent *Cached(int32_t component, int32_t variant) {
        return ClientComponentMgr(factory).FindComponent(komKeyObj(component, variant), 1);
    }
    int Number(int32_t component, int32_t variant) {
        const LComponent *found = Cached(component, variant);
        EXPECT_NE(found, nullptr) << component << "/" << variant;
        return found ? found->GetData().komnums : -1;
    }
};

TEST_F(ComponentOrderTest, NumbersTheCallersListFirstThenTheOthers) {
    ClientComponentMgr proxy(factory);
    struct Case {
        const char *name;
        std::vector<std::pair<int32_t, int32_t>> list;
        int32_t markedDeleted; // marked before the call, 0 none
        int a, b, c;
    };
    const Case cases[] = {
        {"listed C and A, then B", {{kC, 0}, {kA, 0}}, 0, 2, 3, 1},
        // A marked row is skipped but still takes its place in the list.
        {"marked B keeps its number", {{kB, 0}, {kC, 0}}, kB, 3, 3, 2},
        {"empty list numbers the selection", {}, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        if (c.markedDeleted) {
            ASSERT_EQ(proxy.DeleteComponent(komKeyObj(c.markedDeleted, 0), 0), 0);
        }
        ZTObjArr list;
        for (const auto &[component, variant] : c.list)
            ASSERT_EQ(list.Add(komKeyObj(component, variant)), 0);
        EXPECT_EQ(proxy.SetComponentOrder(proKeyObj(kDamson, kBase), list, 0), 0) << c.name;
        if (c.list.empty()) {
            // Only A and C are left unmarked: they get 1 and 2 in the cache's order.
            std::multiset<int> numbers{Number(kA, 0), Number(kC, 0)};
            EXPECT_EQ(numbers, (std::multiset<int>{1, 2})) << c.name;
            EXPECT_EQ(Number(kB, 0), 3) << c.name;
            continue;
        }
        EXPECT_EQ(Number(kA, 0), c.a) << c.name;
        EXPECT_EQ(Number(kB, 0), c.b) << c.name;
        EXPECT_EQ(Number(kC, 0), c.c) << c.name;
    }
    // A changed number is a change of the component.
    EXPECT_EQ(Cached(kA, 0)->GetState(), 2);
    EXPECT_EQ(Cached(kB, 0)->GetState(), 4);
}

TEST_F(ComponentOrderTest, AllVariantsGiveEveryRowOfALocalComponentOneNumber) {
    ASSERT_EQ(ClientComponentMgr(factory).SetComponentOrder(proKeyObj(kCherry, kBase),
                                                            KeyList({{kLocal, kNorth}, {kGlobal, 0}}), 1),
              0);
    for (int32_t variant : {kBase, kNorth, kWest})
        EXPECT_EQ(Number(kLocal, variant), 1) << variant;
    EXPECT_EQ(Number(kGlobal, 0), 2);
    // The rows left over follow, one number each.
    std::multiset<int> rest{Number(kPlaced, 0), Number(kPlacedBase, kBase), Number(kPlacedNorth, kNorth)};
    EXPECT_EQ(rest, (std::multiset<int>{3, 4, 5}));
}

TEST_F(ComponentOrderTest, OneVariantLeavesTheRowsOfTheOthers) {
    ASSERT_EQ(ClientComponentMgr(factory).SetComponentOrder(proKeyObj(kCherry, kNorth),
                                                            KeyList({{kGlobal, 0}, {kLocal, kNorth}}), 0),
              0);
    EXPECT_EQ(Number(kGlobal, 0), 1);
    EXPECT_EQ(Number(kLocal, kNorth), 2);
    std::multiset<int> rest{Number(kPlaced, 0), Number(kPlacedNorth, kNorth)};
    EXPECT_EQ(rest, (std::multiset<int>{3, 4}));
    // The base and west rows are not in the north selection.
    for (const auto &[component, variant] : {std::pair{kLocal, kBase}, {kLocal, kWest}, {kPlacedBase, kBase}}) {
        EXPECT_EQ(Number(component, variant), 9) << component << "/" << variant;
        EXPECT_EQ(Cached(component, variant)->GetState(), 1) << component << "/" << variant;
    }
}

TEST_F(ComponentOrderTest, DocumentsOfAComponentAreReadOnceAndKeptUntilItIsUnloaded) {
    ClientComponentMgr proxy(factory);
    struct Case {
        int32_t component, variant;
        std::vector<std::pair<int32_t, int32_t>> documents;
    };
    const Case cases[] = {
        {kGlobal, 0, {{kPage, kBase}, {kPage, kNorth}}}, // the element's documents in every variant
        {kLocal, kNorth, {{kPage, kNorth}}},
        {kLocal, kWest, {}}, // no document on the cherry's page in west
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (const Case &c : cases) {
            ZTObjArr documents;
            ASSERT_EQ(documents.Add(dokKeyObj(1, 1)), 0);
            EXPECT_EQ(proxy.GetComponentDocuments(komKeyObj(c.component, c.variant), documents), 0) << log.All();
            EXPECT_EQ(DocumentKeysOf(documents), c.documents) << c.component << "/" << c.variant << " pass " << pass;
            EXPECT_NE(ObjectMgr(model, 4746).Find(komKeyObj(c.component, c.variant)), nullptr);
        }
        // The second pass answers from the cache: the stored documents are gone by then.
        Sql("DELETE FROM dok WHERE dokkeyi = " + std::to_string(kPage));
    }

    // A row that is not cached is refused with an empty list.
    ZTObjArr documents;
    ASSERT_EQ(documents.Add(dokKeyObj(1, 1)), 0);
    EXPECT_EQ(proxy.GetComponentDocuments(komKeyObj(kGlobal, kBase), documents), VESKNGERR_KOM_NOTFOUND);
    EXPECT_EQ(documents.GetCount(), 0);
    // Unloading the row drops its list; the next question reads the database again.
    ZTDiscard(components->UnloadComponent(komKeyObj(kGlobal, 0)),
              "the test unloads to see the row read again; the answer is not what it checks");
    EXPECT_EQ(ObjectMgr(model, 4746).Find(komKeyObj(kGlobal, 0)), nullptr);
    CacheComponent(kGlobal, 0);
    ASSERT_EQ(proxy.GetComponentDocuments(komKeyObj(kGlobal, 0), documents), 0);
    EXPECT_EQ(documents.GetCount(), 0);
}

} // namespace component_order_test
