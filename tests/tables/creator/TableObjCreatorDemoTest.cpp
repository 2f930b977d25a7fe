// The object creator on logical tables of the demo database's product elements: the price
// matrix of the dinner set in one and two blocks, the sets matrix of the tea set with its group
// rows, every table text read back through the aic table reader.
#include "datamodel/ktyData.h"
#include "datamodel/tbmData.h"
#include "interchange/aic/table/InXMLTableReadDriver.h"
#include "interchange/aic/text/AicTextTemplates.h"
#include "interchange/drivers/InRecordingTableDriver.h"
#include "managers/impl/ITableMatrixMgr.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocumentMgr.h"
#include "tables/builder/TMRow3.h"
#include "tables/builder/TableBuilder3.h"
#include "tables/builder/_TMRowArr3.h"
#include "tables/creator/TableObjCreator.h"
#include "tables/data/LayProTableData.h"
#include "tables/matrix/TableMatrix3.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"
#include "tests/tables/data/FixtureProData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace TableObjCreatorDemoTest {

// The keys have to exist in the demo database. An element key goes with kBase into proKeyObj,
// kTemplate picks the template both loads use, and the matrix keys belong to the project type
// kCatalogType.
constexpr int32_t kBase = 16500011, kCatalogType = 16500001, kTemplate = 16500050;
constexpr int32_t kDinnerSet = 16500101, kTeaSet = 16500102;
constexpr int32_t kKnife = 16500201, kFork = 16500202, kSpoon = 16500203;
constexpr int32_t kPriceMatrix = 16500081, kSetMatrix = 16500082;

// Uses the first number only, so 7 gives "n7", and ignores the other three arguments. The
// positions member of the fixture puts it into the slot.
ZTWString RecordedPositionNumber(int32_t number, int32_t, int32_t, int32_t) {
    return demosession::W(("n" + std::to_string(number)).c_str());
}

// Takes its table data from LayProTableData but answers GetText from the fixture texts, so what a
// text id yields is settled by the test sources.
class DemoProData : public LayProTableData {
public:
    using LayProTableData::LayProTableData;
    int32_t GetText(int32_t textId, ZTWString &text) override { return texts.GetText(textId, text); }
    fixturepro::FixtureProData texts;
};

// A cell as the reader gives it: position and span, then its texts and marks (by article key).
struct ReadCell {
    // The rest of a BeginCell line: column, row, columns spanned, rows spanned. "0 2 2 1" is
    // column 0 of row 2, two columns wide and one row high.
    std::string span;
    std::string content;
};

class TableObjCreatorDemoTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so it is asked for here
        // before the factory is used.
        if (HasFatalFailure())
            return;
        data = std::make_unique<DemoProData>(factory);
    }
    void TearDown() override {
        // The data was made on the session's factory, so it goes before the session is torn down.
        data.reset();
        EditorSession::TearDown();
    }

    // The element's logical table by the stored matrix.
    std::unique_ptr<_TMRowArr3> Rows(int32_t element, int32_t matrixKey) {
        Document *document = nullptr;
        EXPECT_EQ(DocumentMgr(factory).LoadElementDocument(vgbKeyObj(kTemplate), proKeyObj(element, kBase), nullptr,
                                                           &document, 2, 63),
                  0)
            << log.All();
        EXPECT_EQ(data->Load(proKeyObj(element, kBase), vgbKeyObj(kTemplate)), 0) << log.All();
        ZTUnknown *made = factory->GetManager(ITableMatrixMgr::kInterfaceId);
        // An ASSERT cannot be used in a function that returns a value. The failure is recorded
        // here and the null pointer is then caught by hand.
        EXPECT_NE(made, nullptr);
        if (!made)
            return nullptr;
        // The reference is given back before the pointer is used, so the calls below count on the
        // manager living on without it.
        made->Release();
        auto *matrices = static_cast<ITableMatrixMgr *>(made);
        TableMatrix3 matrix;
        // The project type is loaded first; GetMatrix then picks one stored matrix by its key.
        EXPECT_EQ(matrices->LoadProjectType(ktyKeyObj(kCatalogType)), 0) << log.All();
        EXPECT_EQ(matrices->GetMatrix(tbmKeyObj(matrixKey), matrix), 0) << log.All();
        TableBuilder3 builder;
        // The builder gets its data, then the matrix, and only then builds. Builder and matrix end
        // with this function, while the data stays in the fixture as long as the rows are used.
        EXPECT_EQ(builder.SetData(data.get()), 0);
        EXPECT_EQ(builder.ApplyMatrix(matrix, true, true), 0);
        _TMRowArr3 *rows = nullptr;
        EXPECT_EQ(builder.BuildRows(rows), 0);
        // The caller owns the rows. The checks above do not stop the function, so rows can still
        // be null here and each test asserts on the result first.
        return std::unique_ptr<_TMRowArr3>(rows);
    }

    // The table line and the cells of the table text as the aic table reader reads them.
    std::vector<std::string> ReadBack(const TableObjCreator &creator, std::vector<ReadCell> &cells) {
        ZTWString text;
        EXPECT_EQ(creator.GetTableText(text), 0);
        InRecordingTableDriver target;
        InXMLTableReadDriver reader(&target);
        // The creator writes the table alone; the reader is given a whole document, so the
        // document's begin and end go around it.
        ZTWString document = AicTableDocBegin();
        document += text;
        document += AicTableDocEnd();
        EXPECT_EQ(reader.ReadText(document), 0);
        std::vector<std::string> table;
        // The lines come in call order, so a text or mark belongs to the last cell begun. Cells
        // are appended to what the caller passes in.
        for (const std::string &line : target.GetLines()) {
            // The space in "BeginCell " keeps "BeginCellRow" lines out. The cut lengths follow the
            // prefixes: AddText "red" has 13 characters, 9 before the text and 1 after it, so 13 -
            // 10 = 3 are kept. Texts and marks before the first cell are skipped, as back() needs
            // an element.
            if (line.rfind("BeginTable ", 0) == 0)
                table.push_back(line);
            else if (line.rfind("BeginCell ", 0) == 0)
                cells.push_back({line.substr(10), ""});
            else if (!cells.empty() && line.rfind("AddText \"", 0) == 0)
                cells.back().content += line.substr(9, line.size() - 10);
            else if (!cells.empty() && line.rfind("BeginMark", 0) == 0)
                cells.back().content += "[mark]";
        }
        return table;
    }

    // As a member it is in place before SetUp runs and stays until the fixture is destroyed.
    testsupport::ScopedSlot<PositionNumberTextMaker> positions{PositionNumberTextSlot, RecordedPositionNumber};
    std::unique_ptr<DemoProData> data;
};

// Gives the article key of every placeholder, row by row and from left to right. Positions without
// a cell add nothing, so a row with an unfilled block is simply shorter.
std::vector<std::vector<int32_t>> Articles(const TableObjCreator &creator) {
    std::vector<std::vector<int32_t>> out;
    for (int32_t r = 0; r < creator.GetRowCount(); ++r) {
        std::vector<int32_t> row;
        for (int32_t c = 0; c < creator.GetColumnCount(); ++c)
            if (const TabObjCreaCell *cell = creator.FindCell(r, c))
                for (int32_t i = 0; i < cell->Placeholders.GetCount(); ++i)
                    row.push_back(cell->GetPlaceholder(i).artkeyi);
        out.push_back(row);
    }
    return out;
}

