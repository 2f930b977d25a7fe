/*
 * Writes text frame values into the frames of a host document and checks what arrives there, how
 * many undo steps it took and which handle the value holds afterwards. A graphic frame is first
 * converted to a text frame; if that fails, its code is returned and nothing is written. Otherwise
 * commands write the options, and a refused one is not reported. Because refusals stay silent, the
 * tests read the document back instead of relying on the return code.
 */
#include <string>
#include <vector>

#include "host/core/InLayObjUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/values/layout/InTextFrame.h"
#include "host/core/InTextFrameUtils.h"
#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/model/text/HostTextOptions.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "tests/host/TextDocFixture.h"
#include "tests/host/PlacementHost.h"

namespace in_text_frame_put_into_doc_test {

using hostsim::HostText;
using hostsim::HostTextOptions;
using hosttest::TextDoc;

class InTextFramePutIntoDocTest : public testing::Test {
protected:
    // Each command that takes effect adds one step and a refused one adds none, so a difference of
    // two counts tells how many writes reached the document.
    int32_t Steps() { return hostsim::CommandProcessor::Get().CountUndoSteps(t.doc); }
    // The text item that hangs below a frame, or kInvalidUID for a graphic frame. Text options and
    // the baseline grid are read from this item, whereas the inset is read from the frame itself.
    UID Item(UID frame) { return HostText::ContentOfFrame(t.doc, frame); }
    // The document's interface colour at the index of the host's list.
    UID InterfaceColor(int32_t index) {
        InterfacePtr<IUIColorRoutines> colors(
            static_cast<IUIColorRoutines *>(UtilsBoss::QueryUtils(IUIColorRoutines::kDefaultIID)));
        UIDRef ref;
        colors->GetColorRef(ref, index, t.doc);
        return ref.GetUID();
    }
    TextDoc t;
};

TEST_F(InTextFramePutIntoDocTest, EveryOptionReachesTheTextItemOrTheFrameByItsOwnCommandAndUndoes) {
    const std::string before = HostTextOptions::Dump(t.doc, t.frameA);
    // Taken before the write, as the count is compared by difference; building the document has
    // already left steps of its own or may come to do so.
    const int32_t steps = Steps();
    InTextFrame value = hosttest::FilledTextFrame();
    ASSERT_EQ(InTextFrameUtils::PutIntoDoc(value, t.Handle(t.frameA)), 0);

    EXPECT_EQ(value.GetTextFrameRef(), t.Handle(Item(t.frameA)));
    // Only the handle of the text item is filled in. The value's frame handle stays as it was,
    // here null.
    EXPECT_TRUE(value.GetFrameRef().IsNull());
    // Five options, columns, inset and grid: one step each.
    EXPECT_EQ(Steps(), steps + 8);
    // "Green" is the fourth interface colour, so the grid takes its colour too.
    const UID green = InterfaceColor(3);
    ASSERT_NE(green, kInvalidUID);
    EXPECT_EQ(HostTextOptions::Dump(t.doc, t.frameA),
              "flom 1 minflo 3.5 vjust 2 maxvjustps 7.25 iwrap 1 columns 3 gutter 8 fixed 1 width 40 inset 4 "
              "(2 3 4 5) grid 1 6 2 14 color " +
                  std::to_string(green));
    // The spans are counted over the whole story, so frame B's two columns are added to the three
    // that frame A has just received.
    EXPECT_EQ(HostText::GetColumnSpans(t.doc, t.story).size(), 5u) << "three columns in A, two in B";

    // Undoing as many steps as were counted must lead back to the first dump. This would fail if a
    // write bypassed the commands or shared a step.
    for (int32_t i = 0; i < 8; ++i)
        ASSERT_TRUE(t.driver.Undo(t.doc));
    EXPECT_EQ(HostTextOptions::Dump(t.doc, t.frameA), before);
}

TEST_F(InTextFramePutIntoDocTest, ADefaultValueChangesNothingButTheHandle) {
    const std::string before = HostTextOptions::Dump(t.doc, t.frameB);
    const int32_t steps = Steps();
    // The handle is an arbitrary mark: finding it unchanged at the end shows that the frame handle
    // is not touched.
    InTextFrame value(IxUIDRef(0, 77));
    ASSERT_EQ(InTextFrameUtils::PutIntoDoc(value, t.Handle(t.frameB)), 0);
    EXPECT_EQ(Steps(), steps);
    EXPECT_EQ(HostTextOptions::Dump(t.doc, t.frameB), before);
    EXPECT_EQ(value.GetTextFrameRef(), t.Handle(Item(t.frameB)));
    EXPECT_EQ(value.GetFrameRef(), IxUIDRef(0, 77));
}

// The five text options run only when they differ from the item's (reals by 1e-8 or more); the
// inset is written whenever anything is, also when it equals the frame's.
TEST_F(InTextFramePutIntoDocTest, TextOptionsRunOnlyWhenTheyDifferAndTheInsetAlways) {
    // These values are put on the item before each case. The offset method is 0, which a new
    // InTextFrame holds too, so the loop does not copy it into the value.
    hostsim::TextItemOptionValues current;
    current.firstLineOffsetMethod = 0;
    current.minFirstLineOffset = 2;
    current.verticalJustification = 1;
    current.maxVJSpacing = 5;
    current.ignoreWrap = 1;
    struct Case {
        const char *name;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*change)(InTextFrame &);
        int32_t commands; // besides the inset's
        const char *options;
    };
    // The threshold of 1e-8 lies between the two small differences: 0.5e-8 runs no command, while
    // 2e-8 runs one. The dump prints 5 in both situations, so for the second the step count is the
    // only sign within the loop.
    const Case cases[] = {
        {"all five as the item's", [](InTextFrame &) {}, 0, "flom 0 minflo 2 vjust 1 maxvjustps 5 iwrap 1"},
        {"minflo 0.5e-8 off", [](InTextFrame &v) { v.minFirstLineOffset = 2 + 0.5e-8; }, 0,
         "flom 0 minflo 2 vjust 1 maxvjustps 5 iwrap 1"},
        {"maxvjustps 2e-8 off", [](InTextFrame &v) { v.maxVerticalJustificationSpacing = 5 - 2e-8; }, 1,
         "flom 0 minflo 2 vjust 1 maxvjustps 5 iwrap 1"},
        {"flom 1 on 0", [](InTextFrame &v) { v.firstLineOffsetMethod = 1; }, 1,
         "flom 1 minflo 2 vjust 1 maxvjustps 5 iwrap 1"},
        {"vjust and iwrap", [](InTextFrame &v) { v.verticalJustification = 3, v.ignoreTextWrap = 0; }, 2,
         "flom 0 minflo 2 vjust 3 maxvjustps 5 iwrap 0"},
    };
    for (const Case &c : cases) {
        // Resets what the previous case changed. It has to come before the steps are counted, or a
        // step of its own could be taken for one of PutIntoDoc.
        ASSERT_TRUE(HostTextOptions::SetOptions(t.doc, Item(t.frameA), current));
        const int32_t steps = Steps();
        InTextFrame value;
        value.minFirstLineOffset = current.minFirstLineOffset;
        value.verticalJustification = current.verticalJustification;
        value.maxVerticalJustificationSpacing = current.maxVJSpacing;
        value.ignoreTextWrap = current.ignoreWrap;
        c.change(value);
        ASSERT_EQ(InTextFrameUtils::PutIntoDoc(value, t.Handle(t.frameA)), 0) << c.name;
        // The extra one is the inset's command, which runs even in the first case, where nothing
        // differs.
        EXPECT_EQ(Steps(), steps + c.commands + 1) << c.name;
        // Only the start of the dump is compared, because the columns, inset and grid that follow
        // are not part of these cases.
        EXPECT_EQ(HostTextOptions::Dump(t.doc, t.frameA).substr(0, std::string(c.options).size()), c.options) << c.name;
        EXPECT_DOUBLE_EQ(HostTextOptions::GetInset(t.doc, t.frameA), 0) << c.name;
    }
    // The 2e-8 difference was written exactly.
    ASSERT_TRUE(HostTextOptions::SetOptions(t.doc, Item(t.frameA), current));
    InTextFrame value;
    value.maxVerticalJustificationSpacing = 5 - 2e-8;
    ASSERT_EQ(InTextFrameUtils::PutIntoDoc(value, t.Handle(t.frameA)), 0);
    // Compared without tolerance, since the rounded dump could not tell 5 - 2e-8 from 5.
    EXPECT_EQ(HostTextOptions::GetOptions(t.doc, Item(t.frameA)).maxVJSpacing, 5 - 2e-8);
}

