// Reading and setting the layout selection through the active selection of the headless host.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "host/core/InLayObjUtils.h"
#include "host/core/InLayoutFacadeRoutines.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/objects/IxLayoutFacadeSlot.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/model/documents/HostFrontView.h"
#include "platform/hostsim/model/graphics/HostImages.h"
#include "platform/hostsim/model/common/HostTables.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/VirtualKeyState.h"
#include "platform/hostsim/ui/HostDragDrop.h"
#include "platform/hostsim/ui/HostQueries.h"
#include "platform/hostsim/ui/HostSelection.h"
#include "platform/hostsim/ui/HostTools.h"
#include "tests/host/document/DocEventSession.h"
#include "tests/host/ui/dialogs/DialogHost.h"
#include "tests/support/ScopedSlot.h"

namespace in_layout_utils_selection_test {

// Builds one document with a lone graphic frame, a group of two frames and a text frame, none of
// them overlapping. Set and Get go through InLayoutUtils, so a test works with plain UIDs and the
// handle lists stay in the helpers.
class InLayoutUtilsSelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc = host.host.NewDocument("selected");
        ASSERT_NE(doc, nullptr);
        const UID layer = host.host.LayerOf(doc, 0);
        graphic = host.host.Frame(doc, layer, PMRect(0, 0, 50, 50));
        member = host.host.Frame(doc, layer, PMRect(60, 0, 110, 50));
        other = host.host.Frame(doc, layer, PMRect(120, 0, 170, 50));
        // The two frames stay reachable by their own UIDs after grouping, which the expansion and
        // cursor tests rely on.
        group = host.host.Group(doc, {member, other});
        text = host.host.TextFrame(doc, layer, PMRect(0, 100, 200, 140));
        // The story needs text because a later test puts a caret at position 3.
        ASSERT_TRUE(host.host.SetStoryText(doc, host.host.StoryOf(doc, text), u"Some text"));
        manager = InterfacePtr<ISelectionManager>(hostsim::ui::ActiveSelection(), ISelectionManager::kDefaultIID);
        ASSERT_TRUE(manager);
    }
    // The selection belongs to the active selection, which is reached through a free function and
    // not owned by the fixture, so it is cleared while the document still exists.
    void TearDown() override { manager->DeselectAll(); }

    IxUIDRef Handle(UID uid) const { return UIDRefToIxUIDRef(UIDRef(doc, uid)); }
    // Replaces the selection and expects result 0. A vetoed change also returns 0, so a caller has
    // to use Get to learn whether the selection really changed.
    void Set(std::initializer_list<UID> items) {
        IxUIDRefList list;
        for (UID uid : items)
            ASSERT_EQ(list.Add(Handle(uid)), 0);
        EXPECT_EQ(InLayoutUtils::SetSelection(list), 0);
    }
    // expectedResult is what GetSelection returns, 1 for a selection and 0 for none. It is not an
    // item count: a selection can give 1 and still fill no items.
    std::vector<IxUIDRef> Get(int32_t expand, int32_t expectedResult = 1) {
        IxUIDRefList list;
        (void)list.Add(Handle(doc->GetRootUID())); // emptied first
        EXPECT_EQ(InLayoutUtils::GetSelection(&list, expand), expectedResult);
        std::vector<IxUIDRef> out;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            out.push_back(*list.GetAt(i));
        return out;
    }

    dialoghost::DialogHost host;
    doctest_support::DocEventSession session;
    IDataBase *doc = nullptr;
    UID graphic = kInvalidUID, member = kInvalidUID, other = kInvalidUID, group = kInvalidUID, text = kInvalidUID;
    // Declared last and so destroyed first, which releases the selection manager before the host
    // goes away.
    InterfacePtr<ISelectionManager> manager;
};

TEST_F(InLayoutUtilsSelectionTest, SetSelectionSelectsTheItemsAndAnEmptyListDeselects) {
    Set({graphic, group});
    // Without expansion the group counts as one item, so two handles come back; with expansion its
    // two frames take its place and there are three.
    EXPECT_EQ(Get(0), (std::vector<IxUIDRef>{Handle(graphic), Handle(group)}));
    // Expanded fully, the group gives its members.
    EXPECT_EQ(Get(1), (std::vector<IxUIDRef>{Handle(graphic), Handle(member), Handle(other)}));
    EXPECT_EQ(InLayoutUtils::GetSelection(nullptr, 0), 1) << "a null list still finds the selection";

    Set({});
    EXPECT_TRUE(Get(0, 0).empty());
    EXPECT_EQ(InLayoutUtils::GetSelection(nullptr, 0), 0);
}

