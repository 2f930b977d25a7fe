// Generated table objects built cell by cell in the object creator, and document tables as the
// template reader gives them back, built by hand.
#pragma once

#include "tables/creator/TableObjCreator.h"
#include "tables/document/TabObjDocCell.h"
#include "tables/document/TabObjDocData.h"
#include "tables/format/TableFieldId.h"
#include "tables/matrix/LineId.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tableobjectfixture {

// The mark of a record's field.
inline PlhMark Mark(int32_t record, int32_t field) {
    PlhMark mark('3', char('A' + field));
    mark.artkeyi = record;
    return mark;
}

inline ZTWString Text(const std::u16string &text) {
    return ZTWString(text.c_str(), static_cast<int32_t>(text.size()));
}

inline const int32_t kBody = MakeLineId(2, 0, 0);
inline const int32_t kGroup = MakeLineId(1, 0, 0);

inline void AddRow(TableObjCreator &creator, int32_t lineId, int32_t body, int32_t group = 0) {
    TCObjRow row;
    row.LineId = lineId;
    row.BodyRow = body;
    row.GroupRow = group;
    ASSERT_EQ(0, creator.Rows.Add(row));
}

inline void AddColumns(TableObjCreator &creator, int32_t n) {
    for (int32_t i = 0; i < n; ++i)
        ASSERT_EQ(0, creator.Columns.Add(TCObjCol()));
}

// A generated cell with the marks; each mark's field id names its field, its line id the row's,
// its column line id the column. The texts are "<" before and ">" after each mark.
inline TabObjCreaCell *GenCell(TableObjCreator &creator, int32_t row, int32_t column, std::vector<PlhMark> marks,
                               int32_t groupingKey = 0) {
    auto *cell = new TabObjCreaCell(row, column);
    cell->GroupingKey = groupingKey;
    const int32_t lineId = creator.GetRow(row) ? creator.GetRow(row)->LineId : -1;
    for (const PlhMark &mark : marks) {
        EXPECT_EQ(0, cell->Placeholders.Add(mark));
        EXPECT_EQ(0, cell->FieldIds.Add(TableFieldId(mark.plhfield - 'A', lineId, 100 + column)));
        EXPECT_EQ(0, cell->Alternatives.Append(nullptr));
        EXPECT_EQ(0, cell->Texts.Add(Text(u"<")));
    }
    EXPECT_EQ(0, cell->Texts.Add(Text(u">")));
    EXPECT_EQ(0, creator.AddCell(cell));
    return cell;
}

inline void DocSize(TabObjDocData &document, int32_t rows, int32_t columns) {
    for (int32_t i = 0; i < rows; ++i)
        ASSERT_EQ(0, document.RowFormats.Add(Text(u"<aic:row num=\"%R\"/>")));
    for (int32_t j = 0; j < columns; ++j)
        ASSERT_EQ(0, document.ColumnFormats.Add(
                         Text(u"<aic:col num=\"%C\" w=\"" + std::u16string(1, char16_t(u'1' + j)) + u"0\"/>")));
}

// A document cell with the marks and the texts "t0" .. "tn" around them.
inline TabObjDocCell *DocCell(TabObjDocData &document, int32_t row, int32_t column, std::vector<PlhMark> marks,
                              int32_t horJoin = 0, int32_t verJoin = 0) {
    auto *cell = new TabObjDocCell(row, column);
    cell->HorJoin = horJoin;
    cell->VerJoin = verJoin;
    cell->CellTag = Text(u"<aic:td l=\"%C\" t=\"%R\" w=\"%H\" h=\"%V\">");
    cell->EndTag = Text(u"</aic:td>");
    for (size_t i = 0; i <= marks.size(); ++i) {
        EXPECT_EQ(0, cell->Texts.Add(Text(u"t" + std::u16string(1, char16_t(u'0' + i)))));
        if (i < marks.size()) {
            EXPECT_EQ(0, cell->Placeholders.Add(marks[i]));
        }
    }
    EXPECT_EQ(0, document.AddCell(cell));
    return cell;
}

// The document table of a placed generated table: every anchored cell with the same marks, with
// the rows moved down by the offset.
inline void DocFrom(const TableObjCreator &creator, TabObjDocData &document, int32_t offset = 0) {
    for (int32_t r = 0; r < creator.GetRowCount(); ++r)
        for (int32_t c = 0; c < creator.GetColumnCount(); ++c) {
            const TabObjCreaCell *cell = creator.FindCell(r, c);
            if (!cell || cell->IsJoined())
                continue;
            std::vector<PlhMark> marks;
            for (int32_t p = 0; p < cell->Placeholders.GetCount(); ++p)
                marks.push_back(cell->GetPlaceholder(p));
            DocCell(document, r + offset, c, marks, cell->HorizontalJoin, cell->VerticalJoin);
        }
}

// A generated table of a head row and body rows of two columns (name and price of a record).
inline void SimpleTable(TableObjCreator &creator, const std::vector<int32_t> &records) {
    AddColumns(creator, 2);
    AddRow(creator, -1, 0);
    for (size_t i = 0; i < records.size(); ++i)
        AddRow(creator, kBody, 1);
    for (size_t i = 0; i < records.size(); ++i) {
        GenCell(creator, int32_t(i) + 1, 0, {Mark(records[i], 1)});
        GenCell(creator, int32_t(i) + 1, 1, {Mark(records[i], 2)});
    }
}

} // namespace tableobjectfixture
