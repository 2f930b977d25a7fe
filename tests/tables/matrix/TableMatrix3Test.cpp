/*
 * Tests the whole table matrix: a list of criteria, a list of body fields and the AutoUpdate
 * switch. Most tests build a matrix through its setters, or from hand-written stream members, and
 * then compare its getters, its bytes or the line ids it derives. The criteria follow the rules of
 * a single criterion, and some tests write flags directly to get round the adjustments the setters
 * make. The last tests cover collecting field ids, copying, and the matrix as a part of table
 * marks and slugs.
 */
#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "host/values/records/TableMark.h"
#include "host/values/records/TableMatrixMaker.h"
#include "host/values/records/TableSlug.h"
#include "tables/matrix/LineId.h"
#include "tables/matrix/TableMatrix3.h"
#include "tests/host/values/ValueBytes.h"
#include "tests/host/values/records/RecordTestSupport.h"
#include "tests/support/ScopedSlot.h"
#include "tests/tables/matrix/MatrixStreams.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace TableMatrix3Test {

using matrixstreams::MemberIds;
using matrixstreams::Members;
using matrixstreams::ReadFrom;
using matrixstreams::WrittenBy;
using valuebytes::ReadHex;
using valuebytes::WriteHex;

constexpr uint32_t V = _FieldEntry3::Vertical;
constexpr uint32_t E = _FieldEntry3::ExtraRows;
constexpr uint32_t S = _FieldEntry3::SubTable;
constexpr uint32_t Show = _FieldEntry3::Show;
constexpr uint32_t Rep = _FieldEntry3::Repeat;

ZTKeyArr Keys(std::initializer_list<int32_t> ids) {
    ZTKeyArr keys;
    for (int32_t id : ids)
        EXPECT_EQ(keys.Add(id), 0);
    return keys;
}

// Keeps the order of the array, so a comparison also checks how the ids are sorted.
std::vector<int32_t> Ids(const ZTKeyArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    return out;
}

// Takes the matrix without const because GetCriterion gives access to the stored criterion itself;
// tests below write flags through it.
std::vector<uint32_t> CriterionFlags(TableMatrix3 &m) {
    std::vector<uint32_t> out;
    for (uint16_t i = 0; i < m.GetCriterionCount(); ++i)
        out.push_back(m.GetCriterion(i).Flags);
    return out;
}

// Works in two steps, since SetBodyFieldIds carries ids alone: the list is set first, then each
// sort key and flag word goes in by position.
void AddBody(TableMatrix3 &m, std::initializer_list<_FieldEntry3> entries) {
    std::vector<int32_t> ids;
    for (const _FieldEntry3 &e : entries)
        ids.push_back(e.FieldId);
    ZTKeyArr keys;
    for (int32_t id : ids)
        ASSERT_EQ(keys.Add(id), 0);
    ASSERT_EQ(m.SetBodyFieldIds(keys), 0);
    // Counts along with the entries. Going by position and not by id keeps entries apart that
    // share a field id.
    uint16_t i = 0;
    for (const _FieldEntry3 &e : entries)
        m.SetBodyFieldSort(i++, e.SortKey, e.Flags);
}

// Criterion 0 grouping 12 (Show, descending), criterion 1 grouping 20 vertical; body 5, 6.
void MakeSample(TableMatrix3 &m) {
    ASSERT_EQ(m.SetCriterion(0, {12, -12, Show}), 0);
    ASSERT_EQ(m.SetCriterionFieldIds(0, Keys({12, -1, 14})), 0);
    // Position 2 is field 14: the list given above already has the shown grouping field in front
    // and the marker -1, so nothing shifts.
    m.SetCriterionFieldSort(0, 2, -15, 0);
    ASSERT_EQ(m.SetCriterion(1, {20, 0, V | E}), 0);
    AddBody(m, {{5, -7, 0}, {-8, 9, 0}, {6, 0, _FieldEntry3::NewLine}});
    m.AutoUpdate = 1;
}

