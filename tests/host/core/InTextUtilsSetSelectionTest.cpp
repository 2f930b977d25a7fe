// Setting the text selection and the caret in a table through the headless host's tools and
// selection manager, read back through the plug-in's selection suite.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/InCustomDropSuite.h"
#include "host/core/InTableUtils.h"
#include "host/document/documents/common/InTableDocUtils.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/text/InTextUtilsStyleRoutines.h"
#include "ix/objects/IxTextUtils.h"
#include "platform/hostsim/model/documents/HostFrontView.h"
#include "platform/hostsim/model/common/HostTables.h"
#include "platform/hostsim/ui/HostDragDrop.h"
#include "platform/hostsim/ui/HostQueries.h"
#include "platform/hostsim/sdk/CControlView.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/ui/HostSelection.h"
#include "platform/hostsim/ui/HostTextSelection.h"
#include "platform/hostsim/ui/HostTools.h"
#include "tests/host/document/DocEventSession.h"
#include "tests/host/ui/dialogs/DialogHost.h"
#include "tests/support/ScopedSlot.h"

namespace in_text_utils_set_selection_test {

// The tool kind and the selection tool have the same value but different roles: the kind is the
// first argument of SetActiveTool and GetActiveTool, the tools are values set under it.
constexpr ClassID kToolKind = 0x1D010, kSelectionTool = 0x1D010, kTextTool = 0x1D303;

// What is left of a selection read when the frame and the story's length do not matter: the
// result, the story and the range, compared as one value.
struct Selected {
    int32_t result;
    IxUIDRef story;
    int32_t start, end;
    bool operator==(const Selected &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Selected &s) {
    return out << "{" << s.result << ", story " << s.story.GetId() << ", " << s.start << ".." << s.end << "}";
}

// One unthreaded frame with a short story. The tests change the selection through InTextUtils and
// read it back with Now, so setter and getter are checked against each other.
class InTextUtilsSetSelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc = host.host.NewDocument("set-selection");
        ASSERT_NE(doc, nullptr);
        const UID layer = host.host.LayerOf(doc, 0);
        frame = host.host.TextFrame(doc, layer, PMRect(0, 100, 300, 400));
        story = host.host.StoryOf(doc, frame);
        ASSERT_TRUE(host.host.SetStoryText(doc, story, u"Some words to select here."));
        length = static_cast<int32_t>(host.host.StoryText(doc, story).size());
        manager = InterfacePtr<ISelectionManager>(hostsim::ui::ActiveSelection(), ISelectionManager::kDefaultIID);
        ASSERT_TRUE(manager);
        // Begins with a tool other than the text tool, so a switch made by the code under test can
        // be seen.
        hostsim::ui::HostTools::Get().SetActiveTool(kToolKind, kSelectionTool);
    }
    void TearDown() override { manager->DeselectAll(); }

    IxUIDRef H(UID uid) const { return UIDRefToIxUIDRef(UIDRef(doc, uid)); }
    // Reads the current selection into a value. The -5 start values would show up in a comparison
    // if the read left the range unwritten.
    static Selected Now() {
        Selected s{0, IxUIDRef(), -5, -5};
        IxUIDRef shownIn;
        int32_t total = 0;
        s.result = InTextUtils::GetTextSelection(shownIn, s.story, s.start, s.end, total);
        return s;
    }
    static ClassID Tool() { return hostsim::ui::HostTools::Get().GetActiveTool(kToolKind); }

    // The manager comes last so that it is released first, before the session and the host it
    // works with.
    dialoghost::DialogHost host;
    doctest_support::DocEventSession session;
    IDataBase *doc = nullptr;
    UID frame = kInvalidUID, story = kInvalidUID;
    int32_t length = 0;
    InterfacePtr<ISelectionManager> manager;
};

// Both ends are cut to the story's length separately. For a length L, the range L - 2 to L + 50
// becomes L - 2 to L, while L + 3 to L + 7 collapses into a caret at L.
TEST_F(InTextUtilsSetSelectionTest, TheRangeIsSelectedWithTheTextToolAndCutToTheStorysLength) {
    struct Case {
        int32_t start, end;
        int32_t expectedStart, expectedEnd;
    };
    const std::vector<Case> cases = {
        {4, 4, 4, 4}, // a caret
        {2, 9, 2, 9},
        {length - 2, length + 50, length - 2, length},
        {length + 3, length + 7, length, length}, // both beyond: a caret at the end
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.start);
        // Put back for each case. Otherwise the text tool left by the previous case would satisfy
        // the last check, even if this call switched nothing.
        hostsim::ui::HostTools::Get().SetActiveTool(kToolKind, kSelectionTool);
        EXPECT_EQ(InTextUtils::SetTextSelection(H(story), c.start, c.end), 0);
        EXPECT_EQ(Now(), (Selected{1, H(story), c.expectedStart, c.expectedEnd}));
        EXPECT_EQ(Tool(), kTextTool);
    }
}

