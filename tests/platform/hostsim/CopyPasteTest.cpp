#include <gtest/gtest.h>

#include <vector>

#include "platform/hostsim/model/graphics/HostImages.h"
#include "platform/hostsim/sdk/CDatabaseObserver.h"
#include "platform/hostsim/sdk/IDatabaseObserver.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "tests/platform/hostsim/HostDocsSupport.h"
#include "tests/host/ImageFiles.h"
#include "tests/support/HostDriver.h"
#include "tests/support/TempFolder.h"

namespace CopyPasteTest {

using namespace hostdocstest;
using testsupport::HostDriver;

struct NewObject {
    IDataBase *db;
    UID uid;
    ClassID cls;
    size_t hooksHeardBefore;
    bool operator==(const NewObject &) const = default;
};

// A database observer of the session database: hears every document's new objects.
class SessionObserver final : public CDatabaseObserver {
public:
    IPMUnknown *QueryInterface(PMIID) const override { return nullptr; }
    void AddRef() const override {}
    void Release() const override {}
    void NewUID(IDataBase *db, UID uid, ClassID cls) override { seen.push_back({db, uid, cls, gHookCalls.size()}); }
    std::vector<NewObject> seen;
};

class CopyPaste : public ::testing::Test {
protected:
    void SetUp() override {
        AddTestStorageClass();
        a = host.NewDocument("A");
        b = host.NewDocument("B");
        host.Host().SessionDataBase()->AttachObserver(&observer);
    }
    void TearDown() override { host.Host().SessionDataBase()->DetachObserver(&observer); }

