/*
 * Drives the InTextUtils calls against a simulated host document and checks their return codes,
 * output parameters, flags and undo behaviour. Both fixtures hold a TextDoc whose story runs from
 * frame A, one column, into frame B, two columns; tests call InTextUtils and often read the
 * outcome back through t.driver or HostText, so a call is not judged by its own answer alone. The
 * expected numbers rest on the composed layout: four letters and a space per word, 6 units per
 * character, two words per line and two lines per column, which gives 20 positions per column and
 * 60 for the thread. HostText keeps its probe and its recorded calls outside the fixtures, so they
 * have to be cleared between uses.
 */
#include "host/core/InTextUtils.h"

#include <string>
#include <vector>

#include "host/core/InUIDRefConvert.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "tests/host/TextDocFixture.h"

namespace in_text_utils_test {

using hostsim::HostText;
using hosttest::TextDoc;

// Expects code 0 for every range, including one that starts past the text, so the out-of-range
// cases are told apart by an empty string and not by an error. The result is built from pointer
// and length, which keeps it independent of a terminator.
std::u16string Read(const IxUIDRef &story, int32_t start, int32_t count) {
    ZTWString text;
    EXPECT_EQ(InTextUtils::GetStoryText(story, start, count, text), 0);
    return std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
}

class InTextUtilsStoryTest : public testing::Test {
protected:
    // The recorded insert preferences live in HostText and outlast a test; without the clear, the
    // tests that compare the whole list would also see the inserts of earlier tests.
    void SetUp() override { HostText::InsertPreferences().clear(); }
    // The probe captures this fixture, so it must be gone before the fixture is destroyed; a later
    // text command would otherwise call into a dead object.
    void TearDown() override { HostText::CommandProbe() = nullptr; }
    // Each text command notes the flags it runs with: "class:pre-processing/ignore".
    void Probe() {
        // The lambda reads the flags at the moment a command runs, which is the only way to see
        // values that are restored before the InTextUtils call returns.
        HostText::CommandProbe() = [this](ClassID cls) {
            seen.push_back(std::to_string(cls) + ":" + std::to_string(t.PreProcessing()) + "/" +
                           std::to_string(t.IgnoreFlag()));
        };
    }
    TextDoc t;
    std::vector<std::string> seen;
};

// Both flags start at 0, so a 1 in the log can only come from the call itself. The log has five
// entries: the insert contributes three, because the text preference is switched off before it and
// on again after it, while delete and clear contribute one each and share the same command class.
TEST_F(InTextUtilsStoryTest, EveryTextChangeRunsWithBothFlagsRaisedAndRestoresThem) {
    ASSERT_TRUE(t.driver.SetStoryText(t.doc, t.story, u"abcdef"));
    t.SetPreProcessing(0);
    t.SetIgnoreFlag(0);
    Probe();
    ASSERT_EQ(InTextUtils::InsertText(t.Story(), 1, ZTWString(u"x")), 0);
    ASSERT_EQ(InTextUtils::DeleteText(t.Story(), 1, 1, nullptr), 0);
    ASSERT_EQ(InTextUtils::ClearStoryText(t.Story(), nullptr, 0), 0);
    const std::string insert = std::to_string(hostid::kClass_21A);
    const std::string remove = std::to_string(hostid::kClass_217);
    const std::string preference = std::to_string(hostid::kClass_23D);
    // The preference goes back on after the scope closed: the ignore flag is restored by then.
    EXPECT_EQ(seen, (std::vector<std::string>{preference + ":1/1", insert + ":1/1", preference + ":1/0",
                                              remove + ":1/1", remove + ":1/1"}));
    // The closing preference command still ran with pre-processing at 1, so that flag is put back
    // later than the ignore flag; both must be 0 by the time the calls have returned.
    EXPECT_EQ(t.PreProcessing(), 0);
    EXPECT_EQ(t.IgnoreFlag(), 0);
}

// The story stores a final carriage return after the 24 characters, and GetStoryText never hands
// it out: a count of 100 stops at 24, and start 24, where that character sits, reads as empty.
TEST_F(InTextUtilsStoryTest, StoryTextIsAssembledFromSmallChunksAndNeverReachesTheEndOfStory) {
    const std::u16string words = TextDoc::Words(5); // 24 characters
    ASSERT_TRUE(t.driver.SetStoryText(t.doc, t.story, words));
    EXPECT_EQ(Read(t.Story(), 0, 100), words);
    // Across three chunks of the host, cut at exactly the count.
    EXPECT_EQ(Read(t.Story(), 3, 15), words.substr(3, 15));
    // Position 23 holds the last letter, so a count of 5 is cut to the single character that is
    // left.
    EXPECT_EQ(Read(t.Story(), 23, 5), u"e");
    EXPECT_EQ(Read(t.Story(), 24, 1), u"");
    EXPECT_EQ(Read(t.Story(), 30, 1), u"");
    EXPECT_EQ(Read(t.Story(), 2, 0), u"");
}

TEST_F(InTextUtilsStoryTest, CharactersBeyondTheBasicPlaneComeThroughTheChunkOffset) {
    // Each pair is one character of the buffer, so character and unit offsets differ.
    const std::u16string text = u"\U0001F600\U0001F601ab\U0001F602cd\U0001F603e";
    ASSERT_TRUE(t.driver.SetStoryText(t.doc, t.story, text));
    // Offsets count UTF-16 units, and each start here is the first unit of a character: the pairs
    // begin at 0, 2, 6 and 10. A reader that took character indexes for unit offsets would drift
    // by one more unit after each pair.
    for (int32_t start : {0, 2, 4, 5, 6, 8, 10, 12})
        EXPECT_EQ(Read(t.Story(), start, 100), text.substr(static_cast<size_t>(start))) << start;
    // Units 4 to 7 are "ab" and one whole pair: the count is in units as well, so four units give
    // three characters.
    EXPECT_EQ(Read(t.Story(), 4, 4), text.substr(4, 4));
}

// The range describes the first frame of the thread even when the handle names frame B. Thirteen
// words make 13 * 5 - 1 = 64 characters, the final carriage return not counted; frame A shows two
// lines of ten, hence the end at 20.
TEST_F(InTextUtilsStoryTest, TheStoryOfAFrameIsTheFirstFramesRangeForEveryFrameOfTheThread) {
    ASSERT_TRUE(t.driver.SetStoryText(t.doc, t.story, TextDoc::Words(13)));
    for (UID frame : {t.frameA, t.frameB}) {
        IxUIDRef story;
        int32_t start = -1, end = -1, length = -1;
        EXPECT_EQ(InTextUtils::GetStoryOfFrame(t.Handle(frame), story, start, end, length), 0);
        EXPECT_EQ(story, t.Story());
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, 20);
        EXPECT_EQ(length, 64);
    }
    EXPECT_EQ(InTextUtils::GetStoryLength(IxUIDRef(), t.Story()), 64);
}

