/*
 * Checks table cells, columns and rows as values: clearing, copying, comparing, and writing to
 * bytes and back. Values are changed through setters, then written with WriteHex and read into a
 * second object that starts with other contents. What survives must therefore have come through
 * the bytes. Cells, columns and rows are also compared directly, where the order of attributes
 * matters.
 */
#include "host/values/graphics/InColorData.h"
#include "host/values/text/InTableCell.h"
#include "host/values/text/InTableCol.h"
#include "host/values/text/InTableRow.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeDouble.h"
#include "tests/host/values/ValueBytes.h"

#include <gtest/gtest.h>

namespace InTableCellValuesTest {

using namespace valuebytes;

TEST(InTableCellValuesTest, ClearedValuesWriteOnlyWhatIsAlwaysWritten) {
    CompactMode full(0);
    InTableCol column(55.0);
    ASSERT_EQ(0, column.SetShortAttribute(0xB639, 3));
    column.Clear();
    InTableCol freshColumn;
    EXPECT_EQ(WriteHex(freshColumn), WriteHex(column));
    // Starts at 1.0 so that the 20.0 below can't be left over from the constructor.
    InTableCol columnBack(1.0);
    ASSERT_EQ(0, ReadHex(columnBack, WriteHex(column)));
    EXPECT_EQ(20.0, columnBack.GetWidth());

    InTableRow row(30.0);
    row.SetRowKind(2);
    row.Clear();
    InTableRow rowBack(1.0);
    ASSERT_EQ(0, ReadHex(rowBack, WriteHex(row)));
    EXPECT_EQ(20.0, rowBack.GetHeight());
    EXPECT_EQ(0, rowBack.GetRowKind());

    InTableCell cell;
    cell.rowSpan = 2;
    ASSERT_EQ(0, cell.SetCellStyleName(ZTWString(u"Head")));
    cell.Clear();
    // A span and a style name were set, so both have to go before the cell counts as empty.
    EXPECT_TRUE(cell.IsEmpty());
    // Nothing but the end of the value.
    InTableCell fresh;
    EXPECT_EQ(WriteHex(fresh), WriteHex(cell));
    // The last five characters are two hex bytes and the space between them.
    EXPECT_EQ(std::string("6f ff"), WriteHex(cell).substr(WriteHex(cell).size() - 5));
}

TEST(InTableCellValuesTest, SettersChangeAnAttributeInPlaceAndOrderCounts) {
    InTableCell cell;
    ASSERT_EQ(0, cell.SetDoubleAttribute(0xB62B, 1.5));
    EXPECT_FALSE(cell.IsEmpty());
    ASSERT_EQ(0, cell.SetDoubleAttribute(0xB62B, 2.5));
    // The second call with the same id replaced 1.5 by 2.5 and added no second entry.
    ASSERT_EQ(1, cell.attributes.GetCount());
    EXPECT_EQ(2.5, static_cast<const IxAttributeDouble *>(cell.FindAttribute(0xB62B))->GetValue());
    ASSERT_EQ(0, cell.SetLongAttribute(0xB676, 7));
    ASSERT_EQ(0, cell.SetColorTintAttribute(0xB63D, ZTWString(u"Red"), 40.0));
    ASSERT_EQ(0, cell.SetCellStyleName(ZTWString(u"Price\\Head")));
    EXPECT_EQ(ZTWString(u"Price\\Head"), cell.GetCellStyleName());
    // Three attributes plus the style name, which is itself kept in the attribute list.
    EXPECT_EQ(4, cell.attributes.GetCount());
    EXPECT_EQ(nullptr, cell.FindAttribute(0xB62C));

    // A copy is equal; the same attributes in another order are not.
    InTableCell copy;
    ASSERT_EQ(0, copy.Copy(cell));
    EXPECT_TRUE(copy.Equals(cell));
    // Holds the same four attributes, but with 0xB676 ahead of 0xB62B.
    InTableCell reordered;
    ASSERT_EQ(0, reordered.SetLongAttribute(0xB676, 7));
    ASSERT_EQ(0, reordered.SetDoubleAttribute(0xB62B, 2.5));
    ASSERT_EQ(0, reordered.SetColorTintAttribute(0xB63D, ZTWString(u"Red"), 40.0));
    ASSERT_EQ(0, reordered.SetCellStyleName(ZTWString(u"Price\\Head")));
    EXPECT_FALSE(reordered.Equals(cell));

    InTableRow row;
    ASSERT_EQ(0, row.SetHeight(14.0));
    InColorData colour;
    ASSERT_EQ(0, row.SetColorAttribute(0xB6B8, ZTWString(u"Blue"), colour));
    InTableRow rowCopy;
    ASSERT_EQ(0, rowCopy.Copy(row));
    EXPECT_TRUE(rowCopy.Equals(row));
    EXPECT_EQ(14.0, rowCopy.GetHeight());
    InTableCol column;
    ASSERT_EQ(0, column.SetWidth(33.0));
    // The width is held as an attribute too, so a difference of 0.5 is enough to make two columns
    // unequal.
    ASSERT_NE(nullptr, column.FindAttribute(InTableCol::kWidthAttribute));
    InTableCol other;
    ASSERT_EQ(0, other.SetWidth(33.5));
    EXPECT_FALSE(other.Equals(column));
}

} // namespace InTableCellValuesTest
