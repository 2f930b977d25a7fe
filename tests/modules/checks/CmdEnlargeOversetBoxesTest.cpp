// Overset text frames enlarged: the height search on its own, then host frames on a page of the
// headless host, threaded or not, short and long texts, and a frame beside the page.
#include "app/core/MessageIds.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "host/core/InBoxScanerRoutines.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/values/records/OversetMark.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxTextBoxScan.h"
#include "ix/storage/IxOverflowSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "modules/checks/OversetCommands.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/documents/story/InStoryReaderRoutines.h"
#include "host/document/documents/text/InTextUtilsStyleRoutines.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "modules/checks/CmdEnlargeOversetBoxes.h"
#include "modules/textlimits/ModOverflow.h"
#include "modules/textlimits/ModOverflowReceivers.h"
#include "platform/hostsim/ui/HostSelection.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InLayoutFacadeRoutines.h"
#include "host/values/records/KomSlug.h"
#include "ix/core/IxCmdUtils.h"
#include "platform/hostsim/cmd/CommandProcessor.h"
#include "app/core/UIDListMessage.h"
#include "app/core/UIDMessage.h"
#include "base/core/stream/ZTBuffer.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/objects/IxLayoutFacadeHost.h"
#include "ix/objects/IxLayoutFacadeSlot.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/support/ObjectModelSlots.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace cmd_enlarge_overset_boxes_test {

using storagetest::StorageHost;

// A frame whose text needs a given height; every height set is recorded.
class NeedsHeight : public OversetFrameSizer {
public:
    // The starting height is not put into tried, so the list holds just the heights the search
    // sets itself and stays empty for a frame it leaves alone.
    NeedsHeight(double height, double needed) : m_height(height), m_needed(needed) {}
    int32_t SetHeight(double height) override {
        m_height = height;
        tried.push_back(height);
        return 0;
    }
    // The comparison is strict: with a needed height of 100 the text fits at exactly 100 and is
    // overset at 99.9.
    int32_t IsOverset() override { return m_height < m_needed ? 1 : 0; }
    double Height() const { return m_height; }
    std::vector<double> tried;

private:
    double m_height;
    double m_needed;
};

TEST(OversetHeightSearchTest, DoublesWhileOversetThenHalvesTheIntervalToWithinTheTolerance) {
    // 20 points high, the text needs 100, 300 points of room below the frame's top.
    NeedsHeight frame(20, 100);
    // GrowToFit reports through this whether it altered the height; the return value is kept for
    // errors, with 0 meaning success.
    int32_t changed = 0;
    ASSERT_EQ(CmdEnlargeOversetBoxes::GrowToFit(frame, 20, 300, 0.1, changed), 0);
    EXPECT_EQ(changed, 1);
    ASSERT_GE(frame.tried.size(), 4u);
    // From 20 the height doubles to 40, 80 and 160. 80 is the last height that is overset and 160
    // the first that fits, so the next try is their middle, 120. Later steps are left open here;
    // the checks below bound where they end.
    EXPECT_EQ(std::vector<double>(frame.tried.begin(), frame.tried.begin() + 4),
              (std::vector<double>{40, 80, 160, 120}));
    EXPECT_FALSE(frame.IsOverset()) << "it ends at a height that fits";
    EXPECT_GE(frame.Height(), 100.0);
    EXPECT_LT(frame.Height(), 100.1);
}

// One row of the table below: the input of the search, then the changed flag and the complete list
// of heights it is expected to set, in order.
struct Limit {
    const char *what;
    double height, room, needed, tolerance;
    int32_t changed;
    std::vector<double> tried;
};