TEST(TableMatrix3, WritesItsMembersByteForByte) {
    TableMatrix3 m;
    EXPECT_EQ(WriteHex(m), "20 3d 00 00 6f ff");
    ASSERT_EQ(m.SetCriterion(0, {12, -12, 0x30}), 0);
    AddBody(m, {{5, -7, 0}});
    m.AutoUpdate = 1;
    // Fixed bytes catch a changed member id, order or width, which a round trip would miss because
    // writer and reader would change together.
    EXPECT_EQ(WriteHex(m), "60 37 30 01 00 00 00 0c 30 05 ff ff ff f4 30 08 00 00 00 30 30 06 00 00 00 0c "
                           "30 06 ff ff ff ff 6f ff 30 38 00 00 00 05 30 3b ff ff ff f9 20 3d 00 01 6f ff");
}

TEST(TableMatrix3, ReadsBackWhatItWritesInBothStreamForms) {
    TableMatrix3 m;
    MakeSample(m);
    for (bool compact : {false, true}) {
        tagtest::StreamMode mode(compact);
        const std::string bytes = WrittenBy(m);
        // A new matrix for each stream form, so nothing read in the first pass can make the second
        // one succeed.
        TableMatrix3 back;
        ASSERT_EQ(ReadFrom(back, bytes), 0) << compact;
        // Writing the matrix again and comparing bytes covers whatever is stored; the checks after
        // it pin down single values.
        EXPECT_EQ(WrittenBy(back), bytes) << compact;
        EXPECT_EQ(back.GetCriterionCount(), 2);
        EXPECT_EQ(back.GetCriterion(0), (_FieldEntry3{12, -12, Show}));
        EXPECT_EQ(back.GetCriterionFieldAt(0, 2), 14);
        int32_t sort = 0;
        // Starts at 9 so that the 0 expected below must have been written by the call.
        uint32_t flags = 9;
        back.GetCriterionFieldSort(0, 2, sort, flags);
        EXPECT_EQ(sort, -15);
        EXPECT_EQ(flags, 0u);
        EXPECT_EQ(back.GetBodyField(1), -8);
        EXPECT_EQ(back.AutoUpdate, 1);
    }
}

TEST(TableMatrix3, TravelsThroughPlainAndZippedBlobs) {
    TableMatrix3 m;
    MakeSample(m);
    for (int32_t compress : {0, 1}) {
        ZTBinary blob;
        ASSERT_EQ(WriteObjectToBlobMode(m, compress, blob), 0);
        // The result is compared with the mode itself: 0 for the plain blob, 1 for the compressed
        // one.
        EXPECT_EQ(IsCompressedBlob(blob), compress);
        TableMatrix3 back;
        // The reader is not told the form and has to recognise it from the blob.
        ASSERT_EQ(ReadObjectFromBlob(blob, back), 0);
        EXPECT_EQ(WriteHex(back), WriteHex(m)) << compress;
    }
}

