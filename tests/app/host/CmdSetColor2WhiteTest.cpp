// The set-to-white command on a host document: every page item below the target gets its two
// colour states recorded, items whose own colours do not fit the mode are recoloured and listed,
// a thread is handled as one, the process colours count as black, and no mode changes nothing.
#include "app/contracts/IModPict.h"
#include "app/core/AppTxtHand.h"
#include "app/core/CmdSetColor2White.h"
#include "app/core/ModColor.h"
#include "base/core/container/LBArray2.h"
#include "host/core/InBoxScanerRoutines.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/values/records/ColorSepSlug.h"
#include "host/values/records/StrikeMark.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/core/IxModule.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "platform/hostsim/model/graphics/GraphicAttributes.h"
#include "platform/hostsim/model/graphics/HostImages.h"
#include "platform/hostsim/model/graphics/Swatches.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/HostTables.h"
#include "platform/hostsim/model/common/HostText.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/support/PictModuleDouble.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace cmd_set_color2white_test {

using storagetest::StorageHost;

// Runs the command over small documents and checks the recorded states, the remaining colours and
// the list of changed items. In both states 1 means black and 2 other colours, so a red frame has
// frame state 2 in either mode. Flag 0x10 keeps black and 0x20 keeps the other colours; a frame
// with a state that does not match the mode loses that part and is listed. Every run starts at the
// document's root, so frames from an earlier run in the same test are handled again. Module
// lookups go through a session slot that reads a global pointer.
constexpr ClassID kFill = 0x6E68, kFillTint = 0x6E69;

IxModuleManager *g_modules = nullptr;
IxSessionData Session() {
    IxSessionData data;
    // The pointer is read at each call and not when the slot is filled. The slot is filled while
    // the fixture's members are built, before SetUp sets g_modules, so a copy taken then would be
    // null.
    data.moduleManager = [] { return g_modules; };
    return data;
}

// The pictures module as the command asks it: which assets are black-only, and which do not open.
class BlackOnlyPict : public IxModule, public testsupport::PictModuleDouble {
public:
    static constexpr int32_t kNotOpened = 0x80004;
    BlackOnlyPict() : IxModule(1009) {}
    // Gives three answers: a black-only asset sets 1 and returns 0, a coloured one sets 0 and
    // returns 0, and an unknown key sets 0 and returns kNotOpened. The key is noted before the
    // lookup, so failed questions are recorded too.
    int32_t IsImageBlackOnly(int32_t key, int32_t &blackOnly) override {
        asked.push_back(key);
        const auto found = assets.find(key);
        blackOnly = found != assets.end() && found->second ? 1 : 0;
        return found == assets.end() ? kNotOpened : 0;
    }
    std::map<int32_t, bool> assets;
    std::vector<int32_t> asked;
};

class CmdSetColor2WhiteTest : public testing::Test {
protected:
    void SetUp() override {
        doc = host.driver.NewDocument("separation");
        ASSERT_NE(doc, nullptr);
        layer = host.driver.LayerOf(doc);
        red = hostsim::Swatches::AddColor(doc, u"Red", 5, {1, 0, 0});
        black = hostsim::Swatches::BuiltIn(doc, u"Black");
        none = hostsim::Swatches::BuiltIn(doc, u"None");
        g_modules = &modules;
    }
    // The manager is a member of the fixture and dies with it; without this reset the global would
    // point to a destroyed object until the next SetUp.
    void TearDown() override { g_modules = nullptr; }