TEST_F(InLayoutUtilsSelectionTest, SelectingItemsSwitchesToTheSelectionToolAnEmptyListDoesNot) {
    constexpr ClassID kToolBox = 0x1D010, kSelectionTool = 0x1D010, kTextTool = 0x1D303;
    hostsim::ui::HostTools &tools = hostsim::ui::HostTools::Get();
    // Starts from the text tool, so that a switch to the selection tool can be seen at all.
    ASSERT_TRUE(tools.SetActiveTool(kToolBox, kTextTool));
    Set({});
    EXPECT_EQ(tools.GetActiveTool(kToolBox), kTextTool) << "deselecting keeps the tool";
    Set({graphic});
    EXPECT_EQ(tools.GetActiveTool(kToolBox), kSelectionTool);
    EXPECT_EQ(Get(0), (std::vector<IxUIDRef>{Handle(graphic)}));
}

TEST_F(InLayoutUtilsSelectionTest, ATextCaretSelectsItsFrame) {
    // Start and end are both 3, an empty range. The story has the caret, yet the answer is the
    // frame that shows it.
    hostsim::ui::SelectText(UIDRef(doc, host.host.StoryOf(doc, text)), 3, 3);
    EXPECT_EQ(Get(0), (std::vector<IxUIDRef>{Handle(text)}));
    EXPECT_EQ(InLayoutUtils::IsTextFrameSelected(nullptr), 1);
    EXPECT_EQ(InLayoutUtils::IsGraphicFrameSelected(nullptr), 0);
}

TEST_F(InLayoutUtilsSelectionTest, KindTestsAskTheItemOrTheOneSelectedItem) {
    // A given item is tested by itself. Nothing has been selected in this test yet, so the answers
    // of 1 cannot come from the selection.
    const IxUIDRef textHandle = Handle(text), groupHandle = Handle(group), graphicHandle = Handle(graphic);
    EXPECT_EQ(InLayoutUtils::IsTextFrameSelected(&textHandle), 1);
    EXPECT_EQ(InLayoutUtils::IsGroupSelected(&groupHandle), 1);
    EXPECT_EQ(InLayoutUtils::IsGraphicFrameSelected(&graphicHandle), 1);
    EXPECT_EQ(InLayoutUtils::IsGraphicFrameSelected(&textHandle), 0);

    struct Case {
        std::vector<UID> selected;
        int32_t textFrame, group, graphicFrame;
    };
    // Each row lists the selection and the expected text, group and graphic answers. With text and
    // graphic selected both kinds are present, but all three answers are 0 because a null item
    // needs exactly one selected item.
    const std::vector<Case> cases = {
        {{}, 0, 0, 0},        {{text}, 1, 0, 0},          {{group}, 0, 1, 0},
        {{graphic}, 0, 0, 1}, {{text, graphic}, 0, 0, 0}, // two items: no single one to test
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.selected.size());
        IxUIDRefList list;
        for (UID uid : c.selected)
            ASSERT_EQ(list.Add(Handle(uid)), 0);
        // Nothing is deselected between the cases, so each call also has to replace the selection
        // the previous case left.
        EXPECT_EQ(InLayoutUtils::SetSelection(list), 0);
        EXPECT_EQ(InLayoutUtils::IsTextFrameSelected(nullptr), c.textFrame);
        EXPECT_EQ(InLayoutUtils::IsGroupSelected(nullptr), c.group);
        EXPECT_EQ(InLayoutUtils::IsGraphicFrameSelected(nullptr), c.graphicFrame);
    }
}

// A layout receiver's veto keeps the selection the framework asked to replace.
class Refuse : public IxLayoutEventReceiver {
public:
    // Returning 0 refuses the selection, whatever items are asked for.
    int32_t CanSelectFrames(const IxUIDRef &, const IxUIDRefList &, const IxUIDRefList &) override { return 0; }
};

TEST_F(InLayoutUtilsSelectionTest, AVetoedSetSelectionKeepsTheSelection) {
    Set({graphic});
    {
        // The receiver takes effect by existing; no call registers it here. The inner block ends
        // its life, after which the same Set goes through.
        Refuse refuse;
        // Set still expects result 0, so a veto is not reported as an error. It shows in the
        // unchanged selection, which stays at graphic alone.
        Set({graphic, text});
        EXPECT_EQ(Get(0), (std::vector<IxUIDRef>{Handle(graphic)}));
    }
    Set({graphic, text});
    EXPECT_EQ(Get(0), (std::vector<IxUIDRef>{Handle(graphic), Handle(text)}));
}

