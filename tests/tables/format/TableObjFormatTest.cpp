/*
 * Checks how table format records are written to and read from a tagged byte stream, in which a
 * member is an id followed by its value. FullFormat builds a format with nested lines, groups,
 * cells and columns; WrittenBy turns it into bytes, and MemberIds and Nested take those bytes
 * apart level by level so that the order of the ids can be compared. The other tests feed small or
 * hand-written streams to single records to pin down defaults, older tags, unknown tags, failures
 * and copying.
 */
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagWriter.h"
#include "tables/format/TabObjFmtVariantTexts.h"
#include "tables/format/TableObjFormat.h"
#include "tests/tables/matrix/MatrixStreams.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace TableObjFormatTest {

using matrixstreams::MemberIds;
using matrixstreams::Members;
using matrixstreams::ReadFrom;
using matrixstreams::WrittenBy;

// Copies by length rather than up to a terminator, and gives a type that gtest can compare with
// u"" literals.
std::u16string Str(const ZTWString &text) {
    return std::u16string(text.GetText(), text.GetLength());
}

// Keeps the stored order of the entries, so a comparison with a literal list checks the ordering
// by key as well as the contents.
std::vector<std::pair<int32_t, std::u16string>> Variants(const LBArray2 &texts) {
    std::vector<std::pair<int32_t, std::u16string>> out;
    for (int32_t i = 0; i < texts.GetCount(); ++i)
        out.emplace_back(texts.GetKeyAt(i), Str(*texts.GetTextAt(i)));
    return out;
}

// The members of the nested structure written under the given id, as bytes of their own.
std::string Nested(const std::string &bytes, int16_t wanted, int32_t which = 0) {
    tagtest::BytesReader reader(bytes);
    ZTTagReader tags(reader);
    for (;;) {
        int16_t id = 0;
        uint16_t length = 0;
        // The end of the data and a read error both land here, so an id that is not found gives an
        // empty string instead of a failure of its own.
        if (tags.ReadTag(id, length) != 0)
            return {};
        // The counter goes down only on a matching id, because && stops before it otherwise. With
        // which = 1 the first match compares 1, leaves 0 and is skipped; the second match compares
        // 0 and is taken.
        if (id == wanted && which-- == 0) {
            ZTStruct generic;
            if (tags.ReadStruct(generic) != 0)
                return {};
            // Writing the generic structure out again gives its members without the enclosing tag,
            // which is what lets the tests pass one result of Nested into another call.
            return WrittenBy(generic);
        }
        // A value that is not wanted has to be consumed before the next ReadTag, or its bytes
        // would be taken for a tag.
        if (tags.SkipValue() != 0)
            return {};
    }
}

