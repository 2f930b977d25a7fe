/*
 * Pins the stored bytes and the equality of a text column sizer: a gutter of 12 is the default and
 * leaves no bytes, and a column width counts only while the fixed-width flag is set.
 */
#include "host/values/scheme/InTextColumnSizer.h"

#include "tests/host/values/ValueBytes.h"

#include <gtest/gtest.h>

namespace in_text_column_sizer_test {

using valuebytes::RoundTrip;
using valuebytes::WriteHex;

TEST(InTextColumnSizerTest, TheDefaultGutterIsNotWritten) {
    InTextColumnSizer s;
    s.columnCount = 2;
    s.gutterWidth = 12.0;
    EXPECT_EQ(WriteHex(s), "30 01 00 00 00 02 6f ff");
    s.gutterWidth = 6.0;
    s.fixedColumnWidth = 1;
    s.columnWidth = 150.0;
    // A real is stored as text behind a two-byte length: 6.0 is "6." in two bytes, 150.0 is
    // "1.5e2" in five.
    EXPECT_EQ(WriteHex(s), "30 01 00 00 00 02 40 02 00 02 36 2e 20 03 00 01 40 04 00 05 31 2e 35 65 32 6f ff");
    EXPECT_EQ(RoundTrip(s), s);
}

TEST(InTextColumnSizerTest, TheColumnWidthCountsOnlyWhenItIsFixed) {
    InTextColumnSizer a, b;
    a.columnWidth = 100.0;
    b.columnWidth = 200.0;
    EXPECT_EQ(a, b);
    // A width the frame does not use leaves the value empty.
    EXPECT_TRUE(a.IsEmpty());
    a.fixedColumnWidth = b.fixedColumnWidth = 1;
    EXPECT_NE(a, b);
    b.columnWidth = 100.0;
    EXPECT_EQ(a, b);
    b.fixedColumnWidth = 0;
    EXPECT_NE(a, b);
}

} // namespace in_text_column_sizer_test
