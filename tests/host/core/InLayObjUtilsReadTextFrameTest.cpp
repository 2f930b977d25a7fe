/*
 * Checks how InLayObjUtils reads text frame options and anchored object settings from the host
 * document into value types. Each test prepares a frame through the host's interfaces or
 * InTextFrameUtils, reads it back and compares the value. Reading can end in three ways: the
 * options are filled in, only the handle is set because the applied object style already gives the
 * same options, or the value stays untouched because the item is of another kind. The status is 0
 * in all three, so the tests look at the value itself.
 */
#include <string>
#include <vector>

#include "host/core/InLayObjUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/core/InTextFrameUtils.h"
#include "host/values/layout/InAnchoredObjectData.h"
#include "host/values/layout/InTextFrame.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/model/text/HostTextOptions.h"
#include "platform/hostsim/model/styles/ObjectStyles.h"
#include "tests/host/TextDocFixture.h"
#include "tests/host/PlacementHost.h"

namespace in_lay_obj_utils_read_text_frame_test {

using hostsim::HostText;
using hostsim::HostTextOptions;
using hosttest::TextDoc;

// The category a style must have enabled before its text frame options are compared with the
// frame's; the last case of the style test leaves it out.
constexpr ClassID kTextFrameCategory = 0x1B93E;

class InLayObjUtilsReadTextFrameTest : public testing::Test {
protected:
    // The text item inside the frame. ReadTextFrame is called with the frame but reports this item
    // as its handle.
    UID Item(UID frame) { return HostText::ContentOfFrame(t.doc, frame); }
    // A style applied to the frame whose text-frame options are those of a text frame as made.
    UID StyleLikeANewFrame(UID frame, const std::u16string &name, bool enableCategory) {
        const UID style = hostsim::ObjectStyles::AddStyle(t.doc, hostsim::ObjectStyles::RootGroup(t.doc), name);
        InterfacePtr<IStyleTextFrameOptions> options(
            static_cast<IStyleTextFrameOptions *>(t.doc->Instantiate(style, IStyleTextFrameOptions::kDefaultIID)));
        InterfacePtr<IStyleCategorySet> categories(
            static_cast<IStyleCategorySet *>(t.doc->Instantiate(style, IStyleCategorySet::kDefaultIID)));
        InterfacePtr<IAppliedObjectStyle> applied(
            static_cast<IAppliedObjectStyle *>(t.doc->Instantiate(frame, IAppliedObjectStyle::kDefaultIID)));
        // An ASSERT would not compile in a function that returns a value, so the failure is
        // recorded here and the invalid UID lets the caller stop.
        EXPECT_TRUE(options && categories && applied);
        if (!options || !categories || !applied)
            return kInvalidUID;
        // One column and a gutter of 12 are what an unchanged frame reads back as, so the style
        // and the frame agree.
        options->SetColumnCount(1);
        options->SetGutter(12);
        if (enableCategory)
            categories->EnableCategory(kTextFrameCategory);
        applied->SetAppliedStyle(style);
        return style;
    }
    TextDoc t;
};

TEST_F(InLayObjUtilsReadTextFrameTest, WrittenOptionsReadBackWithTheTextItemAsHandle) {
    InTextFrame written = hosttest::FilledTextFrame();
    ASSERT_EQ(InTextFrameUtils::PutIntoDoc(written, t.Handle(t.frameA)), 0);
    InTextFrame read;
    EXPECT_EQ(InLayObjUtils::ReadTextFrame(t.Handle(t.frameA), read, 0), 0);
    EXPECT_EQ(read, written);
    // The comparison above would also pass if both values lacked the name, so it is checked
    // against a literal.
    EXPECT_EQ(read.baselineGrid.colorName, ZTWString(u"Green"));
    EXPECT_EQ(read.GetFrameRef(), t.Handle(Item(t.frameA)));
    EXPECT_TRUE(read.GetTextFrameRef().IsNull());
}

// Only the sides are written, left and right 4, top and bottom 6, while the uniform inset stays
// zero. Reading then reports 6, the top side, as the uniform inset and keeps the four sides as
// they were.
TEST_F(InLayObjUtilsReadTextFrameTest, AUniformInsetOfZeroTakesTheTopInset) {
    InTextInset inset;
    inset.sides = ZTRealRect(4, 6, 4, 6);
    ASSERT_EQ(InTextFrameUtils::PutIntoDoc(inset, t.Handle(t.frameA)), 0);
    InTextFrame read;
    EXPECT_EQ(InLayObjUtils::ReadTextFrame(t.Handle(t.frameA), read, 0), 0);
    EXPECT_EQ(read.inset.inset, 6);
    EXPECT_EQ((std::vector<double>{read.inset.sides.left, read.inset.sides.top, read.inset.sides.right,
                                   read.inset.sides.bottom}),
              (std::vector<double>{4, 6, 4, 6}));
}

// The options are dropped only if they equal the style's, the style has the category enabled and
// flag 2 is not set. The second case shows that a fixed width of 25 alone does not count as a
// difference.
TEST_F(InLayObjUtilsReadTextFrameTest, OptionsThatEqualTheObjectStylesLeaveOnlyTheHandle) {
    struct Case {
        const char *name;
        bool enableCategory;
        int32_t flags;
        double fixedWidth; // the frame's, which takes no part
        bool onlyHandle;
    };
    const Case cases[] = {
        {"the style's options", true, 0, 0, true},
        {"only the fixed width differs", true, 0, 25, true},
        {"read with flag 2", true, 2, 0, false},
        {"the style leaves the category out", false, 0, 0, false},
    };
    double top = 300;
    for (const Case &c : cases) {
        const UID frame = t.driver.TextFrame(t.doc, t.layer, PMRect(300, top, 400, top + 50));
        // A step of 60 keeps the frames, each 50 high, from overlapping: 300 to 350, then 360 to
        // 410.
        top += 60;
        // Widening char by char is enough because the case names are plain ASCII. They also give
        // each style a name of its own.
        const std::string name(c.name);
        ASSERT_NE(StyleLikeANewFrame(frame, std::u16string(name.begin(), name.end()), c.enableCategory), kInvalidUID)
            << c.name;
        ASSERT_TRUE(HostTextOptions::SetFixedColumn(t.doc, Item(frame), false, c.fixedWidth)) << c.name;
        InTextFrame read;
        EXPECT_EQ(InLayObjUtils::ReadTextFrame(t.Handle(frame), read, c.flags), 0) << c.name;
        // The handle is set in every case, even when the options are left out.
        EXPECT_EQ(read.GetFrameRef(), t.Handle(Item(frame))) << c.name;
        EXPECT_EQ(read.IsModified(), !c.onlyHandle) << c.name;
        if (!c.onlyHandle) {
            EXPECT_EQ(read.columns.columnCount, 1) << c.name;
            EXPECT_EQ(read.columns.gutterWidth, 12) << c.name;
        }
    }
}

TEST_F(InLayObjUtilsReadTextFrameTest, AGraphicFrameOrAGroupLeavesTheValueUntouched) {
    const UID graphic = t.driver.Frame(t.doc, t.layer, PMRect(300, 300, 400, 400));
    const UID group = t.driver.Group(t.doc, {graphic});
    for (UID item : {graphic, group}) {
        // Starts from a filled value, since an empty one could not show whether the read had reset
        // it.
        InTextFrame read = hosttest::FilledTextFrame();
        EXPECT_EQ(InLayObjUtils::ReadTextFrame(t.Handle(item), read, 0), 0);
        EXPECT_EQ(read, hosttest::FilledTextFrame());
        EXPECT_TRUE(read.GetFrameRef().IsNull());
    }
}

TEST_F(InLayObjUtilsReadTextFrameTest, AnchoredObjectSettingsAreReadInMemberOrder) {
    InterfacePtr<IAnchoredItemSettings> anchored(
        static_cast<IAnchoredItemSettings *>(t.doc->Instantiate(t.frameA, IAnchoredItemSettings::kDefaultIID)));
    ASSERT_TRUE(anchored);
    // Each setter gets a different number, so two settings read in the wrong order would show up
    // in the comparisons.
    anchored->SetAnchorPlacement(1);
    anchored->SetAnchorAlignment(2);
    anchored->SetAnchorItemPoint(3);
    anchored->SetAnchorTextPoint(4);
    anchored->SetAnchorHorizontalReference(5);
    anchored->SetAnchorVerticalReference(6);
    anchored->SetAnchorFacingPages(7);
    anchored->SetAnchorKeepInColumn(8);
    anchored->SetAnchorOffsetX(1.5);
    anchored->SetAnchorOffsetY(-2.25);
    anchored->SetAnchorReal(9.75);
    anchored->SetAnchorPositionLock(10);
    anchored->SetAnchorWrapOverride(11);
    InAnchoredObjectData read;
    EXPECT_EQ(InLayObjUtils::ReadAnchoredObjectData(t.Handle(t.frameA), read), 0);
    EXPECT_EQ((std::vector<int32_t>(read.settings, read.settings + InAnchoredObjectData::kSettingCount)),
              (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ((std::vector<double>{read.offsetX, read.offsetY, read.realSetting}),
              (std::vector<double>{1.5, -2.25, 9.75}));
    // The position lock and the wrap override are kept apart from the eight settings, in
    // lastSettings[0] and lastSettings[1].
    EXPECT_EQ((std::vector<int32_t>{read.lastSettings[0], read.lastSettings[1]}), (std::vector<int32_t>{10, 11}));

    // An item without the settings: the value stays as it was.
    const UID group = t.driver.Group(t.doc, {t.driver.Frame(t.doc, t.layer, PMRect(300, 300, 400, 400))});
    // Copies the values just read, so any write by the call on the group would make the two
    // differ.
    InAnchoredObjectData untouched = read;
    EXPECT_EQ(InLayObjUtils::ReadAnchoredObjectData(t.Handle(group), untouched), 0);
    EXPECT_EQ(untouched, read);
}

} // namespace in_lay_obj_utils_read_text_frame_test