TEST_F(InTextUtilsStoryTest, AGraphicFrameAnEmptyStoryAndAStrippedStoryInterfaceReadAsNoText) {
    const UID graphic = t.driver.Frame(t.doc, t.layer, PMRect(300, 300, 400, 400));
    // The handle and the numbers start with non-null values, so the checks below prove that the
    // call resets its outputs for a frame without text and doesn't just leave them alone.
    IxUIDRef story(1, 1);
    int32_t start = 7, end = 7, length = 7;
    EXPECT_EQ(InTextUtils::GetStoryOfFrame(t.Handle(graphic), story, start, end, length), 0);
    EXPECT_TRUE(story.IsNull());
    EXPECT_EQ(start + end + length, 0);

    // An empty text frame differs from a graphic one: it does have a story, with length 0. Callers
    // have to test the story handle, not the length, to tell the two apart.
    const UID lone = t.driver.TextFrame(t.doc, t.layer, PMRect(300, 500, 400, 600));
    EXPECT_EQ(InTextUtils::GetStoryOfFrame(t.Handle(lone), story, start, end, length), 0);
    EXPECT_FALSE(story.IsNull());
    EXPECT_EQ(length, 0);

    // Taking the interface from the content object below the frame makes the frame read like a
    // graphic one: code 0, null story, zero length. The lookup therefore has to cope with a
    // content item that lacks the interface.
    ASSERT_TRUE(
        t.driver.StripInterface(t.doc, hostsim::HostText::ContentOfFrame(t.doc, lone), ITextFrameContent::kDefaultIID));
    EXPECT_EQ(InTextUtils::GetStoryOfFrame(t.Handle(lone), story, start, end, length), 0);
    EXPECT_TRUE(story.IsNull());
    EXPECT_EQ(length, 0);
    // The index output is optional; a null pointer is accepted when only the state is wanted.
    EXPECT_EQ(InTextUtils::GetOverflowState(t.Handle(lone), nullptr), 0);
    // Without the related-item interface there is no carried story either.
    EXPECT_EQ(InTextUtils::GetStoryOfFrameEx(t.Handle(t.frameA), story, start, end, length), 0);
    EXPECT_TRUE(story.IsNull());
}

// The return value of the step calls tells whether a step was possible, and the count output is
// the length left from the new position. With seven characters, stepping back from 3 gives 2 and 7
// - 2 = 5 left.
TEST_F(InTextUtilsStoryTest, StepsRangesAndBreakCharacters) {
    ASSERT_TRUE(t.driver.SetStoryText(t.doc, t.story, u"one two"));
    int32_t s = -1, n = -1;
    // At the start there is nothing before, so the answer is 0, yet the outputs are still written:
    // position 0 and the whole length 7.
    EXPECT_EQ(InTextUtils::GetPrevPosition(t.Story(), 0, s, n), 0);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(n, 7);
    EXPECT_EQ(InTextUtils::GetPrevPosition(t.Story(), 3, s, n), 1);
    EXPECT_EQ(s, 2);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(InTextUtils::GetNextPosition(t.Story(), 5, s, n), 1);
    EXPECT_EQ(s, 6);
    EXPECT_EQ(n, 1);
    // Position 6 is the last character. The position stays there and the count becomes 0, which
    // differs from the count of 1 that a successful step to 6 reports.
    EXPECT_EQ(InTextUtils::GetNextPosition(t.Story(), 6, s, n), 0);
    EXPECT_EQ(s, 6);
    EXPECT_EQ(n, 0);
    // Position 5 lies inside "two", so the range covers that whole word: start 4, count 3.
    EXPECT_EQ(InTextUtils::GetRangeAtPosition(t.Story(), 5, s, n), 0);
    EXPECT_EQ(s, 4);
    EXPECT_EQ(n, 3);
    // The range comes back unchanged although 3 + 9 = 12 lies beyond the seven characters; callers
    // cannot rely on this call to clip.
    EXPECT_EQ(InTextUtils::AdjustTextRange(t.Story(), 3, 9, s, n), 0);
    EXPECT_EQ(s, 3);
    EXPECT_EQ(n, 9);
    // The story handle is null in both loops, so the answer depends on the character alone. A line
    // feed counts as a break while a carriage return, a space and a plain hyphen do not.
    for (char16_t c : {u'\n', char16_t(173)})
        EXPECT_EQ(InTextUtils::IsBreakChar(IxUIDRef(), c), 1);
    for (char16_t c : {u'\r', u' ', u'-', char16_t(0x2029)})
        EXPECT_EQ(InTextUtils::IsBreakChar(IxUIDRef(), c), 0);
    // No story: the outputs stay as they were.
    s = 42;
    EXPECT_EQ(InTextUtils::GetNextPosition(IxUIDRef(), 0, s, n), 0);
    EXPECT_EQ(s, 42);
}