TEST(TableMatrix3, ReadsTheOlderBodySortAndSkipsItsOwnUnknownMembers) {
    TableMatrix3 m;
    ASSERT_EQ(ReadFrom(m, Members([](ZTTagWriter &w) {
                           (void)w.WriteLong(56, 5);
                           (void)w.WriteLong(60, 3);
                           (void)w.WriteLong(56, 6);
                           (void)w.WriteLong(56, 5);
                           (void)w.WriteLong(60, 1);
                           (void)w.WriteLong(57, 5);
                           (void)w.WriteLong(58, -7);
                           (void)w.WriteLong(58, 4);  // nothing remembered any more
                           (void)w.WriteLong(57, 99); // no body field 99
                           (void)w.WriteLong(58, 2);
                           (void)w.WriteLong(0, 1); // skipped members
                           (void)w.WriteChars(54, "x", 1);
                           (void)w.WriteLong(66, 1);
                           (void)w.WriteShort(61, 2);
                       })),
              0);
    // Three entries, since field 5 was given twice and a repeated id is kept as an entry of its
    // own.
    ASSERT_EQ(m.GetBodyFieldCount(), 3);
    std::vector<_FieldEntry3> body;
    for (uint16_t i = 0; i < 3; ++i) {
        _FieldEntry3 e{m.GetBodyField(i), 0, 0};
        // The sort key and flags go straight into `e`, replacing the zeros it was made with.
        m.GetBodyFieldSort(i, e.SortKey, e.Flags);
        body.push_back(e);
    }
    // The last entry with field 5 takes the older sort key, and its flags are cleared.
    EXPECT_EQ(body, (std::vector<_FieldEntry3>{{5, 0, 3}, {6, 0, 0}, {5, -7, 0}}));
    // The stored switch was 2 and is read as 1.
    EXPECT_EQ(m.AutoUpdate, 1);
    // Three body fields are present, and the matrix still counts as empty because it has no
    // criterion.
    EXPECT_TRUE(m.IsEmpty());
    // A zero value in place of a criterion appends a cleared one.
    ASSERT_EQ(ReadFrom(m, Members([](ZTTagWriter &w) { (void)w.WriteTag(55, ZTTagType::Zero); })), 0);
    ASSERT_EQ(m.GetCriterionCount(), 1);
    EXPECT_EQ(m.GetCriterion(0), (_FieldEntry3{}));
    // The second read started afresh: the three body fields of the first one are gone.
    EXPECT_EQ(m.GetBodyFieldCount(), 0);
}

TEST(TableMatrix3, RefusesMembersItCannotPlaceAndKeepsWhatItRead) {
    struct Case {
        const char *what;
        std::function<void(ZTTagWriter &)> write;
        // How many criteria and body fields remain after the refusal. In the first case field 4
        // was read before the bad member and field 5 comes after it, which leaves one.
        uint16_t criteria, body;
    } cases[] = {
        {"member above 66",
         [](ZTTagWriter &w) {
             (void)w.WriteLong(56, 4);
             (void)w.WriteLong(67, 1);
             (void)w.WriteLong(56, 5);
         },
         0, 1},
        {"body sort before a body field", [](ZTTagWriter &w) { (void)w.WriteLong(59, 1); }, 0, 0},
        {"body flags before a body field", [](ZTTagWriter &w) { (void)w.WriteLong(60, 1); }, 0, 0},
        {"a 32-bit switch", [](ZTTagWriter &w) { (void)w.WriteLong(61, 1); }, 0, 0},
        {"a criterion that fails inside",
         [](ZTTagWriter &w) {
             // The first criterion is complete. The second opens by hand and holds a sort key with
             // no field before it, so it fails inside; it is not counted, and the first one stays.
             _TabCrit3 one;
             one.Crit = {3, 3, 0};
             (void)w.WriteStruct(55, one);
             (void)w.WriteStructTag(55);
             (void)w.WriteLong(9, 1);
             (void)w.WriteEnd();
         },
         1, 0},
    };
    for (const Case &c : cases) {
        TableMatrix3 m;
        EXPECT_EQ(ReadFrom(m, Members(c.write)), ZTErr::SQL_BLSTRUCT) << c.what;
        EXPECT_EQ(m.GetCriterionCount(), c.criteria) << c.what;
        EXPECT_EQ(m.GetBodyFieldCount(), c.body) << c.what;
    }
}

