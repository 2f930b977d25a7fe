/*
 * Exercises a grouping criterion and its list of dependent fields, first in memory and then as a
 * tagged stream. The list tests cover replacing ids, the limit on entries and the split into
 * lines. The criterion tests follow how Normalize keeps the field list in step with the flags, and
 * how Set and SetFieldIds rely on that. The stream tests write members through the helpers of
 * MatrixStreams.h and read them back, including older members and input that has to be refused.
 */
#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "tables/matrix/_FieldArr3.h"
#include "tables/matrix/_TabCrit3.h"
#include "tests/tables/matrix/MatrixStreams.h"

#include <gtest/gtest.h>

#include <vector>

namespace TabCritTest {

using matrixstreams::MemberIds;
using matrixstreams::Members;
using matrixstreams::ReadFrom;
using matrixstreams::WrittenBy;

// Copies the entries out so that a whole list, order included, is compared in one check.
std::vector<_FieldEntry3> Entries(const _FieldArr3 &list) {
    std::vector<_FieldEntry3> out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.push_back(list.GetAt(i));
    return out;
}

// Emptied first, so a test can refill the same list. A failed assertion leaves only this helper,
// not the test that called it.
void Fill(_FieldArr3 &list, std::initializer_list<_FieldEntry3> entries) {
    list.SetSize(0);
    for (const _FieldEntry3 &e : entries)
        ASSERT_EQ(list.Append(e), 0);
}

ZTKeyArr Keys(std::initializer_list<int32_t> ids) {
    ZTKeyArr keys;
    for (int32_t id : ids)
        EXPECT_EQ(keys.Add(id), 0);
    return keys;
}

TEST(FieldList, SetIdsKeepsTheSortsOfEntriesThatStay) {
    _FieldArr3 list;
    Fill(list, {{5, -5, 0}, {7, 0, 1}});
    // The result follows the order of the new ids, but each id that stays brings its old sort key
    // and flags along: 5 moves to the end and is still sorted by -5.
    ASSERT_EQ(list.SetIds(Keys({7, 5})), 0);
    EXPECT_EQ(Entries(list), (std::vector<_FieldEntry3>{{7, 0, 1}, {5, -5, 0}}));
    ASSERT_EQ(list.SetIds(Keys({7})), 0);
    EXPECT_EQ(Entries(list), (std::vector<_FieldEntry3>{{7, 0, 1}}));
    // An id given twice gets a fresh entry at its second place; new ids are inserted.
    Fill(list, {{5, -5, 1}, {9, 9, 0}});
    // The first 5 takes over the old entry {5, -5, 1}; the second finds it used up and starts with
    // zeros. 9 is not named any more and disappears.
    ASSERT_EQ(list.SetIds(Keys({5, 3, 5})), 0);
    EXPECT_EQ(Entries(list), (std::vector<_FieldEntry3>{{5, -5, 1}, {3, 0, 0}, {5, 0, 0}}));
    // With field 5 at positions 0 and 2, the last one is found.
    EXPECT_EQ(list.FindField(5), 2);
    EXPECT_EQ(list.FindField(4), -1);
}

TEST(FieldList, SetIdsRefusesMoreIdsThanPositionsHold) {
    _FieldArr3 list;
    Fill(list, {{5, -5, 0}});
    ZTKeyArr many;
    // The <= makes one id more than the list may hold.
    for (int32_t i = 0; i <= _FieldArr3::kMaxEntries; ++i)
        ASSERT_EQ(many.Add(i + 1), 0);
    EXPECT_EQ(list.SetIds(many), ZTErr::ARR_OVERFL);
    // The refusal comes before any change: the old entry is still there with its sort key.
    EXPECT_EQ(Entries(list), (std::vector<_FieldEntry3>{{5, -5, 0}}));
}

TEST(FieldList, LinesOpenAtNewLineEntries) {
    _FieldArr3 list;
    // Values other than zero show that an empty list writes both results.
    uint16_t lines = 9, longest = 9;
    list.GetLayout(lines, longest);
    EXPECT_EQ(lines, 0);
    EXPECT_EQ(longest, 0);
    // The flag on the first entry opens no extra line.
    Fill(list, {{11, 0, 1}, {12, 0, 1}, {13, 0, 0}, {14, 0, 0}, {15, 0, 1}});
    list.GetLayout(lines, longest);
    EXPECT_EQ(lines, 3);
    EXPECT_EQ(longest, 3);
    int16_t index = -1;
    EXPECT_EQ(list.GetFieldAtCell(1, 1, &index), 13);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(list.GetFieldAtCell(0, 0, &index), 11);
    EXPECT_EQ(index, 0);
    // A line past the last one gives field 0 and the number of entries as the index.
    EXPECT_EQ(list.GetFieldAtCell(3, 0, &index), 0);
    EXPECT_EQ(index, 5);
    EXPECT_EQ(list.GetFieldAtCell(0, 1, &index), 0);
}

TEST(Criterion, NormalizeFollowsTheFlags) {
    _TabCrit3 c;
    // Extra rows without Vertical is cleared and a table-body marker appended.
    c.Crit = {12, 0, _FieldEntry3::ExtraRows};
    ASSERT_EQ(c.Normalize(), 0);
    // A sort key of 0 is replaced by the grouping field itself, here 12.
    EXPECT_EQ(c.Crit, (_FieldEntry3{12, 12, 0}));
    EXPECT_EQ(Entries(c.Fields), (std::vector<_FieldEntry3>{{-1, 0, 0}}));
    // Show puts the grouping field first; Vertical with Extra rows removes the marker.
    c.Crit.Flags = _FieldEntry3::Show | _FieldEntry3::Vertical | _FieldEntry3::ExtraRows;
    ASSERT_EQ(c.Normalize(), 0);
    EXPECT_EQ(Entries(c.Fields), (std::vector<_FieldEntry3>{{12, 0, 0}}));
    // Without Show the grouping field goes, the marker comes back.
    c.Crit.Flags = _FieldEntry3::Vertical;
    ASSERT_EQ(c.Normalize(), 0);
    EXPECT_EQ(Entries(c.Fields), (std::vector<_FieldEntry3>{{-1, 0, 0}}));
    // A grouping field already present stays where it stands.
    Fill(c.Fields, {{3, 0, 0}, {4, 0, 0}, {-1, 0, 0}, {12, -3, 0}});
    c.Crit.Flags = _FieldEntry3::Show;
    ASSERT_EQ(c.Normalize(), 0);
    // The marker and the field are both present, so neither is added a second time, and the field
    // keeps its sort key -3.
    EXPECT_EQ(Entries(c.Fields), (std::vector<_FieldEntry3>{{3, 0, 0}, {4, 0, 0}, {-1, 0, 0}, {12, -3, 0}}));
}

TEST(Criterion, SetCarriesTheGroupingFieldsEntryToTheNewField) {
    _TabCrit3 c;
    c.Crit = {12, -12, _FieldEntry3::Show};
    Fill(c.Fields, {{12, 7, 1}, {20, 0, 0}, {-1, 0, 0}});
    ASSERT_EQ(c.Set({20, 0, _FieldEntry3::Show}), 0);
    EXPECT_EQ(c.Crit, (_FieldEntry3{20, 20, _FieldEntry3::Show}));
    // The entry of the old field 12 is renamed to 20 with its sort key 7 and flag 1, and the
    // separate entry 20 goes, so the field does not appear twice.
    EXPECT_EQ(Entries(c.Fields), (std::vector<_FieldEntry3>{{20, 7, 1}, {-1, 0, 0}}));
    // The new ids leave out 20, so its entry is dropped with its sort key; the one that comes back
    // is a fresh {20, 0, 0} and not {20, 7, 1}.
    ASSERT_EQ(c.SetFieldIds(Keys({30})), 0);
    // Normalize puts the shown grouping field back first and the marker last.
    EXPECT_EQ(Entries(c.Fields), (std::vector<_FieldEntry3>{{20, 0, 0}, {30, 0, 0}, {-1, 0, 0}}));
}

TEST(Criterion, WritesFieldSortFlagsThenTheDependentFields) {
    _TabCrit3 c;
    c.Crit = {12, -12, 0x30};
    Fill(c.Fields, {{12, 0, 0}, {-1, 0, 0}});
    const std::string bytes = WrittenBy(c);
    EXPECT_EQ(MemberIds(bytes), (std::vector<int>{1, 5, 8, 6, 6}));
    Fill(c.Fields, {{12, -4, 0}, {-5, 0, 3}, {7, 2, 1}});
    const std::string more = WrittenBy(c);
    // Each field writes member 6, followed by 9 for a sort key other than 0 and 10 for flags other
    // than 0. Here 12 gives 6, 9; -5 gives 6, 10; 7 gives 6, 9, 10.
    EXPECT_EQ(MemberIds(more), (std::vector<int>{1, 5, 8, 6, 9, 6, 10, 6, 9, 10}));
    for (bool compact : {false, true}) {
        // The mode has to cover the reading too, so both happen while this object lives.
        tagtest::StreamMode mode(compact);
        const std::string written = WrittenBy(c);
        _TabCrit3 back;
        ASSERT_EQ(ReadFrom(back, written), 0);
        EXPECT_EQ(back.Crit, c.Crit);
        EXPECT_EQ(Entries(back.Fields), Entries(c.Fields));
        EXPECT_EQ(WrittenBy(back), written) << compact;
    }
}

TEST(Criterion, ReadsTheOlderFlagMembersInOrder) {
    _TabCrit3 c;
    ASSERT_EQ(ReadFrom(c, Members([](ZTTagWriter &w) {
                           (void)w.WriteLong(1, 12);
                           (void)w.WriteLong(8, 0x10);
                           (void)w.WriteByte(2, 1);
                       })),
              0);
    // Member 8 sets 0x10 and the later member 2 adds 0x20 to it.
    EXPECT_EQ(c.Crit.Flags, 0x30u);
    // Without member 5 the grouping field is the sort key; member 8 replaces the older bits.
    EXPECT_EQ(c.Crit.SortKey, 12);
    ASSERT_EQ(ReadFrom(c, Members([](ZTTagWriter &w) {
                           (void)w.WriteLong(1, 12);
                           (void)w.WriteByte(2, 1);
                           (void)w.WriteByte(7, 1);
                           (void)w.WriteByte(3, 1);
                           (void)w.WriteByte(4, 1);
                           (void)w.WriteByte(7, 0);
                           (void)w.WriteLong(5, 0);
                           (void)w.WriteByte(11, 9);
                       })),
              0);
    EXPECT_EQ(c.Crit.Flags, 0x70u);
    // Member 5 is present this time but holds 0, and the grouping field still serves as the sort
    // key.
    EXPECT_EQ(c.Crit.SortKey, 12);
    ASSERT_EQ(ReadFrom(c, Members([](ZTTagWriter &w) {
                           (void)w.WriteByte(2, 1);
                           (void)w.WriteLong(8, 0x10);
                       })),
              0);
    // The same two members as in the first read, the other way round: the 0x20 of member 2 is lost
    // when member 8 arrives after it.
    EXPECT_EQ(c.Crit.Flags, 0x10u);
}

TEST(Criterion, RefusesWhatItCannotPlace) {
    struct Case {
        const char *what;
        std::function<void(ZTTagWriter &)> write;
        // The dependent fields expected after the failure. What was read before the bad member
        // stays, and what follows it is not read: field 4 is kept, field 5 never arrives.
        std::vector<_FieldEntry3> fields;
    } cases[] = {
        {"sort before any field", [](ZTTagWriter &w) { (void)w.WriteLong(9, 3); }, {}},
        {"flags before any field",
         [](ZTTagWriter &w) {
             (void)w.WriteLong(10, 3);
             (void)w.WriteLong(6, 4);
         },
         {}},
        {"member above 15",
         [](ZTTagWriter &w) {
             (void)w.WriteLong(6, 4);
             (void)w.WriteLong(16, 1);
             (void)w.WriteLong(6, 5);
         },
         {{4, 0, 0}}},
        {"a text for a field id",
         [](ZTTagWriter &w) {
             (void)w.WriteLong(6, 4);
             (void)w.WriteChars(6, "x", 1);
         },
         {{4, 0, 0}}},
        {"a 16-bit boolean", [](ZTTagWriter &w) { (void)w.WriteShort(3, 1); }, {}},
    };
    for (const Case &c : cases) {
        _TabCrit3 crit;
        // Values from before the read, to show that they do not survive it even when the read
        // fails.
        crit.Crit = {99, 99, 0};
        EXPECT_EQ(ReadFrom(crit, Members(c.write)), ZTErr::SQL_BLSTRUCT) << c.what;
        EXPECT_EQ(Entries(crit.Fields), c.fields) << c.what;
        EXPECT_EQ(crit.Crit.FieldId, 0) << c.what;
    }
}

TEST(Criterion, RefusesMoreDependentFieldsThanPositionsHold) {
    const std::string bytes = Members([](ZTTagWriter &w) {
        (void)w.WriteLong(1, 3);
        // Writes one field more than the limit; the check on the count below shows that those
        // within the limit were kept.
        for (int32_t i = 0; i <= _FieldArr3::kMaxEntries; ++i)
            (void)w.WriteLong(6, 4);
    });
    _TabCrit3 c;
    EXPECT_EQ(ReadFrom(c, bytes), ZTErr::SQL_BLSTRUCT);
    EXPECT_EQ(c.Fields.GetCount(), _FieldArr3::kMaxEntries);
}

} // namespace TabCritTest
