/*
 * Fills a row from a logical row and a format line, either of which may be null.
 */
#include "tables/creator/TCObjRow.h"

#include "interchange/aic/text/AicTextTemplates.h"
#include "tables/builder/TMRow3.h"
#include "tables/format/TabObjFmtLine.h"

void TCObjRow::Set(const TMRow3 *row, const TabObjFmtLine *line, int32_t variant) {
    LineId = row ? row->LastLineId : -1;
    BodyRow = row ? row->BodyRow : 0;
    GroupRow = row ? row->GroupRow : 0;
    NoData = row ? 0 : 1;
    RowText = line ? line->GetRowText(variant) : ZTWString();
    // A line whose text for this variant is empty gets the default too.
    if (RowText.IsEmpty())
        RowText = AicRowText();
}