// The caret of the text parts of the active selection: its calls and the last state set.
hostsim::ui::CaretRecord TextCaret() {
    // The caret record hangs on the concrete suites behind the active selection, so they are
    // collected by the interface id of the drop suite.
    InterfacePtr<IConcreteSuiteSource> source(hostsim::ui::ActiveSelection(), IConcreteSuiteSource::kDefaultIID);
    std::vector<IPMUnknown *> parts;
    if (source)
        source->GetConcreteSuites(InCustomDropSuite::kDefaultIID, parts);
    // Anything but exactly one suite gives a record whose numbers are -2 and 0. It matches neither
    // the one call nor the state 2 that the tests expect, so they fail without an index into an
    // empty list.
    return parts.size() == 1 ? hostsim::ui::CaretOf(parts[0]) : hostsim::ui::CaretRecord{-2, RangeData(), 0, 0};
}

// The two ways of showing a selection exclude each other: a caret makes one call on the caret
// suite and no redraw, a range makes two redraws and no call on the caret suite.
TEST_F(InTextUtilsSetSelectionTest, ACaretIsHandedToTheCaretSuiteAndARangeRedrawsTheFrontView) {
    InterfacePtr<IControlView> view(static_cast<IControlView *>(CreateObject(0x7F0035, IControlView::kDefaultIID)));
    ASSERT_TRUE(view);
    view->Init(0x7F35, PMRect(0, 0, 600, 600), 0);
    // The redraws go to the front view, so the view has to be registered before the selection is
    // set.
    hostsim::HostFrontView::Set(view.get(), PMPoint(500, 300));
    // The interface has no redraw counter, so the test needs the concrete view class behind it.
    // The pointer does not own the view, which has to outlive it.
    const auto *counted = dynamic_cast<const CControlView *>(view.get());
    ASSERT_NE(counted, nullptr);
    hostsim::ui::HostTools::Get().SetActiveTool(kToolKind, kTextTool);

    ASSERT_EQ(InTextUtils::SetTextSelection(H(story), 4, 4), 0);
    const hostsim::ui::CaretRecord caret = TextCaret();
    EXPECT_EQ(caret.calls, 1);
    // The state and the range come from the last call, so they have to be read before another
    // selection is made.
    EXPECT_EQ(caret.state, 2);
    EXPECT_EQ(caret.range.Start(), 4);
    EXPECT_EQ(caret.range.End(), 4);
    EXPECT_EQ(counted->CountRedraws(), 0) << "the caret suite shows the caret";

    ASSERT_EQ(InTextUtils::SetTextSelection(H(story), 2, 9), 0);
    // The count is the total since the start and not for each selection, so an unchanged 1 means
    // that the range added no call.
    EXPECT_EQ(TextCaret().calls, 1) << "a range sets no caret";
    EXPECT_EQ(Now(), (Selected{1, H(story), 2, 9}));
    EXPECT_EQ(counted->CountRedraws(), 2) << "both of the view's redraws";
    // The view is a local of this test, so it is taken out of the front before it goes out of
    // scope. Another test also relies on there being no front view when it starts.
    hostsim::HostFrontView::Set(nullptr, PMPoint());
}

// Setting the same range twice does the work once. The tool is the text tool from the start, so
// the two calls differ in nothing but the selection they find.
TEST_F(InTextUtilsSetSelectionTest, TheRangeAlreadySelectedIsNotSelectedAgain) {
    hostsim::ui::HostTools::Get().SetActiveTool(kToolKind, kTextTool);
    ASSERT_EQ(InTextUtils::SetTextSelection(H(story), 3, 8), 0);
    // Taken after the first selection and compared by difference, because the count may already
    // hold preparations from earlier work.
    const int32_t prepared = hostsim::ui::ContextPrepareCount();
    EXPECT_EQ(InTextUtils::SetTextSelection(H(story), 3, 8), 0);
    EXPECT_EQ(hostsim::ui::ContextPrepareCount(), prepared) << "no new selection";
    EXPECT_EQ(Now(), (Selected{1, H(story), 3, 8}));

    // Another range of the same story is a new selection.
    EXPECT_EQ(InTextUtils::SetTextSelection(H(story), 3, 5), 0);
    // Same story and same start, but another end: that is enough to count as a new selection, and
    // exactly one preparation is added.
    EXPECT_EQ(hostsim::ui::ContextPrepareCount(), prepared + 1);
    EXPECT_EQ(Now(), (Selected{1, H(story), 3, 5}));
}