TEST(TableMatrix3, RefusesMoreCriteriaOrBodyFieldsThanItsCountsHold) {
    const std::string body = Members([](ZTTagWriter &w) {
        // One body field more than the limit; the limit itself is what must remain.
        for (int32_t i = 0; i <= _FieldArr3::kMaxEntries; ++i)
            (void)w.WriteLong(56, 4);
    });
    TableMatrix3 m;
    EXPECT_EQ(ReadFrom(m, body), ZTErr::SQL_BLSTRUCT);
    EXPECT_EQ(m.GetBodyFieldCount(), _FieldArr3::kMaxEntries);
    _TabCrit3 criterion;
    criterion.Crit = {3, 3, 0};
    const std::string criteria = Members([&](ZTTagWriter &w) {
        for (int32_t i = 0; i <= _CritArr3::kMaxCriteria; ++i)
            (void)w.WriteStruct(55, criterion);
    });
    // Reuses the matrix that has just refused a read, so a failed read must not hinder the next
    // one. The criteria are cut off at their own limit.
    EXPECT_EQ(ReadFrom(m, criteria), ZTErr::SQL_BLSTRUCT);
    EXPECT_EQ(m.GetCriterionCount(), _CritArr3::kMaxCriteria);
}

TEST(TableMatrix3, SetCriterionAppendsBeyondTheCountAndNormalizesExtraRows) {
    TableMatrix3 m;
    ASSERT_EQ(m.SetCriterion(0, {1, 0, V | E}), 0);
    ASSERT_EQ(m.SetCriterion(1, {2, 0, V}), 0);
    // Index 5 lies beyond the two criteria present, so the new one becomes number 2 and no gap is
    // left.
    ASSERT_EQ(m.SetCriterion(5, {3, 0, V | E}), 0);
    EXPECT_EQ(m.GetCriterionCount(), 3);
    ASSERT_EQ(m.SetCriterion(9, {4, 0, V | S | E}), 0);
    // The third criterion follows a vertical one without Extra rows and loses the bit. The fourth
    // follows such a criterion as well, but it has the SubTable flag and keeps Extra rows.
    EXPECT_EQ(CriterionFlags(m), (std::vector<uint32_t>{V | E, V, V, V | S | E}));
    EXPECT_EQ(m.GetCriterionField(2), 3);
    // The third lost Extra rows, so its table-body marker came back.
    EXPECT_GE(m.FindCriterionField(2, -1), 0);
    // The first criterion kept Extra rows and so has no marker. A criterion index past the end, as
    // in the next check, gives -1 as well.
    EXPECT_EQ(m.FindCriterionField(0, -1), -1);
    EXPECT_EQ(m.FindCriterionField(7, 1), -1);
    m.TruncateCriteria(2);
    EXPECT_EQ(m.GetCriterionCount(), 2);
    m.TruncateCriteria(0);
    // Cutting to zero releases the list, and the getters below have to work with the null pointer.
    EXPECT_EQ(m.Criteria, nullptr);
    EXPECT_EQ(m.GetCriterionCount(), 0);
    EXPECT_TRUE(m.IsEmpty());
}

