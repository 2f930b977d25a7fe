// Marks in a story threaded over two frames on two spreads, end to end on the headless host with
// the plug-in's classes: marks put through the mark builders and read back, typing around and in
// them, a layout receiver's veto, copy and paste into another story, undo and redo, and the draw
// handler painting each frame's marks. Ten characters a line, two lines a frame: frame A shows
// "alpha beta " and "gamma ", frame B "delta " and "epsilon ".
#include <gtest/gtest.h>

#include "host/core/InLayObjUtils.h"
#include "host/core/InMarkTextCmdUtils.h"
#include "host/core/InStoryCmdUtils.h"
#include "host/core/InTextUtils.h"
#include "host/document/startup/InSessionUtils.h"
#include "ix/core/IxLayoutEventManager.h"
#include "ix/core/IxLayoutEventReceiver.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/model/text/TextScrap.h"
#include "tests/host/document/marks/MarkDrawHost.h"

namespace in_mark_text_story_test {

using namespace markdrawhost;

constexpr int32_t kBeta = 2, kSpan = 3;

// Refuses edits while told to, and hears of pastes.
class Veto : public IxLayoutEventReceiver {
public:
    int32_t MayDeleteText(const IxUIDRef &, const IxUIDRefList &, const IxUIDRef &, int32_t, int32_t) override {
        return allow;
    }
    int32_t CanInsertText(const IxUIDRef &, const IxUIDRefList &, const IxUIDRef &, int32_t, const ZTWString &, int32_t,
                          int32_t, const ZTKeyArr &) override {
        return allow;
    }
    void OnTextPasted(const IxUIDRef &, const IxUIDRefList &, const IxUIDRef &, int32_t start,
                      int32_t length) override {
        pasted.push_back({start, length});
    }
    int32_t allow = 1;
    std::vector<std::pair<int32_t, int32_t>> pasted;
};

struct Placed {
    int32_t start, end;
    std::vector<uint8_t> data;
    bool operator==(const Placed &) const = default;
};

class InMarkTextStoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::HostDriver &driver = host.marks.host.driver;
        db = driver.NewDocument("threaded");
        ASSERT_NE(driver.AddSpread(db, 1), kInvalidUID);
        frameA = driver.TextFrame(db, driver.LayerOf(db, 0), PMRect(0, 0, 60, 24));
        frameB = driver.TextFrame(db, driver.LayerOf(db, 1), PMRect(0, 0, 60, 24));
        IxUIDRefList frames;
        ASSERT_EQ(frames.Add(Handle(frameA)), 0);
        ASSERT_EQ(frames.Add(Handle(frameB)), 0);
        ASSERT_EQ(InStoryCmdUtils::LinkItemList(frames), 0);
        story = driver.StoryOf(db, frameA);
        ASSERT_EQ(driver.StoryOf(db, frameB), story);
        ASSERT_TRUE(driver.SetStoryText(db, story, u"alpha beta gamma delta epsilon zeta"));
        // "beta", and "gamma delta" across the two frames.
        Put(kBeta, 6, 4, {1, 7});
        Put(kSpan, 11, 11, {2, 8});
        ASSERT_NE(InSessionUtils::GetLayoutEventManager(), nullptr);
        ASSERT_EQ(InSessionUtils::GetLayoutEventManager()->Register(&veto), 0);
    }
    void TearDown() override {
        if (IxLayoutEventManager *manager = InSessionUtils::GetLayoutEventManager())
            manager->Unregister(&veto);
    }
    IxUIDRef Handle(UID uid) { return UIDRefToIxUIDRef(UIDRef(db, uid)); }

    // A mark made item by item through the builders, as the mark-text utilities make it.
    void Put(int32_t type, int32_t start, int32_t length, std::initializer_list<uint8_t> record) {
        const ClassID startClass = hostid::kClass_AD1A0 + static_cast<ClassID>(type);
        const ClassID endClass = hostid::kClass_AD1BE + static_cast<ClassID>(type);
        const UIDRef s = InMarkTextCmdUtils::CreateItem(startClass, db);
        const UIDRef e = InMarkTextCmdUtils::CreateItem(endClass, db);
        ASSERT_NE(s.GetUID(), kInvalidUID);
        ASSERT_NE(e.GetUID(), kInvalidUID);
        ASSERT_EQ(InMarkTextCmdUtils::SetItemData(s, MarkHost::Record(record)), 0);
        ASSERT_EQ(InMarkTextCmdUtils::SetPartner(s, e, false), 0);
        ASSERT_EQ(InMarkTextCmdUtils::SetPartner(e, s, false), 0);
        ASSERT_EQ(InMarkTextCmdUtils::InsertItem(UIDRef(db, story), start, startClass, s, false), 0);
        ASSERT_EQ(InMarkTextCmdUtils::InsertItem(UIDRef(db, story), start + length, endClass, e, false), 0);
    }
    // The marks of the type, paired both ways, with their ranges and records.
    static std::vector<Placed> Read(IDataBase *in, UID inStory, int32_t type) {
        std::vector<Placed> out;
        for (const MarkPair &m : MarkHost::Marks(in, inStory, type)) {
            EXPECT_EQ(MarkHost::Partner(in, m.end), m.start) << "end not paired back";
            out.push_back({m.startIndex, m.endIndex, MarkHost::Data(in, m.start)});
        }
        return out;
    }
    std::vector<Placed> Read(int32_t type) { return Read(db, story, type); }

    MarkDrawHost host;
    Veto veto;
    IDataBase *db = nullptr;
    UID story = kInvalidUID, frameA = kInvalidUID, frameB = kInvalidUID;
};

