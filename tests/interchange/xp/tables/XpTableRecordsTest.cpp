/*
 * Checks the stored form of table rows, columns, grid lines and cells byte by byte, then reads
 * those bytes back and compares the result. Expected bytes are either written out as hex or built
 * with the tag writer, which can also form streams a cell would not write itself, such as an older
 * id tag or a slug length that is too large. Damaged input must give an error and leave the record
 * at its defaults, with nothing half read. The cell tests also cover slugs, the id's absence from
 * the checksum, and copying content between cells.
 */
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/stream/ZTBufferWriter.h"
#include "base/core/value/ZTTagWriter.h"
#include "interchange/xp/tables/XpTableCell.h"
#include "interchange/xp/tables/XpTableCol.h"
#include "interchange/xp/tables/XpTableGrid.h"
#include "interchange/xp/tables/XpTableRow.h"
#include "ix/storage/IxBoxNameSlug.h"
#include "ix/storage/IxStorageData.h"
#include "tests/interchange/xp/XpRecordBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace xp_table_records_test {

using xprecordbytes::ChecksumHex;
using xprecordbytes::Dbl;
using xprecordbytes::ReadHex;
using xprecordbytes::WriteHex;

// The bytes of a record built member by member with the tag writer, as hex.
std::string Stream(const std::function<void(ZTTagWriter &)> &members) {
    ZTBuffer buffer;
    ZTBufferWriter bytes(buffer);
    bytes.Open();
    ZTTagWriter writer(bytes);
    members(writer);
    // The end marker is added here, so the callers write members only.
    EXPECT_EQ(writer.WriteEnd(), 0);
    return valuebytes::Hex(buffer.GetData(), static_cast<size_t>(bytes.GetPosition()));
}

// Slugs made here share one slug type, so setting a second one on a cell replaces the first.
IxBoxNameSlug Name(const char16_t *name) {
    return IxBoxNameSlug(ZTWString(name), 1);
}