TEST(OversetHeightSearchTest, TheRoomDownToThePageBottomBoundsTheFrameAndAFittingFrameStays) {
    // Row one starts at 50, tries 100, and has the next doubling to 200 capped at the room of 150;
    // the second 150 belongs to the expected sequence. Row two needs 500 but has room for 300, so
    // it is set once, to 300, and counts as changed although still overset. In the last row the
    // text needs 100 and the frame has 20, yet a tolerance of 0 means that no height is tried at
    // all.
    for (const Limit &c : {
             Limit{"the doubling stops at the page's bottom, still overset", 50, 150, 400, 0.1, 1, {100, 150, 150}},
             Limit{"a frame reaching below the page is cut back to end there", 400, 300, 500, 0.1, 1, {300}},
             Limit{"a frame whose text fits", 50, 300, 40, 0.1, 0, {}},
             Limit{"a tolerance of 0", 20, 300, 100, 0.0, 0, {}},
         }) {
        NeedsHeight frame(c.height, c.needed);
        // Starting from -1, a value no row expects, shows that GrowToFit writes the flag even when
        // it leaves the frame as it is.
        int32_t changed = -1;
        ASSERT_EQ(CmdEnlargeOversetBoxes::GrowToFit(frame, c.height, c.room, c.tolerance, changed), 0) << c.what;
        EXPECT_EQ(changed, c.changed) << c.what;
        EXPECT_EQ(frame.tried, c.tried) << c.what;
    }
}

class CmdEnlargeOversetBoxesTest : public testing::Test {
protected:
    void SetUp() override {
        doc = host.driver.NewDocument("overset");
        ASSERT_NE(doc, nullptr);
        layer = host.driver.LayerOf(doc);
    }
    IxUIDRef H(UID uid) const { return StorageHost::Handle(doc, uid); }
    // Placed from a box, as the components place frames: a frame with its rectangular path.
    UID Frame(const PMRect &bounds, const std::u16string &text) {
        // The box is shaped at the origin with the width and height of the bounds and gets its
        // position from the point passed to PutBox. A frame at 40, 100 to 240, 112 is thus a 200
        // by 12 box put at 40, 100. With an empty text the story is left untouched, which the
        // tests use for frames that are threaded or marked later.
        IxBox box;
        EXPECT_EQ(box.SetShape(ZTRealRect(0, 0, bounds.Width(), bounds.Height()), 1, 1), 0);
        IxUIDRef made;
        EXPECT_EQ(IxLayObjUtils::PutBox(Doc(), box, 0, 1, ZTRealPoint(bounds.Left(), bounds.Top()), &made), 0);
        const UID frame = IxUIDRefToUIDRef(made).GetUID();
        if (!text.empty())
            EXPECT_TRUE(host.driver.SetStoryText(doc, host.driver.StoryOf(doc, frame), text));
        return frame;
    }
    IxUIDRef Doc() const { return H(doc->GetRootUID()); }
    // The bounds are read afresh from the document on each call, so a value kept from before a
    // command doesn't follow the frame.
    ZTRealRect Bounds(UID frame) {
        ZTRealRect bounds;
        EXPECT_EQ(IxLayObjUtils::GetPasteboardBounds(H(frame), bounds), 0);
        return bounds;
    }
    // 1 means that the text runs out of the frame, 0 that it fits.
    int32_t Overset(UID frame) { return IxTextUtils::GetOverflowState(H(frame), nullptr); }
    // Each call builds a new command, so no frames are left over from an earlier run. The
    // tolerance of 0.1 points is what the height check in the first test below relies on.
    int32_t Run(std::initializer_list<UID> frames) {
        CmdEnlargeOversetBoxes command;
        command.SetTolerance(0.1);
        for (UID frame : frames)
            EXPECT_EQ(command.Items().Add(H(frame)), 0);
        return command.Do();
    }