    IxUIDRef H(UID uid) const { return StorageHost::Handle(doc, uid); }
    // Each frame is 40 wide and next moves on by 50, so frames stand at 0 to 40, 50 to 90 and so
    // on without touching. With kInvalidUID as swatch the frame gets no fill of its own, which is
    // not the same as the swatch None.
    UID Filled(UID swatch, UID parent = kInvalidUID) {
        const UID frame = host.driver.Frame(doc, parent == kInvalidUID ? layer : parent, PMRect(next, 0, next + 40, 40));
        next += 50;
        if (swatch != kInvalidUID) {
            hostsim::GraphicValue v;
            v.uid = swatch;
            EXPECT_TRUE(hostsim::SetGraphicValue(doc, frame, kFill, v));
            hostsim::GraphicValue t;
            t.real = -1;
            EXPECT_TRUE(hostsim::SetGraphicValue(doc, frame, kFillTint, t));
        }
        return frame;
    }
    UID Fill(UID frame) const {
        hostsim::GraphicValue v;
        // kInvalidUID means that no fill could be read, whereas a frame the command has recoloured
        // returns the UID of None.
        return hostsim::ReadGraphicValue(doc, frame, kFill, v) ? v.uid : kInvalidUID;
    }
    // (frame state, content state), or (0, 0) without a record.
    std::pair<int32_t, int32_t> States(UID frame) const {
        ColorSepSlug slug;
        // Only a return of 1 means that a record was read. Recorded states are 1 or 2 in these
        // tests, so the pair of zeros cannot be mistaken for a real record.
        if (IxSlugUtils::GetSlugUnchecked(H(frame), slug) != 1)
            return {0, 0};
        return {slug.sepstate, slug.sepkind};
    }
    bool Changed(const CmdSetColor2White &command, UID frame) const {
        return command.GetChangedItems().Find(H(frame)) >= 0;
    }
    // The flags given here replace the constructor's default of 0x30. Flags and target must both
    // be set before Do, which works on what they name.
    int32_t Run(CmdSetColor2White &command, int32_t flags) {
        command.SetFlags(flags);
        command.SetTarget(H(doc->GetRootUID()));
        return command.Do();
    }

