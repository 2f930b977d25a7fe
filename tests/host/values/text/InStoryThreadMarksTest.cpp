/*
 * Checks how InStoryThread keeps marks in runs and how tables and footnotes sit on placeholder
 * characters in its text. Small helpers build a thread, set marks by inclusive first and last
 * position, and read the runs back as ranges, so that the tests compare whole run lists. The mark
 * tests cover setting, re-ranging, removing and searching, with the sort order of the runs as the
 * shared rule. The table and footnote tests need host routines in their slots first, which a
 * fixture provides. The last test joins everything in one story and sends it through the stream.
 */
#include "host/values/text/InStoryThread.h"

#include "host/values/text/InFootnote.h"
#include "host/values/text/IxTabObjInImpl.h"
#include "ix/core/IxTexts.h"
#include "ix/objects/IxInlineObjFactory.h"
#include "ix/objects/IxTabObj.h"
#include "ix/storage/IxBoxNameSlug.h"
#include "ix/storage/IxNameSlug.h"
#include "platform/sys/Memory.h"
#include "tests/host/values/ValueBytes.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace in_story_thread_marks_test {

using valuebytes::ReadHex;
using valuebytes::WriteHex;

// Two kinds of stored data stand for two mark types.
constexpr int32_t kT = 2; // IxNameSlug
constexpr int32_t kU = 4; // IxBoxNameSlug

// A gtest ASSERT macro returns without a value, so a helper that returns a thread has to use
// EXPECT; a failed append is reported but the test goes on.
InStoryThread Text(const char16_t *text) {
    InStoryThread thread;
    EXPECT_EQ(thread.AppendText(ZTWString(text)), 0);
    return thread;
}

using Range = std::pair<int32_t, int32_t>;

// Ends are inclusive, and the pairs come in the order in which the thread stores its runs, so
// comparing with a literal list checks the order as well as the ranges.
std::vector<Range> RunsOf(const InStoryThread &thread) {
    std::vector<Range> out;
    for (int32_t i = 0; i < thread.GetMarkRunCount(); ++i)
        out.emplace_back(thread.GetMarkRunAt(i)->start, thread.GetMarkRunAt(i)->end);
    return out;
}

// Start ascending, end descending: what the lookup by halving relies on.
bool IsSorted(const InStoryThread &thread) {
    // The loop compares neighbours, so none or one run counts as sorted. {5,9} before {5,6}
    // passes, the reverse fails, and two equal ranges pass too.
    const std::vector<Range> runs = RunsOf(thread);
    for (size_t i = 1; i < runs.size(); ++i)
        if (runs[i].first < runs[i - 1].first ||
            (runs[i].first == runs[i - 1].first && runs[i].second > runs[i - 1].second))
            return false;
    return true;
}

int32_t SetT(InStoryThread &thread, int32_t first, int32_t last, const char16_t *name) {
    IxNameSlug mark{ZTWString(name)};
    // SetMark takes a length, the helpers an inclusive last position: 5 to 9 becomes start 5,
    // length 5.
    return thread.SetMark(first, last - first + 1, mark);
}

int32_t SetU(InStoryThread &thread, int32_t first, int32_t last, int16_t count) {
    // The name is the same for each mark made here, so tests tell these marks apart by their
    // count.
    IxBoxNameSlug mark(ZTWString(u"u"), count);
    return thread.SetMark(first, last - first + 1, mark);
}

TEST(InStoryThreadMarksTest, SetAndReadOneMark) {
    InStoryThread thread = Text(u"0123456789abcdef");
    ASSERT_EQ(SetT(thread, 5, 9, u"first"), 0);
    EXPECT_EQ(RunsOf(thread), (std::vector<Range>{{5, 9}}));

    IxNameSlug mark;
    int32_t start = -1, length = -1;
    // The call reports the whole run around the position, not the part after it: asking at 7 gives
    // start 5 and length 5.
    EXPECT_TRUE(thread.GetMarkAt(7, start, length, mark));
    EXPECT_EQ(start, 5);
    EXPECT_EQ(length, 5);
    EXPECT_EQ(mark.GetName(), ZTWString(u"first"));
    // Position 10 is the first one behind the inclusive end 9. A miss also resets start and length
    // to 0, so a caller can't go on with the values of an earlier hit.
    EXPECT_FALSE(thread.GetMarkAt(10, start, length, mark));
    EXPECT_EQ(start, 0);
    EXPECT_EQ(length, 0);
    // A mark of another type is not found.
    IxBoxNameSlug other;
    EXPECT_FALSE(thread.GetMarkAt(7, start, length, other));
}