TEST_F(InLayoutUtilsSelectionTest, TheItemUnderTheCursorIsTheFrameNotItsGraphic) {
    // Starts as a real handle, so the null result shows that a miss clears the output.
    IxUIDRef out = Handle(text);
    EXPECT_EQ(InLayoutUtils::GetItemUnderCursor(out), 0) << "no front layout view";
    EXPECT_TRUE(out.IsNull());

    const std::string eps = ::testing::TempDir() + "under-cursor.eps";
    {
        FILE *f = fopen(eps.c_str(), "w");
        ASSERT_NE(f, nullptr);
        // Two header lines are enough for MakeContent here: the bounding box gives the graphic a
        // size of 40 by 40, inside the 50 by 50 frame.
        fputs("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 40 40\n", f);
        fclose(f);
    }
    std::string why;
    const UID image = hostsim::HostImages::MakeContent(doc, eps, graphic, why);
    ASSERT_NE(image, kInvalidUID) << why;

    InterfacePtr<IControlView> view(static_cast<IControlView *>(CreateObject(0x7F0035, IControlView::kDefaultIID)));
    ASSERT_TRUE(view);
    view->Init(0x7F35, PMRect(0, 0, 400, 400), 0);
    hostsim::ui::ShowSpread(view.get(), UIDRef(doc, host.host.Spreads(doc)[0]));
    // The pasteboard's origin lies at (500, 300) on the screen.
    hostsim::HostFrontView::Set(view.get(), PMPoint(500, 300));
    // Points are on the screen. Subtracting the origin (500, 300) gives the pasteboard point, so
    // (580, 310) becomes (80, 10), which lies in member at 60 to 110 across and 0 to 50 down.
    struct Case {
        PMPoint screen;
        UID expected; // kInvalidUID: no hit
    };
    const std::vector<Case> cases = {
        {PMPoint(510, 310), graphic}, // over the image: its frame
        {PMPoint(580, 310), member},  // a frame of a group
        {PMPoint(550, 420), text},
        {PMPoint(900, 900), kInvalidUID},
    };
    // out keeps its value from case to case. The miss comes last, after a hit on the text frame,
    // so its null handle has to be written by the call.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.screen.X());
        hostsim::ui::SetCursorPosition(c.screen);
        const int32_t hit = InLayoutUtils::GetItemUnderCursor(out);
        EXPECT_EQ(hit, c.expected != kInvalidUID ? 1 : 0);
        EXPECT_EQ(out, c.expected != kInvalidUID ? Handle(c.expected) : IxUIDRef());
    }
    // An empty graphic frame is its own answer.
    const IxUIDRef emptyFrame = Handle(other);
    // On the pasteboard this is (140, 10), inside the group's second frame at 120 to 170.
    hostsim::ui::SetCursorPosition(PMPoint(640, 310));
    ASSERT_EQ(InLayoutUtils::GetItemUnderCursor(out), 1);
    EXPECT_EQ(out, emptyFrame);
    // Takes the view out of the front position before the local pointer to it is released at the
    // end of the test.
    hostsim::HostFrontView::Set(nullptr, PMPoint());
    std::remove(eps.c_str());
}

TEST_F(InLayoutUtilsSelectionTest, SelectedTableCellsGiveTheirTablesItemAndWhatItHolds) {
    hostsim::TableSpec spec;
    spec.rowHeights = {12, 24};
    spec.colWidths = {20, 30};
    spec.cellTexts = {u"a", u"bc", u"", u"def"};
    const UID table = hostsim::HostTables::CreateTable(doc, host.host.StoryOf(doc, text), 4, spec);
    ASSERT_NE(table, kInvalidUID);
    // The expected list is built from GetChildItems instead of fixed UIDs: the table's own handle
    // first, then what it holds, in that order.
    IxUIDRefList held;
    InLayObjUtils::GetChildItems(Handle(table), held);
    std::vector<IxUIDRef> expected{Handle(table)};
    for (int32_t i = 0; i < held.GetCount(); ++i)
        expected.push_back(*held.GetAt(i));

    hostsim::ui::SelectTableCells(UIDRef(doc, table), 0, 0, 1, 2);
    EXPECT_EQ(Get(0), expected);
    EXPECT_EQ(Get(1), expected) << "nothing to expand";
    EXPECT_EQ(InLayoutUtils::GetSelection(nullptr, 0), 1);

    // Cells of something that is no table still make a table selection, without items.
    hostsim::ui::SelectTableCells(UIDRef(doc, graphic), 0, 0, 1, 1);
    // Get still expects result 1 here although the list is empty, because the result reports that
    // a selection exists and not that it has items.
    EXPECT_TRUE(Get(0).empty());
}