TEST(TableMatrix3, MakesTheLineIdsOfCriteriaAndBodyCells) {
    TableMatrix3 m;
    ASSERT_EQ(m.SetCriterion(0, {1, 0, 0}), 0);
    ASSERT_EQ(m.SetCriterion(1, {2, 0, V}), 0);
    ASSERT_EQ(m.SetCriterion(2, {3, 0, 0}), 0);
    ASSERT_EQ(m.SetCriterion(3, {4, 0, V | E}), 0);
    ASSERT_EQ(m.SetCriterionFieldIds(3, Keys({12, -1, 0, 14})), 0);
    // Extra rows took the marker out again; put the list back as the dialog would leave it.
    m.GetCriterion(3).Flags = V;
    // The list is set a second time because the flags were changed directly, which does not bring
    // back the fields removed before.
    ASSERT_EQ(m.SetCriterionFieldIds(3, Keys({12, -1, 0, 14})), 0);
    // The level counts criteria of the same orientation: 0 and 2 are horizontal, so criterion 2 is
    // at level 2 with flag 0. Criteria 1 and 3 are vertical, so criterion 3 is also at level 2,
    // with flag 1.
    EXPECT_EQ(m.GetCriterionLineId(2, -1), MakeLineId(2, 1, 0));
    EXPECT_EQ(m.GetCriterionLineId(3, -1), MakeLineId(2, 1, 1));
    EXPECT_EQ(m.GetCriterionLineId(3, 0), MakeLineId(2, 1, 1));
    // The index counts real fields from 1 and passes over the marker and the 0: in 12, -1, 0, 14
    // the field at position 3 is the second.
    EXPECT_EQ(m.GetCriterionLineId(3, 3), MakeLineId(2, 2, 1));
    // The marker, the field 0, a position past the list and a criterion past the last one have no
    // line id.
    EXPECT_EQ(m.GetCriterionLineId(3, 1), kNoLineId);
    EXPECT_EQ(m.GetCriterionLineId(3, 2), kNoLineId);
    EXPECT_EQ(m.GetCriterionLineId(3, 4), kNoLineId);
    EXPECT_EQ(m.GetCriterionLineId(4, -1), kNoLineId);
    AddBody(m, {{5, 0, 0}, {0, 0, 0}, {6, 0, _FieldEntry3::NewLine}, {7, 0, 0}});
    EXPECT_EQ(m.GetBodyLineId(0, 0), MakeLineId(0, 1, 0));
    EXPECT_EQ(m.GetBodyLineId(0, 1), kNoLineId);
    EXPECT_EQ(m.GetBodyLineId(1, 1), MakeLineId(0, 3, 0));
    EXPECT_EQ(m.GetBodyLineId(2, 0), kNoLineId);
    uint16_t lines = 0, longest = 0;
    m.GetBodyLayout(lines, longest);
    EXPECT_EQ(lines, 2);
    // The empty field 0 has no line id, yet it takes up a cell, so the first line is two long as
    // well.
    EXPECT_EQ(longest, 2);
}

TEST(TableMatrix3, TellsUsableAndFlatMatrices) {
    struct Case {
        const char *what;
        // Flags of the criteria from the outermost in. In the vertical list the last criterion is
        // shown without Repeat and the matrix is still flat; a shown one further out without
        // Repeat makes it not flat.
        std::vector<uint32_t> criteria;
        std::vector<uint32_t> bodyFlags;
        bool usable, flat;
    } cases[] = {
        {"body only", {}, {0, 0}, false, true},
        {"body only, second line", {}, {0, _FieldEntry3::NewLine}, false, false},
        {"vertical list", {V, V | Rep | Show, V | Show}, {0, 0}, true, true},
        {"shown group without repeat", {V | Show, V}, {0}, true, false},
        {"extra rows", {V | E}, {0}, true, false},
        {"horizontal", {0}, {0}, true, false},
        {"later sub table", {V, V | S}, {0}, true, false},
        {"mixed without body", {V, 0}, {}, false, false},
        {"same orientation without body", {0, 0}, {}, true, false},
        {"empty", {}, {}, false, true},
    };
    for (const Case &c : cases) {
        TableMatrix3 m;
        int32_t field = 1;
        for (uint32_t flags : c.criteria) {
            // Set without flags first, then given them directly, so that SetCriterion cannot
            // adjust the combination under test.
            ASSERT_EQ(m.SetCriterion(static_cast<uint16_t>(m.GetCriterionCount()), {field++, 0, 0}), 0);
            m.GetCriterion(static_cast<uint16_t>(m.GetCriterionCount() - 1)).Flags = flags;
        }
        ZTKeyArr ids;
        // Ids from 50 on stay clear of the criteria's fields, which count up from 1.
        for (size_t i = 0; i < c.bodyFlags.size(); ++i)
            ASSERT_EQ(ids.Add(50 + static_cast<int32_t>(i)), 0);
        ASSERT_EQ(m.SetBodyFieldIds(ids), 0);
        for (size_t i = 0; i < c.bodyFlags.size(); ++i)
            m.SetBodyFieldSort(static_cast<uint16_t>(i), 0, c.bodyFlags[i]);
        EXPECT_EQ(m.IsUsable(), c.usable) << c.what;
        EXPECT_EQ(m.IsFlatList(), c.flat) << c.what;
    }
}