TEST_F(TableObjCreatorDemoTest, ThePriceMatrixInOneAndTwoBlocks) {
    std::unique_ptr<_TMRowArr3> rows = Rows(kDinnerSet, kPriceMatrix);
    ASSERT_TRUE(rows);
    TableObjCreator creator;
    // The fourth argument is the number of blocks set side by side.
    ASSERT_EQ(creator.Create(rows.get(), nullptr, nullptr, 1, 0, false), 0);
    // Articles down by name, a price per price number across.
    EXPECT_EQ(Articles(creator), (std::vector<std::vector<int32_t>>{
                                     {kFork, kFork, kFork}, {kKnife, kKnife, kKnife}, {kSpoon, kSpoon, kSpoon}}));
    std::vector<ReadCell> cells;
    EXPECT_EQ(ReadBack(creator, cells), (std::vector<std::string>{"BeginTable 3 3 0 0"}));
    ASSERT_EQ(cells.size(), 9u);
    for (const ReadCell &cell : cells)
        EXPECT_NE(cell.content.find("[mark]"), std::string::npos) << cell.span;
    // Cells arrive row by row, so index 4 of a three-column table is 1 * 3 + 1: row 1, column 1,
    // with no span.
    EXPECT_EQ(cells[4].span, "1 1 1 1");

    // Two blocks: the third article stands alone in the second table row.
    rows = Rows(kDinnerSet, kPriceMatrix);
    // The assignment has freed the first rows. The creator is not read again until Create has
    // filled it from the new ones.
    ASSERT_TRUE(rows);
    ASSERT_EQ(creator.Create(rows.get(), nullptr, nullptr, 2, 0, false), 0);
    EXPECT_EQ(creator.BlockCount, 2);
    // Blocks fill downwards first: three articles in two blocks need two rows, so fork and knife
    // take the first block and spoon starts the second.
    EXPECT_EQ(Articles(creator), (std::vector<std::vector<int32_t>>{{kFork, kFork, kFork, kSpoon, kSpoon, kSpoon},
                                                                    {kKnife, kKnife, kKnife}}));
    // ReadBack appends, so the nine cells of the first table have to go first.
    cells.clear();
    EXPECT_EQ(ReadBack(creator, cells), (std::vector<std::string>{"BeginTable 6 2 0 0"}));
    // The table has 6 * 2 = 12 positions, but the three beside the knife get no cell, which leaves
    // nine.
    EXPECT_EQ(cells.size(), 9u);
    // Each block is three columns wide, so column 2 closes the first one.
    EXPECT_EQ(creator.FindCell(0, 2)->BlockEnd, 1);
}

TEST_F(TableObjCreatorDemoTest, GroupRowsOfTheSetsMatrixSpanTheirRow) {
    std::unique_ptr<_TMRowArr3> rows = Rows(kTeaSet, kSetMatrix);
    ASSERT_TRUE(rows);
    TableObjCreator creator;
    ASSERT_EQ(creator.Create(rows.get(), nullptr, nullptr, 1, 0, false), 0);
    ASSERT_EQ(creator.GetRowCount(), 6);
    std::vector<ReadCell> cells;
    EXPECT_EQ(ReadBack(creator, cells), (std::vector<std::string>{"BeginTable 2 6 0 0"}));
    std::vector<std::string> spans;
    for (const ReadCell &cell : cells)
        spans.push_back(cell.span);
    // Group rows and article rows take turns, starting with a group row at 0.
    for (int32_t r = 0; r < 6; ++r)
        EXPECT_EQ(creator.GetRow(r)->GroupRow, r % 2 == 0 ? 1 : 0) << r;
    // Every row reads back with its marks; nothing is lost or doubled.
    int32_t marks = 0;
    for (const ReadCell &cell : cells)
        for (size_t at = cell.content.find("[mark]"); at != std::string::npos; at = cell.content.find("[mark]", at + 1))
            ++marks;
    int32_t placed = 0;
    for (const auto &row : Articles(creator))
        placed += static_cast<int32_t>(row.size());
    EXPECT_EQ(marks, placed);
    // Keeps the comparison above from passing on an empty table, where both counts would be 0.
    EXPECT_GE(placed, 6);
    // A group row's one cell reaches across the row; the article rows have a cell per column.
    EXPECT_EQ(spans, (std::vector<std::string>{"0 0 2 1", "0 1 1 1", "1 1 1 1", "0 2 2 1", "0 3 1 1", "1 3 1 1",
                                               "0 4 2 1", "0 5 1 1", "1 5 1 1"}));
}

} // namespace TableObjCreatorDemoTest