std::vector<IxUIDRef> Items(const IxUIDRefList &list) {
    std::vector<IxUIDRef> out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.push_back(*list.GetAt(i));
    return out;
}

// Compares the Ix calls with the In routines behind them, first with the slot filled and then with
// it empty. The comparison alone would pass if both sides were wrong in the same way, so fixed
// answers for the text frame follow it.
TEST_F(InLayoutUtilsSelectionTest, TheLayoutFacadesAnswerAsTheHostRoutinesAndWithoutTheHostSelectNothing) {
    testsupport::ScopedSlot<IxLayoutFacadeHost> slot{IxLayoutFacadeSlot, InLayoutFacadeRoutines};
    const std::vector<std::vector<UID>> selections = {{graphic}, {text}, {group}, {graphic, group}, {}};
    for (const std::vector<UID> &selection : selections) {
        IxUIDRefList chosen;
        for (UID uid : selection)
            ASSERT_EQ(chosen.Add(Handle(uid)), 0);
        // The two calls may run in either order. Both set the same items, so the selection
        // afterwards does not depend on it.
        EXPECT_EQ(IxLayoutUtils::SetSelection(chosen), InLayoutUtils::SetSelection(chosen));
        for (int32_t expand : {0, 1}) {
            IxUIDRefList viaFacade, direct;
            EXPECT_EQ(IxLayoutUtils::GetSelection(&viaFacade, expand), InLayoutUtils::GetSelection(&direct, expand));
            EXPECT_EQ(Items(viaFacade), Items(direct)) << selection.size() << " " << expand;
        }
        // Points into chosen, which must outlive its use below. For the empty selection it is
        // null, and the loop then tests the null item twice.
        const IxUIDRef *first = chosen.GetCount() ? chosen.GetAt(0) : nullptr;
        // A null item asks about the current selection, a real one about the item itself, so both
        // paths through the facade are compared.
        for (const IxUIDRef *item : {static_cast<const IxUIDRef *>(nullptr), first}) {
            EXPECT_EQ(IxLayoutUtils::IsGraphicFrameSelected(item), InLayoutUtils::IsGraphicFrameSelected(item));
            EXPECT_EQ(IxLayoutUtils::IsTextFrameSelected(item), InLayoutUtils::IsTextFrameSelected(item));
            EXPECT_EQ(IxLayoutUtils::IsGroupSelected(item), InLayoutUtils::IsGroupSelected(item));
        }
        IxUIDRef viaFacade, direct;
        EXPECT_EQ(IxLayoutUtils::GetItemUnderCursor(viaFacade), InLayoutUtils::GetItemUnderCursor(direct));
        EXPECT_EQ(viaFacade, direct);
    }
    // The kind tests tell the single selected item apart.
    Set({text});
    EXPECT_EQ(IxLayoutUtils::IsTextFrameSelected(nullptr), 1);
    EXPECT_EQ(IxLayoutUtils::IsGraphicFrameSelected(nullptr), 0);

    // Given no routines, this leaves the slot empty for the rest of the test. It is destroyed
    // before the earlier slot object, so the two are undone in reverse order.
    testsupport::ScopedSlot<IxLayoutFacadeHost> none{IxLayoutFacadeSlot};
    IxUIDRefList list;
    // The list and the handle below start filled, so finding them empty shows that the facade
    // clears its outputs even without a host.
    ASSERT_EQ(list.Add(Handle(graphic)), 0);
    EXPECT_EQ(IxLayoutUtils::GetSelection(&list, 0), 0);
    EXPECT_EQ(list.GetCount(), 0);
    IxUIDRef item = Handle(graphic);
    EXPECT_EQ(IxLayoutUtils::GetItemUnderCursor(item), 0);
    EXPECT_TRUE(item.IsNull());
    EXPECT_EQ(IxLayoutUtils::IsTextFrameSelected(nullptr), 0);
    // Without a host, setting a selection answers 0, the same value as success.
    EXPECT_EQ(IxLayoutUtils::SetSelection(list), 0);
    EXPECT_EQ(Items(list), std::vector<IxUIDRef>());
}

} // namespace in_layout_utils_selection_test