    HostDriver host;
    SessionObserver observer;
    IDataBase *a = nullptr;
    IDataBase *b = nullptr;
};

TEST_F(CopyPaste, ThePastedItemBringsItsDependentsWhoseHooksHearOfEachCopyBeforeTheItemIsMade) {
    const UID frame = host.Frame(a, host.LayerOf(a), PMRect(30, 40, 130, 140));
    const UID storage = AddStorage(a, frame, 7);
    ASSERT_TRUE(host.Copy(a, {frame}));
    IDataBase *scrap = hostsim::HostLayout::GetScrap();
    ASSERT_EQ(gHookCalls.size(), 1u);
    EXPECT_EQ(gHookCalls[0].source, storage);
    EXPECT_EQ(gHookCalls[0].destination, scrap);
    const UID inScrap = gHookCalls[0].copy;
    observer.seen.clear();

    RecordingObserver notices(b);
    const UIDList pasted = host.Paste(b, host.LayerOf(b));
    ASSERT_EQ(pasted.Length(), 1);
    const UID copy = pasted.At(0);
    ASSERT_EQ(gHookCalls.size(), 2u);
    EXPECT_EQ(gHookCalls[1].source, inScrap);
    EXPECT_EQ(gHookCalls[1].destination, b);
    const UID storageCopy = gHookCalls[1].copy;
    // The dependent is made and its hook told before the page item exists.
    ASSERT_EQ(observer.seen.size(), 2u);
    EXPECT_EQ(observer.seen[0], (NewObject{b, storageCopy, kTestStorageClass, 1}));
    EXPECT_EQ(observer.seen[1], (NewObject{b, copy, hostsim::kFrameClass, 2}));

    // The copy's references name the copies; its data came along; its place on the pasteboard stayed.
    EXPECT_EQ(OwnerOf(b, storageCopy), copy);
    EXPECT_EQ(ValueOf(b, storageCopy), 7);
    EXPECT_EQ(UIDListOf(b, copy), std::vector<UID>{storageCopy});
    EXPECT_EQ(hostsim::HostLayout::GetPasteboardBounds(b, copy), PMRect(30, 40, 130, 140));
    EXPECT_EQ(hostsim::HostLayout::GetParent(b, copy), host.LayerOf(b));

    // Paste is a duplicate (0xF06) of the scrap's items in the destination, one undo step there.
    ASSERT_EQ(notices.notices.size(), 4u);
    EXPECT_EQ(notices.notices[3].command, hostid::kClass_F06);
    EXPECT_EQ(notices.notices[3].change, hostid::kChangeClass_2C19);
    EXPECT_EQ(notices.notices[3].targetList,
              HostDriver::List(scrap, {hostsim::HostLayout::GetChildren(scrap, scrap->GetRootUID())[0]}));
    ASSERT_TRUE(host.Undo(b));
    EXPECT_FALSE(b->IsValidUID(copy));
    EXPECT_FALSE(b->IsValidUID(storageCopy));
    // The source is untouched.
    EXPECT_EQ(OwnerOf(a, storage), frame);
    EXPECT_EQ(UIDListOf(a, frame), std::vector<UID>{storage});
}

TEST_F(CopyPaste, AGroupIsCopiedWithItsMembersAndCanBePastedTwice) {
    const UID layer = host.LayerOf(a);
    const UID f1 = host.Frame(a, layer, PMRect(0, 0, 10, 10));
    const UID f2 = host.TextFrame(a, layer, PMRect(20, 0, 30, 10));
    const UID group = host.Group(a, {f1, f2});
    ASSERT_TRUE(host.Copy(a, {group}));
    for (int round = 0; round < 2; ++round) {
        const UIDList pasted = host.Paste(b, host.LayerOf(b));
        ASSERT_EQ(pasted.Length(), 1);
        EXPECT_EQ(b->GetClass(pasted.At(0)), hostsim::kGroupClass);
        auto members = hostsim::HostLayout::GetChildren(b, pasted.At(0));
        ASSERT_EQ(members.size(), 2u);
        EXPECT_EQ(hostsim::HostLayout::GetPasteboardBounds(b, members[1]), PMRect(20, 0, 30, 10));
        EXPECT_EQ(hostsim::HostLayout::GetChildren(b, members[1]).size(), 1u); // the text content
    }
    EXPECT_EQ(hostsim::HostLayout::GetChildren(b, host.LayerOf(b)).size(), 2u);
}

TEST_F(CopyPaste, DuplicatingWithinADocumentTellsTheHookItsOwnDatabase) {
    const UID frame = host.Frame(a, host.LayerOf(a), PMRect(0, 0, 10, 10));
    const UID storage = AddStorage(a, frame, 3);
    const UIDList copies = host.Duplicate(a, {frame});
    ASSERT_EQ(copies.Length(), 1);
    ASSERT_EQ(gHookCalls.size(), 1u);
    EXPECT_EQ(gHookCalls[0].source, storage);
    EXPECT_EQ(gHookCalls[0].destination, a);
    EXPECT_EQ(OwnerOf(a, gHookCalls[0].copy), copies.At(0));
}

TEST_F(CopyPaste, PastingAnEmptyScrapOrCopyingNothingDoesNothing) {
    EXPECT_EQ(host.Paste(b, host.LayerOf(b)).Length(), 0);
    EXPECT_FALSE(host.Copy(a, {}));
    EXPECT_FALSE(host.CanUndo(b));
}

// Stands in for a plug-in's database observer: when a frame is made in the document while a copy
// hook has named a source, it gives the frame a dependent of its own with the source's value.
class RecordsObserver final : public CDatabaseObserver {
public:
    explicit RecordsObserver(IDataBase *document) : fDocument(document) {}
    IPMUnknown *QueryInterface(PMIID) const override { return nullptr; }
    void AddRef() const override {}
    void Release() const override {}
    void NewUID(IDataBase *db, UID uid, ClassID cls) override {
        if (db != fDocument || cls != hostsim::kFrameClass || gHookCalls.empty() || gHookCalls.back().destination != db)
            return;
        const HookCall &source = gHookCalls.back();
        made.push_back(AddStorage(db, uid, ValueOf(hostsim::HostLayout::GetScrap(), source.source) + 1));
    }
    std::vector<UID> made;

private:
    IDataBase *fDocument;
};

TEST_F(CopyPaste, WhenAnObserverGivesThePastedItemItsOwnDependentsTheHostsCopiesGo) {
    const UID frame = host.Frame(a, host.LayerOf(a), PMRect(0, 0, 10, 10));
    AddStorage(a, frame, 20);
    ASSERT_TRUE(host.Copy(a, {frame}));
    RecordsObserver records(b);
    b->AttachObserver(&records);
    const UIDList pasted = host.Paste(b, host.LayerOf(b));
    b->DetachObserver(&records);
    ASSERT_EQ(pasted.Length(), 1);
    ASSERT_EQ(records.made.size(), 1u);
    const UID hostCopy = gHookCalls.back().copy;
    EXPECT_EQ(UIDListOf(b, pasted.At(0)), std::vector<UID>{records.made[0]});
    EXPECT_EQ(ValueOf(b, records.made[0]), 21);
    EXPECT_FALSE(b->IsValidUID(hostCopy));
    // Undo takes the observer's dependent away with the paste; redo brings the state after it back.
    ASSERT_TRUE(host.Undo(b));
    EXPECT_FALSE(b->IsValidUID(records.made[0]));
    EXPECT_FALSE(b->IsValidUID(hostCopy));
    ASSERT_TRUE(host.Redo(b));
    EXPECT_EQ(UIDListOf(b, pasted.At(0)), std::vector<UID>{records.made[0]});
    EXPECT_FALSE(b->IsValidUID(hostCopy));
}

// A text frame's copy shows a story of its own with the source's text and owned items; the source
// story keeps its frames, an edit of one text leaves the other, and undo takes the copy's story too.
TEST_F(CopyPaste, ADuplicatedTextFrameGetsACopyOfItsStory) {
    using hostsim::HostText;
    const UID frame = host.TextFrame(a, host.LayerOf(a), PMRect(0, 0, 100, 40));
    const UID story = host.StoryOf(a, frame);
    ASSERT_TRUE(host.SetStoryText(a, story, u"Fresh berries"));
    const UID anchor = HostText::AddOwnedItem(a, story, 6, hostsim::kInlineAnchorClass);
    ASSERT_NE(anchor, kInvalidUID);
    const UIDList copies = host.Duplicate(a, {frame});
    ASSERT_EQ(copies.Length(), 1);
    const UID copyStory = host.StoryOf(a, copies.At(0));
    ASSERT_NE(copyStory, kInvalidUID);
    EXPECT_NE(copyStory, story);
    EXPECT_EQ(host.StoryText(a, copyStory), u"Fresh berries\r");
    EXPECT_EQ(HostText::GetStoryFrames(a, story), std::vector<UID>{HostText::ContentOfFrame(a, frame)});
    EXPECT_EQ(HostText::GetStoryFrames(a, copyStory), std::vector<UID>{HostText::ContentOfFrame(a, copies.At(0))});
    EXPECT_EQ(HostText::GetStories(a), (std::vector<UID>{story, copyStory}));
    const std::vector<UID> owned = HostText::GetOwnedItems(a, copyStory);
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_NE(owned[0], anchor);
    EXPECT_EQ(a->GetClass(owned[0]), hostsim::kInlineAnchorClass);
    EXPECT_EQ(HostText::GetOwnedItems(a, story), std::vector<UID>{anchor});
    ASSERT_TRUE(host.SetStoryText(a, copyStory, u"Ripe"));
    EXPECT_EQ(host.StoryText(a, story), u"Fresh berries\r");
    ASSERT_TRUE(host.Undo(a));
    EXPECT_FALSE(a->IsValidUID(copyStory));
    EXPECT_FALSE(a->IsValidUID(owned[0]));
    EXPECT_EQ(HostText::GetStories(a), std::vector<UID>{story});
    EXPECT_TRUE(a->IsValidUID(anchor));
}

// Copied together, threaded frames stay threaded in one copied story; one frame of a thread
// copied alone takes the whole story with it.
TEST_F(CopyPaste, ThreadedFramesCopiedTogetherShareOneCopiedStory) {
    using hostsim::HostText;
    const UID layer = host.LayerOf(a);
    const UID first = host.TextFrame(a, layer, PMRect(0, 0, 60, 24));
    const UID second = host.TextFrame(a, layer, PMRect(0, 100, 60, 124));
    const UID story = host.StoryOf(a, first);
    ASSERT_TRUE(host.ThreadFrames(a, first, second));
    ASSERT_TRUE(host.SetStoryText(a, story, u"aaaa bbbb cccc dddd eeee"));
    // Listed second first: the thread keeps the source's order.
    const UIDList both = host.Duplicate(a, {second, first});
    ASSERT_EQ(both.Length(), 2);
    const UID shared = host.StoryOf(a, both.At(0));
    EXPECT_EQ(host.StoryOf(a, both.At(1)), shared);
    EXPECT_NE(shared, story);
    EXPECT_EQ(HostText::GetStoryFrames(a, shared),
              (std::vector<UID>{HostText::ContentOfFrame(a, both.At(1)), HostText::ContentOfFrame(a, both.At(0))}));
    EXPECT_EQ(HostText::GetStoryFrames(a, story).size(), 2u);
    const UIDList alone = host.Duplicate(a, {second});
    ASSERT_EQ(alone.Length(), 1);
    const UID own = host.StoryOf(a, alone.At(0));
    EXPECT_EQ(host.StoryText(a, own), u"aaaa bbbb cccc dddd eeee\r");
    EXPECT_EQ(HostText::GetStoryFrames(a, own), std::vector<UID>{HostText::ContentOfFrame(a, alone.At(0))});
    EXPECT_EQ(HostText::GetStories(a).size(), 3u);
}

// Through the scrap a text frame brings its text into another document, each paste a story of its
// own there; a new copy replaces the scrap's stories.
TEST_F(CopyPaste, APastedTextFrameBringsItsStoryAndEachPasteHasItsOwn) {
    using hostsim::HostText;
    const UID frame = host.TextFrame(a, host.LayerOf(a), PMRect(0, 0, 100, 40));
    ASSERT_TRUE(host.SetStoryText(a, host.StoryOf(a, frame), u"Early harvest"));
    ASSERT_TRUE(host.Copy(a, {frame}));
    const UIDList one = host.Paste(b, host.LayerOf(b));
    const UIDList two = host.Paste(b, host.LayerOf(b));
    ASSERT_EQ(one.Length(), 1);
    ASSERT_EQ(two.Length(), 1);
    const UID s1 = host.StoryOf(b, one.At(0)), s2 = host.StoryOf(b, two.At(0));
    ASSERT_NE(s1, kInvalidUID);
    ASSERT_NE(s2, kInvalidUID);
    EXPECT_NE(s1, s2);
    EXPECT_EQ(host.StoryText(b, s1), u"Early harvest\r");
    EXPECT_EQ(host.StoryText(b, s2), u"Early harvest\r");
    EXPECT_EQ(HostText::GetStories(b), (std::vector<UID>{s1, s2}));
    EXPECT_EQ(HostText::GetStoryFrames(b, s1), std::vector<UID>{HostText::ContentOfFrame(b, one.At(0))});
    IDataBase *scrap = hostsim::HostLayout::GetScrap();
    const auto scrapStories = [scrap] {
        int n = 0;
        for (UID uid = scrap->NextUID(kInvalidUID); uid != kInvalidUID; uid = scrap->NextUID(uid))
            n += scrap->GetClass(uid) == hostsim::kStoryClass;
        return n;
    };
    EXPECT_EQ(scrapStories(), 1);
    ASSERT_TRUE(host.Copy(a, {frame}));
    EXPECT_EQ(scrapStories(), 1) << "the earlier copy's story went";
    ASSERT_TRUE(host.Undo(b));
    EXPECT_FALSE(b->IsValidUID(s2));
    EXPECT_EQ(HostText::GetStories(b), std::vector<UID>{s1});
}

// Pasted into a frame showing a picture, the copy becomes the frame's content and the picture
// goes; a second paste joins the first, and undo brings the picture back.
TEST_F(CopyPaste, PastingIntoAFrameReplacesThePictureItShowed) {
    testsupport::TempFolder folder("pasteinto");
    const std::string file = folder.Local("teapot.tif");
    hosttest::WriteTiff(file, 8, 8, 72);
    const UID box = host.Frame(b, host.LayerOf(b), PMRect(0, 0, 200, 200));
    std::string why;
    const UID picture = hostsim::HostImages::MakeContent(b, file, box, why);
    ASSERT_NE(picture, kInvalidUID) << why;
    const UID frame = host.Frame(a, host.LayerOf(a), PMRect(10, 10, 60, 60));
    ASSERT_TRUE(host.Copy(a, {frame}));

    const UIDList first = host.Paste(b, box);
    ASSERT_EQ(first.Length(), 1);
    EXPECT_FALSE(b->IsValidUID(picture)) << "the picture goes";
    EXPECT_EQ(hostsim::HostLayout::GetChildren(b, box), std::vector<UID>{first.At(0)});
    const UIDList second = host.Paste(b, box);
    ASSERT_EQ(second.Length(), 1);
    EXPECT_EQ(hostsim::HostLayout::GetChildren(b, box), (std::vector<UID>{first.At(0), second.At(0)}));

    ASSERT_TRUE(host.Undo(b));
    ASSERT_TRUE(host.Undo(b));
    EXPECT_TRUE(b->IsValidUID(picture)) << "undo brings the picture back";
    EXPECT_EQ(hostsim::HostLayout::GetChildren(b, box), std::vector<UID>{picture});
    EXPECT_EQ(b->GetClass(picture), hostid::kClass_1702);
}

} // namespace CopyPasteTest