TEST_F(InTextFramePutIntoDocTest, AGridColourThatIsNoInterfaceColourSetsTheGridWithoutColour) {
    hostsim::BaselineGridValues grid;
    // The grid starts with a real colour, neither none nor the first in the list, so that a colour
    // left alone can be told from one that was cleared or reset to the first.
    grid.color = InterfaceColor(1);
    ASSERT_TRUE(HostTextOptions::SetGrid(t.doc, Item(t.frameA), grid));
    InBaselineFrameGridData value;
    value.useCustomGrid = 1;
    value.startOffset = 9;
    value.offsetReference = 3;
    value.increment = 11;
    value.colorName = ZTWString(u"Teal");
    EXPECT_EQ(InTextFrameUtils::PutIntoDoc(value, t.Handle(t.frameA)), 0);
    hostsim::BaselineGridValues now = HostTextOptions::GetGrid(t.doc, Item(t.frameA));
    EXPECT_EQ(now.useGrid, 1);
    EXPECT_EQ(now.startOffset, 9);
    EXPECT_EQ(now.reference, 3);
    EXPECT_EQ(now.increment, 11);
    EXPECT_EQ(now.color, grid.color) << "the colour is left as it was";

    // The same value with a name the host does know: Black is at index 0, and now the colour is
    // replaced as well.
    value.colorName = ZTWString(u"Black");
    EXPECT_EQ(InTextFrameUtils::PutIntoDoc(value, t.Handle(t.frameA)), 0);
    EXPECT_EQ(HostTextOptions::GetGrid(t.doc, Item(t.frameA)).color, InterfaceColor(0));
}

