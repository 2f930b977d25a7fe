/*
 * Works out, for one text table line, how far each field may be narrowed. Compute walks the
 * created line and the document row in step, takes the format of each field, and keeps the
 * smallest fit in the entry that Find locates by field id. Fields without a format or with a
 * minimum font scale of 0 get no entry, so Find answers -1 for them.
 */
#include "modules/tables/TableFieldScales.h"

#include "tables/creator/TCTxtFld3.h"
#include "tables/creator/TCTxtRow3.h"
#include "tables/data/_ScaleParamArr.h"
#include "tables/document/DocTabLine.h"
#include "tables/document/TDTxtEle3.h"
#include "tables/document/TDTxtRow3.h"
#include "tables/format/TabTxtFldFormat3.h"
#include "tables/format/TabTxtLineFormat3.h"

int32_t TableFieldScales::Find(const _ScaleParamArr &entries, int32_t fieldId) {
    for (int32_t i = 0; i < entries.GetCount(); ++i)
        if (entries[i].FieldId == fieldId)
            return i;
    return -1;
}

int32_t TableFieldScales::Compute(const TCTxtRow3 &line, const TDTxtRow3 &row, const DocTabLine &composed,
                                  const TabTxtLineFormat3 *format, double frameWidth, double gap,
                                  _ScaleParamArr &entries) {
    entries.SetSize(0);
    if (!format)
        return 0;
    // Each position indexes both the line and the row, so the shorter of the two sets the range.
    const int32_t fields = line.GetFieldCount() < row.GetFieldCount() ? line.GetFieldCount() : row.GetFieldCount();
    const auto formatOf = [&](int32_t c) -> const TabTxtFldFormat3 * {
        if (c < 0 || c >= fields)
            return nullptr;
        return format->FindField(line.GetField(c).FieldId, line.GetField(c).LineId);
    };
    const auto scaled = [](const TabTxtFldFormat3 *f) { return f && f->MinFontScale != 0.0; };
    for (int32_t c = 1; c <= fields; ++c) {
        const TabTxtFldFormat3 *field = formatOf(c - 1);
        if (!scaled(field))
            continue;
        int32_t index = Find(entries, field->FieldId);
        if (index < 0) {
            if (const int32_t rc = entries.Add(_ScaleParam{field->FieldId, 1, 1.0}, &index); rc != 0)
                return rc;
        }
        const int32_t column = row.Fields[c - 1].TabColumn;
        // A scaled neighbour right beside it narrows itself: its side does not count.
        const TabTxtFldFormat3 *left = formatOf(c - 2);
        const TabTxtFldFormat3 *right = formatOf(c);
        // Being next in the row is not enough, as the tab columns must adjoin too: a scaled field
        // in column 3 drops its side for column 4, but not for column 5. A neighbour past either
        // end has a null format, which stops the test before row.Fields is indexed.
        const int32_t withLeft = left && row.Fields[c - 2].TabColumn == column - 1 && scaled(left) ? 0 : 1;
        const int32_t withRight = right && row.Fields[c].TabColumn == column + 1 && scaled(right) ? 0 : 1;
        const double fit = composed.GetScaleFactor(column, withLeft, withRight, frameWidth, gap);
        _ScaleParam &entry = entries[index];
        // With a minimum of 0.8, fits of 0.9 and then 0.75 for the same field id leave Factor 0.75
        // and Scalable 0, and a later better fit does not undo that. A fit of 1 or more changes
        // nothing.
        if (entry.Factor > fit) {
            entry.Factor = fit;
            if (field->MinFontScale > fit)
                entry.Scalable = 0;
        }
    }
    return 0;
}