// Pre-processing starts at 1 here, so the later check for 1 shows that the former value is
// restored and the flag is not simply set to 0.
TEST_F(InTextUtilsStoryTest, InsertRunsInsideTheGuardsAndIsOneUndoStep) {
    ASSERT_TRUE(t.driver.SetStoryText(t.doc, t.story, u"Hello world"));
    t.SetPreProcessing(1);
    t.SetIgnoreFlag(0);
    EXPECT_EQ(InTextUtils::InsertText(t.Story(), 5, ZTWString(u",")), 0);
    EXPECT_EQ(t.Text(), u"Hello, world\r");
    // The preference is off while the insert runs, on again afterwards.
    EXPECT_EQ(HostText::InsertPreferences(), std::vector<bool>{false});
    InterfacePtr<ITextPreferenceFlag> preference(
        static_cast<ITextPreferenceFlag *>(t.doc->Instantiate(t.doc->GetRootUID(), ITextPreferenceFlag::kDefaultIID)));
    EXPECT_TRUE(preference->GetPreference());
    EXPECT_EQ(t.PreProcessing(), 1);
    EXPECT_EQ(t.IgnoreFlag(), 0);

    // Preference commands run around the insert, yet one undo brings the text back, so a user
    // never has to undo the helper commands separately.
    ASSERT_TRUE(t.driver.Undo(t.doc));
    EXPECT_EQ(t.Text(), u"Hello world\r");

    // Nothing to insert: no command and the flags untouched.
    t.SetPreProcessing(0);
    EXPECT_EQ(InTextUtils::InsertText(t.Story(), 0, ZTWString()), 0);
    // The list gains an entry for each insert the host runs; a size still at 1 proves that the
    // empty string produced no command.
    EXPECT_EQ(HostText::InsertPreferences().size(), 1u);
    EXPECT_EQ(InTextUtils::InsertText(IxUIDRef(), 0, ZTWString(u"x")), 0);
}

// The preference is first switched off by its command, and that command class is then made to
// fail. The insert can succeed only if it looks at the preference first and issues no preference
// command when it is already off.
TEST_F(InTextUtilsStoryTest, WithThePreferenceOffNoPreferenceCommandRuns) {
    InterfacePtr<ICommand> off(CmdUtils::CreateCommand(hostid::kClass_23D));
    InterfacePtr<ICmdItemRefData>(off.get(), ICmdItemRefData::kDefaultIID)->Set(UIDRef(t.doc, t.doc->GetRootUID()));
    InterfacePtr<IBooleanValue>(off.get(), IBooleanValue::kDefaultIID)->Set(0);
    ASSERT_EQ(CmdUtils::ProcessCommand(off.get()), kSuccess);
    t.driver.SetCommandClassResult(hostid::kClass_23D, kFailure);
    EXPECT_EQ(InTextUtils::InsertText(t.Story(), 0, ZTWString(u"A")), 0);
    // The story was empty, which still means one stored carriage return, so the inserted letter
    // lands in front of it.
    EXPECT_EQ(t.Text(), u"A\r");
    EXPECT_EQ(HostText::InsertPreferences(), std::vector<bool>{false});
}

// Failure must leave the same state behind as success: the preference goes back on and the flags
// are restored even though the insert command itself gave up. The host's failure reaches the
// caller as code 0x90005.
TEST_F(InTextUtilsStoryTest, AFailingInsertGivesItsCodeAndLeavesTheTextAndFlags) {
    ASSERT_TRUE(t.driver.SetStoryText(t.doc, t.story, u"keep"));
    t.SetPreProcessing(0);
    t.driver.SetCommandClassResult(hostid::kClass_21A, kFailure);
    EXPECT_EQ(InTextUtils::InsertText(t.Story(), 0, ZTWString(u"x")), 0x90005);
    EXPECT_EQ(t.Text(), u"keep\r");
    EXPECT_EQ(t.PreProcessing(), 0);
    InterfacePtr<ITextPreferenceFlag> preference(
        static_cast<ITextPreferenceFlag *>(t.doc->Instantiate(t.doc->GetRootUID(), ITextPreferenceFlag::kDefaultIID)));
    EXPECT_TRUE(preference->GetPreference());
}