TEST(InStoryThreadMarksTest, SettingOverAnExistingMark) {
    struct Case {
        Range range;
        int32_t rc;
        std::vector<Range> runs;
    };
    // The old mark lies on 5-9 in each case. A new range replaces it when it lies inside the old
    // one and shares its start or its end; other overlaps are refused and leave the old run as it
    // was.
    const Case cases[] = {
        {{5, 7}, 0, {{5, 7}}},                   // same start, shorter: re-ranged
        {{7, 9}, 0, {{7, 9}}},                   // same end, shorter
        {{5, 9}, 0, {{5, 9}}},                   // the same range: new data
        {{3, 9}, IxErr::MARKOVERLAP, {{5, 9}}},  // longer
        {{6, 8}, IxErr::MARKOVERLAP, {{5, 9}}},  // inside
        {{8, 12}, IxErr::MARKOVERLAP, {{5, 9}}}, // across the end
        {{11, 12}, 0, {{5, 9}, {11, 12}}},       // beside it
    };
    // Each case gets a fresh thread, because a successful set changes the run that the next case
    // starts from.
    for (const Case &k : cases) {
        InStoryThread thread = Text(u"0123456789abcdef");
        ASSERT_EQ(SetT(thread, 5, 9, u"old"), 0);
        EXPECT_EQ(SetT(thread, k.range.first, k.range.second, u"new"), k.rc) << k.range.first << "-" << k.range.second;
        EXPECT_EQ(RunsOf(thread), k.runs) << k.range.first << "-" << k.range.second;
        IxNameSlug mark;
        int32_t start = 0, length = 0;
        ASSERT_TRUE(thread.GetMarkAt(k.runs[0].first, start, length, mark));
        // The first run carries the new name only when the call succeeded and left a single run.
        // For 11-12 the call succeeds as well, but there are two runs and the first is still the
        // old 5-9.
        EXPECT_EQ(mark.GetName(), ZTWString(k.rc == 0 && k.runs.size() == 1 ? u"new" : u"old"));
    }
}

TEST(InStoryThreadMarksTest, MarksOfTwoTypesShareARun) {
    InStoryThread thread = Text(u"0123456789");
    ASSERT_EQ(SetT(thread, 5, 9, u"t"), 0);
    // The same range with another mark type doesn't overlap in the forbidden sense: the existing
    // run takes a second attribute, so there is one run with two attributes.
    ASSERT_EQ(SetU(thread, 5, 9, 3), 0);
    ASSERT_EQ(thread.GetMarkRunCount(), 1);
    EXPECT_EQ(thread.GetMarkRunAt(0)->GetAttributeCount(), 2);

    // Re-ranging one of them leaves the other on the old run.
    ASSERT_EQ(SetU(thread, 5, 6, 4), 0);
    EXPECT_EQ(RunsOf(thread), (std::vector<Range>{{5, 9}, {5, 6}}));
    IxBoxNameSlug u;
    int32_t start = 0, length = 0;
    // Position 5 now lies in both 5-9 and 5-6. The type of the mark passed in decides which run
    // answers, hence length 2 from 5-6 and not 5.
    ASSERT_TRUE(thread.GetMarkAt(5, start, length, u));
    EXPECT_EQ(length, 2);
    EXPECT_EQ(u.GetCount(), 4);
}