// Each refused call answers 0 just like a successful one, so the result says nothing about whether
// the selection changed. It has to be read back.
TEST_F(InTextUtilsSetSelectionTest, WithoutAStoryOrACurrentToolTheSelectionStays) {
    // A known selection, different from the 5 to 6 asked for below, so that a call that went
    // through by mistake would be seen.
    hostsim::ui::SelectText(UIDRef(doc, story), 1, 2);
    EXPECT_EQ(InTextUtils::SetTextSelection(IxUIDRef(), 5, 6), 0);
    EXPECT_EQ(InTextUtils::SetTextSelection(H(frame), 5, 6), 0) << "a frame is no story";
    EXPECT_EQ(Now(), (Selected{1, H(story), 1, 2}));

    // With no tool active under this kind even a valid story is left alone, and the call does not
    // activate the text tool either.
    hostsim::ui::HostTools::Get().SetActiveTool(kToolKind, kInvalidClass);
    EXPECT_EQ(InTextUtils::SetTextSelection(H(story), 5, 6), 0);
    EXPECT_EQ(Now(), (Selected{1, H(story), 1, 2}));
    EXPECT_EQ(Tool(), kInvalidClass);
}

// The offset counts from the start of the table's text, not from the start of the story, and is
// held between the two ends of that text.
TEST_F(InTextUtilsSetSelectionTest, TheCaretGoesIntoTheTablesTextAndStopsAtItsEnd) {
    hostsim::TableSpec spec;
    spec.rowHeights = {12, 24};
    spec.colWidths = {20, 30};
    // The cells are filled row by row: "a" and "bc" in the first row, an empty cell and "def" in
    // the second.
    spec.cellTexts = {u"a", u"bc", u"", u"def"};
    const UID table = hostsim::HostTables::CreateTable(doc, story, 5, spec);
    ASSERT_NE(table, kInvalidUID);
    InterfacePtr<ITableTextAnchor> anchor(
        static_cast<ITableTextAnchor *>(doc->Instantiate(table, ITableTextAnchor::kDefaultIID)));
    ASSERT_TRUE(anchor);
    // The part of the story that belongs to the table. The expected carets are derived from it, so
    // the test does not depend on how cell texts are laid out in the story.
    const RangeData range = anchor->GetTextRange();
    ASSERT_LT(range.Start(), range.End());

    struct Case {
        int32_t offset, expected;
    };
    // An offset past the end gives the end and a negative one gives the start: length + 10 becomes
    // End, -3 becomes Start. The order matters, because the check after the loop expects the caret
    // where the last case put it.
    for (const Case &c : std::vector<Case>{
             {0, range.Start()}, {1, range.Start() + 1}, {range.Length() + 10, range.End()}, {-3, range.Start()}}) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(InTextUtils::PlaceCaretInTable(H(table), c.offset), 0);
        EXPECT_EQ(Now(), (Selected{1, H(story), c.expected, c.expected}));
    }
    // Something that is no table leaves the caret where it is.
    EXPECT_EQ(InTextUtils::PlaceCaretInTable(H(frame), 1), 0);
    // Still the position from the offset -3. An offset of 1 taken for the frame would have moved
    // it.
    EXPECT_EQ(Now(), (Selected{1, H(story), range.Start(), range.Start()}));
}

