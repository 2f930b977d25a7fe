/*
 * Builds rows for new feature points and merges them with the rows a frame already has into one
 * interchange text. AppendFeatureRow and AppendPriceRow escape the plain texts and fill the rows;
 * MergeFeaturePointRows pairs fresh rows with existing ones by their marks and writes through
 * AppendRowText. Two values link these writes: paragraphPending, true when the next row has to
 * open a paragraph, and pendingEnd, the closing text of the paragraph now open. After an error the
 * rows or the text may be half filled, so the caller must not use them.
 */
#include "modules/fields/FeaturePointRows.h"

#include "base/core/object/ZTErrors.h"
#include "base/io/xml/ZTXmlEscape.h"
#include "host/values/records/PlhMark.h"
#include "interchange/aic/text/AicTextTemplates.h"
#include "modules/fields/ModFeaturePoint.h"
#include "tables/data/PlhMarkArr.h"
#include "tables/document/TDTxtEle3.h"
#include "tables/document/TDTxtRow3.h"
#include "tables/document/_TDTxtRowArr3.h"

#include <memory>
#include <new>
#include <vector>

namespace feature_point_rows {

// A new row, added at once; its prefix starts with the paragraph start when it is the first.
TDTxtRow3 *NewRow(_TDTxtRowArr3 &rows, const FeaturePointSeparators &separators) {
    std::unique_ptr<TDTxtRow3> row(new (std::nothrow) TDTxtRow3);
    if (!row)
        return nullptr;
    if (rows.GetCount() == 0)
        row->Prefix = ZTXmlEscapeWString(separators.paragraphStart);
    // When Add fails, the unique_ptr still owns the row and frees it. After success the list holds
    // the pointer, and the callers go on filling the row in place.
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
    // Not escaped, unlike the texts around it: delimiterText is interchange text already, and
    // escaping would turn its markup into visible characters.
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
    // Everything between the two placeholders is stored as the text after the first one: postfix
    // ":", price delimiter " " and price prefix "ca. " make ": ca. ".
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
        // Type and field have to match within the same mark; one such run makes the whole row a
        // feature-point row.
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
        // An empty begin or end text counts as a failed allocation; writing on would leave a mark
        // without its partner.
        if (begin.IsEmpty() || end.IsEmpty())
            return ZTErr::ALLOCERR;
        out += begin;
        // The marked text is a single "." and not the field's value.
        out += u".";
        out += end;
        out += row.Fields[i].SepText;
    }
    if (!keepOpen && row.LineEndChar != 0)
        out += AicCharText(row.LineEndChar);
    out += row.TrailingText;
    // A line feed breaks the line but stays inside the paragraph, so pendingEnd is held back. Any
    // other end character closes the paragraph, and the next row then writes its own begin text
    // and tab stops.
    if (!keepOpen && row.LineEndChar != 0 && row.LineEndChar != u'\n') {
        out += pendingEnd;
        pendingEnd.Empty();
        paragraphPending = true;
    }
    return 0;
}

