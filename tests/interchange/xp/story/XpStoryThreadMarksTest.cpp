/*
 * Sets, finds and removes marks on a thread and compares the resulting list of runs. A mark is
 * kept as an attribute, identified by its type, inside a run with inclusive ends, and one run can
 * carry marks of several types. Runs are ordered by start and, at the same start, with the longer
 * one first; the lookup halves the list and so depends on that order. SetMark has to keep the
 * order while it shortens, splits off or creates runs, and has to leave the list untouched when it
 * fails.
 */
#include "interchange/xp/story/XpStoryThread.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "ix/objects/IxAttributeBuffer.h"
#include "ix/storage/IxStorageData.h"
#include "platform/sys/Memory.h"
#include "tests/interchange/xp/XpStreamBytes.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace xp_story_thread_marks_test {

// A stored mark: its type big-endian, then one member byte.
IxStorageData Data(int32_t type, uint8_t member) {
    IxStorageData data(type);
    // One byte holds the type here, so types must stay below 256.
    const uint8_t bytes[] = {0, 0, 0, static_cast<uint8_t>(type), member};
    EXPECT_EQ(0, data.GetBuffer().Write(bytes, 0, 5));
    return data;
}

XpStoryThread Thread(int32_t n) {
    XpStoryThread t;
    std::u16string text(static_cast<size_t>(n), u'x');
    EXPECT_EQ(0, t.AppendText(ZTWString(text.c_str())));
    return t;
}

// Ids are compared in order as well: {4, 3} and {3, 4} are different results, which pins down
// where a new mark lands inside a run.
struct Range {
    int32_t start;
    int32_t end;
    std::vector<int32_t> ids;
    bool operator==(const Range &o) const { return start == o.start && end == o.end && ids == o.ids; }
};

// GoogleTest finds this printer through the namespace of Range and uses it in failure messages.
void PrintTo(const Range &r, std::ostream *os) {
    *os << "[" << r.start << ", " << r.end << "] {";
    for (int32_t id : r.ids)
        *os << " " << id;
    *os << " }";
}

// Turns the runs into plain values, so a whole list can be compared at once.
std::vector<Range> Marks(const XpStoryThread &t) {
    std::vector<Range> out;
    for (int32_t i = 0; i < t.GetMarkRunCount(); ++i) {
        const IxTextRunMark *run = t.GetMarkRuns().GetAt(i);
        Range r{run->start, run->end, {}};
        for (int32_t k = 0; k < run->GetAttributeCount(); ++k)
            r.ids.push_back(run->GetAttribute(k)->GetId());
        out.push_back(r);
    }
    return out;
}

TEST(XpStoryThreadMarksTest, SetThenFindMark) {
    XpStoryThread t = Thread(30);
    IxStorageData d = Data(3, 0x11);
    ASSERT_EQ(0, t.SetMark(10, 5, d));
    EXPECT_EQ((std::vector<Range>{{10, 14, {3}}}), Marks(t));
    IxStorageData found(3);
    int32_t start = -1;
    int32_t length = -1;
    EXPECT_TRUE(t.GetMarkAt(12, start, length, found));
    EXPECT_EQ(10, start);
    EXPECT_EQ(5, length);
    EXPECT_TRUE(found.Equals(d));
    // The mark covers 10..14, so 15 is the first position behind it. A miss sets the length to 0.
    EXPECT_FALSE(t.GetMarkAt(15, start, length, found));
    EXPECT_EQ(0, length);
    // The mark survives the stored form.
    XpStoryThread back;
    ASSERT_EQ(0, xp_stream_bytes::ReadHex(back, xp_stream_bytes::Hex(t)));
    EXPECT_TRUE(back.IsEqual(t));
}