// The text under the cursor: the pasteboard's origin lies at (500, 300) on the screen; characters
// are 6 units wide and lines 12 high.
TEST_F(InTextUtilsSetSelectionTest, TheTextUnderTheCursorIsItsNearestCaretPositionAlsoInATableCell) {
    // The outputs begin as valid handles and a position of 7, so the failed call has to reset them
    // to null and -1.
    IxUIDRef shownIn = H(story), found = H(frame);
    int32_t position = 7;
    // Has to run before a front view is set further down. There is then no view in which a cursor
    // position could be looked up.
    EXPECT_FALSE(InTextUtils::GetTextAtCursor(shownIn, found, position)) << "no front layout view";
    EXPECT_TRUE(shownIn.IsNull());
    EXPECT_TRUE(found.IsNull());
    EXPECT_EQ(position, -1);

    hostsim::TableSpec spec;
    spec.rowHeights = {12, 24};
    spec.colWidths = {20, 30};
    spec.cellTexts = {u"a", u"bc", u"", u"def"};
    const UID table = hostsim::HostTables::CreateTable(doc, story, 5, spec);
    ASSERT_NE(table, kInvalidUID);
    UID tableFrame = kInvalidUID;
    PMMatrix toFrame;
    // Yields the frame that shows the table and the matrix from the table's coordinates to the
    // frame's, which the points inside cells need as a first step.
    ASSERT_TRUE(hostsim::HostTables::GetTableFramePlace(doc, table, tableFrame, toFrame));
    ASSERT_EQ(tableFrame, frame);
    InterfacePtr<IItemBoundsSpace> geometry(
        static_cast<IItemBoundsSpace *>(doc->Instantiate(frame, IItemBoundsSpace::kDefaultIID)));
    ASSERT_TRUE(geometry);
    // The cursor is given in screen coordinates while the cases are written in those of the frame,
    // so each point has to pass through this matrix.
    const PMMatrix frameToPasteboard = geometry->GetInnerToPasteboardMatrix();
    const PMRect box = geometry->GetInnerBounds();
    // A screen point at (x, y) of the frame's inner coordinates, or of the table's.
    auto screen = [&](double x, double y, bool inTable) {
        // The order is fixed: table to frame, frame to pasteboard, then the offset of the
        // pasteboard's origin on the screen. Both transforms change x and y in place.
        if (inTable)
            toFrame.Transform(x, y);
        frameToPasteboard.Transform(x, y);
        return PMPoint(500 + x, 300 + y);
    };
    IxUIDRef cellStory;
    int32_t bc = 0, last = 0, length = 0;
    // The address is column 1, row 0, the cell holding "bc". Its start in the story is the base
    // for the expected positions in the cell, and the length of 2 confirms that the right cell was
    // hit.
    ASSERT_EQ(InTableDocUtils::GetCellTextRange(H(table), 1, 0, cellStory, bc, last, length), 0);
    ASSERT_EQ(length, 2);

    InterfacePtr<IControlView> view(static_cast<IControlView *>(CreateObject(0x7F0035, IControlView::kDefaultIID)));
    ASSERT_TRUE(view);
    view->Init(0x7F35, PMRect(0, 0, 600, 600), 0);
    // The view has to show the spread that holds the frame before a screen point can lead to its
    // text.
    hostsim::ui::ShowSpread(view.get(), UIDRef(doc, host.host.Spreads(doc)[0]));
    hostsim::HostFrontView::Set(view.get(), PMPoint(500, 300));
    struct Case {
        const char *what;
        PMPoint cursor;
        int32_t expected; // -1: no text
    };
    // A point counts for the nearer side of its character. The fourth one spans 18 to 24 with its
    // middle at 21, so x = 20 gives 3 and x = 22 gives 4. The second cell begins at x = 20, so "c"
    // spans 26 to 32 with its middle at 29: 28 stays before it (bc + 1), 31 goes behind it (bc +
    // 2). The point 4 above the text is 6 into the first line once it is moved ten units down.
    const std::vector<Case> cases = {
        {"a third across the fourth character", screen(3 * 6 + 2, box.Top() + 6, false), 3},
        {"past the middle of the fourth character", screen(3 * 6 + 4, box.Top() + 6, false), 4},
        {"just above the first line: ten units down", screen(2 * 6 + 1, box.Top() - 4, false), 2},
        {"in the second cell, after its first character", screen(20 + 6 + 2, 6, true), bc + 1},
        {"at the end of the second cell's text", screen(20 + 2 * 6 - 1, 6, true), bc + 2},
        {"far from every frame", PMPoint(2000, 2000), -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        hostsim::ui::SetCursorPosition(c.cursor);
        const bool hit = InTextUtils::GetTextAtCursor(shownIn, found, position);
        // A hit and a position of -1 exclude each other, so the expected position alone decides
        // what each of the outputs has to be.
        EXPECT_EQ(hit, c.expected >= 0);
        EXPECT_EQ(position, c.expected);
        EXPECT_EQ(found, c.expected >= 0 ? H(story) : IxUIDRef());
        // Also for a point in a cell the frame is the text frame around the table, and the story
        // is the one that holds the table.
        EXPECT_EQ(shownIn, c.expected >= 0 ? H(frame) : IxUIDRef());
        // The text facade answers the same for a drop into text.
        testsupport::ScopedSlot<IxTextUtilsHost> slot{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
        IxUIDRef facadeFrame, facadeStory;
        int32_t facadePosition = 0;
        EXPECT_EQ(IxTextUtils::GetTextAtCursor(facadeFrame, facadeStory, facadePosition), hit);
        EXPECT_EQ(facadePosition, c.expected);
        EXPECT_EQ(facadeStory, found);
    }
    // The first try alone does not look below the cursor.
    hostsim::ui::SetCursorPosition(screen(2 * 6 + 1, box.Top() - 4, false));
    // The same point gave position 2 in the loop above, so the difference comes from the second
    // try ten units lower, which GetTextAtCursor adds.
    EXPECT_FALSE(InTextUtils::FindTextAtCursor(0x1D07C, 0, shownIn, found, position));
    EXPECT_EQ(position, -1);
    hostsim::HostFrontView::Set(nullptr, PMPoint());
}

// Runs each facade call with the routines in the slot and again without them. The selection left
// by the first part is the evidence that the second part changes nothing.
TEST_F(InTextUtilsSetSelectionTest, TheFacadesReachTheHostOrAnswerWithoutIt) {
    hostsim::TableSpec spec;
    spec.rowHeights = {12, 12, 12};
    spec.colWidths = {20, 30};
    spec.cellTexts = {u"ab", u"cd", u"", u"", u"e", u"f"};
    const UID table = hostsim::HostTables::CreateTable(doc, story, 2, spec);
    ASSERT_NE(table, kInvalidUID);
    InterfacePtr<ITableTextAnchor> anchor(
        static_cast<ITableTextAnchor *>(doc->Instantiate(table, ITableTextAnchor::kDefaultIID)));
    ASSERT_TRUE(anchor);
    {
        testsupport::ScopedSlot<IxTextUtilsHost> slot{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
        EXPECT_EQ(IxTextUtils::SetTextSelection(H(story), 1, 3), 0);
        EXPECT_EQ(Now(), (Selected{1, H(story), 1, 3}));
        // The text attributes in force over a range: typing there; an empty range is the caret.
        EXPECT_EQ(IxTextUtils::ApplyRangeAttributes(H(story), 2, 3), 0);
        // The second number handed to ApplyRangeAttributes is a length and not an end: 2 and 3
        // select 2 to 5, and 6 and 0 give a caret at 6. SetTextSelection takes start and end
        // instead.
        EXPECT_EQ(Now(), (Selected{1, H(story), 2, 5}));
        EXPECT_EQ(IxTextUtils::ApplyRangeAttributes(H(story), 6, 0), 0);
        EXPECT_EQ(Now(), (Selected{1, H(story), 6, 6}));
        EXPECT_EQ(IxTextUtils::PlaceCaretInTable(H(table), 2), 0);
        const int32_t caret = anchor->GetTextRange().Start() + 2;
        // Makes sure that offset 2 lies inside the table's text. Otherwise the caret would have
        // been held at the end and the comparison would prove less.
        ASSERT_LT(caret, anchor->GetTextRange().End());
        EXPECT_EQ(Now(), (Selected{1, H(story), caret, caret}));
    }
    testsupport::ScopedSlot<IxTextUtilsHost> none(IxTextUtilsHostSlot);
    // Without routines the calls that change something answer with this code, whereas
    // GetTextAtCursor just returns false and resets its outputs.
    EXPECT_EQ(IxTextUtils::SetTextSelection(H(story), 0, 1), 0x70019);
    EXPECT_EQ(IxTextUtils::ApplyRangeAttributes(H(story), 0, 0), 0x70019);
    IxUIDRef noFrame, noStory = H(story);
    int32_t noPosition = 5;
    EXPECT_FALSE(IxTextUtils::GetTextAtCursor(noFrame, noStory, noPosition)) << "no host";
    EXPECT_EQ(noPosition, -1);
    EXPECT_TRUE(noStory.IsNull());
    EXPECT_EQ(IxTextUtils::PlaceCaretInTable(H(table), 0), 0x70019);
    // The caret is still at offset 2 from the last call that had the routines. Had one of the
    // calls without them gone through, it would have moved, for instance to the table's start for
    // offset 0.
    EXPECT_EQ(Now().start, anchor->GetTextRange().Start() + 2) << "nothing selected without the host";
}

} // namespace in_text_utils_set_selection_test