int32_t MergeFeaturePointRows(const _TDTxtRowArr3 &existing, const _TDTxtRowArr3 &fresh,
                              const ZTWString &delimiterText, const ZTWString &plainDelimiter,
                              FeaturePointMerge &merge) {
    merge = FeaturePointMerge();
    const int32_t count = existing.GetCount();
    std::vector<bool> written(static_cast<size_t>(count), false);
    bool paragraphPending = true;
    char16_t lastEnd = 0;
    // Without any feature point these values make the first loop below write every existing row,
    // and new points follow after them.
    int32_t firstPoint = count, lastPoint = -1;
    for (int32_t i = 0; i < count; ++i)
        if (const TDTxtRow3 *row = existing.GetLine(i); row && RowHasFeaturePointMark(*row)) {
            firstPoint = firstPoint == count ? i : firstPoint;
            lastPoint = i;
        }
    if (count > 0) {
        const TDTxtRow3 *last = existing.GetLine(count - 1);
        // Remembered only when a feature point closes the frame: its end character may have to
        // move behind whichever row comes last after the merge.
        if (last && RowHasFeaturePointMark(*last) && (last->LineEndChar == u'\r' || last->LineEndChar == u'\n'))
            lastEnd = last->LineEndChar;
        const TDTxtRow3 *first = existing.GetLine(0);
        ZTWString tabs;
        if (first) {
            if (const int32_t rc = first->GetTabStopsText(tabs))
                return rc;
            // The first paragraph is opened here with the first row's texts, whichever row is then
            // written first; clearing paragraphPending keeps AppendRowText from opening it twice.
            merge.body += first->StartText;
            merge.body += tabs;
            merge.pendingEnd = first->EndText;
        }
        paragraphPending = false;
    }
    // The rows before the first feature point.
    int32_t previous = -1;
    for (int32_t i = 0; i < firstPoint && i < count; ++i) {
        if (const int32_t rc =
                AppendRowText(merge.body, *existing.GetLine(i), false, paragraphPending, merge.pendingEnd))
            return rc;
        written[static_cast<size_t>(i)] = true;
        previous = i;
    }
    bool outOfOrder = false;
    bool endAtTheEnd = false;
    // Whether the last row written ended its paragraph.
    bool ended = true;
    for (int32_t k = 0; k < fresh.GetCount(); ++k) {
        const TDTxtRow3 *row = fresh.GetLine(k);
        if (!row)
            continue;
        const bool lastNew = k == fresh.GetCount() - 1;
        PlhMarkArr marks;
        if (const int32_t rc = row->GetMarks(marks))
            return rc;
        int32_t found = -1;
        // Rows already written are passed over, so of three fresh rows with equal marks and two
        // such existing rows, two are kept and the third is new.
        for (int32_t j = 0; j < count && found < 0; ++j)
            if (!written[static_cast<size_t>(j)] && existing.GetLine(j) && existing.GetLine(j)->HasSameMarks(marks))
                found = j;
        if (found < 0) {
            // A new feature point, written whole; the next kept one is out of order.
            merge.changed = true;
            // A pair of its own keeps the new row from opening or closing the frame's paragraph,
            // whose pendingEnd stays as it was.
            bool ownPending = false;
            ZTWString ownEnd;
            if (const int32_t rc = AppendRowText(merge.body, *row, false, ownPending, ownEnd))
                return rc;
            previous = -1;
            outOfOrder = true;
            ended = false;
            continue;
        }
        written[static_cast<size_t>(found)] = true;
        // A row is left open in two cases: it closed the frame and another entry now follows, or
        // it is now the last entry but had rows after it. With A and B, B ending in a return, and
        // the fresh order B, A, both are open: B gets the delimiter, A loses a trailing one, and
        // the return goes to endChar.
        const bool open = (found == count - 1 && !lastNew && lastEnd != 0) || (lastNew && found < count - 1);
        if (open && lastEnd != 0)
            endAtTheEnd = true;
        // Plain rows between two kept neighbours go along with them: for A, text, B and fresh A, B
        // the text row is written and previous becomes 1, so B at 2 still counts as in order. If
        // the gap holds another feature point, none of its rows are written here.
        if (previous >= 0 && found > previous + 1) {
            bool anyPoint = false;
            for (int32_t m = previous + 1; m < found; ++m)
                anyPoint = anyPoint || RowHasFeaturePointMark(*existing.GetLine(m));
            if (!anyPoint) {
                for (int32_t m = previous + 1; m < found; ++m) {
                    if (const int32_t rc = AppendRowText(merge.body, *existing.GetLine(m), false, paragraphPending,
                                                         merge.pendingEnd))
                        return rc;
                    written[static_cast<size_t>(m)] = true;
                }
                previous = found - 1;
            }
        }
        if (outOfOrder || found != previous + 1)
            merge.changed = true;
        if (const int32_t rc =
                AppendRowText(merge.body, *existing.GetLine(found), open, paragraphPending, merge.pendingEnd))
            return rc;
        previous = found;
        outOfOrder = false;
        if (open) {
            if (!lastNew) {
                merge.body += delimiterText;
            } else {
                ModFeaturePoint::TrimTrailingDelimiter(merge.body, plainDelimiter);
            }
        }
        ended = !open && existing.GetLine(found)->LineEndChar != 0 && existing.GetLine(found)->LineEndChar != u'\n';
    }
    // Text follows the feature points but their paragraph's end was left open or went with a
    // dropped row: it still parts them from that text.
    if (!ended && lastPoint >= 0 && lastPoint < count - 1) {
        // With A, B and a text row, and only A fresh, A was left open; B's end character now
        // closes the paragraph, and the text row opens its own. A last point without an end
        // character gives a return.
        const char16_t end = existing.GetLine(lastPoint)->LineEndChar;
        merge.body += AicCharText(end != 0 ? end : u'\r');
        if (end != u'\n') {
            merge.body += merge.pendingEnd;
            merge.pendingEnd.Empty();
            paragraphPending = true;
        }
    }
    // The rows after the last feature point.
    for (int32_t i = lastPoint + 1; i < count; ++i) {
        if (written[static_cast<size_t>(i)])
            continue;
        if (const int32_t rc =
                AppendRowText(merge.body, *existing.GetLine(i), false, paragraphPending, merge.pendingEnd))
            return rc;
        written[static_cast<size_t>(i)] = true;
    }
    // Order and new entries were judged above; what remains is an existing feature point that no
    // fresh row claimed, which is a change by removal.
    if (!merge.changed)
        for (int32_t i = 0; i < count && !merge.changed; ++i)
            merge.changed = !written[static_cast<size_t>(i)] && RowHasFeaturePointMark(*existing.GetLine(i));
    // Handed over only when a row was left open on its account; otherwise the end character is
    // already in the body or there was none to move.
    merge.endChar = endAtTheEnd ? lastEnd : 0;
    return 0;
}