// A format with every member set, two levels deep.
std::unique_ptr<TableObjFormat> FullFormat() {
    auto format = std::make_unique<TableObjFormat>();
    // An empty format already holds 1 here, so the tests could not tell a lost 1 from a kept one;
    // 2 shows the difference.
    format->BlockCount = 2;
    format->TableBeginText = u"<aic:table rows=\"%R\" cols=\"%C\">";
    format->LeftBoundaryText = u"<l/>";
    format->RightBoundaryText = u"<r/>";
    // Parts 0, 1 and 2 become the head, body and foot line. Only the body line gets a real line id
    // and set flags, so a mix-up between the three arrays shows up when the body line is read
    // back.
    for (int part = 0; part < 3; ++part) {
        auto *line = new TabObjFmtLine;
        line->LineId = part == 1 ? 0x10002 : -1;
        line->MultiBlock = part == 1;
        line->BodyRow = part == 1;
        // Key 2 goes in before key 0 on purpose: the read test expects them back as 0, 2.
        EXPECT_EQ(AddVariantText(line->RowTexts, 2, u"<row first %R/>"), 0);
        EXPECT_EQ(AddVariantText(line->RowTexts, 0, u"<row %R/>"), 0);
        auto *group = new TabObjFmtCellGroup;
        group->Key = 7;
        group->PreviousKey = -3;
        group->NextKey = -1;
        auto *cell = new TabObjFmtCell;
        cell->ColumnSpan = 1;
        cell->CoveredVertically = true;
        EXPECT_EQ(AddVariantText(cell->CellBeginTexts, 0, u"<aic:td>"), 0);
        EXPECT_EQ(AddVariantText(cell->CellBeginTexts, 1, u"<aic:td alt>"), 0);
        cell->CellEndText = u"</aic:td>";
        EXPECT_EQ(cell->FieldIds.Add(TableFieldId(12, 0x10001, 3)), 0);
        EXPECT_EQ(cell->FieldIds.Add(TableFieldId(13, 0x10001, 4)), 0);
        // The empty third text counts as an element: the cell is expected to write id 1216 three
        // times, once for each of these.
        for (const char16_t *text : {u"from ", u" to ", u""})
            EXPECT_EQ(cell->FixedTexts.Add(text), 0);
        TabObjFmtListSep sep;
        sep.FieldId = 12;
        sep.LineId = 0x10001;
        sep.SeparatorText = u", ";
        EXPECT_EQ(cell->ListSeps.Add(sep), 0);
        EXPECT_EQ(group->Cells.Append(cell), 0);
        EXPECT_EQ(line->CellGroups.Append(group), 0);
        // The nesting is closed from the inside out: cell into group, group into line, and here
        // the line into the array of its part. Nothing in the test deletes these objects after
        // Append.
        TabObjFmtLineArr &lines = part == 0 ? format->HeadLines : part == 1 ? format->BodyLines : format->FootLines;
        EXPECT_EQ(lines.Append(line), 0);
    }
    auto *colGroup = new TabObjFmtColGroup;
    colGroup->Key = 7;
    colGroup->PreviousKey = -3;
    colGroup->NextKey = -1;
    TabObjFmtColumn column;
    column.ColumnText = u"<aic:col %C/>";
    column.RightBoundaryText = u"<b/>";
    EXPECT_EQ(column.ColumnLineIds.Add(3), 0);
    EXPECT_EQ(column.ColumnLineIds.Add(4), 0);
    // Columns are added by value, unlike the cells, groups and lines, so the local can be dropped
    // afterwards.
    EXPECT_EQ(colGroup->Columns.Add(column), 0);
    EXPECT_EQ(format->ColGroups.Append(colGroup), 0);
    TabObjFmtLineGrid grid;
    grid.LineIdAbove = 0x10002;
    grid.LineIdBelow = -1;
    grid.BoundaryText = u"<grid/>";
    EXPECT_EQ(format->LineGrids.Add(grid), 0);
    for (const char16_t *text : {u"top", u"below head"})
        EXPECT_EQ(format->HeadRowBoundaries.Add(text), 0);
    for (const char16_t *text : {u"above foot", u"bottom"})
        EXPECT_EQ(format->FootRowBoundaries.Add(text), 0);
    return format;
}