TEST(InStoryThreadMarksTest, DefaultDataRemovesTheMarkOfExactlyTheRange) {
    InStoryThread thread = Text(u"0123456789");
    ASSERT_EQ(SetT(thread, 5, 9, u"t"), 0);
    IxNameSlug none;
    // Start 5 and length 4 mean 5-8, which shares its start with the mark on 5-9. Real data would
    // re-range the mark here, but default data is refused unless the range matches exactly.
    EXPECT_EQ(thread.SetMark(5, 4, none), IxErr::MARKOVERLAP);
    EXPECT_EQ(thread.GetMarkRunCount(), 1);
    // Positions 0-2 carry no mark, so there is nothing to remove, and that counts as success.
    EXPECT_EQ(thread.SetMark(0, 3, none), 0);
    EXPECT_EQ(thread.GetMarkRunCount(), 1);
    EXPECT_EQ(thread.SetMark(5, 5, none), 0);
    EXPECT_EQ(thread.GetMarkRunCount(), 0);

    // With another mark on the run the run stays.
    ASSERT_EQ(SetT(thread, 1, 2, u"t"), 0);
    ASSERT_EQ(SetU(thread, 1, 2, 1), 0);
    // Only the attribute of the passed type goes. The run itself is dropped when its last
    // attribute has gone, as with 5-9 above.
    EXPECT_EQ(thread.SetMark(1, 2, none), 0);
    ASSERT_EQ(thread.GetMarkRunCount(), 1);
    EXPECT_EQ(thread.GetMarkRunAt(0)->GetAttributeCount(), 1);
}

TEST(InStoryThreadMarksTest, FindFirstAndLast) {
    InStoryThread thread = Text(u"0123456789");
    ASSERT_EQ(SetT(thread, 2, 3, u"a"), 0);
    ASSERT_EQ(SetT(thread, 6, 8, u"b"), 0);
    IxNameSlug mark;
    int32_t start = 0, length = 0;
    // The position is where the search begins, not a place that must be marked: from 4 the mark on
    // 2-3 is already behind, so 6-8 is found.
    ASSERT_TRUE(thread.FindFirstMark(4, start, length, mark));
    EXPECT_EQ(Range(start, start + length - 1), Range(6, 8));
    ASSERT_TRUE(thread.FindFirstMark(0, start, length, mark));
    EXPECT_EQ(Range(start, start + length - 1), Range(2, 3));
    EXPECT_EQ(mark.GetName(), ZTWString(u"a"));
    ASSERT_TRUE(thread.FindLastMark(0, start, length, mark));
    EXPECT_EQ(Range(start, start + length - 1), Range(6, 8));
    // Both marks end before 9, so the search has nothing left to find and reports false.
    EXPECT_FALSE(thread.FindFirstMark(9, start, length, mark));
}

TEST(InStoryThreadMarksTest, ReRangedRunsKeepTheirSortedPlace) {
    // The re-ranged run would otherwise stay where it was and break the order.
    struct Case {
        Range t, u, newT;
        std::vector<Range> runs;
    };
    // In the first case 5-9 shrinks to 5-7 and has to move behind 5-8, since the longer run comes
    // first at an equal start. In the second, 1-9 becomes 4-9 and moves behind 3-5. In the third
    // the place stays right.
    const Case cases[] = {
        {{5, 9}, {5, 8}, {5, 7}, {{5, 8}, {5, 7}}},
        {{1, 9}, {3, 5}, {4, 9}, {{3, 5}, {4, 9}}},
        {{6, 9}, {2, 3}, {6, 7}, {{2, 3}, {6, 7}}},
    };
    for (const Case &k : cases) {
        InStoryThread thread = Text(u"0123456789");
        ASSERT_EQ(SetT(thread, k.t.first, k.t.second, u"t"), 0);
        ASSERT_EQ(SetU(thread, k.u.first, k.u.second, 1), 0);
        ASSERT_EQ(SetT(thread, k.newT.first, k.newT.second, u"t2"), 0);
        EXPECT_EQ(RunsOf(thread), k.runs);
        EXPECT_TRUE(IsSorted(thread));
        // Every run is found again by its range.
        for (const Range &r : k.runs) {
            bool found = false;
            // This lookup depends on the sort order, so a misplaced run could be missed even
            // though it is in the list.
            const int32_t index = thread.FindMarkRunIndex(r.first, r.second, &found);
            ASSERT_TRUE(found) << r.first << "-" << r.second;
            EXPECT_EQ(thread.GetMarkRunAt(index)->start, r.first);
        }
        IxBoxNameSlug u;
        int32_t start = 0, length = 0;
        // Moving one mark must not hide the other type. In the first case position 5 lies in both
        // runs, and the lookup still has to reach the second mark.
        EXPECT_TRUE(thread.GetMarkAt(k.u.first, start, length, u));
    }
}