TEST_F(InTextUtilsStoryTest, DeletesAreCutToTheirThreadAndCountOnlyWhatRan) {
    struct Case {
        int32_t start, count;
        std::u16string left;
        int32_t deleted;
    };
    // "abcdef" then a second thread "xyz": [0, 7) and [7, 11).
    const std::vector<Case> cases = {
        {1, 2, u"adef\rxyz\r", 2},   {2, 5, u"ab\rxyz\r", 5}, // ends at the thread's end: all of its text
        {2, 9, u"ab\rxyz\r", 4},                              // beyond: stops before the thread's last character
        {8, 2, u"abcdef\rx\r", 2},                            // within the second thread
        {3, 0, u"abcdef\rxyz\r", 0}, {3, -2, u"abcdef\rxyz\r", 0},
    };
    t.SetPreProcessing(1);
    for (const Case &c : cases) {
        // Each case gets a frame and story of its own, since the previous case has already altered
        // its text.
        const UID frame = t.driver.TextFrame(t.doc, t.layer, PMRect(300, 300, 400, 400));
        const UID story = t.driver.StoryOf(t.doc, frame);
        ASSERT_TRUE(t.driver.SetStoryText(t.doc, story, u"abcdef"));
        ASSERT_TRUE(HostText::AddThread(t.doc, story, u"xyz"));
        int32_t deleted = -1;
        EXPECT_EQ(InTextUtils::DeleteText(t.Handle(story), c.start, c.count, &deleted), 0);
        EXPECT_EQ(t.driver.StoryText(t.doc, story), c.left) << c.start << "+" << c.count;
        // Cases two and three leave the same text but report different counts: 2 + 5 ends exactly
        // at the thread's end and passes uncut as 5, while 2 + 9 is cut to end at 6, before the
        // final carriage return, and gives 4.
        EXPECT_EQ(deleted, c.deleted) << c.start << "+" << c.count;
        EXPECT_EQ(t.PreProcessing(), 1);
    }
}

TEST_F(InTextUtilsStoryTest, AFailingDeleteReportsItsCodeAndNoDeletedCount) {
    ASSERT_TRUE(t.driver.SetStoryText(t.doc, t.story, u"abcdef"));
    t.driver.SetCommandClassResult(hostid::kClass_217, kFailure);
    // The counter starts at -1 so that the 0 below shows it was written: after a failed command
    // the caller gets an explicit zero, not the requested count.
    int32_t deleted = -1;
    EXPECT_EQ(InTextUtils::DeleteText(t.Story(), 1, 3, &deleted), 0x90005);
    EXPECT_EQ(deleted, 0);
    EXPECT_EQ(t.Text(), u"abcdef\r");
    // Clearing goes through the same delete command class, so the failure set above hits it too
    // and comes back with the same code.
    EXPECT_EQ(InTextUtils::ClearStoryText(t.Story(), nullptr, 0), 0x90005);
    EXPECT_EQ(t.Text(), u"abcdef\r");
    EXPECT_EQ(t.PreProcessing(), 0);
    EXPECT_EQ(t.IgnoreFlag(), 0);
}

// Owned items are anchored to text positions. Deleting [1, 4) destroys the item at 2, and the item
// at 6 moves back by the three deleted characters to 3. Undo has to revive the item along with the
// text, under its old UID.
TEST_F(InTextUtilsStoryTest, DeletingTakesTheOwnedItemsOfTheRangeAndMovesTheLaterOnes) {
    ASSERT_TRUE(t.driver.SetStoryText(t.doc, t.story, u"abcdefgh"));
    const UID inside = HostText::AddOwnedItem(t.doc, t.story, 2, hostid::kClass_7F0725);
    const UID after = HostText::AddOwnedItem(t.doc, t.story, 6, hostid::kClass_7F0725);
    int32_t deleted = 0;
    ASSERT_EQ(InTextUtils::DeleteText(t.Story(), 1, 3, &deleted), 0);
    EXPECT_FALSE(t.doc->IsValidUID(inside));
    InterfacePtr<IStoryTextStore> model(
        static_cast<IStoryTextStore *>(t.doc->Instantiate(t.story, IStoryTextStore::kDefaultIID)));
    InterfacePtr<IOwnedItemRuns> owned(
        static_cast<IOwnedItemRuns *>(model->QueryStrand(hostid::kClass_208, IOwnedItemRuns::kDefaultIID)));
    OwnedItemList items;
    // The asked range is far longer than the remaining text, so an item left behind at any later
    // position would show up in the count.
    owned->GetOwnedItems(0, 100, items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].uid, after);
    EXPECT_EQ(items[0].position, 3);
    ASSERT_TRUE(t.driver.Undo(t.doc));
    EXPECT_TRUE(t.doc->IsValidUID(inside));
    EXPECT_EQ(t.Text(), u"abcdefgh\r");
}