TEST(TableMatrix3, CollectsEveryFieldItNamesOnce) {
    TableMatrix3 m;
    MakeSample(m);
    ZTKeyArr ids;
    // An id from before the call; it is missing from the expected list, so collecting starts by
    // clearing the array.
    ASSERT_EQ(ids.Add(77), 0);
    ASSERT_EQ(m.CollectFieldIds(ids), 0);
    // Body 5 (sort 7), list form -8 as 6, 6; criterion 12 (sort 12), 14 (sort 15), marker -1;
    // criterion 20 with its marker.
    EXPECT_EQ(Ids(ids), (std::vector<int32_t>{-1, 5, 6, 7, 9, 12, 14, 15, 20}));
}

TEST(TableMatrix3, AssignCopiesOnlyListsThatHoldEntries) {
    TableMatrix3 source;
    MakeSample(source);
    TableMatrix3 copy;
    ASSERT_EQ(copy.Assign(source), 0);
    EXPECT_EQ(WriteHex(copy), WriteHex(source));
    // Assigning a matrix to itself must not clear the lists before they are copied.
    ASSERT_EQ(copy.Assign(copy), 0);
    EXPECT_EQ(WriteHex(copy), WriteHex(source));
    // A body list that exists but is empty is not copied.
    TableMatrix3 hollow;
    ASSERT_EQ(hollow.SetCriterion(0, {3, 0, 0}), 0);
    hollow.BodyFields = new _FieldArr3();
    ASSERT_EQ(copy.Assign(hollow), 0);
    // `copy` held the sample's three body fields until now, so the assignment also has to remove
    // what the source does not have.
    EXPECT_EQ(copy.BodyFields, nullptr);
    EXPECT_EQ(copy.GetCriterionCount(), 1);
    // The sample had set the switch to 1; it is taken over from `hollow` like the lists.
    EXPECT_EQ(copy.AutoUpdate, 0);
    ASSERT_EQ(copy.Clear(), 0);
    EXPECT_EQ(copy.Criteria, nullptr);
}

TEST(TableMatrix3, TableMarksAndSlugsEmbedItThroughTheirHook) {
    // Marks and slugs create their matrix through this slot, so it has to be filled before the
    // first mark is built and stay so while one is read back.
    testsupport::ScopedSlot slot(TableMatrixMakerSlot, NewTableMatrix3);
    TableMatrix3 m;
    MakeSample(m);
    TableMark mark(0, -1, 12, 0, -1, nullptr, &m);
    // The member has a more general type, and the cast shows that a TableMatrix3 is behind it.
    ASSERT_NE(dynamic_cast<TableMatrix3 *>(mark.matrix), nullptr);
    TableMark back;
    ASSERT_EQ(recordtest::ReadStored(back, recordtest::StoredHex(mark)), 0);
    auto *read = dynamic_cast<TableMatrix3 *>(back.matrix);
    // Ends the test if reading produced no matrix or one of another type, before the pointer is
    // used.
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetCriterionCount(), 2);
    EXPECT_EQ(WriteHex(*read), WriteHex(m));
    TableSlug slug(0, -1, -1, -1, 0, -1, ZTWString(), &m);
    auto *inSlug = dynamic_cast<TableMatrix3 *>(slug.matrix);
    ASSERT_NE(inSlug, nullptr);
    // The sample's three body fields show that the slug carries the contents and not just an empty
    // matrix of the right type.
    EXPECT_EQ(inSlug->GetBodyFieldCount(), 3);
}

} // namespace TableMatrix3Test