TEST(TableObjFormat, WritesEveryMemberInItsOrderAndReadsItBackByteForByte) {
    std::unique_ptr<TableObjFormat> format = FullFormat();
    const std::string bytes = WrittenBy(*format);
    // The ids do not rise steadily: 696 and 697 come before 692. Ids 699 and 700 appear twice
    // because the head and foot boundaries hold two texts each.
    EXPECT_EQ(MemberIds(bytes), (std::vector<int>{690, 691, 696, 697, 692, 693, 694, 695, 698, 699, 699, 700, 700}));
    const std::string body = Nested(bytes, 695);
    EXPECT_EQ(MemberIds(body), (std::vector<int>{560, 563, 564, 566, 567, 566, 567, 565}));
    // Steps from the body line through its cell group (565) to the cell (653). In the cell, 1218
    // and 1219 alternate because a variant is stored as a key followed by its text, here for keys
    // 0 and 1.
    const std::string cell = Nested(Nested(body, 565), 653);
    EXPECT_EQ(MemberIds(cell),
              (std::vector<int>{1210, 1211, 1214, 1218, 1219, 1218, 1219, 1215, 1215, 1216, 1216, 1216, 1217}));
    EXPECT_EQ(MemberIds(Nested(cell, 1215)), (std::vector<int>{211, 212, 213}));
    EXPECT_EQ(MemberIds(Nested(cell, 1217)), (std::vector<int>{1003, 1004, 1005}));
    const std::string colGroup = Nested(bytes, 694);
    EXPECT_EQ(MemberIds(colGroup), (std::vector<int>{1517, 1518, 1519, 1520}));
    EXPECT_EQ(MemberIds(Nested(colGroup, 1520)), (std::vector<int>{870, 872, 871, 871}));
    EXPECT_EQ(MemberIds(Nested(bytes, 698)), (std::vector<int>{390, 391, 392}));

    TableObjFormat read;
    ASSERT_EQ(ReadFrom(read, bytes + Members([](ZTTagWriter &) { return 0; })), 0);
    // Comparing the rewritten bytes covers every member that was written; the checks below then
    // make sure the values sit in the right fields.
    EXPECT_EQ(WrittenBy(read), bytes);
    EXPECT_FALSE(read.IsEmpty());
    EXPECT_EQ(read.BlockCount, 2);
    ASSERT_EQ(read.BodyLines.GetCount(), 1);
    const TabObjFmtLine &line = *read.BodyLines.GetItem(0);
    EXPECT_EQ(line.LineId, 0x10002);
    EXPECT_TRUE(line.MultiBlock);
    EXPECT_TRUE(line.BodyRow);
    // Added as key 2 then key 0: kept in ascending key order.
    EXPECT_EQ(Variants(line.RowTexts),
              (std::vector<std::pair<int32_t, std::u16string>>{{0, u"<row %R/>"}, {2, u"<row first %R/>"}}));
    const TabObjFmtCell &readCell = *line.CellGroups.GetItem(0)->Cells.GetItem(0);
    EXPECT_EQ(readCell.FieldIds.GetCount(), 2);
    EXPECT_EQ(readCell.FieldIds.GetAt(1).FieldId, 13);
    EXPECT_EQ(readCell.FieldIds.GetAt(1).ColumnLineId, 4);
    EXPECT_EQ(Str(readCell.FixedTexts.GetAt(1)), u" to ");
    EXPECT_EQ(Str(readCell.ListSeps.GetAt(0).SeparatorText), u", ");
    EXPECT_EQ(read.ColGroups.GetItem(0)->Columns.GetAt(0).ColumnLineIds.GetAt(1), 4);
    EXPECT_EQ(Str(read.FootRowBoundaries.GetAt(1)), u"bottom");

    // Reading clears first: the same format read again holds each element once.
    tagtest::BytesReader again(bytes + Members([](ZTTagWriter &) { return 0; }));
    ASSERT_EQ(read.Read(again), 0);
    EXPECT_EQ(WrittenBy(read), bytes);
    read.Clear();
    EXPECT_TRUE(read.IsEmpty());
    // Clearing goes back to the default of 1, not to 0.
    EXPECT_EQ(read.BlockCount, 1);
    EXPECT_EQ(read.HeadRowBoundaries.GetCount(), 0);
}