// Host tables known to the inline-object factory and behind table handles, as start-up leaves them.
class InStoryThreadInlineTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so as members these slots are filled before the
    // test body runs.
    testsupport::ScopedSlot<IxInlineObjFactory::Routines> inlineTables{IxTabObjInImplInlineSlot,
                                                                       IxTabObjInImplInlineRoutines};
    testsupport::ScopedSlot<IxInlineObjFactory::Routines> footnotes{InFootnoteInlineSlot, InFootnoteInlineRoutines};
    testsupport::ScopedSlot<IxImplFamily<IIxTabObj>> tables{IxTabObjHostSlot, IxTabObjInImplFamily};

    // The cast is unchecked. It holds only for a handle whose implementation comes from the table
    // family installed above; a handle without one would give a null dereference.
    static IxTabObjInImpl &ImplOf(const IxTabObj &handle) { return *static_cast<IxTabObjInImpl *>(handle.GetImpl()); }
};

TEST_F(InStoryThreadInlineTest, AppendsATableOnAPlaceholderOfItsOwn) {
    InStoryThread thread = Text(u"0123456789");
    IxTabObj table(1);
    // Two columns of 30.0 each give the width of 60.0 that is checked further down.
    ASSERT_EQ(table.Create(2, 2, 30.0, 10.0), 0);
    ASSERT_EQ(thread.AppendTabObj(table), 0);
    EXPECT_EQ(thread.length, 11);
    EXPECT_EQ(thread.GetCharAt(10), u'#');
    ASSERT_EQ(thread.GetInlineRunCount(), 1);
    const IxTextRunInline *run = thread.GetInlineRunAt(0);
    EXPECT_EQ(run->type, IxInlineObjType::Table);
    EXPECT_EQ(Range(run->start, run->end), Range(10, 10));
    EXPECT_EQ(run->placeholder, 0x23);
    EXPECT_EQ(thread.GetTabObjCount(), 1);
    EXPECT_EQ(thread.GetTabObjPosition(0), 10);
    // An index without a table gives -1, which can't be mistaken for a text position.
    EXPECT_EQ(thread.GetTabObjPosition(1), -1);
    EXPECT_EQ(thread.GetLayObjCount(), 0);

    // What the thread holds is a copy.
    ASSERT_EQ(table.SetColumnWidth(0, 99.0), 0);
    IxTabObj back(1);
    ASSERT_EQ(thread.GetTabObj(0, back), 0);
    EXPECT_EQ(back.GetWidth(), 60.0);
    ASSERT_EQ(thread.SetTabObj(0, table), 0);
    ASSERT_EQ(thread.GetTabObj(0, back), 0);
    EXPECT_EQ(back.GetWidth(), 129.0);
    // Beyond the tables: the handle is left cleared.
    ASSERT_EQ(thread.GetTabObj(2, back), 0);
    EXPECT_TRUE(back.IsEmpty());
    EXPECT_EQ(thread.SetTabObj(3, table), 0);
}

TEST_F(InStoryThreadInlineTest, InsertsATableInFrontOfALaterObject) {
    InStoryThread thread = Text(u"0123#56");
    // The run is placed by hand on the '#' that the text already has at 4, and it gets a type but
    // no object, which is enough for position lookups.
    IxTextRunInline *layObj = psys::New<IxTextRunInline>(1, 4, 4, IxTextRunInline::kPlaceholder);
    layObj->type = IxInlineObjType::LayObj;
    ASSERT_EQ(thread.AddInlineRun(layObj), 0);
    IxTabObj table(1);
    ASSERT_EQ(table.Create(1, 1, 0.0, 0.0), 0);
    ASSERT_EQ(thread.InsertTabObj(3, table), 0);
    // The new '#' goes in at 3 and pushes the rest back by one, so the later object moves from 4
    // to 5. Positions are counted per type, which is why both lookups use index 0.
    EXPECT_EQ(thread.GetText(), ZTWString(u"012#3#56"));
    EXPECT_EQ(thread.GetTabObjPosition(0), 3);
    EXPECT_EQ(thread.GetLayObjPosition(0), 5);
    EXPECT_EQ(thread.GetInlineRunAt(0)->type, IxInlineObjType::Table);

    // A position past the text puts the placeholder at its end, where the run goes too.
    ASSERT_EQ(thread.InsertTabObj(50, table), 0);
    EXPECT_EQ(thread.length, 9);
    EXPECT_EQ(thread.GetTabObjPosition(1), 8);
    EXPECT_EQ(thread.GetCharAt(8), u'#');

    // A handle without a host table adds nothing.
    IxTabObj none(2);
    EXPECT_EQ(thread.AppendTabObj(none), 0x70019);
    // The length is unchanged after the error, so no placeholder is left in the text without a run
    // to go with it.
    EXPECT_EQ(thread.length, 9);
}

