/*
 * Checks the layer functions of InLayerUtils, which address layers by name, on a document with
 * four layers over two spreads. The tests call them with a document handle and then look at the
 * simulated host for the effect: layer names, flags and the layers of each spread. HostLayers
 * keeps a log of the layer commands that ran, which tells a call that had nothing to do from one
 * that changed something, as both return 0. Setup empties this log last, and tests that need a
 * fresh count empty it again.
 */
#include "host/core/InLayerUtils.h"

#include <string>
#include <vector>

#include "host/core/InUIDRefConvert.h"
#include "platform/hostsim/model/documents/HostLayers.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "tests/support/HostDriver.h"

namespace in_layer_utils_test {

using hostsim::HostLayers;

// A document with two spreads and the layers "Layer 1", "B", "C", "D" (the fixture's), a frame on
// each spread's "C" layer.
class InLayerUtilsTest : public testing::Test {
protected:
    void SetUp() override {
        doc = host.NewDocument("layers");
        ASSERT_NE(host.AddSpread(doc, 1), kInvalidUID);
        for (const char16_t *name : {u"B", u"C", u"D"})
            ASSERT_NE(HostLayers::AddLayer(doc, name), kInvalidUID);
        // Index 2 is layer "C", after "Layer 1" at 0 and "B" at 1. One frame on each spread lets
        // the ordering test see whether items stay with their layer.
        for (UID spread : host.Spreads(doc))
            frames.push_back(host.Frame(doc, SpreadLayer(spread, 2), PMRect(10, 10, 50, 50)));
        // Several tests compare the whole log, so it must hold nothing from the setup.
        HostLayers::CommandRuns().clear();
    }
    IxUIDRef Doc() const { return UIDRefToIxUIDRef(UIDRef(doc, doc->GetRootUID())); }
    // The index counts in the order GetSpreadLayers gives and must be below the number of layers,
    // as it is not checked here.
    UID SpreadLayer(UID spread, size_t index) { return hostsim::HostLayout::GetSpreadLayers(doc, spread)[index]; }
    UID LayerNamed(const std::u16string &name) {
        InterfacePtr<IDocLayerRoster> list(
            static_cast<IDocLayerRoster *>(doc->Instantiate(doc->GetRootUID(), IDocLayerRoster::kDefaultIID)));
        return list->FindLayerByName(PMString(name));
    }
    // The document layer a page item's spread layer belongs to.
    UID DocLayerOf(UID item) {
        // Goes from the item to its parent, the spread layer, and from there by the link to the
        // document layer. The result is kInvalidUID when the parent has no such link.
        InterfacePtr<ISpreadLayerLink> spreadLayer(static_cast<ISpreadLayerLink *>(
            doc->Instantiate(hostsim::HostLayout::GetParent(doc, item), ISpreadLayerLink::kDefaultIID)));
        return spreadLayer ? spreadLayer->GetDocLayerUID() : kInvalidUID;
    }
    int32_t Order(std::initializer_list<const char16_t *> names) {
        // The keys rise with the position in the list: {D, B} becomes D with key 0 and B with key
        // 1.
        LBArray2 list;
        int32_t key = 0;
        for (const char16_t *name : names)
            EXPECT_EQ(list.Add(ZTWString(name), key++), 0);
        return InLayerUtils::OrderLayers(Doc(), list);
    }
    // Copies each text by its stated length, so nothing depends on a terminating zero.
    static std::vector<std::u16string> Texts(const LBArray2 &list) {
        std::vector<std::u16string> out;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            out.emplace_back(list.GetTextAt(i)->GetText(), static_cast<size_t>(list.GetTextAt(i)->GetLength()));
        return out;
    }