TEST(TableObjFormat, MembersAtTheirDefaultsAreLeftOutWhereTheyMayBe) {
    TableObjFormat format;
    EXPECT_TRUE(format.IsEmpty());
    EXPECT_EQ(format.BlockCount, 1);
    const std::string bytes = WrittenBy(format);
    EXPECT_EQ(MemberIds(bytes), (std::vector<int>{690, 691}));
    TableObjFormat read;
    // A stale 4 that must be gone after the read, so that an object used before gives the same
    // result as a fresh one.
    read.BlockCount = 4;
    ASSERT_EQ(ReadFrom(read, bytes), 0);
    EXPECT_EQ(read.BlockCount, 1);
    EXPECT_TRUE(read.TableBeginText.IsEmpty());

    TabObjFmtCell cell;
    EXPECT_EQ(MemberIds(WrittenBy(cell)), std::vector<int>{});
    cell.ColumnSpan = 5;
    cell.CoveredVertically = true;
    cell.CellEndText = u"x";
    TabObjFmtCell back;
    // A default cell writes no members at all, so no tag in the stream could overwrite this 3. It
    // becomes 0 only because the read resets the record first.
    back.ColumnSpan = 3;
    TabObjFmtCell plain;
    ASSERT_EQ(ReadFrom(back, WrittenBy(plain)), 0);
    EXPECT_EQ(back.ColumnSpan, 0);
    ASSERT_EQ(ReadFrom(back, WrittenBy(cell)), 0);
    EXPECT_EQ(back.ColumnSpan, 5);
    EXPECT_TRUE(back.CoveredVertically);

    TabObjFmtColumn column;
    ASSERT_EQ(column.ColumnLineIds.Add(9), 0);
    // Of the column's two texts, both empty here, one is still written as 870, while the other,
    // 872 in the full format, is left out.
    EXPECT_EQ(MemberIds(WrittenBy(column)), (std::vector<int>{870, 871}));

    // Lines, groups, separators, grids and field ids write every member.
    TabObjFmtLine line;
    TabObjFmtCellGroup group;
    TabObjFmtListSep sep;
    TabObjFmtLineGrid grid;
    TableFieldId id;
    // The lists of a line are empty here, so the ids 565 to 567 of its groups and row texts are
    // missing; the plain members appear even at their defaults.
    EXPECT_EQ(MemberIds(WrittenBy(line)), (std::vector<int>{560, 563, 564}));
    EXPECT_EQ(MemberIds(WrittenBy(group)), (std::vector<int>{650, 651, 652}));
    EXPECT_EQ(MemberIds(WrittenBy(sep)), (std::vector<int>{1003, 1004, 1005}));
    EXPECT_EQ(MemberIds(WrittenBy(grid)), (std::vector<int>{390, 391, 392}));
    EXPECT_EQ(MemberIds(WrittenBy(id)), (std::vector<int>{211, 212, 213}));
}

TEST(TableObjFormat, OlderRowAndCellTextsAreReadUnderTheirVariantKeysAndWrittenInTheNewForm) {
    TabObjFmtLine line;
    // Tag 561 stands for key 0 and 562 for key 1, while 567 takes the key from the 566 before it.
    // C is written last but ends up between A and B because the entries are sorted by key.
    ASSERT_EQ(ReadFrom(line, Members([](ZTTagWriter &tags) {
                           int32_t rc = tags.WriteWString(561, u"A");
                           rc = rc ? rc : tags.WriteLong(566, 2);
                           rc = rc ? rc : tags.WriteWString(567, u"B");
                           return rc ? rc : tags.WriteWString(562, u"C");
                       })),
              0);
    EXPECT_EQ(Variants(line.RowTexts),
              (std::vector<std::pair<int32_t, std::u16string>>{{0, u"A"}, {1, u"C"}, {2, u"B"}}));
    // Only the 566 and 567 pairs come out, so one read and write converts the older tags. The
    // first three values are the defaults of a line that the input did not set.
    EXPECT_EQ(WrittenBy(line), Members([](ZTTagWriter &tags) {
                  int32_t rc = tags.WriteLong(560, -1);
                  rc = rc ? rc : tags.WriteByte(563, 0);
                  rc = rc ? rc : tags.WriteByte(564, 0);
                  for (auto [key, text] : {std::pair{0, u"A"}, {1, u"C"}, {2, u"B"}}) {
                      rc = rc ? rc : tags.WriteLong(566, key);
                      rc = rc ? rc : tags.WriteWString(567, text);
                  }
                  return rc;
              }));

    // A text without a key before it goes under key 0; flags read any non-zero integer as set.
    TabObjFmtCell cell;
    ASSERT_EQ(ReadFrom(cell, Members([](ZTTagWriter &tags) {
                           int32_t rc = tags.WriteWString(1219, u"plain");
                           rc = rc ? rc : tags.WriteWString(1213, u"alternate");
                           rc = rc ? rc : tags.WriteLong(1218, 3);
                           rc = rc ? rc : tags.WriteWString(1219, u"last");
                           // The flag arrives as a short holding 2, so neither the stored width
                           // nor the exact value 1 may matter to the read.
                           return rc ? rc : tags.WriteShort(1211, 2);
                       })),
              0);
    EXPECT_EQ(Variants(cell.CellBeginTexts),
              (std::vector<std::pair<int32_t, std::u16string>>{{0, u"plain"}, {1, u"alternate"}, {3, u"last"}}));
    EXPECT_TRUE(cell.CoveredVertically);
    EXPECT_EQ(MemberIds(WrittenBy(cell)), (std::vector<int>{1211, 1218, 1219, 1218, 1219, 1218, 1219}));

    TabObjFmtLine flagged;
    ASSERT_EQ(ReadFrom(flagged, Members([](ZTTagWriter &tags) {
                           int32_t rc = tags.WriteByte(563, 7);
                           // 0x100 has a zero low byte: cutting the value down to a byte before
                           // testing it would read this flag as not set.
                           return rc ? rc : tags.WriteLong(564, 0x100);
                       })),
              0);
    EXPECT_TRUE(flagged.MultiBlock);
    EXPECT_TRUE(flagged.BodyRow);
}

