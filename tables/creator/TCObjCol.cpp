/*
 * Fills a table column either from a column info, with the default text, or from a format column,
 * whose text it takes over.
 */
#include "tables/creator/TCObjCol.h"

#include "interchange/aic/text/AicTextTemplates.h"
#include "tables/creator/TabObjCInfo.h"
#include "tables/format/TabObjFmtColumn.h"

int32_t TCObjCol::SetDefault(const TabObjCInfo &info) {
    Flagged = info.Body;
    BlockEnd = info.BlockEnd;
    FromFormat = 0;
    GroupingKey = info.GroupingKey;
    ContextKey = info.ContextKey;
    ColumnText = AicColText();
    return Fields.CopyFrom(info.FieldIds);
}

void TCObjCol::SetFromFormat(const TabObjFmtColumn &column, int32_t flagged, int32_t groupingKey, int32_t contextKey,
                             int32_t blockEnd) {
    Flagged = flagged;
    BlockEnd = blockEnd;
    FromFormat = 1;
    GroupingKey = groupingKey;
    ContextKey = contextKey;
    // A column taken from a format carries no field ids, so those of an earlier fill are dropped.
    Fields.FreeBlock();
    ColumnText = column.ColumnText;
}