TEST(XpTableRowColGridTest, WriteEveryMemberAndReadBackEqual) {
    XpTableRow row(33.5, 2);
    row.SetAutoFit(1);
    XpTableCol col(12.0);
    col.SetAutoFit(1);
    XpTableGrid grid;
    ASSERT_EQ(grid.SetWidth(0.5), 0);
    const struct {
        ZTStruct *record;
        std::string hex;
    } cases[] = {
        {&row, Dbl(1, "3.35e1") + " 10 02 02 10 03 01 6f ff"},
        {&col, Dbl(1, "1.2e1") + " 10 02 01 6f ff"},
        // a new grid line has no attributes: tag 1 only
        {new XpTableGrid(), Dbl(1, "1.") + " 6f ff"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(WriteHex(*c.record), c.hex);
        // These three records have the same bytes for the checksum as for storage; a cell differs,
        // as its id is left out.
        EXPECT_EQ(ChecksumHex(*c.record), c.hex);
    }
    // The grid line created inside the table of cases has no other owner.
    delete cases[2].record;

    XpTableRow rowBack;
    ASSERT_EQ(ReadHex(rowBack, WriteHex(row)), 0);
    EXPECT_TRUE(rowBack.Equals(row));
    XpTableCol colBack;
    ASSERT_EQ(ReadHex(colBack, WriteHex(col)), 0);
    EXPECT_TRUE(colBack.Equals(col));
    // The width setter of a grid line also sets its attribute 1, which is then written as tag 2.
    double attribute = 0.0;
    grid.GetAttributes().GetDouble(1, attribute);
    EXPECT_EQ(attribute, 0.5);
    XpTableGrid gridBack;
    ASSERT_EQ(ReadHex(gridBack, WriteHex(grid)), 0);
    EXPECT_TRUE(gridBack.Equals(grid));
    // Both lines are 0.5 wide, but only the one that went through SetWidth has attribute 1, and
    // equality sees that difference.
    EXPECT_FALSE(gridBack.Equals(XpTableGrid(0.5)));
}

TEST(XpTableRowColGridTest, ResetsGiveTheDefaultsAndADamagedStreamLeavesThem) {
    XpTableCol col(99.0);
    col.Clear();
    EXPECT_EQ(col.GetWidth(), 20.0);
    XpTableRow row(7.0, 3);
    row.Clear();
    // Empty means equal to the defaults, not zero: the height is 20 here.
    EXPECT_TRUE(row.IsEmpty());
    EXPECT_EQ(row.GetHeight(), 20.0);

    // A long under the row's height tag is the wrong kind: the row reads as its defaults.
    XpTableRow damaged(5.0, 1);
    // The kind 4 under tag 2 is well formed and comes before the bad height, yet it is dropped
    // too, as are the height 5 and kind 1 the row started with.
    EXPECT_EQ(ReadHex(damaged, "10 02 04 30 01 00 00 00 05 6f ff"), ZTErr::SQL_BLSTRUCT);
    EXPECT_TRUE(damaged.IsEmpty());
    // A grid line whose nested attributes are cut off reads as its defaults.
    XpTableGrid cut(4.0);
    // The width 5 is complete before the cut, but neither it nor the earlier width 4 may survive.
    EXPECT_EQ(ReadHex(cut, Dbl(1, "5.") + " 60 02"), ZTErr::SQL_BLSTRUCT);
    EXPECT_TRUE(cut.IsEmpty());
    // An unknown tag between known ones is skipped.
    XpTableCol skipped;
    EXPECT_EQ(ReadHex(skipped, "30 07 00 00 00 09 10 02 01 6f ff"), 0);
    EXPECT_EQ(skipped.GetAutoFit(), 1);
    // The stream has no width tag, so the default stays.
    EXPECT_EQ(skipped.GetWidth(), 20.0);
}

TEST(XpTableCellTest, TheIdRoundTripsAndIsLeftOutOfTheChecksum) {
    XpTableCell cell;
    // An id above 32 bits shows that tag 9 holds all eight bytes: the upper half is 1, the lower
    // half 5.
    cell.SetId((int64_t(1) << 32) + 5);
    cell.SetType(2);
    cell.SetHeight(3);
    cell.SetWidth(4);
    // Kind 2 under tag 3, height 3 under tag 4, width 4 under tag 5, then the empty attributes
    // under tag 6. The first end marker closes the attributes, the second the cell.
    const std::string rest = " 20 03 00 02 30 04 00 00 00 03 30 05 00 00 00 04 60 06 6f ff 6f ff";
    EXPECT_EQ(WriteHex(cell), "e0 09 00 00 00 01 00 00 00 05" + rest);
    EXPECT_EQ(ChecksumHex(cell), rest.substr(1));
    XpTableCell back;
    ASSERT_EQ(ReadHex(back, WriteHex(cell)), 0);
    EXPECT_EQ(back.GetId(), (int64_t(1) << 32) + 5);
    EXPECT_TRUE(back.Equals(cell));

    XpTableCell other;
    ASSERT_EQ(other.Assign(cell), 0);
    // Copies that differ only in their ids count as equal, so a comparison of ids has to be made
    // separately.
    other.SetId(77);
    EXPECT_EQ(other.GetChecksum(), cell.GetChecksum());
    EXPECT_TRUE(other.Equals(cell));
}

TEST(XpTableCellTest, ReadsTheOlderIdTagSignExtended) {
    XpTableCell cell;
    // Tag 2 holds a 32-bit long; -1 must stay -1 in the 64-bit id and not become 4294967295.
    ASSERT_EQ(ReadHex(cell, Stream([](ZTTagWriter &w) { (void)w.WriteLong(2, -1); })), 0);
    EXPECT_EQ(cell.GetId(), -1);
    // Rewritten, the id goes under tag 9 only.
    EXPECT_EQ(WriteHex(cell).substr(0, 29), "e0 09 ff ff ff ff ff ff ff ff");
}

TEST(XpTableCellTest, SlugsAreWrittenAsLengthAndBytesAndReadBack) {
    XpTableCell cell;
    IxBoxNameSlug name = Name(u"Price");
    ASSERT_EQ(cell.SetSlug(name), 0);
    IxStorageData other(9);
    // The length is passed because the data contains zero bytes. Its first four bytes repeat the
    // slug type 9.
    other.GetBuffer().SetData("\x00\x00\x00\x09\x01\x02", 6);
    ASSERT_EQ(cell.SetSlug(other), 0);
    ASSERT_EQ(cell.GetSlugCount(), 2);

    const std::string hex = ChecksumHex(cell);
    // The first end marker closes the empty attributes. Adding 6 steps over its five characters
    // and the blank, so the slugs and the cell's own end marker remain.
    const std::string slugs = hex.substr(hex.find("6f ff") + 6);
    const std::string first = valuebytes::Hex(cell.GetSlugAt(0)->GetData(), cell.GetSlugAt(0)->GetSize());
    const std::string second = valuebytes::Hex(cell.GetSlugAt(1)->GetData(), cell.GetSlugAt(1)->GetSize());
    char lengths[2][32];
    // Only the lowest length byte is filled in, which fits slugs of up to 255 bytes.
    std::snprintf(lengths[0], sizeof lengths[0], "30 07 00 00 00 %02x", cell.GetSlugAt(0)->GetSize());
    std::snprintf(lengths[1], sizeof lengths[1], "30 07 00 00 00 %02x", cell.GetSlugAt(1)->GetSize());
    char heads[2][32];
    std::snprintf(heads[0], sizeof heads[0], "70 08 00 00 00 %02x", cell.GetSlugAt(0)->GetSize());
    std::snprintf(heads[1], sizeof heads[1], "70 08 00 00 00 %02x", cell.GetSlugAt(1)->GetSize());
    EXPECT_EQ(slugs, std::string(lengths[0]) + " " + heads[0] + " " + first + " " + lengths[1] + " " + heads[1] + " " +
                         second + " 6f ff");

    XpTableCell back;
    ASSERT_EQ(ReadHex(back, WriteHex(cell)), 0);
    EXPECT_TRUE(back.Equals(cell));
    EXPECT_EQ(back.GetBoxName(), ZTWString(u"Price"));
    // Slugs keep the order in which they were set, and a type that is not there gives -1.
    EXPECT_EQ(back.FindSlug(9), 1);
    EXPECT_EQ(back.FindSlug(5), -1);
}

TEST(XpTableCellTest, SetSlugKeepsOnePerTypeAndAnEmptyDataRemovesIt) {
    XpTableCell cell;
    IxBoxNameSlug first = Name(u"A");
    IxBoxNameSlug second = Name(u"B");
    ASSERT_EQ(cell.SetSlug(first), 0);
    ASSERT_EQ(cell.SetSlug(second), 0);
    EXPECT_EQ(cell.GetSlugCount(), 1);
    EXPECT_EQ(cell.GetBoxName(), ZTWString(u"B"));
    IxBoxNameSlug read;
    EXPECT_TRUE(cell.GetSlug(read));
    EXPECT_EQ(read.GetName(), ZTWString(u"B"));

    // A slug without data is the way to remove one: the kept slug of the same type goes away.
    IxBoxNameSlug empty;
    ASSERT_EQ(cell.SetSlug(empty), 0);
    EXPECT_EQ(cell.GetSlugCount(), 0);
    EXPECT_TRUE(cell.GetBoxName().IsEmpty());
    EXPECT_FALSE(cell.GetSlug(read));
}

TEST(XpTableCellTest, AnEmptySlugIsNotWrittenAndADamagedCellReadsAsDefaults) {
    XpTableCell cell;
    cell.SetType(2);
    // A stored slug without bytes: tags 7 and 8 with nothing; nothing is kept.
    ASSERT_EQ(ReadHex(cell, Stream([](ZTTagWriter &w) {
                          (void)w.WriteShort(3, 2);
                          (void)w.WriteLong(7, 0);
                          (void)w.WriteBytes(8, "", 0);
                      })),
              0);
    EXPECT_EQ(cell.GetSlugCount(), 0);
    EXPECT_TRUE(cell.IsPictureCell());
    // No tag 7 or 8 is written for the dropped slug. Height and width were not in the stream and
    // show their default of 1.
    EXPECT_EQ(ChecksumHex(cell), "20 03 00 02 30 04 00 00 00 01 30 05 00 00 00 01 60 06 6f ff 6f ff");

    // A slug length above the stored bytes is a damaged cell.
    XpTableCell damaged;
    // Ten bytes are announced but four are stored. The id and the kind read before that point are
    // discarded as well.
    EXPECT_EQ(ReadHex(damaged, Stream([](ZTTagWriter &w) {
                          (void)w.WriteLong(9, 4);
                          (void)w.WriteShort(3, 2);
                          (void)w.WriteLong(7, 10);
                          (void)w.WriteBytes(8, "\x00\x00\x00\x04", 4);
                      })),
              ZTErr::SQL_BLSTRUCT);
    EXPECT_TRUE(damaged.IsEmpty());
}

TEST(XpTableCellTest, CopyContentFromTakesSlugsAndWithFlagFourThePath) {
    XpTableCell source;
    source.SetType(2);
    source.GetAttributes().SetIdName(XpTableCell::kFullPathId, 7, ZTWString(u"/img/a.tif"));
    IxBoxNameSlug name = Name(u"Photo");
    ASSERT_EQ(source.SetSlug(name), 0);

    // This cell keeps its default kind while the source is a picture cell: nothing is copied, and
    // the call still returns 0.
    XpTableCell text;
    ASSERT_EQ(text.CopyContentFrom(source, 4), 0);
    EXPECT_EQ(text.GetSlugCount(), 0);
    EXPECT_TRUE(text.GetAttributes().IsEmpty());

    XpTableCell slugsOnly;
    slugsOnly.SetType(2);
    ASSERT_EQ(slugsOnly.CopyContentFrom(source, 0), 0);
    EXPECT_EQ(slugsOnly.GetBoxName(), ZTWString(u"Photo"));
    EXPECT_TRUE(slugsOnly.GetAttributes().IsEmpty());

    XpTableCell withPath;
    withPath.SetType(2);
    ASSERT_EQ(withPath.CopyContentFrom(source, 4), 0);
    EXPECT_EQ(withPath.GetBoxName(), ZTWString(u"Photo"));
    int32_t number = -1;
    ZTWString path;
    withPath.GetAttributes().GetIdName(XpTableCell::kFullPathId, number, path);
    EXPECT_EQ(path, ZTWString(u"/img/a.tif"));
    // Only the path is taken over: the source's number 7 arrives as 0.
    EXPECT_EQ(number, 0);
}

} // namespace xp_table_records_test