    StorageHost host;
    // The slots are declared after the host and therefore go before it; each is in place before a
    // test body starts.
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjUtilsHost> kinds{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxStoriesFacadeHost> stories{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    IxModuleManager modules;
    IDataBase *doc = nullptr;
    UID layer = kInvalidUID;
    UID red = kInvalidUID, black = kInvalidUID, none = kInvalidUID;
    double next = 0;
};

TEST_F(CmdSetColor2WhiteTest, BlackOnlyRecordsEveryItemAndRecoloursTheColouredOnes) {
    const UID coloured = Filled(red);
    const UID dark = Filled(black);
    const UID bare = Filled(kInvalidUID);
    const UID inGroupRed = Filled(red);
    const UID inGroupBlack = Filled(black);
    // The group is made after both frames are filled. The command has to go down into it, because
    // the two members expect different results.
    ASSERT_NE(host.driver.Group(doc, {inGroupRed, inGroupBlack}), kInvalidUID);
    const UID first = host.driver.TextFrame(doc, layer, PMRect(0, 100, 100, 140));
    const UID second = host.driver.TextFrame(doc, layer, PMRect(0, 150, 100, 190));
    ASSERT_TRUE(host.driver.SetStoryText(doc, host.driver.StoryOf(doc, first), u"plain words"));
    ASSERT_TRUE(host.driver.ThreadFrames(doc, first, second));

    CmdSetColor2White command(nullptr);
    EXPECT_EQ(command.GetKind(), 34);
    EXPECT_EQ(command.GetFlags(), 0x30) << "both modes by default, the first wins";
    ASSERT_EQ(Run(command, 0x30), 0);

    struct Expect {
        UID frame;
        std::pair<int32_t, int32_t> states;
        bool changed;
        // kInvalidUID turns the fill check off for this case; the frame without a fill has nothing
        // to compare.
        UID fill;
    };
    const Expect cases[] = {
        {coloured, {2, 1}, true, none},  {dark, {1, 1}, false, black},  {bare, {1, 1}, false, kInvalidUID},
        {inGroupRed, {2, 1}, true, none}, {inGroupBlack, {1, 1}, false, black},
    };
    for (const Expect &c : cases) {
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(States(c.frame), c.states);
        EXPECT_EQ(Changed(command, c.frame), c.changed);
        if (c.fill != kInvalidUID)
            EXPECT_EQ(Fill(c.frame), c.fill);
    }
    // Both frames of the thread are recorded; their text has no colour, so nothing changes.
    EXPECT_EQ(States(first), std::make_pair(1, 1));
    EXPECT_EQ(States(second), std::make_pair(1, 1));
    EXPECT_FALSE(Changed(command, first));
    // Only the first eleven characters, the length of the text that was set, are compared, so
    // whatever follows them in the story does not matter.
    EXPECT_EQ(host.driver.StoryText(doc, host.driver.StoryOf(doc, first)).substr(0, 11), u"plain words");
    // The two are the red frames, one on its own and one in the group. The total also rules out
    // that the group or a text frame was listed.
    EXPECT_EQ(command.GetChangedItems().GetCount(), 2);
    EXPECT_EQ(command.GetMessages().GetCount(), 0);
}

TEST_F(CmdSetColor2WhiteTest, AFramePastedIntoAFrameIsRecordedAndRecolouredAfterItsFrame) {
    const UID holder = Filled(black);
    const UID pasted = Filled(red);
    // Moves the red frame into the black one. The holder fits the mode and stays as it is, so the
    // pasted frame must be reached through a parent that itself needs no change.
    ASSERT_TRUE(hostsim::HostLayout::Restructure(doc, holder, testsupport::HostDriver::List(doc, {pasted})));
    CmdSetColor2White command(nullptr);
    ASSERT_EQ(Run(command, 0x10), 0);
    EXPECT_EQ(States(holder), std::make_pair(1, 1));
    EXPECT_EQ(States(pasted), std::make_pair(2, 1));
    EXPECT_TRUE(Changed(command, pasted));
    EXPECT_FALSE(Changed(command, holder));
    EXPECT_EQ(Fill(pasted), none);
    EXPECT_EQ(Fill(holder), black);
}

TEST_F(CmdSetColor2WhiteTest, ATableInATableCellIsRedrawnWithTheTableThatHoldsIt) {
    // One story: a table whose first cell holds another table, then a table of its own.
    const UID frame = host.driver.TextFrame(doc, layer, PMRect(0, 100, 200, 400));
    const UID story = host.driver.StoryOf(doc, frame);
    ASSERT_TRUE(hostsim::HostText::SetPrimaryText(doc, story, u"ab"));
    hostsim::TableSpec spec;
    spec.rowHeights = {60};
    spec.colWidths = {80, 80};
    spec.cellTexts = {u"left", u"right"};
    // The table at position 2 goes in before the one at position 0. In the other order the first
    // insertion would shift the text and 2 would no longer be the end of "ab".
    const UID lone = hostsim::HostTables::CreateTable(doc, story, 2, spec);
    const UID outer = hostsim::HostTables::CreateTable(doc, story, 0, spec);
    ASSERT_NE(lone, kInvalidUID);
    ASSERT_NE(outer, kInvalidUID);
    const std::vector<std::pair<int32_t, int32_t>> threads = hostsim::HostText::GetThreads(doc, story);
    // The outer table's first cell is the story's last thread but one.
    ASSERT_GE(threads.size(), 5u);
    const int32_t cell = threads[threads.size() - 2].first;
    // Confirms the position taken from the thread list before the inner table is put there;
    // otherwise it could end up in the other table unnoticed.
    ASSERT_EQ(hostsim::HostTables::GetCellTable(doc, story, cell), outer);
    hostsim::TableSpec small;
    small.rowHeights = {20};
    small.colWidths = {30};
    small.cellTexts = {u"in"};
    const UID inner = hostsim::HostTables::CreateTable(doc, story, cell, small);
    ASSERT_NE(inner, kInvalidUID);

    // The framework's parent frame: the table holding the cell, else the text frame.
    IxUIDRef parent;
    EXPECT_EQ(IxLayObjUtils::GetParentFrame(H(inner), parent), 1);
    EXPECT_EQ(parent, H(outer));
    EXPECT_TRUE(IxLayObjUtils::IsTable(parent));
    for (const UID table : {outer, lone}) {
        EXPECT_EQ(IxLayObjUtils::GetParentFrame(H(table), parent), 1) << table;
        EXPECT_EQ(parent, H(frame)) << table;
    }
    const UID bare = Filled(kInvalidUID);
    // parent still holds the text frame from the loop above, so the null check shows that a failed
    // lookup clears the result and does not merely leave it alone.
    EXPECT_EQ(IxLayObjUtils::GetParentFrame(H(bare), parent), 0);
    EXPECT_TRUE(parent.IsNull());

    CmdSetColor2White command(nullptr);
    ASSERT_EQ(Run(command, 0x10), 0);
    // Every table records its states; the inner one is listed through the outer one, each once.
    for (const UID table : {outer, inner, lone})
        EXPECT_EQ(States(table), std::make_pair(1, 1)) << table;
    // Counts the matches instead of using Find, which would not notice an item listed twice.
    const auto listed = [&](UID item) {
        int32_t n = 0;
        for (int32_t i = 0; i < command.GetChangedItems().GetCount(); ++i)
            n += *command.GetChangedItems().GetAt(i) == H(item) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(listed(outer), 1);
    EXPECT_EQ(listed(inner), 0);
    EXPECT_EQ(listed(lone), 1);
    EXPECT_EQ(listed(frame), 0) << "its black text needs no change";
    // The total leaves room for the outer and the lone table only. Both are listed although their
    // states are 1 and 1, unlike a plain frame, which is listed when a state does not fit.
    EXPECT_EQ(command.GetChangedItems().GetCount(), 2);
}

// The same red fill gets two results. In the first run it is kept because 0x20 wants other
// colours, with states 2 and 2; in the second it is kept under 0x10 because its name counts as
// black, with states 1 and 1.
TEST_F(CmdSetColor2WhiteTest, OtherColoursModeAndTheProcessColoursOfTheColourModule) {
    const UID coloured = Filled(red);
    const UID dark = Filled(black);
    {
        // The block ends the first command before the second run, so the list of changed items
        // checked later belongs to the second command alone.
        CmdSetColor2White command(nullptr);
        ASSERT_EQ(Run(command, 0x20), 0);
        // In the other mode the black frame is the one that does not fit.
        EXPECT_EQ(States(coloured), std::make_pair(2, 2));
        EXPECT_FALSE(Changed(command, coloured));
        EXPECT_EQ(Fill(coloured), red);
        EXPECT_EQ(States(dark), std::make_pair(1, 2));
        EXPECT_TRUE(Changed(command, dark));
        EXPECT_EQ(Fill(dark), none);
    }
    // With "Red" among the process colours the red frame counts as black-part.
    ModColor colors;
    ASSERT_EQ(colors.GetProcessColors().Add(ZTWString(u"Red"), 1), 0);
    const UID listed = Filled(red);
    CmdSetColor2White command(nullptr);
    ASSERT_EQ(Run(command, 0x10), 0);
    EXPECT_EQ(States(listed), std::make_pair(1, 1));
    EXPECT_FALSE(Changed(command, listed));
    EXPECT_EQ(Fill(listed), red);
}

TEST_F(CmdSetColor2WhiteTest, AStrikeLineOutsideTheBlackPartColoursTheTextOfItsFrame) {
    // The same uncoloured words, struck through in red in one frame and in black in the other.
    const struct {
        const char16_t *strike;
        std::pair<int32_t, int32_t> states;
        bool changed;
    } cases[] = {{u"Red", {1, 2}, true}, {u"Black", {1, 1}, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.strike, c.strike + std::char_traits<char16_t>::length(c.strike)));
        const UID frame = host.driver.TextFrame(doc, layer, PMRect(next, 100, next + 100, 140));
        next += 150;
        const UID story = host.driver.StoryOf(doc, frame);
        ASSERT_TRUE(host.driver.SetStoryText(doc, story, u"crossed out"));
        StrikeMark strike(0, ZTWString(c.strike), 100.0, 1.0);
        // The mark covers "crossed", the first seven characters of "crossed out". One struck part
        // in red is enough to make the content state of the whole frame 2.
        ASSERT_EQ(IxMarkTextUtils::CreateMark(H(story), 0, 7, strike), 0);
        CmdSetColor2White command(nullptr);
        ASSERT_EQ(Run(command, 0x10), 0);
        // The frame state is 1 in both cases, since the frame has no colour of its own; the red
        // line changes only the content state, and that alone gets the frame listed.
        EXPECT_EQ(States(frame), c.states);
        EXPECT_EQ(Changed(command, frame), c.changed);
        // Text of the other plate does not stay in a black-only frame.
        EXPECT_EQ(host.driver.StoryText(doc, story).size() <= 1, c.changed);
    }
}

TEST_F(CmdSetColor2WhiteTest, APlacedDatabaseImageIsBlackOnlyWhenThePicturesModuleSaysSo) {
    testsupport::TempFolder folder;
    ASSERT_TRUE(folder.Ok());
    const std::string file = folder.Local("image.eps");
    // The stream is a temporary that is destroyed at the end of the statement, so the file is
    // written and closed before any frame loads it.
    std::ofstream(file) << "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 40 40\n";
    // A frame with a placed graphic and, where an asset is named, its image slug.
    const auto placed = [&](int32_t asset) {
        const UID frame = Filled(kInvalidUID);
        std::string why;
        EXPECT_NE(hostsim::HostImages::MakeContent(doc, file, frame, why), kInvalidUID) << why;
        // Asset 0 stands for a graphic without a slug: the frame has a picture, but no key to ask
        // the module about.
        IxBldSlug slug(asset);
        if (asset != 0)
            EXPECT_EQ(IxSlugUtils::SetSlug(H(frame), slug), 0);
        return frame;
    };
    const UID grey = placed(11);
    const UID colour = placed(12);
    const UID missing = placed(13);
    const UID local = placed(0);
    const UID empty = Filled(kInvalidUID);
    ASSERT_TRUE(IxLayObjUtils::HasGraphicContent(H(grey)));

    BlackOnlyPict pictures;
    // Key 13 is left out on purpose, so the module answers kNotOpened for it. The run must still
    // return 0 and leave no message.
    pictures.assets = {{11, true}, {12, false}};
    CmdSetColor2White command(nullptr);
    ASSERT_EQ(Run(command, 0x10), 0);
    const struct {
        UID frame;
        std::pair<int32_t, int32_t> states;
        bool changed;
    } cases[] = {
        {grey, {1, 1}, false},   // the asset is black-only
        {colour, {1, 2}, true},  // the asset has colours
        {missing, {1, 2}, true}, // the asset does not open: coloured, and nothing is reported
        {local, {1, 2}, true},   // a file of its own, without asset
        {empty, {1, 1}, false},  // no placed graphic: the content keeps the mode
    };
    // In this mode a frame is changed exactly when its content state is 2. The frame state stays 1
    // throughout, as none of the frames has a fill.
    for (const auto &c : cases) {
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(States(c.frame), c.states);
        EXPECT_EQ(Changed(command, c.frame), c.changed);
    }
    // The black-only image stays in its frame.
    EXPECT_TRUE(IxLayObjUtils::HasGraphicContent(H(grey)));
    std::vector<int32_t> asked = pictures.asked;
    std::sort(asked.begin(), asked.end());
    // Sorted first, because the order in which the command visits the frames is not part of the
    // check. Three entries show that each key was asked once and that the frames without an asset
    // were not asked about at all.
    EXPECT_EQ(asked, (std::vector<int32_t>{11, 12, 13}));
    EXPECT_EQ(command.GetMessages().GetCount(), 0);
}

TEST_F(CmdSetColor2WhiteTest, WithoutAModeNothingIsWrittenAndTheCommandKeepsItsName) {
    const UID coloured = Filled(red);
    AppTxtHand texts;
    ASSERT_EQ(texts.LoadTextResources(), 0);
    // The command's name is looked up in the loaded texts, so the language has to be fixed before
    // GetName for the English wording to match.
    ASSERT_EQ(texts.SetLanguage(AppLanguageEnglish), 0);
    CmdSetColor2White command(nullptr);
    const ZTWString name = command.GetName();
    EXPECT_EQ(std::u16string(name.GetText(), static_cast<size_t>(name.GetLength())), u"Set boxes color to white");
    // 0x40 contains neither 0x10 nor 0x20. The command succeeds all the same, but the red frame
    // gets no record, keeps its fill and is not listed.
    ASSERT_EQ(Run(command, 0x40), 0);
    EXPECT_EQ(States(coloured), std::make_pair(0, 0));
    EXPECT_EQ(Fill(coloured), red);
    EXPECT_EQ(command.GetChangedItems().GetCount(), 0);
}

} // namespace cmd_set_color2white_test
