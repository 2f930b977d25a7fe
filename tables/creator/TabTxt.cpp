/*
 * Joins the aic table text in a fixed order: table tag, row attributes, column attributes, then
 * the cells row by row, and the table end. The creator is only read, and its own counts bound the
 * loops and go into the table tag. The two put methods pass finished text on to IxBoxUtils and
 * return its code.
 */
#include "tables/creator/TabTxt.h"

#include "base/core/string/ZTWString.h"
#include "interchange/aic/text/AicTextTemplates.h"
#include "ix/utils/IxBoxUtils.h"
#include "tables/creator/TableObjCreator.h"
#include "tables/format/TableTokens.h"

int32_t TabTxt::BuildAicTable(const TableObjCreator &creator, ZTWString &text) {
    text.Empty();
    const int32_t rows = creator.GetRowCount();
    const int32_t columns = creator.GetColumnCount();
    text += ExpandTableTokens(creator.TableTag, rows, columns, creator.GetHeadRowCount(), creator.GetFootRowCount());
    text += AicRowAttrBegin();
    // Indexes stay below the creator's counts, so GetRow and GetColumn, which give null only out
    // of range, are used unchecked.
    for (int32_t i = 0; i < rows; ++i)
        text += ExpandCellTokens(creator.GetRow(i)->RowText, i, 0, -1, -1, 0);
    text += AicRowAttrEnd();
    text += AicColAttrBegin();
    for (int32_t j = 0; j < columns; ++j)
        text += ExpandCellTokens(creator.GetColumn(j)->ColumnText, 0, j, -1, -1, 0);
    text += AicColAttrEnd();
    for (int32_t i = 0; i < rows; ++i) {
        text += AicTableRowBegin(i);
        for (int32_t j = 0; j < columns; ++j) {
            // A position covered by a span is written with its anchor cell.
            const TabObjCreaCell *cell = creator.FindCell(i, j);
            // A position without a cell adds nothing either.
            if (cell && !cell->IsJoined())
                text += cell->GetText(0, columns);
        }
        text += AicTableRowEnd();
    }
    text += AicTableEnd();
    return 0;
}

int32_t TabTxt::PutStoryText(const ZTWString &text, IxBox &box) {
    return IxBoxUtils::StoryFromAicText(text, box, 0);
}

int32_t TabTxt::PutTableText(const ZTWString &text, IxBox &box) {
    return IxBoxUtils::TableFromAicText(text, box);
}
