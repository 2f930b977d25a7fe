// Marks made, read, split, rewritten and removed over ranges of a host story through the mark
// utilities, checked against the owned items the story's strand holds afterwards.
#include <gtest/gtest.h>

#include "host/core/InLimitUtils.h"
#include "host/document/marks/InMarkTextUtils.h"
#include "host/values/records/CorrectionMark.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/OversetMark.h"
#include "host/values/records/PlhMark.h"
#include "host/values/records/StrikeMark.h"
#include "host/values/records/TableMark.h"
#include "ix/core/IxTexts.h"
#include "tests/host/document/marks/MarkHost.h"

namespace in_mark_text_utils_test {

using namespace markhost;
using storagetest::KeySlug;

constexpr int32_t kType = 4, kOverset = 8;

// A mark as the strand holds it: start and end index and the key of its record.
struct Placed {
    int32_t start, end, key;
    bool operator==(const Placed &) const = default;
};

// Lets a failed comparison print marks as readable triples. It stays in the namespace of Placed so
// that gtest finds it by argument-dependent lookup.
std::ostream &operator<<(std::ostream &out, const Placed &p) {
    return out << "{" << p.start << ", " << p.end << ", " << p.key << "}";
}

class InMarkTextUtilsTest : public ::testing::Test {
protected:
    void SetUp() override { Open(u"alpha beta gamma delta"); }
    // Replaces the document, story and handle together, as the handle names both others. Tests
    // with a table of cases call it again to give each case an unmarked story.
    void Open(const std::u16string &text) {
        db = host.Document(text, &story);
        handle = UIDRefToIxUIDRef(UIDRef(db, story));
    }
    // The type given here goes into the record only. CreateMark takes the mark's type separately,
    // which lets tests store bytes that don't fit their mark.
    static ZTBuffer Record(int32_t type, int32_t key) {
        KeySlug slug(type, key);
        return storagetest::Bytes(slug);
    }
    int32_t Create(int32_t start, int32_t length, int32_t key, int32_t type = kType) {
        return InMarkTextUtils::CreateMark(handle, start, length, type, Record(type, key));
    }
    // Every mark of the type, paired both ways, with the key its record holds.
    std::vector<Placed> Read(int32_t type = kType) {
        // Works from the strand's owned items rather than the utilities' own searches, so a fault
        // in those can't hide a wrong result. The record is read from the start item; the end item
        // is checked only for its link back. The bytes go into the slug's buffer first, and Read
        // then turns them into the key.
        std::vector<Placed> out;
        for (const MarkPair &m : MarkHost::Marks(db, story, type)) {
            EXPECT_EQ(MarkHost::Partner(db, m.end), m.start) << "end not paired back";
            KeySlug slug(type);
            const std::vector<uint8_t> bytes = MarkHost::Data(db, m.start);
            EXPECT_EQ(slug.GetBuffer().SetData(bytes.data(), static_cast<uint32_t>(bytes.size())), 0);
            EXPECT_EQ(slug.Read(), 0);
            out.push_back({m.startIndex, m.endIndex, slug.key});
        }
        return out;
    }

