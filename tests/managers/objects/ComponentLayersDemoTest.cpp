// The component selectors on the components of document 8300050 of the demo database: the
// component selector built from a document (its variant's or its catalogue's elements on its
// pages), from an element and variants, its lock filter and its order; the layer selector of a
// document's components with its linked-slot and document filters, in stacking order.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/dvfData.h"
#include "datamodel/gkoData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/vgbData.h"
#include "managers/objects/CompLayerSelector.h"
#include "managers/objects/ComponentSelector.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "tests/managers/objects/DocumentModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace component_layers_demo_test {

constexpr int32_t kBase = 8300100, kNorth = 8300101;

// The elements of this file's rows as (prokeyi, prokavkeyi), the deleted one included.
const std::vector<std::pair<int32_t, int32_t>> kElements = {
    {8300001, kBase},  {8300002, kBase}, {8300002, kNorth}, {8300003, kBase},
    {8300004, kNorth}, {8300005, kBase}, {8300006, kBase},
};
// The components as (komkeyi, komkavkeyi).
const std::vector<std::pair<int32_t, int32_t>> kComponents = {
    {8300400, 0},      {8300401, kBase}, {8300402, kNorth}, {8300403, 0},     {8300404, kNorth},
    {8300405, kNorth}, {8300406, kBase}, {8300407, kBase},  {8300408, kBase},
};

using Keys = std::vector<int32_t>;

ZTKeyArr KeyArr(std::initializer_list<int32_t> values) {
    ZTKeyArr out;
    for (int32_t v : values)
        out.Add(v);
    return out;
}

class ComponentLayersDemoTest : public documentmodel::DocumentModel {
protected:
    void SetUp() override {
        DocumentModel::SetUp();
        LoadDocumentRows(8300050);
        for (const auto &[key, variant] : kElements)
            ASSERT_NE(doubles->elements->FindElement(proKeyObj(key, variant), 1), nullptr) << key;
        for (const auto &[key, variant] : kComponents) {
            LComponent *component = doubles->components->FindComponent(komKeyObj(key, variant), 1);
            ASSERT_NE(component, nullptr) << key;
            components.push_back(component);
        }
        north = Register(new Document(model, dvfKeyObj(8300070), kavKeyObj(kNorth), kavKeyObj(kNorth)));
        base = Register(new Document(model, dvfKeyObj(8300071), kavKeyObj(kBase), kavKeyObj(kBase)));
    }

    // The keys of this file's components the selector accepts, in the selector's order when
    // sorted (the component manager's selection sorts with the same comparison).
    Keys Matching(const ZTSelector2 &selector, bool sorted = false) const {
        std::vector<LComponent *> matched;
        for (LComponent *component : components)
            if (selector.Match(component))
                matched.push_back(component);
        if (sorted)
            std::stable_sort(matched.begin(), matched.end(),
                             [&](const LComponent *a, const LComponent *b) { return selector.Compare(a, b) < 0; });
        Keys out;
        for (const LComponent *component : matched)
            out.push_back(component->GetData().komkeyi);
        return out;
    }

    static std::vector<std::pair<int32_t, int32_t>> ElementKeys(const ZTObjArr &keys) {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            const auto *key = static_cast<const proKeyObj *>(keys.GetAt(i));
            out.push_back({key->prokeyi, key->prokavkeyi});
        }
        return out;
    }

    LComponent *Of(int32_t key) const {
        for (LComponent *component : components)
            if (component->GetData().komkeyi == key)
                return component;
        return nullptr;
    }

    std::vector<LComponent *> components;
    Document *north = nullptr;
    Document *base = nullptr;
};