TEST_F(InMarkTextStoryTest, MarksPutThroughTheBuildersReadBackPairedWithTheirRecords) {
    EXPECT_EQ(Read(kBeta), (std::vector<Placed>{{6, 10, {1, 7}}}));
    EXPECT_EQ(Read(kSpan), (std::vector<Placed>{{11, 22, {2, 8}}}));
    EXPECT_EQ(MarkHost::Owned(db, story).size(), 4u);
}

TEST_F(InMarkTextStoryTest, TypingShiftsTheMarksAndAVetoStopsTheEdit) {
    struct Case {
        int32_t at;
        Placed beta;
    } cases[] = {
        {0, {8, 12, {1, 7}}},   // before: both items move
        {10, {8, 14, {1, 7}}},  // inside: the end moves
        {8, {10, 16, {1, 7}}},  // at the start: the start item moves on with the text
        {16, {10, 18, {1, 7}}}, // at the end: so does the end item
    };
    for (const Case &c : cases) {
        ASSERT_EQ(MarkHost::Insert(db, story, c.at, u"xx"), kSuccess) << c.at;
        EXPECT_EQ(Read(kBeta), (std::vector<Placed>{c.beta})) << c.at;
    }
    // Deleting inside the mark takes the end item back.
    ASSERT_EQ(MarkHost::Delete(db, story, 12, 14), kSuccess);
    EXPECT_EQ(Read(kBeta), (std::vector<Placed>{{10, 16, {1, 7}}}));
    // Refused: neither an insert nor a delete changes the text or the marks.
    veto.allow = 0;
    const std::u16string text = MarkHost::Text(db, story);
    EXPECT_EQ(MarkHost::Insert(db, story, 11, u"yy"), kSuccess);
    EXPECT_EQ(MarkHost::Delete(db, story, 10, 13), kSuccess);
    EXPECT_EQ(MarkHost::Text(db, story), text);
    EXPECT_EQ(Read(kBeta), (std::vector<Placed>{{10, 16, {1, 7}}}));
}

TEST_F(InMarkTextStoryTest, CopiedIntoAnotherStoryTheMarksComeOutRepairedAndPaired) {
    UID target = kInvalidUID;
    IDataBase *other = host.marks.Document(u"one two", &target);
    // "beta gamma" holds the whole first mark and the start of the second.
    ASSERT_TRUE(hostsim::TextScrap::Copy(db, story, 6, 10));
    ASSERT_TRUE(hostsim::TextScrap::Paste(other, target, 4));
    EXPECT_EQ(MarkHost::Text(other, target), u"one beta gammatwo\r");
    EXPECT_EQ(Read(other, target, kBeta), (std::vector<Placed>{{4, 8, {1, 7}}}));
    // The cut mark's end was copied with it and put after the pasted text.
    EXPECT_EQ(Read(other, target, kSpan), (std::vector<Placed>{{9, 14, {2, 8}}}));
    EXPECT_EQ(veto.pasted, (std::vector<std::pair<int32_t, int32_t>>{{4, 10}}));
    // The source keeps its marks.
    EXPECT_EQ(Read(kBeta), (std::vector<Placed>{{6, 10, {1, 7}}}));
    EXPECT_EQ(Read(kSpan), (std::vector<Placed>{{11, 22, {2, 8}}}));
    // The paste is one step.
    ASSERT_TRUE(host.marks.host.driver.Undo(other));
    EXPECT_EQ(MarkHost::Text(other, target), u"one two\r");
    EXPECT_TRUE(MarkHost::Owned(other, target).empty());
    ASSERT_TRUE(host.marks.host.driver.Redo(other));
    EXPECT_EQ(Read(other, target, kBeta), (std::vector<Placed>{{4, 8, {1, 7}}}));
    EXPECT_EQ(Read(other, target, kSpan), (std::vector<Placed>{{9, 14, {2, 8}}}));
}