    MarkHost host;
    IDataBase *db = nullptr;
    UID story = kInvalidUID;
    IxUIDRef handle;
};

TEST_F(InMarkTextUtilsTest, AMarkIsFoundAtItsPositionsAndAfterButNotAtItsEnd) {
    ASSERT_EQ(Create(6, 4, 11), 0);  // "beta"
    ASSERT_EQ(Create(17, 5, 12), 0); // "delta"
    EXPECT_EQ(Read(), (std::vector<Placed>{{6, 10, 11}, {17, 22, 12}}));
    // A mark covers its start but not its end: "beta" at 6 to 10 is found at 9 and not at 10.
    struct Case {
        int32_t position;
        int32_t found, start, length, key;
    } at[] = {
        {6, 1, 6, 4, 11}, {9, 1, 6, 4, 11}, {10, 0, 0, 0, 0}, {5, 0, 0, 0, 0}, {17, 1, 17, 5, 12}, {12, 0, 0, 0, 0},
    };
    for (const Case &c : at) {
        KeySlug slug(kType, 99);
        // The -7 values show which outputs a search writes. GetMarkAt sets start and length to 0
        // when it finds nothing.
        int32_t start = -7, length = -7, error = -7;
        EXPECT_EQ(InMarkTextUtils::GetMarkAt(handle, c.position, start, length, slug, &error), c.found) << c.position;
        EXPECT_EQ(start, c.start) << c.position;
        EXPECT_EQ(length, c.length) << c.position;
        if (c.found) {
            EXPECT_EQ(slug.key, c.key) << c.position;
            EXPECT_EQ(error, 0) << c.position;
        }
    }
    // GetNextMark also returns a mark that already covers the position: from 8 it gives the one
    // starting at 6, and from 10 the one at 17. Unlike GetMarkAt, it leaves start and length
    // untouched on a miss, hence the -7 in the last case.
    Case next[] = {{0, 1, 6, 4, 11}, {8, 1, 6, 4, 11}, {10, 1, 17, 5, 12}, {22, 0, -7, -7, 0}};
    for (const Case &c : next) {
        KeySlug slug(kType);
        int32_t start = -7, length = -7;
        EXPECT_EQ(InMarkTextUtils::GetNextMark(handle, c.position, start, length, slug), c.found) << c.position;
        EXPECT_EQ(start, c.start) << c.position;
        EXPECT_EQ(length, c.length) << c.position;
        if (c.found) {
            EXPECT_EQ(slug.key, c.key) << c.position;
        }
    }
    // Marks of another type are not seen.
    KeySlug other(kType + 1);
    // The search takes its type from the record passed in, so the same range is empty for a record
    // of the next type.
    int32_t start = 0, length = 0;
    EXPECT_EQ(InMarkTextUtils::GetNextMark(handle, 0, start, length, other), 0);
}

TEST_F(InMarkTextUtilsTest, TheThreadsLastIndexAndLaterThreadsAreSearchedToo) {
    Open(u"alpha beta");
    ASSERT_TRUE(hostsim::HostText::AddThread(db, story, u"cell text"));
    // "beta" up to the primary thread's last index (its terminator at 10), "text" in the second.
    ASSERT_EQ(Create(6, 4, 21), 0);
    // The primary thread has ten characters and a terminator at 10, so the second begins at 11 and
    // its "text" at 16.
    ASSERT_EQ(Create(16, 4, 22), 0);
    KeySlug slug(kType);
    int32_t start = 0, length = 0;
    // Position 10 is the mark's end, which normally misses, but as the thread's last index it
    // still finds the mark.
    EXPECT_EQ(InMarkTextUtils::GetMarkAt(handle, 10, start, length, slug), 1);
    EXPECT_EQ(slug.key, 21);
    EXPECT_EQ(InMarkTextUtils::GetNextMark(handle, 11, start, length, slug), 1);
    EXPECT_EQ(std::pair(start, length), std::pair(16, 4));
    EXPECT_EQ(slug.key, 22);
    // The record's bytes of another type read as an error.
    ASSERT_EQ(InMarkTextUtils::CreateMark(handle, 11, 4, kType, Record(kType + 1, 5)), 0);
    int32_t error = 0;
    // Whether a mark is found depends on its items, not on its bytes, so the result stays 1 and
    // only the error tells that the record couldn't be read.
    EXPECT_EQ(InMarkTextUtils::GetMarkAt(handle, 12, start, length, slug, &error), 1);
    EXPECT_EQ(error, 0x70035);
}

// A record of the kind with its members and bytes set, read through both searches where no mark
// of its type lies, and at a mark of its type holding another kind's bytes (which the record then
// holds, with the members of a fresh record).
template <class Kind> void ExpectFreshAfterEveryMiss(const IxUIDRef &handle, const char *name, void (*fill)(Kind &)) {
    // The caller has put marks at 6 to 10, so position 2 lies before them, 12 after them and 7
    // inside. The lambdas capture nothing and so convert to the plain function pointer.
    struct Read {
        const char *what;
        int32_t found;
        int32_t (*read)(const IxUIDRef &, int32_t &, int32_t &, IxStorageData &, int32_t *);
    } reads[] = {
        {"no mark at", 0,
         [](const IxUIDRef &h, int32_t &s, int32_t &l, IxStorageData &m, int32_t *e) {
             return InMarkTextUtils::GetMarkAt(h, 2, s, l, m, e);
         }},
        {"no mark after", 0,
         [](const IxUIDRef &h, int32_t &s, int32_t &l, IxStorageData &m, int32_t *e) {
             return InMarkTextUtils::GetNextMark(h, 12, s, l, m, e);
         }},
        {"another kind's bytes", 1,
         [](const IxUIDRef &h, int32_t &s, int32_t &l, IxStorageData &m, int32_t *e) {
             return InMarkTextUtils::GetMarkAt(h, 7, s, l, m, e);
         }},
    };
    for (const Read &r : reads) {
        // A new record for every read, since the one before has been reset by its search.
        Kind mark;
        fill(mark);
        // Write fills the buffer from the members, so both start out with content. Without the
        // check that the record isn't default, the comparisons below could pass on a record that
        // was never changed.
        ASSERT_EQ(mark.Write(), 0) << name;
        ASSERT_FALSE(mark.IsDefault()) << name;
        int32_t start = 0, length = 0, error = 0;
        EXPECT_EQ(r.read(handle, start, length, mark, &error), r.found) << name << ", " << r.what;
        EXPECT_TRUE(mark == Kind()) << name << ", " << r.what;
        // The buffer is checked apart from the members: a miss empties it, while a mark with
        // foreign bytes leaves them there even though the record equals a fresh one.
        EXPECT_EQ(mark.GetBuffer().IsEmpty(), r.found == 0) << name << ", " << r.what;
        EXPECT_EQ(mark.GetType(), Kind::kStorageType) << name << ", " << r.what;
        if (r.found)
            EXPECT_EQ(error, 0x70035) << name;
    }
}

TEST_F(InMarkTextUtilsTest, ARecordThatFindsNoMarkOfItsKindComesBackFresh) {
    // Each kind has a mark at 6 to 10 whose bytes are those of a record of type 20.
    for (int32_t type = 1; type <= 8; ++type)
        ASSERT_EQ(InMarkTextUtils::CreateMark(handle, 6, 4, type, Record(20, 7)), 0) << type;
    // The eight marks above can share one range because overlap is judged within a type. Each kind
    // tested here needs its storage type among 1 to 8, or the read at 7 would find nothing.
    ExpectFreshAfterEveryMiss<KomMark>(handle, "component", [](KomMark &m) {
        m.komkey = 11;
        m.prokey = 12;
        m.kavkey = 13;
        m.version = 2;
    });
    ExpectFreshAfterEveryMiss<PlhMark>(handle, "placeholder", [](PlhMark &m) {
        m = PlhMark('A', 'b');
        m.artkeyi = 5;
        m.tblpar = ZTWString(u"x");
        m.progrp = 3;
    });
    ExpectFreshAfterEveryMiss<CorrectionMark>(handle, "correction",
                                              [](CorrectionMark &m) { m = CorrectionMark(2, 41, 42, 3); });
    ExpectFreshAfterEveryMiss<TableMark>(handle, "table", [](TableMark &m) {
        m.selfld = 1;
        m.tbmkeyi = 51;
        m.tbfkeyi = 52;
        m.wrapjoin = 1;
        m.selext = 4;
        m.seltext = ZTWString(u"sel");
    });
    ExpectFreshAfterEveryMiss<StrikeMark>(handle, "strike", [](StrikeMark &m) {
        m.direction = 1;
        m.color = ZTWString(u"Black");
        m.width = 0.5;
    });
    ExpectFreshAfterEveryMiss<OversetMark>(handle, "overset", [](OversetMark &m) { m.present = 1; });
}

TEST_F(InMarkTextUtilsTest, ARangeSharingAnEdgeSplitsTheMarkAndTheSameRangeRewritesIt) {
    // Every case starts with key 1 on 6 to 10. A shorter range sharing an edge takes its part and
    // leaves the rest to the old mark: 6 to 8 gets key 2 and key 1 shrinks to 8 to 10.
    struct Case {
        const char *name;
        int32_t start, length;
        std::vector<Placed> after;
    } cases[] = {
        {"same start", 6, 2, {{6, 8, 2}, {8, 10, 1}}},
        {"same end", 8, 2, {{6, 8, 1}, {8, 10, 2}}},
        {"same range", 6, 4, {{6, 10, 2}}},
        {"apart", 12, 3, {{6, 10, 1}, {12, 15, 2}}},
    };
    for (const Case &c : cases) {
        Open(u"alpha beta gamma delta");
        ASSERT_EQ(Create(6, 4, 1), 0);
        EXPECT_EQ(Create(c.start, c.length, 2), 0) << c.name;
        EXPECT_EQ(Read(), c.after) << c.name;
    }
}

TEST_F(InMarkTextUtilsTest, ARangeOverlappingAMarkOtherwiseIsRefusedAndChangesNothing) {
    ASSERT_EQ(Create(6, 4, 1), 0);
    ASSERT_EQ(Create(17, 5, 2), 0);
    const std::vector<Placed> before = Read();
    // In turn: inside the first mark, across its start, across its end, from its start but past
    // its end, around the whole of it, and from free text into the second mark.
    const std::pair<int32_t, int32_t> ranges[] = {{7, 2}, {4, 4}, {8, 5}, {6, 6}, {2, 10}, {12, 7}};
    for (auto [start, length] : ranges) {
        EXPECT_EQ(Create(start, length, 3), IxErr::MARKOVERLAP) << start << "," << length;
        EXPECT_EQ(Read(), before) << start << "," << length;
    }
    // An empty range makes nothing.
    EXPECT_EQ(Create(12, 0, 3), 0);
    EXPECT_EQ(Read(), before);
}

TEST_F(InMarkTextUtilsTest, RemovingTakesTheWholeMarkTheRangeMatchesAndNothingElsewhere) {
    // A mark the range overlaps is removed whole if it has the same start or the same length: 15
    // to 20 takes the mark at 17 to 22, both being 5 long. An overlap with neither in common is
    // refused as MARKOVERLAP, and a range that touches no mark gives NOMARKOVERLAP. The mark's end
    // is exclusive, so 22 is already past it.
    struct Case {
        const char *name;
        int32_t start, length, result;
        std::vector<Placed> after;
    } cases[] = {
        {"exact", 6, 4, 0, {{17, 22, 2}}},
        {"same start, shorter", 6, 2, 0, {{17, 22, 2}}},
        {"same length, overlapping", 15, 5, 0, {{6, 10, 1}}},
        // Before the first mark, the same length: no mark is hit.
        {"same length, elsewhere", 0, 4, IxErr::NOMARKOVERLAP, {{6, 10, 1}, {17, 22, 2}}},
        {"inside", 7, 2, IxErr::MARKOVERLAP, {{6, 10, 1}, {17, 22, 2}}},
        {"ends inside", 3, 5, IxErr::MARKOVERLAP, {{6, 10, 1}, {17, 22, 2}}},
        {"after every mark", 22, 1, IxErr::NOMARKOVERLAP, {{6, 10, 1}, {17, 22, 2}}},
    };
    for (const Case &c : cases) {
        Open(u"alpha beta gamma delta");
        ASSERT_EQ(Create(6, 4, 1), 0);
        ASSERT_EQ(Create(17, 5, 2), 0);
        EXPECT_EQ(InMarkTextUtils::DeleteMark(handle, c.start, c.length, kType), c.result) << c.name;
        EXPECT_EQ(Read(), c.after) << c.name;
        // Two owned items for each remaining mark: a removal must not leave half a pair behind,
        // which Read alone might not show.
        EXPECT_EQ(MarkHost::Owned(db, story).size(), 2 * c.after.size()) << c.name;
        EXPECT_EQ(MarkHost::Text(db, story), u"alpha beta gamma delta\r") << c.name;
    }
}

TEST_F(InMarkTextUtilsTest, SetMarkCutsAtTheThreadsEndAndAnEmptyRecordRemoves) {
    Open(u"alpha beta");
    // Past the thread's end: the mark stops before its terminator at 10.
    KeySlug mark(kOverset, 5);
    ASSERT_EQ(InMarkTextUtils::SetMark(handle, 6, 100, mark), 0);
    EXPECT_EQ(Read(kOverset), (std::vector<Placed>{{6, 10, 5}}));
    // Cut to nothing (from the terminator, or outside the text): refused, nothing made.
    KeySlug late(kOverset, 6);
    // Index 10 is the terminator, so nothing is left of the range after the cut; 14 lies beyond
    // the text altogether.
    EXPECT_EQ(InMarkTextUtils::SetMark(handle, 10, 2, late), IxErr::INVALID);
    EXPECT_EQ(InMarkTextUtils::SetMark(handle, 14, 3, late), IxErr::INVALID);
    EXPECT_EQ(Read(kOverset), (std::vector<Placed>{{6, 10, 5}}));
    ASSERT_EQ(InMarkTextUtils::SetMark(handle, 0, 3, late), 0);
    // The overset loop: every mark of the type, removed by an empty record over its range.
    KeySlug found(kOverset);
    int32_t start = 0, length = 0, removed = 0;
    // Starts from 0 every time, since the mark found last is gone by then. The limit of 5 ends the
    // loop if a removal reports success but leaves its mark in place.
    while (InMarkTextUtils::GetNextMark(handle, 0, start, length, found) && removed < 5) {
        // A record without a key counts as empty. It has to be a separate one, because found now
        // holds the key it has just read.
        KeySlug empty(kOverset);
        ASSERT_EQ(InMarkTextUtils::SetMark(handle, start, length, empty), 0);
        ++removed;
    }
    EXPECT_EQ(removed, 2);
    EXPECT_TRUE(MarkHost::Owned(db, story).empty());
}

TEST_F(InMarkTextUtilsTest, TheTextLimitFlagIsPutBackOnEveryPath) {
    // A value other than 0 is used so that a path resetting the flag, rather than restoring it,
    // would be noticed. Reading it back first tells whether this host keeps the flag at all.
    InLimitUtils::IgnoreTextLimit::SetIgnore(5);
    if (InLimitUtils::IgnoreTextLimit::GetIgnore() != 5)
        GTEST_SKIP() << "no text-limit service in this host";
    ASSERT_EQ(Create(6, 4, 1), 0);
    // Together with the creation above, these calls cover a success and a refusal for both
    // creating and deleting.
    EXPECT_EQ(Create(7, 2, 1), IxErr::MARKOVERLAP);
    EXPECT_EQ(InMarkTextUtils::DeleteMark(handle, 0, 2, kType), IxErr::NOMARKOVERLAP);
    EXPECT_EQ(InMarkTextUtils::DeleteMark(handle, 6, 4, kType), 0);
    EXPECT_EQ(InLimitUtils::IgnoreTextLimit::GetIgnore(), 5);
    // The flag is set through static calls and outlives the fixture, so it is cleared for the
    // tests that follow.
    InLimitUtils::IgnoreTextLimit::SetIgnore(0);
}

} // namespace in_mark_text_utils_test