TEST_F(ComponentLayersDemoTest, ComponentSelectorFromADocumentTakesItsVariantAndTheElementsOnItsPages) {
    const ZTObjArr none;
    const ComponentSelector byVariant(model, north, none);
    EXPECT_EQ(byVariant.GetVariantKey(), kNorth);
    // Pages 1 to 4 of the north variant, in the element order of the selection.
    EXPECT_EQ(ElementKeys(byVariant.GetElementKeys()),
              (std::vector<std::pair<int32_t, int32_t>>{{8300002, kNorth}, {8300004, kNorth}}));
    EXPECT_EQ(Matching(byVariant), (Keys{8300402, 8300404, 8300405}));

    // The catalogue's elements in every variant; the variant still keeps base components out,
    // while components without variant belong to it.
    const ComponentSelector byCatalog(model, north, 1, 0);
    EXPECT_EQ(ElementKeys(byCatalog.GetElementKeys()).size(), 5u);
    EXPECT_EQ(ElementKeys(byCatalog.GetElementKeys()).front(), (std::pair<int32_t, int32_t>{8300001, kBase}));
    EXPECT_EQ(Matching(byCatalog), (Keys{8300400, 8300402, 8300403, 8300404, 8300405}));

    struct Case {
        int32_t byCatalog;
        int16_t type;
        Keys expected;
    };
    const Case cases[] = {
        {1, 1, {8300404, 8300405}},          {1, 3, {8300403}}, {0, 1, {8300404, 8300405}}, {0, 3, {}},
        {0, 0, {8300402, 8300404, 8300405}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Matching(ComponentSelector(model, north, c.byCatalog, c.type)), c.expected)
            << c.byCatalog << "/" << c.type;

    // Component keys given beside the document narrow the selection further.
    ZTObjArr keys;
    keys.Add(komKeyObj(8300404, kNorth));
    keys.Add(komKeyObj(8300401, kBase));
    EXPECT_EQ(Matching(ComponentSelector(model, north, keys)), (Keys{8300404}));
    // Without a document only the keys count.
    const ComponentSelector keysOnly(model, static_cast<const Document *>(nullptr), keys);
    EXPECT_EQ(keysOnly.GetVariantKey(), 0);
    EXPECT_EQ(Matching(keysOnly), (Keys{8300401, 8300404}));
}

TEST_F(ComponentLayersDemoTest, ComponentSelectorOfAnElementInVariantsAndItsLockFilter) {
    struct Case {
        ZTKeyArr variants;
        Keys expected;
    };
    const Case cases[] = {
        {KeyArr({kBase}), {8300401, 8300406, 8300408}},
        {KeyArr({kNorth}), {8300402}},
        // Variant 0 stands for every variant.
        {KeyArr({0}), {8300401, 8300402, 8300406, 8300408}},
        {KeyArr({kNorth, kBase}), {8300401, 8300402, 8300406, 8300408}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Matching(ComponentSelector(model, 8300002, c.variants)), c.expected);

    // komspes: 8300401 value 2 (read automatically), 8300402 value 4 (automatic), 8300406
    // none, 8300408 value 16 (no filter reads it).
    ComponentSelector selector(model, 8300002, KeyArr({0}));
    struct Filter {
        int32_t filter;
        Keys expected;
    };
    const Filter filters[] = {
        {0, {8300402, 8300406, 8300408}},
        {1, {8300401}},
        {2, {8300402}},
        // Out of range: the filter stays as it was.
        {3, {8300402}},
        {-2, {8300402}},
        {-1, {8300401, 8300402, 8300406, 8300408}},
    };
    for (const Filter &f : filters) {
        selector.SetAutomaticFilter(f.filter);
        EXPECT_EQ(Matching(selector), f.expected) << f.filter;
    }

    // No criteria: everything but deleted components.
    const ComponentSelector any(model, ZTObjArr());
    EXPECT_EQ(Matching(any).size(), kComponents.size());
    Of(8300406)->SetDeleted(1);
    EXPECT_EQ(Matching(ComponentSelector(model, 8300002, KeyArr({kBase}))), (Keys{8300401, 8300408}));
    Of(8300406)->SetDeleted(0);
}

TEST_F(ComponentLayersDemoTest, ComponentSelectorOrdersByElementsOfItsVariant) {
    // The second master and its component, outside the layer catalogue's document.
    ASSERT_NE(doubles->elements->FindElement(proKeyObj(8300008, kBase), 1), nullptr);
    LComponent *second = doubles->components->FindComponent(komKeyObj(8300409, kBase), 1);
    ASSERT_NE(second, nullptr);
    components.push_back(second);
    const ComponentSelector inNorth(model, north, ZTObjArr());
    const ComponentSelector inBase(model, base, ZTObjArr());
    const ComponentSelector noVariant(model, ZTObjArr());
    struct Case {
        const char *what;
        const ComponentSelector &selector;
        int32_t a, b, expected;
    };
    const Case cases[] = {
        // North numbers the coffee element 1 and the cocoa element 2.
        {"element numbers in north", inNorth, 8300404, 8300401, 1},
        {"component numbers without variant", noVariant, 8300404, 8300401, -1},
        {"equal component numbers: keys", noVariant, 8300404, 8300402, 1},
        {"same element: component numbers", inNorth, 8300405, 8300404, 1},
        {"master first", inBase, 8300401, 8300400, 1},
        {"master first, reversed", inBase, 8300400, 8300401, -1},
        // Equal element numbers (3 and 3): the component numbers decide.
        {"equal element numbers", inBase, 8300401, 8300403, 1},
        {"same component", inBase, 8300401, 8300401, 0},
        // Two masters (numbers 5 and 4): the kind-2 rule must not put each before the other.
        {"two masters by their numbers", inBase, 8300400, 8300409, 1},
        // The back-page element has no north row: the components' own numbers, then keys.
        {"element missing in the variant", inNorth, 8300407, 8300402, 1},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.selector.Compare(Of(c.a), Of(c.b)), c.expected) << c.what;
        EXPECT_EQ(c.selector.Compare(Of(c.b), Of(c.a)), -c.expected) << c.what << ", reversed";
    }
}

TEST_F(ComponentLayersDemoTest, LayerSelectorOfADocumentInStackingOrder) {
    // Base pages 1 to 4: the master, coffee and tea; kind-1 slots without first link are
    // left out, linked ones stay. Stacking orders komordi 5, 10, 15, 25, 30.
    const CompLayerSelector layers(model, base, 0);
    EXPECT_EQ(layers.GetVariantKey(), kBase);
    EXPECT_EQ(layers.GetDocumentKeyFilter(), 0);
    EXPECT_EQ(Matching(layers, true), (Keys{8300403, 8300401, 8300406, 8300408, 8300400}));

    // The order of the variant's z-order entry comes before komordi.
    gkoData order;
    order.gkokomkeyi = 8300400;
    order.gkokavkeyi = kBase;
    order.gkoordi = 1;
    ASSERT_EQ(doubles->components->RegisterComponentZOrder(order), 0);
    EXPECT_EQ(Matching(layers, true), (Keys{8300400, 8300403, 8300401, 8300406, 8300408}));

    // With the document key: placed as kind 1 in this document only.
    const CompLayerSelector placed(model, base, 1);
    EXPECT_EQ(placed.GetDocumentKeyFilter(), 8300050);
    EXPECT_EQ(Matching(placed, true), (Keys{8300400, 8300401}));

    // Among given component keys.
    ZTObjArr keys;
    keys.Add(komKeyObj(8300406, kBase));
    keys.Add(komKeyObj(8300403, 0));
    keys.Add(komKeyObj(8300402, kNorth));
    EXPECT_EQ(Matching(CompLayerSelector(model, base, keys, 0), true), (Keys{8300403, 8300406}));

    // North: the kind-1 slots of the cocoa element without first link are left out unless the
    // linked-slot filter asks for those of them with a second link (1).
    CompLayerSelector inNorth(model, north, 0);
    EXPECT_EQ(Matching(inNorth, true), (Keys{8300402}));
    inNorth.SetLinkedSlotFilter(1);
    EXPECT_EQ(Matching(inNorth, true), (Keys{8300402, 8300405}));

    // Deleted components never; no elements, no components.
    Of(8300401)->SetDeleted(1);
    EXPECT_EQ(Matching(placed), (Keys{8300400}));
    Of(8300401)->SetDeleted(0);
    EXPECT_TRUE(Matching(CompLayerSelector(model, nullptr, 0)).empty());
}

TEST_F(ComponentLayersDemoTest, LayerSelectorOfOneElementInADocumentWithoutKey) {
    // An element document has no document key: with the flag only kind-1 placements count,
    // whatever document they name.
    Document *element = Register(new Document(model, vgbKeyObj(0), proKeyObj(8300002, kBase)));
    const CompLayerSelector placed(model, element, proKeyObj(8300002, kBase), 1);
    EXPECT_EQ(placed.GetDocumentKeyFilter(), -1);
    EXPECT_EQ(placed.GetVariantKey(), kBase);
    EXPECT_EQ(ElementKeys(placed.GetElementKeys()), (std::vector<std::pair<int32_t, int32_t>>{{8300002, kBase}}));
    EXPECT_EQ(Matching(placed, true), (Keys{8300401, 8300406}));
    const CompLayerSelector all(model, element, proKeyObj(8300002, kBase), 0);
    EXPECT_EQ(Matching(all, true), (Keys{8300401, 8300406, 8300408}));
}

} // namespace component_layers_demo_test
