/*
 * Sends the table of a box through the table reader and checks the calls that a recording driver
 * noted. Table fills a box with a 2 x 2 grid whose cells have refs, and Story puts a story into
 * the layout object under such a ref, which is how a cell comes by its text. The tests look at
 * sizes, at merged cells with their borders, and at what is still sent after an error.
 */
#include "interchange/xpimport/XpInTableReadDriver.h"

#include "base/core/string/ZTCodePage.h"
#include "interchange/drivers/InRecordingTableDriver.h"
#include "interchange/xp/boxes/XpBox.h"
#include "interchange/xp/objects/IxLayObjXpImpl.h"
#include "interchange/xp/objects/XpStoryArr.h"
#include "interchange/xp/story/XpStory.h"
#include "interchange/xp/story/XpStoryThread.h"
#include "interchange/xp/tables/XpTable.h"
#include "interchange/xp/tables/XpTableCell.h"
#include "interchange/xp/tables/XpTableGrid.h"
#include "interchange/xp/tables/XpTableGridArr.h"
#include "interchange/xpimport/IXpImportReport.h"
#include "ix/objects/IxTextRunString.h"
#include "platform/sys/Memory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace XpInTableReadDriverTest {

// Keeps the warnings only; fonts and conversions are dropped, so they cannot upset the
// comparisons.
class Report : public IXpImportReport {
public:
    void ReportFont(const ZTWString &, int32_t) override {}
    void ReportConversion(const ZTWString &) override {}
    void ReportWarning(const ZTWString &text) override { warnings.push_back(ZTWideToString(text, 1000).GetText()); }
    std::vector<std::string> warnings;
};

// A 2 x 2 table of 20 x 10 cells with grid lines of width 1.0; cell (j, i) has ref 10 + 2i + j.
void Table(XpBox &box) {
    // Init has to come first because it makes the cells. GetCellAt takes the column before the
    // row: the refs are 10 and 11 in the first row, 12 and 13 in the second.
    ASSERT_EQ(box.GetTable().Init(2, 2, 20.0, 10.0), 0);
    for (int32_t i = 0; i < 2; ++i)
        for (int32_t j = 0; j < 2; ++j)
            box.GetTable().GetCellAt(j, i)->SetRef(IxUIDRef(0, 10 + 2 * i + j));
}

// The ref in the frame list must equal a cell's ref for the cell to get this text. The run's end
// is inclusive, so the text must not be empty. AddCopy keeps its own copy, which lets the local
// story go at the end.
void Story(IxLayObjXpImpl &lay, int64_t ref, const char16_t *text) {
    XpStory story;
    ASSERT_EQ(story.GetFrames().Add(IxUIDRef(0, ref)), 0);
    auto *run = psys::New<IxTextRunString>(0, static_cast<int32_t>(std::u16string(text).size()) - 1);
    run->SetText(ZTWString(text));
    ASSERT_EQ(story.GetThread().GetStringRuns().Add(run), 0);
    ASSERT_EQ(lay.GetStories().AddCopy(story), 0);
}

// Returns the first match up to the end of its line, or "" when start is not there. On a last line
// without a newline the count becomes very large, and substr cuts it to the rest of the text.
std::string Line(const std::string &text, const std::string &start) {
    const size_t at = text.find(start);
    return at == std::string::npos ? "" : text.substr(at, text.find('\n', at) - at);
}