TEST_F(InMarkTextStoryTest, UndoAndRedoBringBackTheMarksAndTheirRecords) {
    ASSERT_EQ(MarkHost::Delete(db, story, 5, 12), kSuccess); // " beta g": the first mark goes
    EXPECT_TRUE(Read(kBeta).empty());
    ASSERT_TRUE(host.marks.host.driver.Undo(db));
    EXPECT_EQ(Read(kBeta), (std::vector<Placed>{{6, 10, {1, 7}}}));
    EXPECT_EQ(Read(kSpan), (std::vector<Placed>{{11, 22, {2, 8}}}));
    ASSERT_TRUE(host.marks.host.driver.Redo(db));
    EXPECT_TRUE(Read(kBeta).empty());
    ASSERT_TRUE(host.marks.host.driver.Undo(db));
    EXPECT_EQ(Read(kBeta), (std::vector<Placed>{{6, 10, {1, 7}}}));
    EXPECT_EQ(MarkHost::Text(db, story), u"alpha beta gamma delta epsilon zeta\r");
}

TEST_F(InMarkTextStoryTest, EachFramePaintsTheMarksOfItsOwnLines) {
    host.receiver.listed = {{kBeta, 0}, {kSpan, 0}};
    host.receiver.record.SetStyle(1);
    host.receiver.record.SetFixedRatioHeight(false);
    // Frame A: "beta" on its first line, "gamma " on its second.
    EXPECT_EQ(
        MarkDrawHost::Shapes(host.Draw(db, frameA)),
        (std::vector<std::string>{"moveto 36 12", "lineto 60 12", "stroke", "moveto 0 24", "lineto 36 24", "stroke"}));
    // Frame B: "delta" of the second mark only.
    EXPECT_EQ(MarkDrawHost::Shapes(host.Draw(db, frameB)),
              (std::vector<std::string>{"moveto 0 12", "lineto 30 12", "stroke"}));
}

TEST_F(InMarkTextStoryTest, AMarkOverAWholeFrameIsPaintedOverItsLinesOnly) {
    Put(4, 5, 28, {3}); // from " beta" in frame A past "epsilon " in frame B
    host.receiver.listed = {{4, 1}};
    host.receiver.record.SetStyle(1);
    EXPECT_EQ(
        MarkDrawHost::Shapes(host.Draw(db, frameB)),
        (std::vector<std::string>{"moveto 0 12", "lineto 36 12", "stroke", "moveto 0 24", "lineto 48 24", "stroke"}));
    // The receiver is asked with the mark's own start.
    EXPECT_EQ(host.receiver.asked, (std::vector<int32_t>{5}));
}

TEST_F(InMarkTextStoryTest, TheThreadedFramesAnswerAsTextFramesAndGroupWithAGraphic) {
    testsupport::HostDriver &driver = host.marks.host.driver;
    const UID graphic = driver.Frame(db, driver.LayerOf(db, 0), PMRect(100, 0, 150, 50));
    EXPECT_NE(InLayObjUtils::IsTextFrame(Handle(frameA)), 0);
    EXPECT_NE(InLayObjUtils::IsTextFrame(Handle(frameB)), 0);
    EXPECT_EQ(InLayObjUtils::IsTextFrame(Handle(graphic)), 0);
    EXPECT_NE(InLayObjUtils::IsGraphicFrame(Handle(graphic)), 0);
    IxUIDRefList items;
    ASSERT_EQ(items.Add(Handle(frameA)), 0);
    ASSERT_EQ(items.Add(Handle(graphic)), 0);
    IxUIDRef group;
    ASSERT_EQ(InLayObjUtils::GroupItems(items, &group), 0);
    EXPECT_EQ(InLayObjUtils::GetParentGroup(Handle(frameA)), group);
    // Grouped, the frame still shows its marks.
    host.receiver.listed = {{kBeta, 0}};
    host.receiver.record.SetStyle(1);
    EXPECT_EQ(MarkDrawHost::Shapes(host.Draw(db, frameA)).size(), 3u);
    IxUIDRefList members;
    ASSERT_EQ(InLayObjUtils::UngroupItem(group, &members), 0);
    EXPECT_EQ(members.GetCount(), 2);
    EXPECT_TRUE(InLayObjUtils::GetParentGroup(Handle(frameA)).IsNull());
    EXPECT_LT(InLayObjUtils::GetStackPosition(Handle(frameA)), InLayObjUtils::GetStackPosition(Handle(graphic)));
}

} // namespace in_mark_text_story_test