// Only the primary thread is emptied; the text of the second thread stays as it is. Ignore flag 3
// and pre-processing 1 come back exactly, which shows that the former values are saved, not just
// reset to 0 or 1.
TEST_F(InTextUtilsStoryTest, ClearingKeepsOnlyThePrimaryThreadsLastCharacter) {
    ASSERT_TRUE(t.driver.SetStoryText(t.doc, t.story, u"abcdef"));
    ASSERT_TRUE(HostText::AddThread(t.doc, t.story, u"cell"));
    t.SetPreProcessing(1);
    t.SetIgnoreFlag(3);
    EXPECT_EQ(InTextUtils::ClearStoryText(t.Story(), nullptr, 0), 0);
    EXPECT_EQ(t.Text(), u"\rcell\r");
    EXPECT_EQ(t.PreProcessing(), 1);
    EXPECT_EQ(t.IgnoreFlag(), 3);
    // Only the final character left: the range is empty and the clear still succeeds.
    EXPECT_EQ(InTextUtils::ClearStoryText(t.Story(), nullptr, 0), 0);
    EXPECT_EQ(t.Text(), u"\rcell\r");
    // A null story is accepted and gives 0, as with the insert.
    EXPECT_EQ(InTextUtils::ClearStoryText(IxUIDRef(), nullptr, 0), 0);
}

// The state belongs to the whole thread, so frames A and B give the same answer. The thread holds
// 3 * 20 = 60 positions: twelve words need 59 characters plus the final carriage return and just
// fit, thirteen push position 60 out. The index is -1 when nothing is overset.
TEST_F(InTextUtilsStoryTest, OversetIsTheFirstCharacterBeyondTheLastFrame) {
    struct Case {
        int words;
        int32_t overset;
        int32_t index;
    };
    // Twelve words fill the three columns with the end of story on the last line; thirteen do not.
    for (const Case &c : std::vector<Case>{{2, 0, -1}, {12, 0, -1}, {13, 1, 60}, {20, 1, 60}}) {
        ASSERT_TRUE(t.driver.SetStoryText(t.doc, t.story, TextDoc::Words(c.words)));
        for (UID frame : {t.frameA, t.frameB}) {
            // Starting from 7 shows that the index is written in the fitting cases as well.
            int32_t index = 7;
            EXPECT_EQ(InTextUtils::GetOverflowState(t.Handle(frame), &index), c.overset) << c.words;
            EXPECT_EQ(index, c.index) << c.words;
        }
    }
    const UID graphic = t.driver.Frame(t.doc, t.layer, PMRect(300, 300, 400, 400));
    int32_t index = 7;
    EXPECT_EQ(InTextUtils::GetOverflowState(t.Handle(graphic), &index), 0);
    EXPECT_EQ(index, -1);
}

// A frame without text answers 1 column while the host itself says 0, and setting columns or
// gutter on it returns 0 without doing anything. Callers can run through mixed items without
// checking each one first.
TEST_F(InTextUtilsStoryTest, ColumnsAreSetByCommandAndAGraphicFrameIsLeftAlone) {
    EXPECT_EQ(InTextUtils::GetColumnCount(t.Handle(t.frameA)), 1);
    EXPECT_EQ(InTextUtils::GetColumnCount(t.Handle(t.frameB)), 2);
    EXPECT_EQ(InTextUtils::SetColumnCount(t.Handle(t.frameA), 3), 0);
    EXPECT_EQ(InTextUtils::GetColumnCount(t.Handle(t.frameA)), 3);
    EXPECT_EQ(InTextUtils::SetColumnGutter(t.Handle(t.frameB), 4.5), 0);
    EXPECT_EQ(InTextUtils::GetColumnCount(t.Handle(t.frameB)), 2);
    EXPECT_DOUBLE_EQ(HostText::GetGutter(t.doc, t.frameB), 4.5);
    // Zero columns are refused with the failure code and leave no undo step: the single undo that
    // follows takes back the gutter change made before, from 4.5 to 10.
    EXPECT_EQ(InTextUtils::SetColumnCount(t.Handle(t.frameA), 0), 0x90005);
    ASSERT_TRUE(t.driver.Undo(t.doc));
    EXPECT_DOUBLE_EQ(HostText::GetGutter(t.doc, t.frameB), 10);

    const UID graphic = t.driver.Frame(t.doc, t.layer, PMRect(300, 300, 400, 400));
    EXPECT_EQ(InTextUtils::GetColumnCount(t.Handle(graphic)), 1);
    EXPECT_EQ(InTextUtils::SetColumnCount(t.Handle(graphic), 4), 0);
    EXPECT_EQ(InTextUtils::SetColumnGutter(t.Handle(graphic), 4), 0);
    EXPECT_EQ(HostText::GetColumnCount(t.doc, graphic), 0);
}

void ExpectBounds(const ZTRealRect &r, double left, double top, double right, double bottom) {
    EXPECT_DOUBLE_EQ(r.left, left);
    EXPECT_DOUBLE_EQ(r.top, top);
    EXPECT_DOUBLE_EQ(r.right, right);
    EXPECT_DOUBLE_EQ(r.bottom, bottom);
}