    // Declared before the slots and the setting, the host is built first and destroyed last, so it
    // is there for as long as they are in place.
    StorageHost host;
    testsupport::ObjectModelSlots objects;
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<IxTextUtilsHost> threads{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxStoriesFacadeHost> stories{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    IDataBase *doc = nullptr;
    UID layer = kInvalidUID;
};

// The tests count on this text being too long for a frame of 200 by 12 points. Its size also
// serves as the expected story length, so a change of wording has to keep the first and carries
// over to the second by itself.
const std::u16string kShort =
    u"Our strawberries grow in the open field and are picked by hand every morning, so they reach the "
    u"shop ripe, sweet and full of flavour.";

// A short text grows its frame down to fit, keeping top and width; a text longer than the page
// takes the frame to the page's bottom and stays overset there.
TEST_F(CmdEnlargeOversetBoxesTest, AFrameGrowsDownUntilItsTextFitsAtMostToItsPagesBottom) {
    const UID fits = Frame(PMRect(40, 100, 240, 112), kShort);
    std::u16string longText;
    for (int i = 0; i < 200; ++i)
        longText += kShort;
    // The frame's top is at 700 and the page ends at 842, which leaves 142 points of room, far too
    // little for 200 copies of the text.
    const UID tooLong = Frame(PMRect(300, 700, 500, 712), longText);
    ASSERT_EQ(Overset(fits), 1);
    ASSERT_EQ(Run({fits, tooLong}), 0);
    // Taken before the frame is made smaller below, as that check subtracts from the height the
    // command reached.
    const ZTRealRect grown = Bounds(fits);
    EXPECT_EQ(Overset(fits), 0) << grown.top << " " << grown.bottom;
    EXPECT_DOUBLE_EQ(grown.top, 100);
    EXPECT_DOUBLE_EQ(grown.left, 40);
    EXPECT_DOUBLE_EQ(grown.right, 240);
    EXPECT_GT(grown.bottom, 112);
    // Not far past the smallest fitting height: 0.2 points less does not hold the text.
    ASSERT_EQ(IxLayObjUtils::SetSize(H(fits), 200, grown.bottom - grown.top - 0.2), 0);
    // The search ends within its tolerance of 0.1 above the smallest height that fits, so taking
    // away 0.2 has to end below that height.
    EXPECT_EQ(Overset(fits), 1);
    const ZTRealRect cut = Bounds(tooLong);
    EXPECT_DOUBLE_EQ(cut.top, 700);
    EXPECT_DOUBLE_EQ(cut.bottom, 842) << "the page's bottom";
    EXPECT_EQ(Overset(tooLong), 1);
}

// Of a threaded story only the last frame grows, once; a frame beside the page has no page to
// grow towards and stays, without stopping the others.
TEST_F(CmdEnlargeOversetBoxesTest, OnlyTheLastFrameOfAThreadGrowsAndAFrameBesideThePageStays) {
    std::u16string text;
    for (int i = 0; i < 3; ++i)
        text += kShort;
    const UID first = Frame(PMRect(40, 100, 240, 112), text);
    // It starts empty and gets its text through the thread: what doesn't fit into the first frame
    // flows on into this one.
    const UID second = Frame(PMRect(40, 300, 240, 312), u"");
    ASSERT_TRUE(host.driver.ThreadFrames(doc, first, second));
    // It lies wholly at negative x, left of the page. Its text is overset as well, so it stays
    // unchanged for want of a page and not because there is nothing to do.
    const UID beside = Frame(PMRect(-400, 100, -200, 112), kShort);
    // The command returns 0 although one frame could not grow. That frame comes last in the list,
    // after the thread.
    ASSERT_EQ(Run({first, second, beside}), 0);
    EXPECT_DOUBLE_EQ(Bounds(first).bottom, 112) << "the first frame keeps its height";
    EXPECT_GT(Bounds(second).bottom, 312);
    EXPECT_EQ(Overset(second), 0);
    EXPECT_DOUBLE_EQ(Bounds(beside).bottom, 112);
    EXPECT_EQ(Overset(beside), 1);
}

// The overflow frames go, the document's other frames stay; the marks over overset text go from
// their story, which keeps its text, and a command without a story does nothing.
TEST_F(CmdEnlargeOversetBoxesTest, OverflowFramesAndOversetMarksAreRemoved) {
    const UID component = Frame(PMRect(40, 100, 240, 112), kShort);
    const UID overflow = Frame(PMRect(245, 100, 445, 112), u"");
    const UID second = Frame(PMRect(40, 300, 240, 312), u"");
    // Two frames get the slug and the component gets none, so the command has to delete more than
    // one frame and has to tell them apart by the slug.
    for (UID frame : {overflow, second}) {
        IxOverflowSlug slug(1);
        ASSERT_EQ(IxSlugUtils::SetSlug(H(frame), slug), 0);
    }
    EXPECT_TRUE(HasOverflowSlug(H(overflow)));
    EXPECT_FALSE(HasOverflowSlug(H(component)));
    // Every call scans the document anew and returns plain UIDs, so the results from before and
    // after a deletion can be compared without holding handles to deleted frames.
    auto frames = [this] {
        IxUIDRefList found;
        IxTextBoxScan scan(&found);
        EXPECT_EQ(IxBoxScaner::Scan(scan, Doc()), 0);
        std::vector<UID> uids;
        for (int32_t i = 0; i < found.GetCount(); ++i)
            uids.push_back(IxUIDRefToUIDRef(*found.GetAt(i)).GetUID());
        return uids;
    };
    ASSERT_EQ(frames().size(), 3u);
    CmdHideOverflow hide;
    EXPECT_EQ(hide.GetKind(), 54);
    hide.SetTarget(Doc());
    ASSERT_EQ(hide.Do(), 0);
    EXPECT_EQ(frames(), std::vector<UID>{component});
    ASSERT_EQ(hide.Do(), 0) << "nothing left to delete";

    const IxUIDRef story = H(host.driver.StoryOf(doc, component));
    // The two ranges, 4 to 10 and 30 to 40, neither touch nor overlap, so the walk below meets
    // them as two separate marks.
    for (const auto &[start, length] : {std::pair{4, 6}, std::pair{30, 10}}) {
        OversetMark mark(1);
        ASSERT_EQ(IxMarkTextUtils::CreateMark(story, start, length, mark), 0);
    }
    // Each search starts at the end of the mark found before: from 0 it finds 4 to 10, from 10 it
    // finds 30 to 40, and from 40 nothing, which makes 2. An empty range also ends the walk, since
    // the position would not move on and the loop would never finish.
    auto marks = [&story] {
        int32_t count = 0;
        for (int32_t position = 0;;) {
            OversetMark found;
            int32_t from = 0, to = 0;
            if (!IxMarkTextUtils::GetNextMark(story, position, from, to, found) || to <= from)
                return count;
            ++count;
            position = to;
        }
    };
    ASSERT_EQ(marks(), 2);
    // Without SetStory the command has no target. It has to report success and leave the marks
    // alone, not fail.
    CmdRemoveOversetMarks none;
    EXPECT_EQ(none.Do(), 0);
    EXPECT_EQ(marks(), 2) << "no story given";
    CmdRemoveOversetMarks remove;
    EXPECT_EQ(remove.GetKind(), 98);
    remove.SetStory(story);
    ASSERT_EQ(remove.Do(), 0);
    EXPECT_EQ(marks(), 0);
    // Removing the marks must not take the characters beneath them along, so the story is still as
    // long as the text it was given.
    EXPECT_EQ(IxTextUtils::GetStoryLength(H(component), story), int32_t(kShort.size()));
}

// Overflow frames follow the selection of an overset component frame: none while "ShowBoxes" is
// off or for a frame of no component; beside the frame, threaded and carrying both slugs while
// it or its overflow frame is selected; gone once anything else is selected and before output.
class ModOverflowTest : public CmdEnlargeOversetBoxesTest {
protected:
    // The tests compare whole lists, so an equal result means the same frames in the same order,
    // not merely the same number.
    std::vector<UID> TextFrames() {
        IxUIDRefList found;
        IxTextBoxScan scan(&found);
        EXPECT_EQ(IxBoxScaner::Scan(scan, Doc()), 0);
        std::vector<UID> uids;
        for (int32_t i = 0; i < found.GetCount(); ++i)
            uids.push_back(IxUIDRefToUIDRef(*found.GetAt(i)).GetUID());
        return uids;
    }
    // The user's text caret in the frame, where the text it shows starts.
    void Caret(UID frame) {
        // The result code is discarded because the story handle decides. Threaded frames share one
        // story, so the caret is told apart by position: it is set as an empty range at the index
        // where this frame's own text begins.
        IxUIDRef story;
        int32_t start = 0, end = 0, length = 0;
        ZTDiscard(IxTextUtils::GetStoryOfFrame(H(frame), story, start, end, length), "the story handle tells");
        ASSERT_FALSE(story.IsNull());
        hostsim::ui::SelectText(IxUIDRefToUIDRef(story), start, start);
    }
    // The module is called directly here, without a message; the receiver is tested separately at
    // the end of the test.
    int32_t Select(UID frame) {
        Caret(frame);
        return module.OnSelectionChanged(Doc());
    }
    // Returns the first frame that is missing from the earlier list, or kInvalidUID when none was
    // added.
    UID NewestFrame(const std::vector<UID> &before) {
        for (UID frame : TextFrames())
            if (std::find(before.begin(), before.end(), frame) == before.end())
                return frame;
        return kInvalidUID;
    }

    testsupport::ScopedSlot<IxLayoutFacadeHost> layout{IxLayoutFacadeSlot, InLayoutFacadeRoutines};
    // The module has its commands run through this slot, whereas the tests of the base fixture
    // call Do on their commands themselves.
    testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, IxCmdUtilsHostProcess()};
    ModOverflow module;
};

TEST_F(ModOverflowTest, AnOversetComponentFrameShowsItsOverflowFrameWhileItOrTheOverflowFrameIsSelected) {
    const UID component = Frame(PMRect(40, 100, 240, 112), kShort);
    // The first and third numbers, 41 and 3, are read back as komkey and kavkey from the overflow
    // frame further down.
    KomSlug slug(41, 7, 3, 12, 1);
    ASSERT_EQ(IxSlugUtils::SetSlug(H(component), slug), 0);
    // It has the same size and the same overset text as the component and differs by the missing
    // slug, so the slug alone accounts for the different outcome.
    const UID plain = Frame(PMRect(40, 300, 240, 312), kShort);
    ASSERT_EQ(Overset(component), 1);
    const std::vector<UID> before = TextFrames();
    ASSERT_EQ(before.size(), 2u);

    ASSERT_EQ(Select(component), 0);
    EXPECT_EQ(TextFrames(), before) << "ShowBoxes is off";

    module.showBoxes = 1;
    ASSERT_EQ(Select(plain), 0);
    EXPECT_EQ(TextFrames(), before) << "a frame of no component";
    EXPECT_EQ(module.overflowShown, 0);

    // The frame selected as a page item: the host's selection test answers, no overflow frame.
    ASSERT_TRUE(host.driver.SelectItems(doc, {component}));
    // Called without Select, which would set a text caret and so replace the page-item selection
    // under test.
    ASSERT_EQ(module.OnSelectionChanged(Doc()), 0);
    EXPECT_EQ(TextFrames(), before) << "a page-item selection shows none";
    EXPECT_EQ(module.overflowShown, 0);

    ASSERT_EQ(Select(component), 0);
    const UID overflow = NewestFrame(before);
    ASSERT_NE(overflow, kInvalidUID);
    EXPECT_EQ(module.overflowShown, 1);
    // The component spans 40 to 240 across and 100 to 112 down. The overflow frame starts at 240 +
    // 5 = 245 and takes over the width of 200 and the height of 12, which gives 445 and 112.
    const ZTRealRect at = Bounds(overflow);
    EXPECT_DOUBLE_EQ(at.left, 245) << "5 points right of the frame";
    EXPECT_DOUBLE_EQ(at.top, 100);
    EXPECT_DOUBLE_EQ(at.right, 445);
    EXPECT_DOUBLE_EQ(at.bottom, 112);
    EXPECT_TRUE(HasOverflowSlug(H(overflow)));
    // The component's slug has to be on the overflow frame beside its own overflow slug; GetSlug
    // answers 1 when it finds one.
    KomSlug copied;
    ASSERT_EQ(IxSlugUtils::GetSlug(H(overflow), copied), 1);
    EXPECT_EQ(copied.komkey, 41);
    EXPECT_EQ(copied.kavkey, 3);
    IxUIDRef last;
    IxTextUtils::GetLastFrame(last, H(component));
    EXPECT_EQ(IxUIDRefToUIDRef(last).GetUID(), overflow) << "the overset text flows on into it";
    EXPECT_EQ(IxTextUtils::GetStoryLength(H(component), H(host.driver.StoryOf(doc, component))), int32_t(kShort.size()))
        << "the text is not copied";

    // The caret now stands where the overflow frame's part of the shared story begins, and the
    // module must take that as still belonging to the component.
    ASSERT_EQ(Select(overflow), 0);
    EXPECT_EQ(TextFrames().size(), 3u) << "the overflow frame selected keeps it";
    ASSERT_EQ(Select(component), 0);
    EXPECT_EQ(TextFrames().size(), 3u) << "its frame selected again adds no second one";

    ASSERT_EQ(Select(plain), 0);
    EXPECT_EQ(TextFrames(), before);
    EXPECT_EQ(module.overflowShown, 0);

    // The receiver: a selection change shows the frame in the front document, a save or a save
    // under another name removes it.
    ModOverflowMsgEventReceiver messages(&module);
    // OnMessage takes a reader, so each message is written to a buffer of its own and read back
    // from it, which tests the stored form of the message too.
    auto deliver = [&messages](int32_t id, IxStorageData &message) {
        ZTBuffer buffer;
        IxStorageWriter writer(&buffer);
        EXPECT_EQ(writer.Write(message), 0);
        IxStorageReader reader(&buffer);
        return messages.OnMessage(id, reader);
    };
    // Each pass has to begin without an overflow frame and with the caret elsewhere. Caret just
    // moves the selection, and the message that follows makes the module act. After the save the
    // caret is still in the component, so selecting the plain frame at the end resets the state
    // for the next pass.
    for (const int32_t saving : {MessageIds::kDocumentBeforeSave, MessageIds::kDocumentBeforeSaveAs}) {
        SCOPED_TRACE(saving);
        Caret(component);
        UIDListMessage selected(MessageIds::kLayoutSelectionChanged);
        ASSERT_EQ(deliver(MessageIds::kLayoutSelectionChanged, selected), 0);
        EXPECT_EQ(TextFrames().size(), 3u);
        UIDMessage saved(saving, Doc());
        ASSERT_EQ(deliver(saving, saved), 0);
        EXPECT_EQ(TextFrames(), before);
        ASSERT_EQ(Select(plain), 0);
    }
    // A save without overflow frames runs no command: nothing new to undo.
    const int32_t steps = hostsim::CommandProcessor::Get().CountUndoSteps(doc);
    // The last pass left no overflow frames, so this save has nothing to remove, and an unchanged
    // count of undo steps shows that no command was run for it.
    UIDMessage saved(MessageIds::kDocumentBeforeSave, Doc());
    ASSERT_EQ(deliver(MessageIds::kDocumentBeforeSave, saved), 0);
    EXPECT_EQ(hostsim::CommandProcessor::Get().CountUndoSteps(doc), steps);

    // Before an output the document's overflow frames go.
    ASSERT_EQ(Select(component), 0);
    // Makes sure there is an overflow frame to remove, as the comparison after the output call
    // would otherwise hold without any work done.
    ASSERT_EQ(TextFrames().size(), 3u);
    // This receiver works on the same module as the message receiver above, so it finds the frame
    // that the selection has just shown.
    ModOverflowDocEventReceiver output(&module);
    ZTWString text;
    output.OnBeforeOutputDoc(Doc(), text);
    EXPECT_EQ(TextFrames(), before);
    EXPECT_EQ(Overset(component), 1) << "the component keeps its text";
}

} // namespace cmd_enlarge_overset_boxes_test