namespace in_mark_text_utils_test {

TEST_F(InMarkTextUtilsTest, OneUndoTakesASplitOrARewriteBackWhole) {
    ASSERT_EQ(Create(6, 4, 1), 0);
    // The split both shortens the old mark to 6 to 8 and adds a new one, yet a single undo must
    // reverse the two changes.
    ASSERT_EQ(Create(8, 2, 2), 0);
    const std::vector<Placed> split{{6, 8, 1}, {8, 10, 2}};
    ASSERT_EQ(Read(), split);
    testsupport::HostDriver &driver = host.host.driver;
    ASSERT_TRUE(driver.Undo(db));
    EXPECT_EQ(Read(), (std::vector<Placed>{{6, 10, 1}}));
    // Two items means that the added pair left the strand as well.
    EXPECT_EQ(MarkHost::Owned(db, story).size(), 2u);
    ASSERT_TRUE(driver.Redo(db));
    EXPECT_EQ(Read(), split);
    // A rewrite of the same range is a step of its own too.
    ASSERT_EQ(Create(8, 2, 3), 0);
    EXPECT_EQ(Read(), (std::vector<Placed>{{6, 8, 1}, {8, 10, 3}}));
    // Only the rewrite from key 2 to 3 is taken back; the earlier split stays.
    ASSERT_TRUE(driver.Undo(db));
    EXPECT_EQ(Read(), split);
}

} // namespace in_mark_text_utils_test
