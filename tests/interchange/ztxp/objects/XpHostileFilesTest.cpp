// Hostile or foreign files given to the object readers: each is refused with its code (or read
// without harm where the format says so), and none allocates past the caps.
#include "base/core/object/ZTErrors.h"
#include "interchange/xp/boxes/XpBox.h"
#include "interchange/xp/objects/IxLayObjXpImpl.h"
#include "interchange/xp/objects/IxTabObjXpImpl.h"
#include "interchange/xp/tables/XpTable.h"
#include "interchange/xp/tables/XpTableCell.h"
#include "interchange/ztxp/boxes/XpTableReadDriver.h"
#include "interchange/ztxp/boxes/XpXMLBox.h"
#include "interchange/ztxp/boxes/XpXMLTableWriteDriver.h"
#include "interchange/ztxp/objects/XpLayObjWriteDriver.h"
#include "interchange/ztxp/objects/XpTabObjWriteDriver.h"
#include "interchange/ztxp/objects/XpXMLLayObjReadDriver.h"
#include "interchange/ztxp/objects/XpXMLTabObjReadDriver.h"
#include "ix/objects/IxSessionSettings.h"
#include "tests/interchange/ztxp/ZtxpTestSupport.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>

namespace XpHostileFilesTest {

// Feeds oversized, foreign and too deeply nested XML to the object readers and checks both the
// code they return and what is left in the object. In each XML test a builder is aimed at an
// object, a reader is given the builder, ReadString runs, and the object is then inspected. The
// box nesting cap is a setting outside the readers, so tests change it through a ScopedSetting.
// The last test starts from a damaged table in memory and walks it towards the XML writer. This
// head leaves ztxp:document open, so texts built on it must close that element.
const std::string kHead = "<?xml version=\"1.0\"?><ztxp:document ver=\"1.0\" xmlns:ztxp=\"*\">";

// Puts each box inside the one before it, with ids counting from 1: Nested(2) is box 1 holding box
// 2. As many tags are closed as were opened, so the text is well formed at any depth and a refusal
// is due to nesting alone.
std::string Nested(int32_t depth) {
    std::string text = kHead + "<ztxp:layobj><ztxp:boxlist>";
    for (int32_t i = 0; i < depth; ++i)
        text += "<ztxp:box id=\"" + std::to_string(i + 1) + "\" content=\"1\">";
    for (int32_t i = 0; i < depth; ++i)
        text += "</ztxp:box>";
    return text + "</ztxp:boxlist></ztxp:layobj></ztxp:document>";
}

struct Case {
    const char *what;
    // Chooses the reader: true for the layout-object reader, false for the table-object reader.
    bool layout;
    std::string text;
    int32_t code;
    // The box nesting cap while the case is read (0: the default).
    int32_t cap = 0;
};

// Counts levels with the box itself as 1, so a box holding a box that holds another gives 3. The
// deepest member decides, not the number of members.
int32_t Depth(const XpBox &box) {
    int32_t depth = 1;
    for (int32_t i = 0; i < box.GetMembers().GetCount(); ++i)
        depth = std::max(depth, 1 + Depth(*box.GetMembers().GetItem(i)));
    return depth;
}

// Low enough that kCap + 1 boxes, nine levels, fail at the box cap with XML_SYNTAX and not at the
// parser's own depth limit, which shows as XML_FATALERROR in the 400-box case.
constexpr int32_t kCap = 8;

TEST(XpHostileFiles, EachFileIsRefusedWithItsCode) {
    // The first table would need 10,000,000,000 cells, more than an int32 can count. The next two
    // have a product of 0, so checking the cell count alone would let their huge row or column
    // count through. The two story documents differ just in the text x, and that decides between
    // XML_CONTENTUNEXP and XML_TAGUNKNOWN.
    const Case cases[] = {
        {"a 100,000 x 100,000 table", false,
         kHead + "<ztxp:tabobj><ztxp:table cols=\"100000\" rows=\"100000\"/></ztxp:tabobj></ztxp:document>",
         ZTErr::SQL_BLSTRUCT},
        {"a table of many rows and no columns", false,
         kHead + "<ztxp:tabobj><ztxp:table cols=\"0\" rows=\"89974597\"/></ztxp:tabobj></ztxp:document>",
         ZTErr::SQL_BLSTRUCT},
        {"a table of many columns and no rows", false,
         kHead + "<ztxp:tabobj><ztxp:table cols=\"2147483647\" rows=\"0\"/></ztxp:tabobj></ztxp:document>",
         ZTErr::SQL_BLSTRUCT},
        {"a table of negative size", false,
         kHead + "<ztxp:tabobj><ztxp:table cols=\"-2\" rows=\"3\"/></ztxp:tabobj></ztxp:document>",
         ZTErr::SQL_BLSTRUCT},
        {"boxes nested beyond the cap", true, Nested(kCap + 1), ZTErr::XML_SYNTAX, kCap},
        {"elements nested beyond the parser's depth", true, Nested(400), ZTErr::XML_FATALERROR},
        {"an aic file", false, "<?xml version=\"1.0\"?><aic:document><aic:story>x</aic:story></aic:document>",
         ZTErr::XML_TAGUNKNOWN},
        {"an unrelated XML file", true, "<?xml version=\"1.0\"?><html><body><p>x</p></body></html>",
         ZTErr::XML_TAGUNKNOWN},
        {"a story document given to the layout-object reader", true,
         kHead + "<ztxp:story>x</ztxp:story></ztxp:document>", ZTErr::XML_CONTENTUNEXP},
        {"a story document without text given to the layout-object reader", true,
         kHead + "<ztxp:story/></ztxp:document>", ZTErr::XML_TAGUNKNOWN},
        {"a document with no object", false, kHead + "</ztxp:document>", ZTErr::XML_TAGUNKNOWN},
    };
    testsupport::ScopedSetting maxDepth(IxSettings().xmlBoxMaxDepth);
    for (const Case &c : cases) {
        // Set for every case, also when it is 0, so that the cap of 8 from one case doesn't carry
        // over to the next.
        maxDepth.Set(c.cap);
        const ZTWString text = testsupport::W(std::u16string(c.text.begin(), c.text.end()));
        if (c.layout) {
            IxLayObjXpImpl object;
            XpLayObjWriteDriver builder;
            builder.SetTarget(&object);
            XpXMLLayObjReadDriver reader(&builder, nullptr, nullptr);
            EXPECT_EQ(reader.ReadString(text), c.code) << c.what;
            // Boxes read before the refusal may remain in the object. The case's cap is still in
            // force here, so GetMaxDepth gives the limit that applied during the read.
            for (int32_t i = 0; i < object.GetBoxes().GetCount(); ++i)
                EXPECT_LE(Depth(*object.GetBoxes().GetItem(i)), XpXMLBox::GetMaxDepth()) << c.what;
        } else {
            IxTabObjXpImpl object;
            XpTabObjWriteDriver builder;
            builder.SetTarget(&object);
            XpXMLTabObjReadDriver reader(&builder, nullptr, nullptr);
            EXPECT_EQ(reader.ReadString(text), c.code) << c.what;
            // Cells, rows and columns are checked separately, because a table can have no cells
            // and still hold many rows or columns.
            EXPECT_EQ(object.GetTable().GetCellCount(), 0) << c.what;
            EXPECT_EQ(object.GetTable().GetRowCount(), 0) << c.what;
            EXPECT_EQ(object.GetTable().GetColumnCount(), 0) << c.what;
        }
    }
}

// Nesting up to the cap is read; the default cap is 256.
TEST(XpHostileFiles, BoxesNestedUpToTheCapAreRead) {
    // Must run before the ScopedSetting below lowers the cap, or it would see 8.
    EXPECT_EQ(XpXMLBox::GetMaxDepth(), 256);
    testsupport::ScopedSetting maxDepth(IxSettings().xmlBoxMaxDepth, kCap);
    const std::string at = Nested(kCap);
    IxLayObjXpImpl object;
    XpLayObjWriteDriver builder;
    builder.SetTarget(&object);
    XpXMLLayObjReadDriver reader(&builder, nullptr, nullptr);
    EXPECT_EQ(reader.ReadString(testsupport::W(std::u16string(at.begin(), at.end()))), 0);
    // The cap matters only during the read; the checks that follow count boxes already stored.
    maxDepth.Set(maxDepth.Saved());
    ASSERT_EQ(object.GetBoxes().GetCount(), 1);
    EXPECT_EQ(Depth(*object.GetBoxes().GetItem(0)), kCap);
}

// A cell outside its table selects nothing: its spans, attributes and slugs go nowhere.
TEST(XpHostileFiles, ACellOutsideItsTableChangesNoCell) {
    // Positions count from 0, so left 2 is one past the last column of a two-column table, and top
    // -1 lies before the first row. Both cells are skipped without an error, and the read still
    // returns 0.
    const std::string text =
        kHead + "<ztxp:tabobj><ztxp:table cols=\"2\" rows=\"2\"><ztxp:cell id=\"9\" left=\"2\" top=\"0\" "
                "width=\"5\" height=\"5\" type=\"2\"><ztxp:cellattr><ztxp:locked val=\"1\"/></ztxp:cellattr>"
                "<ztxp:slug type=\"9\"><ztxp:genericslug data=\"00 00 00 09 01\"/></ztxp:slug></ztxp:cell>"
                "<ztxp:cell id=\"8\" left=\"0\" top=\"-1\" width=\"3\"/></ztxp:table></ztxp:tabobj></ztxp:document>";
    IxTabObjXpImpl object;
    XpTabObjWriteDriver builder;
    builder.SetTarget(&object);
    XpXMLTabObjReadDriver reader(&builder, nullptr, nullptr);
    ASSERT_EQ(reader.ReadString(testsupport::W(std::u16string(text.begin(), text.end()))), 0);
    const XpTable &table = object.GetTable();
    ASSERT_EQ(table.GetCellCount(), 4);
    // The table's own attributes stay empty too: the cell's box driver had no cell to aim at.
    EXPECT_EQ(table.GetAttributes().GetList().GetCount(), 0);
    // A default cell to compare with: a span, attribute or slug that strayed into one of the four
    // cells would make it differ.
    const XpTableCell fresh;
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_TRUE(table.GetCell(i)->Equals(fresh)) << i;
}

// A stored table short of cells is refused before a missing cell is read.
TEST(XpHostileFiles, AStoredTableShortOfCellsStopsTheWalk) {
    XpTable table;
    ASSERT_EQ(table.Init(2, 2, 20.0, 20.0), 0);
    // Removes the last of the four cells while the table still claims two rows and two columns.
    table.GetCells().DeleteItemAt(3);
    ztxptest::TextOut out;
    XpXMLTableWriteDriver xml(&out.writer, nullptr, nullptr);
    XpTableReadDriver walker(&xml, 0);
    EXPECT_EQ(walker.ReadTable(table), ZTErr::SQL_BLSTRUCT);
    // Not even the three cells that exist were written, so the shortage is noticed before the
    // first cell goes out.
    EXPECT_EQ(out.Str().find("ztxp:cell"), std::string::npos);
}

} // namespace XpHostileFilesTest