struct BlockCase {
    const char *record;
    // Gives a new record for each case, so an error left by one case cannot reach the next. The
    // loop takes ownership in a unique_ptr.
    std::function<ZTStruct *()> make;
    int16_t tag;
    int32_t expected;
};

TEST(TableObjFormat, EachRecordSkipsTheUnknownTagsOfItsBlockAndRefusesOthers) {
    // The tags sit close to the edges of each record's block. For a line, 572 is skipped without
    // error and 573 is refused; for a column, 877 is skipped and 869, just below its first id 870,
    // is refused.
    const std::vector<BlockCase> cases = {
        {"format", [] { return new TableObjFormat; }, 701, 0},
        {"format", [] { return new TableObjFormat; }, 705, 0},
        {"format", [] { return new TableObjFormat; }, 706, ZTErr::SQL_BLSTRUCT},
        {"format", [] { return new TableObjFormat; }, 689, ZTErr::SQL_BLSTRUCT},
        {"column group", [] { return new TabObjFmtColGroup; }, 1525, 0},
        {"column group", [] { return new TabObjFmtColGroup; }, 1526, ZTErr::SQL_BLSTRUCT},
        {"column", [] { return new TabObjFmtColumn; }, 877, 0},
        {"column", [] { return new TabObjFmtColumn; }, 869, ZTErr::SQL_BLSTRUCT},
        {"line", [] { return new TabObjFmtLine; }, 572, 0},
        {"line", [] { return new TabObjFmtLine; }, 573, ZTErr::SQL_BLSTRUCT},
        {"cell group", [] { return new TabObjFmtCellGroup; }, 658, 0},
        {"cell group", [] { return new TabObjFmtCellGroup; }, 649, ZTErr::SQL_BLSTRUCT},
        {"cell", [] { return new TabObjFmtCell; }, 1224, 0},
        {"cell", [] { return new TabObjFmtCell; }, 1225, ZTErr::SQL_BLSTRUCT},
        {"list separator", [] { return new TabObjFmtListSep; }, 1010, 0},
        {"list separator", [] { return new TabObjFmtListSep; }, 1002, ZTErr::SQL_BLSTRUCT},
        {"line grid", [] { return new TabObjFmtLineGrid; }, 397, 0},
        {"line grid", [] { return new TabObjFmtLineGrid; }, 398, ZTErr::SQL_BLSTRUCT},
        {"field id", [] { return new TableFieldId; }, 214, 0},
        {"field id", [] { return new TableFieldId; }, 210, ZTErr::SQL_BLSTRUCT},
    };
    for (const BlockCase &c : cases) {
        SCOPED_TRACE(std::string(c.record) + " tag " + std::to_string(c.tag));
        std::unique_ptr<ZTStruct> record(c.make());
        // The unknown tag carries a nested structure, which is skipped whole.
        const std::string bytes = Members([&](ZTTagWriter &tags) {
            TableFieldId inner(1, 2, 3);
            int32_t rc = tags.WriteStruct(static_cast<uint16_t>(c.tag), inner);
            // A second value under the same tag follows the structure. It is read properly only if
            // the skip stopped exactly at the structure's end.
            return rc ? rc : tags.WriteLong(static_cast<uint16_t>(c.tag), 5);
        });
        EXPECT_EQ(ReadFrom(*record, bytes), c.expected);
        // The code has to stay on the record as well as being returned, since callers may ask for
        // either.
        EXPECT_EQ(record->GetError(), c.expected);
    }
}