TEST_F(InTextFramePutIntoDocTest, AGraphicFrameBecomesATextFrameBeforeItsOptionsAreSet) {
    const UID graphic = t.driver.Frame(t.doc, t.layer, PMRect(300, 300, 400, 400));
    // Confirms the starting point: without a text item there is nothing to carry the options until
    // the frame is converted.
    ASSERT_EQ(Item(graphic), kInvalidUID);
    InTextFrame value = hosttest::FilledTextFrame();
    ASSERT_EQ(InTextFrameUtils::PutIntoDoc(value, t.Handle(graphic)), 0);
    // Looked up again, since the item comes into being only during the call.
    const UID item = Item(graphic);
    ASSERT_NE(item, kInvalidUID);
    EXPECT_EQ(value.GetTextFrameRef(), t.Handle(item));
    EXPECT_NE(HostText::StoryOfFrame(t.doc, graphic), kInvalidUID);
    EXPECT_EQ(HostTextOptions::Dump(t.doc, graphic),
              "flom 1 minflo 3.5 vjust 2 maxvjustps 7.25 iwrap 1 columns 3 gutter 8 fixed 1 width 40 inset 4 "
              "(2 3 4 5) grid 1 6 2 14 color " +
                  std::to_string(InterfaceColor(3)));
}

TEST_F(InTextFramePutIntoDocTest, AFrameThatCannotBecomeATextFrameGivesTheConversionsCodeAndNoHandle) {
    const UID graphic = t.driver.Frame(t.doc, t.layer, PMRect(300, 300, 400, 400));
    // Makes the host's conversion command fail, so that the frame stays a graphic frame.
    t.driver.SetCommandClassResult(hostid::kCommand_2C37, kFailure);
    // The expected code comes from calling the conversion directly on the same frame, so the test
    // depends on the code being passed on and not on its number. The steps are counted after this
    // call.
    const int32_t expected = InLayObjUtils::ConvertToTextFrame(UIDRef(t.doc, graphic));
    ASSERT_NE(expected, 0);
    const int32_t steps = Steps();
    InTextFrame value = hosttest::FilledTextFrame();
    EXPECT_EQ(InTextFrameUtils::PutIntoDoc(value, t.Handle(graphic)), expected);
    EXPECT_TRUE(value.GetTextFrameRef().IsNull());
    EXPECT_EQ(Steps(), steps);
    // The inset could have been written on a graphic frame too, so 0 shows that the failed
    // conversion stopped the whole write.
    EXPECT_DOUBLE_EQ(HostTextOptions::GetInset(t.doc, graphic), 0);
    t.driver.SetCommandClassResult(hostid::kCommand_2C37, kSuccess);
}