TEST_F(InStoryThreadInlineTest, StoryWithMarksATableAndAFootnoteIsEditedAndStreamsBackEqual) {
    InStoryThread thread = Text(u"Price list\rOffer");
    ASSERT_EQ(SetT(thread, 0, 4, u"price"), 0);
    // Marks of different types may overlap freely: this one covers 0-9 while the other type holds
    // 0-4.
    ASSERT_EQ(SetU(thread, 0, 9, 1), 0);

    IxTabObj table(1);
    ASSERT_EQ(table.Create(2, 1, 40.0, 12.0), 0);
    // The cell has to be filled before the table is inserted, because the thread keeps a copy and
    // later changes to this table would not reach it.
    IxTabObjInImpl &impl = ImplOf(table);
    ASSERT_EQ(impl.GetCellAt(0, 0)->thread.AppendText(ZTWString(u"A")), 0);
    ASSERT_EQ(SetT(impl.GetCellAt(0, 0)->thread, 0, 0, u"cell"), 0);
    ASSERT_EQ(thread.InsertTabObj(11, table), 0);

    auto *footnote = new InFootnote();
    footnote->hostValue = 7;
    ASSERT_EQ(footnote->thread.AppendText(ZTWString(u"See page 2")), 0);
    // Taken before the append, the length is the index the new '#' will get: 16 units plus the
    // table's placeholder make 17.
    const int32_t at = thread.length;
    ASSERT_EQ(thread.AppendText(ZTWString(u"#")), 0);
    IxTextRunInline *run = psys::New<IxTextRunInline>(1, at, at, IxTextRunInline::kPlaceholder);
    run->SetInlineObj(IxInlineObjType::Footnote, footnote);
    ASSERT_EQ(thread.AddInlineRun(run), 0);

    // Mark changes: one re-ranged, one removed, one new.
    ASSERT_EQ(SetT(thread, 0, 2, u"pri"), 0);
    IxBoxNameSlug none;
    ASSERT_EQ(thread.SetMark(0, 10, none), 0);
    ASSERT_EQ(SetU(thread, 12, 16, 2), 0);
    ASSERT_EQ(thread.InsertText(0, ZTWString(u">")), 0);
    // The '>' at the front moves everything by one: 0-2 becomes 1-3, 12-16 becomes 13-17, and the
    // table goes from 11 to 12. The mark on 0-9 was removed before.
    EXPECT_EQ(RunsOf(thread), (std::vector<Range>{{1, 3}, {13, 17}}));
    EXPECT_EQ(thread.GetTabObjPosition(0), 12);

    InStoryThread back;
    ASSERT_EQ(ReadHex(back, WriteHex(thread)), 0);
    EXPECT_TRUE(back == thread);
    IxTabObj cell(1);
    ASSERT_EQ(back.GetTabObj(0, cell), 0);
    IxNameSlug mark;
    int32_t start = 0, length = 0;
    // The cell has a thread of its own, so finding its mark shows that nested threads are streamed
    // with their marks and not just their text.
    EXPECT_TRUE(ImplOf(cell).GetCellAt(0, 0)->thread.GetMarkAt(0, start, length, mark));
    EXPECT_EQ(mark.GetName(), ZTWString(u"cell"));
    const auto *note =
        static_cast<const InFootnote *>(back.GetInlineRunOfType(IxInlineObjType::Footnote, 0)->GetInlineObj());
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->hostValue, 7);
    EXPECT_EQ(note->thread.GetText(), ZTWString(u"See page 2"));

    // A changed footnote makes the stories differ.
    static_cast<InFootnote *>(back.GetInlineRunOfType(IxInlineObjType::Footnote, 0)->GetInlineObj())->hostValue = 8;
    // Text and runs are still the same here, so the comparison must look into the inline objects
    // themselves.
    EXPECT_FALSE(back == thread);
}

} // namespace in_story_thread_marks_test