TEST(XpStoryThreadMarksTest, OverlapRules) {
    // Each case asks for start and length on the list before. A run of the same type that covers
    // the asked range gives way: 10..20 asked for 10..14 is shortened. One that starts inside the
    // range and runs past it, 12..20, is refused with 0xA0004. Marks of another type do not clash,
    // and removal needs the exact range, so 10..14 cannot be removed from a run 10..20.
    struct Case {
        std::vector<Range> before;
        int32_t start, length, type;
        bool remove;
        int32_t rc;
        std::vector<Range> after;
    } cases[] = {
        {{{10, 20, {3}}}, 10, 5, 3, false, 0, {{10, 14, {3}}}},
        {{{12, 20, {3}}}, 10, 5, 3, false, 0xA0004, {{12, 20, {3}}}},
        {{{12, 20, {4}}}, 10, 5, 3, false, 0, {{10, 14, {3}}, {12, 20, {4}}}},
        {{{10, 14, {4}}}, 10, 5, 3, false, 0, {{10, 14, {4, 3}}}},
        {{{10, 20, {3}}}, 10, 5, 3, true, 0xA0004, {{10, 20, {3}}}},
        {{{10, 14, {3}}}, 10, 5, 3, true, 0, {}},
        {{{10, 14, {3, 4}}}, 10, 5, 3, true, 0, {{10, 14, {4}}}},
        // The shortened run moves to where the order puts it: behind [10, 15].
        {{{10, 20, {3}}, {10, 15, {4}}}, 10, 3, 3, false, 0, {{10, 15, {4}}, {10, 12, {3}}}},
        // A run that holds another type too gives the mark up to a new run, even on its own range
        // and even where a run of that range holds other marks.
        {{{10, 20, {3, 4}}}, 10, 5, 3, false, 0, {{10, 20, {4}}, {10, 14, {3}}}},
        {{{10, 14, {3, 4}}}, 10, 5, 3, false, 0, {{10, 14, {3}}, {10, 14, {4}}}},
        {{{10, 14, {4, 3}}}, 10, 5, 3, false, 0, {{10, 14, {3}}, {10, 14, {4}}}},
        {{{10, 20, {3, 4}}, {10, 14, {5}}}, 10, 5, 3, false, 0, {{10, 20, {4}}, {10, 14, {3}}, {10, 14, {5}}}},
        {{{5, 14, {3, 4}}}, 10, 5, 3, false, 0, {{5, 14, {4}}, {10, 14, {3}}}},
        // A run that holds only the mark keeps it, on its own range or shortened.
        {{{10, 14, {3}}}, 10, 5, 3, false, 0, {{10, 14, {3}}}},
        {{{5, 14, {3}}, {10, 14, {4}}}, 10, 5, 3, false, 0, {{10, 14, {3}}, {10, 14, {4}}}},
    };
    for (const Case &c : cases) {
        XpStoryThread t = Thread(30);
        for (const Range &r : c.before) {
            auto *run = psys::New<IxTextRunMark>(r.start, r.end);
            for (int32_t id : r.ids)
                ASSERT_EQ(0, run->AddAttribute(psys::New<IxAttributeBuffer>(id)));
            // Runs go to the end of the list unsorted, so the before lists must already be in mark
            // order.
            ASSERT_EQ(0, t.InsertMarkRun(t.GetMarkRunCount(), run));
        }
        // A record with an empty buffer asks SetMark to remove the mark; one with bytes sets it.
        IxStorageData d = c.remove ? IxStorageData(c.type) : Data(c.type, 1);
        EXPECT_EQ(c.rc, t.SetMark(c.start, c.length, d));
        EXPECT_EQ(c.after, Marks(t));
        // Every run stays findable by halving.
        for (const Range &r : c.after)
            EXPECT_NE(nullptr, t.FindMarkRun(r.start, r.end));
        // After a removal or a refusal there is no newly set mark to read back.
        if (c.remove || c.rc != 0)
            continue;
        // The mark set holds the new bytes on the asked range.
        IxStorageData found(c.type);
        int32_t start = -1;
        int32_t length = -1;
        // Several runs can cover this position; the type of the record passed in selects the mark.
        EXPECT_TRUE(t.GetMarkAt(c.start, start, length, found));
        EXPECT_EQ(c.start, start);
        EXPECT_EQ(c.length, length);
        EXPECT_TRUE(found.Equals(d));
    }
}

// Setting the mark on 10..20 {3, 4} needs a new run, since type 4 must keep the old one. Memory
// runs out at a later allocation in each round until the call succeeds, and in each failed round
// the list must still equal the one before.
TEST(XpStoryThreadMarksTest, AMarkThatCannotMoveToANewRunStaysWhereItWas) {
    const std::vector<Range> before{{10, 20, {3, 4}}, {10, 14, {5}}};
    // Length 5 moves the mark to the shorter range 10..14; length 11 asks for 10..20, the old
    // run's own range, and still moves it to a new run.
    const struct {
        int32_t length;
        std::vector<Range> after;
    } cases[] = {{5, {{10, 20, {4}}, {10, 14, {3}}, {10, 14, {5}}}},
                 {11, {{10, 20, {3}}, {10, 20, {4}}, {10, 14, {5}}}}};
    for (const auto &[length, after] : cases) {
        bool done = false;
        int32_t failures = 0;
        // The limit of 50 ends the loop if the call never succeeds; the check of done below then
        // reports it.
        for (long ok = 0; !done && ok < 50; ++ok) {
            XpStoryThread t = Thread(30);
            for (const Range &r : before) {
                auto *run = psys::New<IxTextRunMark>(r.start, r.end);
                for (int32_t id : r.ids)
                    ASSERT_EQ(0, run->AddAttribute(psys::New<IxAttributeBuffer>(id)));
                ASSERT_EQ(0, t.InsertMarkRun(t.GetMarkRunCount(), run));
            }
            IxStorageData d = Data(3, 1);
            int32_t rc = 0;
            {
                // The inner block ends the failure before the list is checked.
                psys::ScopedAllocFailure failure(ok);
                rc = t.SetMark(10, length, d);
            }
            done = rc == 0;
            EXPECT_EQ(done ? 0 : ZTErr::ALLOCERR, rc) << length << " " << ok;
            EXPECT_EQ(done ? after : before, Marks(t)) << length << " " << ok;
            if (!done)
                ++failures;
        }
        EXPECT_TRUE(done) << length;
        // Without at least one failed round the test would have shown nothing about failure.
        EXPECT_GT(failures, 0) << length;
    }
}