    testsupport::HostDriver host;
    IDataBase *doc = nullptr;
    std::vector<UID> frames;
};

TEST_F(InLayerUtilsTest, NamesListEligibleLayersWithTheirIndex) {
    ASSERT_TRUE(HostLayers::SetFlag(doc, LayerNamed(u"C"), hostsim::kLayerEligible, false));
    LBArray2 names;
    // An entry put in beforehand shows that the function appends to the list and does not clear
    // it.
    ASSERT_EQ(names.Add(ZTWString(u"kept"), 99), 0);
    EXPECT_EQ(InLayerUtils::GetLayerNames(Doc(), names), 0);
    EXPECT_EQ(Texts(names), (std::vector<std::u16string>{u"kept", u"Layer 1", u"B", u"D"}));
    // "D" is the third name reported, but its key is 3, its place among all four layers. Skipping
    // the ineligible "C" does not renumber the layers after it.
    EXPECT_EQ(names.GetKeyAt(3), 3);
    // An ineligible layer is neither read nor changed by name.
    ASSERT_TRUE(HostLayers::SetFlag(doc, LayerNamed(u"C"), hostsim::kLayerLocked, true));
    EXPECT_EQ(InLayerUtils::IsLayerLocked(Doc(), ZTWString(u"C")), 0);
    EXPECT_EQ(InLayerUtils::SetLayerVisible(Doc(), ZTWString(u"C"), 0), 0);
    EXPECT_TRUE(HostLayers::CommandRuns().empty());
}

TEST_F(InLayerUtilsTest, FlagSettersRunTheirCommandOnlyForAChangeAndUndo) {
    // Ties each setter to the command it should run and to the value a new layer has, so that one
    // loop can test the same value, a missing layer and a change.
    struct Case {
        ClassID command;
        int32_t (*set)(const IxUIDRef &, const ZTWString &, int16_t);
        int16_t initial;
    };
    const Case cases[] = {{hostid::kClass_308, &InLayerUtils::SetLayerVisible, 1},
                          {hostid::kClass_307, &InLayerUtils::SetLayerLocked, 0},
                          {hostid::kClass_323, &InLayerUtils::SetLayerThirdFlag, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.command);
        HostLayers::CommandRuns().clear();
        EXPECT_EQ(c.set(Doc(), ZTWString(u"B"), c.initial), 0);
        EXPECT_TRUE(HostLayers::CommandRuns().empty()) << "the value the layer has runs no command";
        // A name that is not in the document counts as success. The value differs from the initial
        // one, so an equal value cannot be the reason that no command runs.
        EXPECT_EQ(c.set(Doc(), ZTWString(u"missing"), !c.initial), 0);
        EXPECT_TRUE(HostLayers::CommandRuns().empty());
        EXPECT_EQ(c.set(Doc(), ZTWString(u"B"), !c.initial), 0);
        EXPECT_EQ(HostLayers::CommandRuns(), std::vector<ClassID>{c.command});
    }
    EXPECT_EQ(InLayerUtils::IsLayerVisible(Doc(), ZTWString(u"B")), 0);
    EXPECT_EQ(InLayerUtils::IsLayerLocked(Doc(), ZTWString(u"B")), 1);
    InterfacePtr<IDocLayerState> b(
        static_cast<IDocLayerState *>(doc->Instantiate(LayerNamed(u"B"), IDocLayerState::kDefaultIID)));
    EXPECT_EQ(b->GetThirdFlag(), 1);
    // The neighbouring layer keeps its value: the change went to the named layer alone.
    EXPECT_EQ(InLayerUtils::IsLayerVisible(Doc(), ZTWString(u"C")), 1);
    // The two undos take back the last two rows of the table, the third flag and then the lock.
    // Visibility was changed first, so it is still 0 at the end. The interface pointer fetched
    // above shows the new state without being fetched again.
    ASSERT_TRUE(host.Undo(doc));
    ASSERT_TRUE(host.Undo(doc));
    EXPECT_EQ(b->GetThirdFlag(), 0);
    EXPECT_EQ(InLayerUtils::IsLayerLocked(Doc(), ZTWString(u"B")), 0);
    EXPECT_EQ(InLayerUtils::IsLayerVisible(Doc(), ZTWString(u"B")), 0);
}

TEST_F(InLayerUtilsTest, AFailingFlagCommandIsReportedAndChangesNothing) {
    for (ClassID cls : {hostid::kClass_307, hostid::kClass_308, hostid::kClass_323})
        host.SetCommandClassResult(cls, kFailure);
    // Each call asks for the opposite of the layer's present value; an equal value would return 0
    // without reaching the refused command.
    EXPECT_NE(InLayerUtils::SetLayerVisible(Doc(), ZTWString(u"B"), 0), 0);
    EXPECT_NE(InLayerUtils::SetLayerLocked(Doc(), ZTWString(u"B"), 1), 0);
    EXPECT_NE(InLayerUtils::SetLayerThirdFlag(Doc(), ZTWString(u"B"), 1), 0);
    EXPECT_EQ(InLayerUtils::IsLayerVisible(Doc(), ZTWString(u"B")), 1);
    EXPECT_EQ(InLayerUtils::IsLayerLocked(Doc(), ZTWString(u"B")), 0);
}

TEST_F(InLayerUtilsTest, OrderingMovesTheNamedLayersTogetherWithTheirSpreadLayersAndItems) {
    struct Case {
        std::initializer_list<const char16_t *> order;
        std::vector<std::u16string> after;
        size_t moves;
    };
    // The rows build on each other, as the document is not reset between them. In the third row
    // the order starts as Layer 1, D, B, C and the unknown x drops out. Working from the back,
    // Layer 1 goes before B, then C before Layer 1, giving D, C, Layer 1, B in two moves. A single
    // name has no neighbour to be placed against, so nothing moves.
    const Case cases[] = {
        // Only B and C exist: B goes directly before C, A is ignored.
        {{u"A", u"B", u"C"}, {u"Layer 1", u"B", u"C", u"D"}, 0},
        {{u"D", u"B"}, {u"Layer 1", u"D", u"B", u"C"}, 1},
        {{u"C", u"Layer 1", u"x", u"B"}, {u"D", u"C", u"Layer 1", u"B"}, 2},
        {{u"D"}, {u"D", u"C", u"Layer 1", u"B"}, 0},
        {{}, {u"D", u"C", u"Layer 1", u"B"}, 0},
    };
    // Fetched once before the moves: a layer keeps its UID when its position changes.
    const UID c = LayerNamed(u"C");
    for (const Case &k : cases) {
        HostLayers::CommandRuns().clear();
        EXPECT_EQ(Order(k.order), 0);
        EXPECT_EQ(HostLayers::GetNames(doc), k.after);
        EXPECT_EQ(HostLayers::CommandRuns().size(), k.moves);
        // The frames stay on layer C in every spread.
        for (UID frame : frames)
            EXPECT_EQ(DocLayerOf(frame), c);
    }
}

TEST_F(InLayerUtilsTest, AFailingMoveIsReported) {
    host.SetCommandClassResult(hostid::kClass_305, kFailure);
    EXPECT_NE(Order({u"D", u"B"}), 0);
    EXPECT_EQ(HostLayers::GetNames(doc), (std::vector<std::u16string>{u"Layer 1", u"B", u"C", u"D"}));
}

TEST_F(InLayerUtilsTest, CreatingMakesANamedLayerOnceWithTheCommandsValues) {
    EXPECT_EQ(InLayerUtils::CreateLayer(Doc(), ZTWString(u"Texts")), 0);
    EXPECT_EQ(HostLayers::GetNames(doc).back(), u"Texts");
    // Pins the full set of values handed to the create command, in their order, so that a changed
    // default is noticed.
    EXPECT_EQ(HostLayers::NewLayerValues(),
              (std::array<int32_t, 8>{0, 1, 0, 1, 0, static_cast<int32_t>(kInvalidUID), 1, 1}));
    for (UID spread : host.Spreads(doc))
        EXPECT_EQ(hostsim::HostLayout::GetSpreadLayers(doc, spread).size(), 5u);
    for (const char16_t *again : {u"Texts", u"B", u""})
        EXPECT_EQ(InLayerUtils::CreateLayer(Doc(), ZTWString(again)), 0);
    // One entry for the whole test so far: the repeated names returned 0 without running the
    // command.
    EXPECT_EQ(HostLayers::CommandRuns(), std::vector<ClassID>{hostid::kClass_304});
    EXPECT_EQ(HostLayers::GetNames(doc).size(), 5u);

    host.SetCommandClassResult(hostid::kClass_304, kFailure);
    EXPECT_NE(InLayerUtils::CreateLayer(Doc(), ZTWString(u"Images")), 0);
    EXPECT_EQ(HostLayers::GetNames(doc).size(), 5u);

    // Undo takes the new layer away with its spread layers.
    ASSERT_TRUE(host.Undo(doc));
    EXPECT_EQ(HostLayers::GetNames(doc), (std::vector<std::u16string>{u"Layer 1", u"B", u"C", u"D"}));
    for (UID spread : host.Spreads(doc))
        EXPECT_EQ(hostsim::HostLayout::GetSpreadLayers(doc, spread).size(), 4u);
}

} // namespace in_layer_utils_test