TEST_F(InTextUtilsStoryTest, TextBoundsFollowTheComposedRunsOnThePasteboard) {
    ASSERT_TRUE(t.driver.SetStoryText(t.doc, t.story, TextDoc::Words(13)));
    constexpr double L = TextDoc::kLeftA, T = TextDoc::kTopA;
    ZTRealRect r;
    // Inside one run: exactly the two glyphs.
    EXPECT_EQ(InTextUtils::GetTextBounds(t.Story(), 1, 2, r), 0);
    ExpectBounds(r, L + 6, T, L + 18, T + 12);
    // Starting inside the first of two runs: the second run keeps its own place.
    EXPECT_EQ(InTextUtils::GetTextBounds(t.Story(), 2, 6, r), 0);
    ExpectBounds(r, L + 12, T, L + 48, T + 12);
    // Over two lines: the tail of the first and the head of the second.
    EXPECT_EQ(InTextUtils::GetTextBounds(t.Story(), 8, 5, r), 0);
    // Characters 8 and 9 end the first line and 10 to 12 open the second, so the union is as wide
    // as the column although neither piece is.
    ExpectBounds(r, L, T, L + 60, T + 24);
    // A range ending where the next line begins holds nothing of that line.
    EXPECT_EQ(InTextUtils::GetTextBounds(t.Story(), 5, 5, r), 0);
    ExpectBounds(r, L + 30, T, L + 60, T + 12);
    // In the second column of the second frame.
    EXPECT_EQ(InTextUtils::GetTextBounds(t.Story(), 45, 4, r), 0);
    // The second column begins at position 40 and lies 70 to the right, 60 of column width plus
    // the gutter of 10. Position 45 is five characters into its first line, so the left edge is 70
    // + 5 * 6 = 100 and the right edge 24 further on.
    ExpectBounds(r, TextDoc::kLeftB + 70 + 30, TextDoc::kTopB, TextDoc::kLeftB + 70 + 54, TextDoc::kTopB + 12);
    // Overset text is not composed.
    r.top = 1;
    r.right = 4;
    EXPECT_EQ(InTextUtils::GetTextBounds(t.Story(), 61, 2, r), 0);
    ExpectBounds(r, 0, 0, 0, 0);
    EXPECT_EQ(InTextUtils::GetTextBounds(IxUIDRef(), 0, 2, r), 0);
    ExpectBounds(r, 0, 0, 0, 0);
}

// Frame B has two columns but may appear only once, so entries found through columns have to be
// reduced to distinct frames while the thread order is kept.
TEST_F(InTextUtilsStoryTest, TheFramesOfAStoryComeInThreadOrderEachOnce) {
    const UID frameC = t.driver.TextFrame(t.doc, t.layer, PMRect(100, 300, 160, 324));
    ASSERT_TRUE(t.driver.ThreadFrames(t.doc, t.frameB, frameC));
    IxUIDRefList frames;
    InTextUtils::GetStoryFrames(t.Story(), frames);
    ASSERT_EQ(frames.GetCount(), 3);
    EXPECT_EQ(*frames.GetAt(0), t.Handle(t.frameA));
    EXPECT_EQ(*frames.GetAt(1), t.Handle(t.frameB));
    EXPECT_EQ(*frames.GetAt(2), t.Handle(frameC));
    IxUIDRef first;
    InTextUtils::GetFirstStoryFrame(t.Story(), first);
    EXPECT_EQ(first, t.Handle(t.frameA));

    // The parents of the entries are the frames' column containers, each once.
    IxUIDRefList parents;
    InTextUtils::GetStoryFrameParents(UIDRef(t.doc, t.story), parents);
    EXPECT_EQ(parents.GetCount(), 3);

    // The handle still holds frame A from the call above; a null story must reset it to null.
    InTextUtils::GetFirstStoryFrame(IxUIDRef(), first);
    EXPECT_TRUE(first.IsNull());
    UIDList none;
    // The reference names a frame where a story is expected; the result is an empty list, not the
    // frames of the story behind it.
    InTextUtils::CollectStoryFrames(UIDRef(t.doc, t.frameA), none);
    EXPECT_TRUE(none.IsEmpty());
}

// Where a frame sits in the page item tree decides whether it counts. A frame nested in another
// page item is left out, a frame in a group is kept, and a group is judged by where its outermost
// group sits.
TEST_F(InTextUtilsStoryTest, AFrameInsideAnotherPageItemIsNotAFrameOfItsStoryButOneInAGroupIs) {
    const UID inner = t.driver.TextFrame(t.doc, t.layer, PMRect(300, 300, 360, 324));
    const UID outer = t.driver.Frame(t.doc, t.layer, PMRect(290, 290, 400, 400));
    const UID innerStory = t.driver.StoryOf(t.doc, inner);
    ASSERT_TRUE(hostsim::HostLayout::Restructure(t.doc, outer, testsupport::HostDriver::List(t.doc, {inner})));
    UIDList frames;
    InTextUtils::CollectStoryFrames(UIDRef(t.doc, innerStory), frames);
    EXPECT_TRUE(frames.IsEmpty());

    const UID other = t.driver.Frame(t.doc, t.layer, PMRect(500, 500, 510, 510));
    const UID group = t.driver.Group(t.doc, {t.frameA, other});
    ASSERT_NE(group, kInvalidUID);
    InTextUtils::CollectStoryFrames(UIDRef(t.doc, t.story), frames);
    ASSERT_EQ(frames.Length(), 2);
    EXPECT_EQ(frames.At(0), t.frameA);

    // A group whose outermost group sits inside a page item hides its frames.
    ASSERT_TRUE(hostsim::HostLayout::Restructure(t.doc, outer, testsupport::HostDriver::List(t.doc, {group})));
    // The list still holds two entries from the call above, so a length of 1 also shows that the
    // list is refilled and not appended to.
    InTextUtils::CollectStoryFrames(UIDRef(t.doc, t.story), frames);
    ASSERT_EQ(frames.Length(), 1);
    EXPECT_EQ(frames.At(0), t.frameB);
}

