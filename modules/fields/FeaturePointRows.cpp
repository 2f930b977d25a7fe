#include "modules/fields/FeaturePointRows.h"

#include "base/core/object/ZTErrors.h"
#include "base/io/xml/ZTXmlEscape.h"
#include "host/values/records/PlhMark.h"
#include "interchange/aic/text/AicTextTemplates.h"
#include "tables/document/TDTxtEle3.h"
#include "tables/document/TDTxtRow3.h"
#include "tables/document/_TDTxtRowArr3.h"

#include <memory>
#include <new>

namespace feature_point_rows {

// A new row, added at once; its prefix starts with the paragraph start when it is the first.
TDTxtRow3 *NewRow(_TDTxtRowArr3 &rows, const FeaturePointSeparators &separators) {
    std::unique_ptr<TDTxtRow3> row(new (std::nothrow) TDTxtRow3);
    if (!row)
        return nullptr;
    if (rows.GetCount() == 0)
        row->Prefix = ZTXmlEscapeWString(separators.paragraphStart);
    if (rows.Add(row.get()) != 0)
        return nullptr;
    return row.release();
}

int32_t AddRun(TDTxtRow3 &row, const PlhMark &mark, const ZTWString &text) {
    TDTxtEle3 run;
    run.Mark = mark;
    run.SepText = text;
    return row.AddElement(run);
}

} // namespace feature_point_rows

using namespace feature_point_rows;

int32_t AppendFeatureRow(_TDTxtRowArr3 &rows, const FeaturePointSeparators &separators, const PlhMark &mark,
                         const ZTWString &prefix, const ZTWString &postfix, bool delimiterFollows) {
    TDTxtRow3 *row = NewRow(rows, separators);
    if (!row)
        return ZTErr::ALLOCERR;
    row->Prefix += ZTXmlEscapeWString(prefix);
    ZTWString text = ZTXmlEscapeWString(postfix);
    if (delimiterFollows)
        text += separators.delimiterText;
    return AddRun(*row, mark, text);
}

int32_t AppendPriceRow(_TDTxtRowArr3 &rows, const FeaturePointSeparators &separators, const PlhMark &textMark,
                       const ZTWString &textPrefix, const ZTWString &textPostfix, const PlhMark &priceMark,
                       const ZTWString &pricePrefix, const ZTWString &pricePostfix, bool delimiterFollows) {
    TDTxtRow3 *row = NewRow(rows, separators);
    if (!row)
        return ZTErr::ALLOCERR;
    row->Prefix += ZTXmlEscapeWString(textPrefix);
    ZTWString first = ZTXmlEscapeWString(textPostfix);
    first += ZTXmlEscapeWString(separators.priceDelimiter);
    first += ZTXmlEscapeWString(pricePrefix);
    if (const int32_t rc = AddRun(*row, textMark, first))
        return rc;
    ZTWString second = ZTXmlEscapeWString(pricePostfix);
    if (delimiterFollows)
        second += separators.delimiterText;
    return AddRun(*row, priceMark, second);
}

bool RowHasFeaturePointMark(const TDTxtRow3 &row) {
    for (int32_t i = 0; i < row.Fields.GetCount(); ++i) {
        const PlhMark &mark = row.Fields[i].Mark;
        if ((mark.plhtype == 'B' && mark.plhfield == 'A') || (mark.plhtype == '3' && mark.plhfield == 'L') ||
            (mark.plhtype == '4' && mark.plhfield == 'A'))
            return true;
    }
    return false;
}

int32_t AppendRowText(ZTWString &out, const TDTxtRow3 &row, bool keepOpen, bool &paragraphPending,
                      ZTWString &pendingEnd) {
    if (paragraphPending) {
        ZTWString tabs;
        if (const int32_t rc = row.GetTabStopsText(tabs))
            return rc;
        out += row.StartText;
        out += tabs;
        pendingEnd = row.EndText;
        paragraphPending = false;
    }
    out += row.Prefix;
    for (int32_t i = 0; i < row.Fields.GetCount(); ++i) {
        const ZTWString begin = AicBeginMarkText(row.Fields[i].Mark);
        const ZTWString end = AicEndMarkText(row.Fields[i].Mark);
        if (begin.IsEmpty() || end.IsEmpty())
            return ZTErr::ALLOCERR;
        out += begin;
        out += u".";
        out += end;
        out += row.Fields[i].SepText;
    }
    if (!keepOpen && row.LineEndChar != 0)
        out += AicCharText(row.LineEndChar);
    out += row.TrailingText;
    if (!keepOpen && row.LineEndChar != 0 && row.LineEndChar != u'\n') {
        out += pendingEnd;
        pendingEnd.Empty();
        paragraphPending = true;
    }
    return 0;
}