// Each row takes in the grid line before it, and the last one also the closing line: 10 + 1 = 11
// and 10 + 1 + 1 = 12. Together that is 23, two rows and three lines. The columns give 21 and 22
// in the same way.
TEST(XpInTableReadDriver, RowsAndColumnsIncludeTheirGridLines) {
    XpBox box;
    Table(box);
    IxLayObjXpImpl lay;
    InRecordingTableDriver recorded;
    XpInTableReadDriver reader(&recorded, 0);
    ASSERT_EQ(reader.ReadBoxTable(box.GetTable(), box, lay), 0);
    const std::string text = recorded.GetText();
    EXPECT_NE(text.find("BeginRow 0\nSetTrwheight 11\nSetTrwgrow 0\nEndRow\nBeginRow 1\nSetTrwheight 12\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("BeginColumn 0\nSetTclwidth 21\nEndColumn\nBeginColumn 1\nSetTclwidth 22\n"),
              std::string::npos);
    // Text cells whose ref is in no story get their frame only.
    EXPECT_NE(text.find("BeginCell 0 0 1 1\nEndCell\nBeginCell 1 0 1 1\nEndCell\n"), std::string::npos) << text;
}

TEST(XpInTableReadDriver, SpansBordersAndRowsUnderSpans) {
    XpBox box;
    Table(box);
    XpTable &table = box.GetTable();
    // The cell now covers the whole table. Row 1 has no cell of its own left, so no BeginCellRow 1
    // may be sent.
    table.GetCellAt(0, 0)->SetWidth(2);
    table.GetCellAt(0, 0)->SetHeight(2);
    ASSERT_EQ(table.GetColumnGrids().GetItem(2)->GetAttributes().SetDouble(1, 3.0), 0);
    ASSERT_EQ(table.GetColumnGrids().GetItem(2)->GetAttributes().SetIdName(6, 3, ZTWString()), 0);
    ASSERT_EQ(table.GetColumnGrids().GetItem(2)->GetAttributes().SetIdName(7, 0, ZTWString(u"Blau")), 0);
    ASSERT_EQ(table.GetColumnGrids().GetItem(0)->GetAttributes().SetIdName(6, 1, ZTWString()), 0);
    ASSERT_EQ(table.GetCellAt(0, 0)->GetAttributes().SetDouble(59, 0.3), 0);
    ASSERT_EQ(table.GetCellAt(0, 0)->GetAttributes().SetShort(61, 1), 0);
    IxLayObjXpImpl lay;
    Report report;
    XpImportContext context;
    context.report = &report;
    InRecordingTableDriver recorded;
    XpInTableReadDriver reader(&recorded, 0);
    reader.SetContext(context);
    ASSERT_EQ(reader.ReadBoxTable(table, box, lay), 0);
    const std::string text = recorded.GetText();
    EXPECT_NE(text.find("BeginCellRow 0\nBeginCell 0 0 2 2\nSetTclstype 23095\nSetTcrsweight 3\n"
                        "SetTcrsclr \"C=100 M=90 Y=10 K=0\" -1\nSetTcftint 30\nEndCell\nEndCellRow\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("BeginCellRow 1"), std::string::npos);
    EXPECT_EQ(text.find("SetTcrstype"), std::string::npos);
    EXPECT_EQ(report.warnings, std::vector<std::string>{"Unsupported blend colors of XPress box."});
}

TEST(XpInTableReadDriver, AFailingCellIsTheResultButTheTableGoesOn) {
    XpBox box;
    Table(box);
    IxLayObjXpImpl lay;
    Story(lay, 10, u"first");
    Story(lay, 11, u"second");
    Report report;
    XpImportContext context;
    context.report = &report;
    InRecordingTableDriver recorded;
    // Each AddText of the cell stories now returns this error. The recorder still notes the call,
    // so the log can show that the second cell was reached.
    recorded.GetStory().FailOn("AddText", 0x70019);
    XpInTableReadDriver reader(&recorded, 0);
    reader.SetContext(context);
    EXPECT_EQ(reader.ReadBoxTable(box.GetTable(), box, lay), 0x70019);
    const std::string text = recorded.GetText();
    // Every cell still comes, and the table ends.
    EXPECT_NE(text.find("AddText \"second\""), std::string::npos) << text;
    // Cell 1 1 has ref 13, for which there is no story, so it stays empty and does not fail.
    EXPECT_NE(text.find("BeginCell 1 1 1 1\nEndCell\nEndCellRow\nEndTable\nEndDocument 0\n"), std::string::npos);
    EXPECT_EQ(report.warnings, (std::vector<std::string>{"Table cell 0/0 could not be converted (error 0x70019).",
                                                         "Table cell 1/0 could not be converted (error 0x70019)."}));

    // A failing table call stops the walk; the document still ends.
    InRecordingTableDriver failing;
    // This call comes before the first cell, so no BeginCell may follow it, yet EndDocument must
    // still be the last line.
    failing.FailOn("EndRowAttr", 0x70035);
    XpInTableReadDriver stopped(&failing, 0);
    EXPECT_EQ(stopped.ReadBoxTable(box.GetTable(), box, lay), 0x70035);
    EXPECT_EQ(Line(failing.GetText(), "BeginCell"), "");
    EXPECT_EQ(failing.GetLines().back(), "EndDocument 0");
}

} // namespace XpInTableReadDriverTest
