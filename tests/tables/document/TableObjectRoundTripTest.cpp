// A table object created from a logical table, turned into a host table through its aic text,
// read back as a template, matched, re-marked and learned.
#include "host/values/records/PlhMark.h"
#include "host/values/text/InTableCell.h"
#include "host/values/text/InTableRow.h"
#include "host/values/text/IxTabObjInImpl.h"
#include "interchange/aic/table/InXMLTableReadDriver.h"
#include "interchange/aic/text/AicTextTemplates.h"
#include "interchange/drivers/InTableWriteDriver.h"
#include "tables/builder/TMRow3.h"
#include "tables/builder/TREle3.h"
#include "tables/builder/_TMRowArr3.h"
#include "tables/creator/TabTxt.h"
#include "tables/creator/TableObjCreator.h"
#include "tables/document/TabObjDocData.h"
#include "tables/document/TabObjFmtLearner.h"
#include "tables/format/TableObjFormat.h"
#include "tests/support/TestText.h"
#include "tests/tables/MemTableData.h"

#include <gtest/gtest.h>

#include <map>

namespace TableObjectRoundTripTest {

using memtable::MemTableData;
using testsupport::U;
using testsupport::W;

// Checks that a format learned from a placed table can create that table again. Made builds the
// logical rows and runs the creator, TableText takes the aic text from it, and ReadBack sends that
// text through Put into a host table and on into a document table, whose dump is the yardstick.
// One test leaves the placed table as it is, the other edits the host table before reading it. The
// learned format then goes into a second Made, whose table must give the same dump.
constexpr int32_t kLine = 0x20000;

// The caller owns the returned object; Made holds it in a unique_ptr.
MemTableData *Data() {
    std::map<int32_t, std::map<int32_t, std::u16string>> records;
    for (int32_t r = 1; r <= 6; ++r)
        records[r] = {{1, u"name"}, {2, u"price"}};
    return new MemTableData({{1, u"name"}, {2, u"price"}}, records);
}

TREle3 *Cell(MemTableData &data, int32_t field, int32_t record) {
    auto *cell = new TREle3(&data);
    cell->FieldId = field;
    cell->BodyCell = 1;
    cell->ColumnGroupKey = 1;
    cell->LineId = kLine;
    // Both cells of a row share one line id, so the field number is what keeps the name column (1)
    // and the price column (2) apart.
    cell->ColumnLineId = field;
    auto *list = new ZTKeyArr();
    EXPECT_EQ(0, list->Add(record));
    EXPECT_EQ(0, cell->Records.AddList(list));
    return cell;
}

// Body rows of a name and a price cell for the records.
void Rows(MemTableData &data, _TMRowArr3 &table, const std::vector<int32_t> &records) {
    for (int32_t record : records) {
        auto *row = new TMRow3(0);
        row->LastLineId = kLine;
        row->FirstLineId = kLine;
        row->BodyRow = 1;
        // The name goes in before the price; the joined cells test relies on this order when it
        // takes the price from column 1.
        EXPECT_EQ(0, row->AddCell(Cell(data, 1, record)));
        EXPECT_EQ(0, row->AddCell(Cell(data, 2, record)));
        EXPECT_EQ(0, table.AddRow(row));
    }
}

std::u16string TableText(const TableObjCreator &creator) {
    ZTWString text;
    EXPECT_EQ(0, creator.GetTableText(text));
    return U(text);
}

// The host table the aic table text makes.
void Put(const std::u16string &text, IxTabObjInImpl &table) {
    InTableWriteDriver builder;
    builder.SetTarget(&table);
    InXMLTableReadDriver reader(&builder);
    // The creator's text is a fragment, so it is put between the document's begin and end texts
    // before the reader gets it.
    ASSERT_EQ(0, reader.ReadText(W(U(AicTableDocBegin()) + text + U(AicTableDocEnd()))));
}

struct Made {
    // Declared first and so destroyed last: the cells in the rows were given a pointer to this
    // data.
    std::unique_ptr<MemTableData> data{Data()};
    _TMRowArr3 rows;
    TableObjCreator creator;
    void Make(const std::vector<int32_t> &records, const TableObjFormat *format) {
        // Rows are appended, so a second call on the same object would add to the first table; the
        // tests take a new Made for each creation.
        Rows(*data, rows, records);
        ASSERT_EQ(0, creator.Create(&rows, format, nullptr, 1, 0, false));
    }
};

// The template a table text reads back into, as its dump.
std::u16string ReadBack(const std::u16string &text, TabObjDocData &document) {
    IxTabObjInImpl table;
    Put(text, table);
    // EXPECT rather than ASSERT, because ASSERT needs a function that returns void.
    EXPECT_EQ(0, TabTxt::ReadTextTable(table, document, nullptr));
    return U(document.Dump());
}

TEST(TableObjectRoundTrip, ATablePutIntoAStoryIsReadBackMatchedAndLearned) {
    Made made;
    made.Make({1, 2, 3}, nullptr);
    const std::u16string text = TableText(made.creator);
    TabObjDocData document;
    const std::u16string dump = ReadBack(text, document);
    EXPECT_EQ(made.creator.GetRowCount(), document.GetRowCount());
    EXPECT_EQ(made.creator.GetColumnCount(), document.GetColumnCount());
    EXPECT_TRUE(TableMatchesDocTable(made.creator, document, 1, 0));

    ASSERT_EQ(0, RemarkDocTable(made.creator, document));
    // The second pass shows that marking again changes nothing: the dump must still equal the one
    // taken before the first pass.
    ASSERT_EQ(0, RemarkDocTable(made.creator, document));
    EXPECT_EQ(dump, U(document.Dump()));

    TableObjFormat format;
    ASSERT_EQ(0, LearnTableObjFormat(made.creator, document, format, 0));
    EXPECT_EQ(U(document.TableTag), U(format.TableBeginText));
    Made again;
    again.Make({1, 2, 3}, &format);
    // The rows, columns and cells come out as they went in; the table's attributes as the host
    // table holds them.
    const std::u16string recreated = TableText(again.creator);
    const std::u16string rest = u"</aic:tableattr>";
    // Without this check a missing end tag would make find return npos, and substr would throw
    // instead of reporting a failure.
    ASSERT_NE(std::u16string::npos, text.find(rest));
    EXPECT_EQ(text.substr(text.find(rest)), recreated.substr(recreated.find(rest)));
    TabObjDocData back;
    EXPECT_EQ(dump, ReadBack(recreated, back));
}

TEST(TableObjectRoundTrip, ATitleRowAndJoinedCellsTheUserMadeAreCreatedAgain) {
    enum Edit { TitleRow, JoinedCells };
    // Failure messages print the edit as a number: 0 is the title row, 1 the joined cells.
    for (Edit edit : {TitleRow, JoinedCells}) {
        Made made;
        made.Make({1, 2, 3}, nullptr);
        IxTabObjInImpl table;
        Put(TableText(made.creator), table);
        if (edit == TitleRow) {
            // A head row over both columns with a title.
            ASSERT_EQ(0, table.InsertRowAt(0, 20.0));
            table.rows.GetAt(0)->SetRowKind(1);
            ASSERT_EQ(0, table.MergeCells(0, 0, 2, 1));
            ASSERT_EQ(0, table.GetCellAt(0, 0)->thread.AppendText(ZTWString(u"Prices")));
        } else {
            // Name and price joined into one cell in every row, a blank between them.
            for (int32_t r = 0; r < 3; ++r) {
                PlhMark price;
                int32_t start = 0;
                int32_t length = 0;
                // The price mark is fetched before the merge, while column 1 still has a cell of
                // its own; start and length are not used further.
                ASSERT_TRUE(table.GetCellAt(1, r)->thread.GetMarkAt(0, start, length, price));
                ASSERT_EQ(0, table.MergeCells(0, r, 2, 1));
                InStoryThread &joined = table.GetCellAt(0, r)->thread;
                // Taken before the append, which adds a blank and a full stop. With a length of 4
                // the blank lands at 4 and the full stop at 5, so the mark covers the full stop
                // alone.
                const int32_t at = joined.length + 1;
                ASSERT_EQ(0, joined.AppendText(ZTWString(u" .")));
                ASSERT_EQ(0, joined.SetMark(at, 1, price));
            }
        }
        // Read straight from the edited host table, as ReadBack would build a new one from text
        // and lose the edit.
        TabObjDocData document;
        ASSERT_EQ(0, TabTxt::ReadTextTable(table, document, nullptr));
        const std::u16string dump = U(document.Dump());
        // The body rows still show the generated marks.
        EXPECT_TRUE(TableMatchesDocTable(made.creator, document, 1, 0)) << edit;
        TableObjFormat format;
        ASSERT_EQ(0, LearnTableObjFormat(made.creator, document, format, 0)) << edit;
        EXPECT_EQ(edit == TitleRow ? 1 : 0, format.HeadLines.GetCount());
        // Makes sure the edit reached the dump, since otherwise the last comparison could pass
        // without it. A cell over two columns shows as a join of 1.
        EXPECT_NE(std::u16string::npos, dump.find(edit == TitleRow ? u"Prices" : u"HorJoin: 1")) << edit;
        Made again;
        again.Make({1, 2, 3}, &format);
        TabObjDocData back;
        EXPECT_EQ(dump, ReadBack(TableText(again.creator), back)) << edit;
    }
}

} // namespace TableObjectRoundTripTest