// The walk meets frame A, then frame B and the lone frame in the inner group. Frame B leads to the
// story already taken from frame A, so it adds nothing and two stories remain.
TEST_F(InTextUtilsStoryTest, TheStoriesOfAGroupComeOnceDepthFirst) {
    const UID lone = t.driver.TextFrame(t.doc, t.layer, PMRect(300, 500, 400, 600));
    const UID loneStory = t.driver.StoryOf(t.doc, lone);
    const UID inner = t.driver.Group(t.doc, {t.frameB, lone});
    const UID outer = t.driver.Group(t.doc, {t.frameA, inner});
    UIDList stories;
    InTextUtils::CollectItemStories(UIDRef(t.doc, outer), stories);
    ASSERT_EQ(stories.Length(), 2);
    EXPECT_EQ(stories.At(0), t.story);
    EXPECT_EQ(stories.At(1), loneStory);
    InTextUtils::CollectItemStories(UIDRef(t.doc, t.story), stories);
    EXPECT_TRUE(stories.IsEmpty());
}

// The host records the argument of each update call, and the order 3 then 8 is part of the check.
// A null document adds no call, so the list stays at two.
TEST_F(InTextUtilsStoryTest, TheDocumentTextUpdateCallsThreeThenEightInOneStep) {
    HostText::TextUpdateCalls().clear();
    EXPECT_EQ(InTextUtils::RunDocumentTextUpdate(t.Handle(t.doc->GetRootUID())), 0);
    EXPECT_EQ(HostText::TextUpdateCalls(), (std::vector<int32_t>{3, 8}));
    EXPECT_EQ(InTextUtils::RunDocumentTextUpdate(IxUIDRef()), 0);
    EXPECT_EQ(HostText::TextUpdateCalls().size(), 2u);
}

// Frame A (one column) runs into frame B (two columns); further frames are added per test.
class InTextUtilsThreadTest : public testing::Test {
protected:
    // Each frame is 60 by 24, in a column of its own right of the others' place at x = 300, and
    // starts with its own empty story, which linking requires.
    UID NewTextFrame(double top) { return t.driver.TextFrame(t.doc, t.layer, PMRect(300, top, 360, top + 24)); }
    // The output handle comes first in both walking calls and starts out null here, so a null
    // result means that no neighbour was found.
    IxUIDRef Next(UID frame) {
        IxUIDRef next;
        InTextUtils::GetNextFrame(next, t.Handle(frame));
        return next;
    }
    IxUIDRef Previous(UID frame) {
        IxUIDRef previous;
        InTextUtils::GetPreviousFrame(previous, t.Handle(frame));
        return previous;
    }
    TextDoc t;
};

// Thread links run from column to column, so going from frame to frame means skipping columns of
// the same frame: Next(B) has to pass B's second column to reach C, and Previous(C) must give B
// once, not A.
TEST_F(InTextUtilsThreadTest, FramesAreWalkedThroughTheColumnsOfTheThread) {
    const UID c = NewTextFrame(300);
    ASSERT_TRUE(t.driver.ThreadFrames(t.doc, t.frameB, c));
    // B's two columns lie between A and C.
    EXPECT_TRUE(Previous(t.frameA).IsNull());
    EXPECT_EQ(Next(t.frameA), t.Handle(t.frameB));
    EXPECT_EQ(Previous(t.frameB), t.Handle(t.frameA));
    EXPECT_EQ(Next(t.frameB), t.Handle(c));
    EXPECT_EQ(Previous(c), t.Handle(t.frameB));
    EXPECT_TRUE(Next(c).IsNull());

    const UID graphic = t.driver.Frame(t.doc, t.layer, PMRect(0, 500, 20, 520));
    EXPECT_TRUE(Next(graphic).IsNull());
    EXPECT_TRUE(Previous(graphic).IsNull());
    EXPECT_EQ(InTextUtils::GetThreadUID(UIDRef(t.doc, graphic)), kInvalidUID);
    EXPECT_EQ(InTextUtils::GetThreadUID(UIDRef(t.doc, t.frameA)), hostsim::HostText::ContentOfFrame(t.doc, t.frameA));
    EXPECT_TRUE(Next(kInvalidUID).IsNull());
}

