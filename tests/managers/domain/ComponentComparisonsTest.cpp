// Comparing component sets on the demo database's plum catalogues: the elements of a document
// whose placed components differ between its catalogue variants, and the components of the
// reference-matched elements of another catalogue that the source elements lack or hold outdated.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/dokData.h"
#include "datamodel/katData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "tests/managers/domain/ComponentSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace component_comparisons_test {

constexpr int32_t kBase = 13800011;
constexpr int32_t kNorth = 13800012;
constexpr int32_t kWest = 13800013;
constexpr int32_t kTargetBase = 13800014;
constexpr int32_t kTargetCatalog = 13800002;
constexpr int32_t kPlum = 13800101, kDamson = 13800102, kSloe = 13800103, kCherry = 13800104;
constexpr int32_t kApple = 13800105, kPear = 13800107, kApplePage = 13800108, kElderberry = 13800109;

using Pair = std::pair<int32_t, int32_t>;

std::vector<Pair> ElementKeysOf(const ZTObjArr &keys) {
    return componentsession::PairsOf(keys, &proKeyObj::prokeyi, &proKeyObj::prokavkeyi);
}

class ComponentComparisonsTest : public componentsession::ComponentSession {
protected:
    void CachePages() {
        for (int32_t variant : {kBase, kNorth, kWest}) {
            CacheElement(kPlum, variant);
            CacheElement(kCherry, variant);
            CacheComponent(13800214, variant);
        }
        CacheElement(kDamson, kBase);
        for (int32_t variant : {kBase, kNorth})
            CacheElement(kElderberry, variant);
        for (int32_t variant : {kBase, kWest})
            CacheElement(kSloe, variant);
        for (int32_t component : {13800211, 13800215, 13800221, 13800224})
            CacheComponent(component, 0);
        const Pair localRows[] = {{13800222, kBase}, {13800223, kNorth}, {13800228, kBase},
                                  {13800225, kBase}, {13800226, kWest},  {13800227, kBase}};
        for (const auto &[component, variant] : localRows)
            CacheComponent(component, variant);
    }
    void CacheApples() {
        for (int32_t element : {kApple, kPear, kApplePage})
            CacheElement(element, kBase);
        for (int32_t component : {13800231, 13800232, 13800233, 13800234, 13800249})
            CacheComponent(component, 0);
    }
    void SetCustomer(const char *name) {
        Sql(std::string("UPDATE cnf SET cnfvalc = '") + name +
            "' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND cnftagc = 'Customer'");
        ClientCentralConfigMgr(factory).Clear();
        ASSERT_EQ(CentralConfig(factory).Load(), 0) << log.All();
    }
};

TEST_F(ComponentComparisonsTest, ElementsWhosePlacedComponentsDifferBetweenVariants) {
    CachePages();
    struct Case {
        const char *name;
        int32_t document, variant;
        std::vector<Pair> elements;
    };
    const Case cases[] = {
        // Both variants place the cherry's global component and one local of their own; the
        // elderberry places the same global one in both (its unlinked component does not count).
        {"base against north", 13800300, kBase, {{kCherry, kBase}}},
        {"north against base", 13800300, kNorth, {{kCherry, kNorth}}},
        {"no placed component in common", 13800310, kBase, {}},
        {"one variant only", 13800330, kBase, {}},
        {"no document", 0, kBase, {}},
    };
    for (const Case &c : cases) {
        ZTObjArr elements;
        ASSERT_EQ(elements.Add(proKeyObj(1, 1)), 0);
        EXPECT_EQ(
            ClientComponentMgr(factory).SelectVariantDifferingElements(dokKeyObj(c.document, c.variant), elements), 0)
            << c.name << log.All();
        EXPECT_EQ(ElementKeysOf(elements), c.elements) << c.name;
    }
}

TEST_F(ComponentComparisonsTest, ComponentsToSynchroniseAreFoundOnlyForTheCustomerThatUsesThem) {
    CacheApples();
    ZTObjArr sources;
    for (int32_t element : {kApple, kPear, kApplePage, 13800199})
        ASSERT_EQ(sources.Add(proKeyObj(element, kBase)), 0);
    ZTObjArr lists[5];
    auto run = [&](const ZTObjArr &elements, int32_t catalog) {
        for (ZTObjArr &list : lists) {
            list.Reset(0);
            EXPECT_EQ(list.Add(komKeyObj(1, 1)), 0);
        }
        return ClientComponentMgr(factory).FindComponentsToSynchronise(elements, katKeyObj(catalog), lists[0], lists[1],
                                                                       lists[2], lists[3], lists[4]);
    };
    auto allEmpty = [&] {
        for (const ZTObjArr &list : lists)
            if (list.GetCount() != 0)
                return false;
        return true;
    };

    // Another customer, no catalogue, no elements: nothing, and five empty lists.
    EXPECT_EQ(run(sources, kTargetCatalog), 0);
    EXPECT_TRUE(allEmpty());
    SetCustomer("Brastow");
    ASSERT_TRUE(CentralConfig(factory).IsCustomer(5));
    EXPECT_EQ(run(sources, 0), 0);
    EXPECT_TRUE(allEmpty());
    EXPECT_EQ(run(ZTObjArr(), kTargetCatalog), 0);
    EXPECT_TRUE(allEmpty());

    ASSERT_EQ(run(sources, kTargetCatalog), 0) << log.All();
    // Only the apple matches an element of the target; its kind-2 twin and the pear are skipped.
    using Missing = std::tuple<Pair, Pair>;
    using Outdated = std::tuple<Pair, Pair, Pair>;
    std::vector<Missing> missing;
    const auto missingElements = ElementKeysOf(lists[0]);
    const auto missingRows = componentsession::ComponentPairsOf(lists[1]);
    ASSERT_EQ(missingElements.size(), missingRows.size());
    for (size_t i = 0; i < missingRows.size(); ++i)
        missing.emplace_back(missingElements[i], missingRows[i]);
    std::sort(missing.begin(), missing.end());
    const Pair apple{kApple, kBase};
    // Tail has no source of its name; the linked foot does not match the unlinked source foot.
    EXPECT_EQ(missing, (std::vector<Missing>{{apple, {13800244, 0}}, {apple, {13800245, 0}}}));

    std::vector<Outdated> outdated;
    const auto outdatedElements = ElementKeysOf(lists[2]);
    const auto targets = componentsession::ComponentPairsOf(lists[3]);
    const auto matched = componentsession::ComponentPairsOf(lists[4]);
    ASSERT_EQ(outdatedElements.size(), targets.size());
    ASSERT_EQ(matched.size(), targets.size());
    for (size_t i = 0; i < targets.size(); ++i)
        outdated.emplace_back(outdatedElements[i], targets[i], matched[i]);
    std::sort(outdated.begin(), outdated.end());
    // The head is up to date (its copy of the target with the target's checksum); the body and
    // the neck were never checked (a check number 0 matches nothing, not even a target without
    // checksum), the foot's checksum differs.
    EXPECT_EQ(outdated, (std::vector<Outdated>{{apple, {13800242, 0}, {13800232, 0}},
                                               {apple, {13800243, kTargetBase}, {13800233, 0}},
                                               {apple, {13800250, 0}, {13800234, 0}}}));
}

} // namespace component_comparisons_test