TEST_F(InTextFramePutIntoDocTest, ATextItemWithoutOptionsIsLeftAloneWithoutHandle) {
    // The item still exists but no longer offers the interface for its options. Unlike a failed
    // conversion this gives 0, so a caller can recognise it only by the null handle.
    ASSERT_TRUE(t.driver.StripInterface(t.doc, Item(t.frameA), ITextFrameContent::kDefaultIID));
    const int32_t steps = Steps();
    InTextFrame value = hosttest::FilledTextFrame();
    EXPECT_EQ(InTextFrameUtils::PutIntoDoc(value, t.Handle(t.frameA)), 0);
    EXPECT_TRUE(value.GetTextFrameRef().IsNull());
    EXPECT_EQ(Steps(), steps);
}

// A text item without a baseline grid: the host refuses the grid command, which is not reported.
TEST_F(InTextFramePutIntoDocTest, ARefusedOptionCommandIsIgnoredAndTheRestWritten) {
    // Only the grid is taken away. The checks below cover an option, the columns and the inset, to
    // show that one refusal does not end the remaining writes.
    ASSERT_TRUE(t.driver.StripInterface(t.doc, Item(t.frameA), IFrameBaselineGrid::kDefaultIID));
    InTextFrame value = hosttest::FilledTextFrame();
    ASSERT_EQ(InTextFrameUtils::PutIntoDoc(value, t.Handle(t.frameA)), 0);
    EXPECT_EQ(value.GetTextFrameRef(), t.Handle(Item(t.frameA)));
    EXPECT_EQ(HostTextOptions::GetOptions(t.doc, Item(t.frameA)).ignoreWrap, 1);
    EXPECT_EQ(HostText::GetColumnCount(t.doc, t.frameA), 3);
    EXPECT_DOUBLE_EQ(HostTextOptions::GetInset(t.doc, t.frameA), 4);
}

// The companions on their own: the inset goes on any frame; a refused command is not reported.
TEST_F(InTextFramePutIntoDocTest, TheCompanionsWriteAsStoredAndAlwaysAnswerZero) {
    const UID graphic = t.driver.Frame(t.doc, t.layer, PMRect(300, 300, 400, 400));
    InTextInset inset;
    inset.inset = 1.5;
    inset.sides = ZTRealRect(1, 2, 3, 4);
    EXPECT_EQ(InTextFrameUtils::PutIntoDoc(inset, t.Handle(graphic)), 0);
    EXPECT_DOUBLE_EQ(HostTextOptions::GetInset(t.doc, graphic), 1.5);
    const PMRect sides = HostTextOptions::GetInsetRect(t.doc, graphic);
    // The four sides are kept in the order left, top, right, bottom on the way into the host and
    // back.
    EXPECT_EQ((std::vector<double>{sides.Left(), sides.Top(), sides.Right(), sides.Bottom()}),
              (std::vector<double>{1, 2, 3, 4}));

    // Counted after the inset was written, so the three refused writes that follow must leave it
    // unchanged.
    const int32_t steps = Steps();
    InTextColumnSizer columns;
    columns.columnCount = 2;
    EXPECT_EQ(InTextFrameUtils::PutIntoDoc(columns, t.Handle(graphic)), 0)
        << "the column command refuses a graphic frame";
    InBaselineFrameGridData grid;
    grid.increment = 3;
    EXPECT_EQ(InTextFrameUtils::PutIntoDoc(grid, t.Handle(graphic)), 0) << "a frame without a child";
    columns.columnCount = 0;
    EXPECT_EQ(InTextFrameUtils::PutIntoDoc(columns, t.Handle(t.frameA)), 0) << "the column command refuses no columns";
    EXPECT_EQ(Steps(), steps);
    // Still the one column from before: the refused zero did not get through.
    EXPECT_EQ(HostText::GetColumnCount(t.doc, t.frameA), 1);
}

} // namespace in_text_frame_put_into_doc_test
