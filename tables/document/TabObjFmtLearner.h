// Compares a table object read back from a document with the table the object creator made for
// the same data, row by row and column by column through their placeholder marks; carries the
// new marks into the document table and learns a table object format from what it shows.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "tables/creator/TabObjCGrpInfoArr.h"
#include "tables/creator/TabObjCInfoArr.h"

#include <cstdint>

class TabObjDocCell;
class TabObjDocData;
class TabObjFmtCell;
class TableObjCreator;
class TableObjFormat;

class TabObjFmtLearner {
public:
    TabObjFmtLearner(const TableObjCreator &creator, TabObjDocData &document, TableObjFormat *format);
    TabObjFmtLearner(const TabObjFmtLearner &) = delete;
    TabObjFmtLearner &operator=(const TabObjFmtLearner &) = delete;

    // The first and one past the last row holding a mark, on both sides; the deepest group of
    // the generated head rows above the first body or group row.
    void LocateBodyRows();
    // The rows below the generated row that its group spans.
    int32_t GroupSpan(int32_t row, int32_t lineId) const;
    bool RowsMatch(int32_t documentRow, int32_t generatedRow) const;
    [[nodiscard]] int32_t MapRowsByOffset();
    [[nodiscard]] int32_t MapRowsByMatching();
    // 0xC000F when one generated column would stand for two document columns.
    [[nodiscard]] int32_t MapColumns();
    bool MatchesTable(int32_t strict);
    // Gives the document table's rows the marks of the generated rows they pair with.
    [[nodiscard]] int32_t RemarkDocTable();

    // Learning (the format must be given): the format is filled, or cleared on error.
    [[nodiscard]] int32_t LearnFormat(int32_t mode);
    [[nodiscard]] int32_t CollectColumnInfos();
    [[nodiscard]] int32_t LearnColumnGroups();
    [[nodiscard]] int32_t LearnHeadFootLines();
    [[nodiscard]] int32_t LearnBodyLine(int32_t documentRow, int32_t variant);
    [[nodiscard]] int32_t LearnLineGrid(int32_t documentRow, int32_t lineIdAbove, int32_t lineIdBelow);
    [[nodiscard]] int32_t FillCellFromDocCell(TabObjFmtCell &cell, const TabObjDocCell &documentCell, int32_t variant);

    int32_t Mode = 0;
    const TableObjCreator &Creator;
    TabObjDocData &Document;
    TableObjFormat *Format;
    int32_t FirstDocBodyRow = 0;
    int32_t DocBodyEnd = 0;
    int32_t FirstGenBodyRow = 0;
    int32_t GenBodyEnd = 0;
    int32_t SampleRow = -1;
    int32_t DeepestHeadGroup = -1;
    // Per document row, the generated row or -1.
    ZTKeyArr RowMap;
    // Per generated column, the document column where it starts; then the document's column count.
    ZTKeyArr ColumnMap;
    TabObjCInfoArr ColumnInfos;
    TabObjCGrpInfoArr ColumnGroupInfos;
};

// The update check and the compare step of learning: does the document table still fit the
// generated one? With re-marking the document takes the new marks first.
bool TableMatchesDocTable(const TableObjCreator &creator, TabObjDocData &document, int32_t strict, int32_t remark);
[[nodiscard]] int32_t RemarkDocTable(const TableObjCreator &creator, TabObjDocData &document);
[[nodiscard]] int32_t LearnTableObjFormat(const TableObjCreator &creator, TabObjDocData &document,
                                          TableObjFormat &format, int32_t mode);