TEST(TableObjFormat, ANestedRecordThatFailsIsNotKeptAndStopsTheRead) {
    const std::string bytes = Members([](ZTTagWriter &tags) {
        int32_t rc = tags.WriteLong(650, 4);
        TabObjFmtCell good;
        good.ColumnSpan = 2;
        rc = rc ? rc : tags.WriteStruct(653, good);
        // The failing cell is put together by hand, tag, members and end, because a cell would not
        // write 1230 itself.
        rc = rc ? rc : tags.WriteStructTag(653);
        rc = rc ? rc : tags.WriteLong(1210, 1);
        rc = rc ? rc : tags.WriteLong(1230, 1); // outside the cell's block
        rc = rc ? rc : tags.WriteEnd();
        return rc ? rc : tags.WriteLong(651, 9);
    });
    TabObjFmtCellGroup group;
    // The read keeps what came before the failure: key 4 and the first cell. The second cell is
    // dropped although its 1210 was valid, and the 9 behind it is never reached, so PreviousKey
    // stays at -1.
    EXPECT_EQ(ReadFrom(group, bytes), ZTErr::SQL_BLSTRUCT);
    EXPECT_EQ(group.Key, 4);
    ASSERT_EQ(group.Cells.GetCount(), 1);
    EXPECT_EQ(group.Cells.GetItem(0)->ColumnSpan, 2);
    EXPECT_EQ(group.PreviousKey, -1);

    // A value of the wrong kind for a known member is the stream's error.
    TableFieldId id;
    // The id is known but its value is a text where the record expects a number, so the failure
    // comes from reading the value, not from the tag.
    EXPECT_EQ(ReadFrom(id, Members([](ZTTagWriter &tags) { return tags.WriteWString(211, u"five"); })),
              ZTErr::SQL_BLSTRUCT);
}

TEST(TableObjFormat, RecordsHeldByValueCopyMemberByMember) {
    TabObjFmtColumn column;
    column.ColumnText = u"col";
    column.RightBoundaryText = u"edge";
    ASSERT_EQ(column.ColumnLineIds.Add(5), 0);
    TabObjFmtColumn copy;
    // An entry that Assign has to remove: if it appended instead, the copy would write ids 8 and 5
    // and the bytes would differ.
    ASSERT_EQ(copy.ColumnLineIds.Add(8), 0);
    EXPECT_EQ(copy.Assign(column), 0);
    EXPECT_EQ(WrittenBy(copy), WrittenBy(column));
    // Assigning to itself must not clear the list before copying from it, or the one id would be
    // lost.
    EXPECT_EQ(copy.Assign(copy), 0);
    EXPECT_EQ(copy.ColumnLineIds.GetCount(), 1);

    TabObjFmtColArr columns;
    ASSERT_EQ(columns.Add(column), 0);
    // Changing the source after Add shows that the array holds its own copy of the text.
    column.ColumnText = u"changed";
    EXPECT_EQ(Str(columns.GetAt(0).ColumnText), u"col");

    TableFieldId id(4, 0x20001, 7);
    TableFieldId other;
    EXPECT_EQ(other.Assign(id), 0);
    EXPECT_EQ(WrittenBy(other), WrittenBy(id));
}

} // namespace TableObjFormatTest
