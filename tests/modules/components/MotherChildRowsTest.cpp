// The child row after an update from its mother: the mother's content with the child's identity,
// and in both the full update and the acknowledgement the mother's stored checksum in komkcki, the
// value the document load compares it with.
#include "modules/compui/MotherChildRows.h"

#include <gtest/gtest.h>

#include <string>

namespace mother_child_rows_test {

komData Mother() {
    komData row;
    row.komkeyi = 500;
    row.komkavkeyi = 1;
    row.komprokeyi = 800;
    row.komdokkeyi = 900;
    row.kombezc = ZTWString(u"Mother");
    row.komvnrs = 7;
    row.komkopi = 0;
    row.kompoli = 0;
    row.komkaci = 11;
    row.komtyps = 2;
    row.komwidi = 4000;
    row.komheii = 3000;
    row.komtf1c = ZTWString(u"mother text");
    row.komchki = 0x1234ABCD;
    row.komkcki = 0;
    return row;
}
komData Child() {
    komData row;
    row.komkeyi = 600;
    row.komkavkeyi = 2;
    row.komprokeyi = 801;
    row.komdokkeyi = 901;
    row.kombezc = ZTWString(u"Child");
    row.komvnrs = 3;
    row.komkopi = 1;
    row.kompoli = 500;
    row.komkaci = 12;
    row.komtyps = 2;
    row.komwidi = 100;
    row.komheii = 50;
    row.komtf1c = ZTWString(u"child text");
    row.komchki = 0x55555555;
    row.komkcki = 0x0BADF00D;
    return row;
}
std::u16string Str(const ZTWString &text) {
    return std::u16string(text.GetText(), size_t(text.GetLength()));
}

TEST(MotherChildRowsTest, TheFullUpdateTakesTheMothersContentKeepsTheChildsIdentityAndStoresTheMothersChecksum) {
    const komData row = motherchild::ChildRowFromMother(Mother(), Child());
    // The child's own identity and link.
    EXPECT_EQ(Str(row.kombezc), u"Child");
    EXPECT_EQ(row.komkeyi, 600);
    EXPECT_EQ(row.komkavkeyi, 2);
    EXPECT_EQ(row.komprokeyi, 801);
    EXPECT_EQ(row.komdokkeyi, 901);
    EXPECT_EQ(row.komvnrs, 3);
    EXPECT_EQ(row.komkopi, 1);
    EXPECT_EQ(row.kompoli, 500);
    EXPECT_EQ(row.komkaci, 12);
    // The mother's content.
    EXPECT_EQ(row.komwidi, 4000);
    EXPECT_EQ(row.komheii, 3000);
    EXPECT_EQ(Str(row.komtf1c), u"mother text");
    // What the next document load compares: the mother's stored checksum, not one of the
    // child's layout with its own article keys.
    EXPECT_EQ(row.komkcki, 0x1234ABCD);
    EXPECT_EQ(row.komchki, 0);
}

TEST(MotherChildRowsTest, AnAcknowledgementKeepsTheChildButForTheMothersChecksum) {
    const komData child = Child();
    const komData row = motherchild::AcknowledgedChildRow(Mother(), child);
    EXPECT_EQ(row.komkcki, 0x1234ABCD);
    EXPECT_EQ(row.komchki, 0x55555555);
    EXPECT_EQ(row.komwidi, 100);
    EXPECT_EQ(Str(row.komtf1c), u"child text");
    EXPECT_EQ(Str(row.kombezc), u"Child");
}

} // namespace mother_child_rows_test