TEST(XpStoryThreadMarksTest, FindMarkRunOrder) {
    XpStoryThread t = Thread(30);
    // Already in mark order, since the loop below adds each one at the end.
    const int32_t ranges[][2] = {{5, 20}, {5, 9}, {7, 8}};
    for (const auto &r : ranges) {
        auto *run = psys::New<IxTextRunMark>(r[0], r[1]);
        ASSERT_EQ(0, run->AddAttribute(psys::New<IxAttributeBuffer>(1)));
        ASSERT_EQ(0, t.InsertMarkRun(t.GetMarkRunCount(), run));
    }
    int32_t index = -1;
    // Without an exact match the index tells where such a run belongs: 5..12 goes behind 5..20,
    // which is longer, and before 5..9.
    EXPECT_EQ(nullptr, t.FindMarkRun(5, 12, &index));
    EXPECT_EQ(1, index);
    EXPECT_EQ(t.GetMarkRuns().GetAt(2), t.FindMarkRun(7, 8, &index));
    EXPECT_EQ(2, index);
    ZTKeyArr at;
    EXPECT_TRUE(t.FindMarkRunsAt(8, at));
    // Position 8 is inside 5..20, 5..9 and 7..8, the last of which ends on it.
    EXPECT_EQ(3, at.GetCount());
}

TEST(XpStoryThreadMarksTest, FirstAndLastMark) {
    XpStoryThread t = Thread(30);
    IxStorageData a = Data(3, 1);
    IxStorageData b = Data(3, 2);
    ASSERT_EQ(0, t.SetMark(2, 3, a));
    ASSERT_EQ(0, t.SetMark(20, 2, b));
    IxStorageData found(3);
    int32_t start = 0;
    int32_t length = 0;
    EXPECT_TRUE(t.FindFirstMark(0, start, length, found));
    EXPECT_EQ(2, start);
    EXPECT_TRUE(found.Equals(a));
    // The record still holds the first mark here, so the search has to replace its bytes.
    EXPECT_TRUE(t.FindLastMark(0, start, length, found));
    EXPECT_EQ(20, start);
    EXPECT_TRUE(found.Equals(b));
    // Both marks have type 3, so a search for type 5 finds nothing.
    IxStorageData other(5);
    EXPECT_FALSE(t.FindFirstMark(0, start, length, other));
}

// A record that knows one member, as the mark kinds do.
struct Counted : IxStorageData {
    Counted() : IxStorageData(3) {}
    void ResetMembers() override { member = 0; }
    int32_t member = 0;
};

TEST(XpStoryThreadMarksTest, AFinderThatFindsNoMarkLeavesAFreshRecord) {
    XpStoryThread t = Thread(30);
    const struct {
        const char *what;
        // The three finders share one signature, so one loop can call them in turn.
        bool (XpStoryThread::*find)(int32_t, int32_t &, int32_t &, IxStorageData &) const;
    } cases[] = {{"at", &XpStoryThread::GetMarkAt},
                 {"first", &XpStoryThread::FindFirstMark},
                 {"last", &XpStoryThread::FindLastMark}};
    for (const auto &c : cases) {
        Counted record;
        // Starts with a used member and old bytes; a finder that left the record alone would keep
        // the 7.
        record.member = 7;
        ASSERT_EQ(0, record.GetBuffer().Write(reinterpret_cast<const uint8_t *>("old"), 0, 3)) << c.what;
        int32_t start = -1;
        int32_t length = -1;
        EXPECT_FALSE((t.*c.find)(5, start, length, record)) << c.what;
        EXPECT_EQ(0, record.member) << c.what;
        // The type is what the search goes by, so the reset must not touch it.
        EXPECT_EQ(3, record.GetType()) << c.what;
    }
}

TEST(XpStoryThreadMarksTest, InlineObjectsAreCountedByKind) {
    XpStoryThread t = Thread(7);
    ASSERT_EQ(0, t.AddInlineRun(psys::New<IxTextRunInline>(2, 2, 2, 35)));
    // Type 2 is counted as a table, type 1 as the other kind. Each kind has its own index: the
    // object at 5 is the second run but number 0 of its kind.
    t.GetInlineRuns().GetAt(0)->type = 2;
    ASSERT_EQ(0, t.AddInlineRun(psys::New<IxTextRunInline>(2, 5, 5, 35)));
    t.GetInlineRuns().GetAt(1)->type = 1;
    EXPECT_EQ(1, t.GetInlineTableCount());
    EXPECT_EQ(1, t.GetInlineLayObjCount());
    EXPECT_EQ(2, t.GetInlineTablePos(0));
    EXPECT_EQ(5, t.GetInlineLayObjPos(0));
    EXPECT_EQ(-1, t.GetInlineLayObjPos(1));
}

} // namespace xp_story_thread_marks_test