// A graphic frame on either side is a successful no-op. A real link hands the second frame over to
// the first frame's story, and one undo gives it a separate story again.
TEST_F(InTextUtilsThreadTest, LinkingPutsTheSecondFrameAfterTheFirstAndUndoes) {
    const UID c = NewTextFrame(300);
    const UID graphic = t.driver.Frame(t.doc, t.layer, PMRect(0, 500, 20, 520));
    EXPECT_EQ(InTextUtils::LinkFrames(t.Handle(t.frameB), t.Handle(graphic)), 0);
    EXPECT_EQ(InTextUtils::LinkFrames(t.Handle(graphic), t.Handle(c)), 0);
    EXPECT_TRUE(Next(t.frameB).IsNull());

    ASSERT_EQ(InTextUtils::LinkFrames(t.Handle(t.frameB), t.Handle(c)), 0);
    EXPECT_EQ(Next(t.frameB), t.Handle(c));
    EXPECT_EQ(t.driver.StoryOf(t.doc, c), t.story);
    ASSERT_TRUE(t.driver.Undo(t.doc));
    EXPECT_TRUE(Next(t.frameB).IsNull());
    EXPECT_NE(t.driver.StoryOf(t.doc, c), t.story);

    // The host refuses a second frame with text of its own; its code comes back.
    const UID full = NewTextFrame(400);
    ASSERT_TRUE(t.driver.SetStoryText(t.doc, t.driver.StoryOf(t.doc, full), u"own"));
    EXPECT_NE(InTextUtils::LinkFrames(t.Handle(t.frameB), t.Handle(full)), 0);
    EXPECT_TRUE(Next(t.frameB).IsNull());
}

// Unlinking cuts behind the given frame, so the last frame has nothing to cut and keeps its link
// to the one before. After the cut at A the whole text stays in A's story, including what no
// longer fits, and B gets a new story with just the final carriage return.
TEST_F(InTextUtilsThreadTest, UnlinkingBreaksTheThreadAfterTheFrameAndTheLastFrameIsLeftAlone) {
    ASSERT_TRUE(t.driver.SetStoryText(t.doc, t.story, TextDoc::Words(13)));
    EXPECT_EQ(InTextUtils::UnlinkFrame(t.Handle(t.frameB)), 0);
    EXPECT_EQ(Previous(t.frameB), t.Handle(t.frameA));

    ASSERT_EQ(InTextUtils::UnlinkFrame(t.Handle(t.frameA)), 0);
    EXPECT_TRUE(Next(t.frameA).IsNull());
    EXPECT_TRUE(Previous(t.frameB).IsNull());
    EXPECT_EQ(t.driver.StoryOf(t.doc, t.frameA), t.story);
    EXPECT_EQ(t.Text(), TextDoc::Words(13) + u"\r");
    const UID split = t.driver.StoryOf(t.doc, t.frameB);
    EXPECT_NE(split, t.story);
    EXPECT_EQ(t.driver.StoryText(t.doc, split), u"\r");
    ASSERT_TRUE(t.driver.Undo(t.doc));
    EXPECT_EQ(Next(t.frameA), t.Handle(t.frameB));
}

// Text on a path: its thread's item names the page item whose path carries the text.
UID gPathItem = kInvalidUID;
class PathTextDouble final : public CPMUnknown<IPathTextSource> {
public:
    using CPMUnknown::CPMUnknown;
    UID GetPathItemUID() const override { return gPathItem; }
};

// The lookup climbs from the column to the first ancestor with a thread interface. For the
// registered class that ancestor also names a path item, and the answer is then that item, not the
// ancestor itself.
TEST_F(InTextUtilsThreadTest, AColumnBelongsToItsFirstAncestorWithAThreadOrToThePathItCarries) {
    constexpr ClassID kPathTextClass = 0xAD0F1;
    constexpr PluginID kOwner = 0xAD201;
    auto &rt = t.driver.Host();
    rt.Implementations().Add(MakeFactoryRecord<PathTextDouble, IPathTextSource>(0xAD0F2, "PathTextDouble"), kOwner);
    rt.Classes().Apply({false,
                        kPathTextClass,
                        "PathText",
                        {{IPageItemTree::kDefaultIID, hostid::kImpl_7F010D},
                         {IItemBoundsSpace::kDefaultIID, hostid::kImpl_7F010E},
                         {IFrameThreadLink::kDefaultIID, hostid::kImpl_7F07D2},
                         {IPathTextSource::kDefaultIID, 0xAD0F2}}},
                       kOwner);
    // The path item is a separate frame on the layer and no ancestor of the column, so it can only
    // be found through GetPathItemUID.
    gPathItem = t.driver.Frame(t.doc, t.layer, PMRect(0, 500, 20, 520));
    const UID onPath = t.doc->NewUID(kPathTextClass);
    ASSERT_TRUE(hostsim::HostLayout::Restructure(t.doc, t.layer, testsupport::HostDriver::List(t.doc, {onPath})));
    const UID column = t.doc->NewUID(hostsim::kTextColumnClass);
    ASSERT_TRUE(hostsim::HostLayout::Restructure(t.doc, onPath, testsupport::HostDriver::List(t.doc, {column})));
    EXPECT_EQ(InTextUtils::GetFrameOfColumn(UIDRef(t.doc, column)), UIDRef(t.doc, gPathItem));

    // For an ordinary column the parent is the frame's content object, and the frame above it
    // carries the thread.
    const UID columnA = hostsim::HostLayout::GetChildren(t.doc, hostsim::HostText::ContentOfFrame(t.doc, t.frameA))[0];
    EXPECT_EQ(InTextUtils::GetFrameOfColumn(UIDRef(t.doc, columnA)), UIDRef(t.doc, t.frameA));
    // Nothing above a frame on a layer has a thread.
    EXPECT_EQ(InTextUtils::GetFrameOfColumn(UIDRef(t.doc, t.frameA)), UIDRef(nullptr, kInvalidUID));
    // The variable outlives the document, so the UID must not stay behind for another test.
    gPathItem = kInvalidUID;
}

} // namespace in_text_utils_test
