/*
 * Builds one output line of a text table and turns it into aic text. Format runs once for each
 * logical row placed on the line, picks the opening and closing texts and hands the visited cells
 * to AddField, which adds one entry to Fields per placeholder mark. Text without a mark of its own
 * goes to the last entry, or to Prefix while there is none, so WriteText only has to join the
 * parts in order. MatchScore compares the marked entries with the marks of a document.
 */
#include "tables/creator/TCTxtRow3.h"

#include "base/core/container/ZTWStrArr.h"
#include "interchange/aic/text/AicTextTemplates.h"
#include "ix/objects/IxTextTabArr.h"
#include "tables/builder/TMRow3.h"
#include "tables/builder/TREle3.h"
#include "tables/creator/TabTxtPlainParams.h"
#include "tables/data/PlhMarkArr.h"
#include "tables/data/TableErrors.h"
#include "tables/format/TabTxtFldFormat3.h"
#include "tables/format/TabTxtFldSep3.h"
#include "tables/format/TabTxtLineFormat3.h"

namespace tctxtrow {

// The ids that follow a cell: those of the next cell, or the end of a block or of the line.
void Following(const TMRow3 &row, int32_t next, int32_t hasNext, int32_t &fieldId, int32_t &lineId) {
    // In a row of 3 cells, next = 3 gives kLastOfBlock when another block follows and kLastOfLine
    // when none does. AddField looks up the separator by these ids.
    if (next < row.GetCellCount()) {
        fieldId = row.GetCell(next)->FieldId;
        lineId = row.GetCell(next)->LineId;
    } else {
        fieldId = hasNext ? TabTxtFldSep3::kLastOfBlock : TabTxtFldSep3::kLastOfLine;
        lineId = -1;
    }
}

} // namespace tctxtrow

int32_t TCTxtRow3::Format(const TMRow3 &row, const TabTxtLineFormat3 *line, const IxTextTabArr &tabs,
                          const TabTxtPlainParams &plain, int32_t kind, int32_t hasNext, int32_t skipMode) {
    // Values already on the line mean that this row is a further block: the line keeps the ids,
    // flags and line end character of the first one, and the last value so far learns that a block
    // follows.
    if (Fields.GetCount() > 0) {
        Fields[Fields.GetCount() - 1].BlockFollows = 1;
    } else {
        LineId = row.LastLineId;
        RowKind = row.Kind;
        BodyRow = row.BodyRow;
        GroupRow = row.GroupRow;
        if (line) {
            LineEndChar = line->LineEndChar;
            // Assigned here and appended to below, so the trailing text comes before the end text.
            // This must stay ahead of the switch.
            Closing = line->TrailingText;
        } else {
            LineEndChar = plain.ParaChar;
        }
    }
    if (line) {
        switch (kind) {
        case TabTxtLine::kFirst:
            // An empty text for the first or the alternate line means that the ordinary one
            // applies. A continued block matches no case, so the end text is not added again for
            // it.
            StartText = line->FirstStartText.IsEmpty() ? line->StartText : line->FirstStartText;
            Closing += line->FirstEndText.IsEmpty() ? line->EndText : line->FirstEndText;
            break;
        case TabTxtLine::kOrdinary:
            StartText = line->StartText;
            Closing += line->EndText;
            break;
        case TabTxtLine::kAlternate:
            StartText = line->AltStartText.IsEmpty() ? line->StartText : line->AltStartText;
            Closing += line->AltEndText.IsEmpty() ? line->EndText : line->AltEndText;
            break;
        default:
            break;
        }
    }
    // Tab stops and prefix belong to the line as a whole, so a further block must not replace
    // them; by then the prefix may also hold text of unmarked cells.
    if (kind != TabTxtLine::kContinued) {
        TabCount = tabs.GetCount();
        // The stops are held as distances; the text gives the host their absolute positions.
        TabsText = AicTabStopsText(tabs, 1);
        if (line) {
            Prefix = line->PrefixText;
        } else {
            Prefix = plain.AicText(plain.LineBegin);
            if (plain.HeadlineKind != TabTxtPlainParams::kNoHeadline && plain.HeadlineIsColumn) {
                for (int32_t i = 0; i < row.GetCellCount(); ++i) {
                    const TREle3 &cell = *row.GetCell(i);
                    // Only the first body cell supplies the headline text; the loop ends after it.
                    if (!cell.BodyCell)
                        continue;
                    Prefix += plain.HeadlineKind == TabTxtPlainParams::kFieldNames ? AicPlainText(cell.GetFieldName())
                                                                                   : cell.GetAltMarkText();
                    Prefix += plain.AicText(plain.Separator);
                    break;
                }
            }
        }
    }
    const bool skip = skipMode != 0;
    bool misfit = false;
    // The skip mode works through NextCell and so matters only with a format; without one the
    // cells are taken in order.
    int32_t i = line ? row.NextCell(-1, skip) : 0;
    while (i < row.GetCellCount()) {
        const int32_t next = line ? row.NextCell(i, skip) : i + 1;
        const TREle3 &cell = *row.GetCell(i);
        const TabTxtFldFormat3 *field = line ? line->FindField(cell.FieldId, cell.LineId) : nullptr;
        // The cell is still added, with a null field format, and so gets the plain separators and
        // the texts of its data source.
        if (line && !field)
            misfit = true;
        int32_t followingField = 0;
        int32_t followingLine = 0;
        tctxtrow::Following(row, next, hasNext, followingField, followingLine);
        const int32_t rc = AddField(cell, field, plain, followingField, followingLine);
        // A misfit is only remembered, so the line is completed; another error stops at once and
        // leaves the line partly filled.
        if (rc == TableErr::FORMAT_NOTFIT)
            misfit = true;
        else if (rc != 0)
            return rc;
        i = next;
    }
    return misfit ? TableErr::FORMAT_NOTFIT : 0;
}

int32_t TCTxtRow3::AddField(const TREle3 &cell, const TabTxtFldFormat3 *field, const TabTxtPlainParams &plain,
                            int32_t followingFieldId, int32_t followingLineId) {
    PlhMarkArr marks;
    ZTWStrArr texts;
    int32_t rc = cell.GetMarks(marks);
    if (rc == 0)
        rc = cell.GetMarkTexts(texts, false);
    if (rc != 0)
        return rc;
    const TabTxtFldSep3 *sep = field ? field->FindSep(followingFieldId, followingLineId) : nullptr;
    // Without a field format there is nothing to misfit here; Format has already noted that case.
    const bool misfit = field && !sep;

    TCTxtFld3 value;
    value.FieldId = cell.FieldId;
    value.LineId = cell.LineId;
    value.BodyCell = cell.BodyCell;
    // Stays 1 up to the last mark, which clears it: three marks give 1, 1, 0.
    value.MoreValues = 1;
    // The data source's prefix, separator, suffix and empty-value texts are plain texts.
    if (!field && marks.GetCount() > 0)
        value.Text = AicPlainText(cell.GetPrefixText());
    for (int32_t m = 0; m < marks.GetCount(); ++m) {
        value.Mark = marks[m];
        if (m < texts.GetCount())
            value.Text += texts[m];
        if (m + 1 < marks.GetCount())
            value.Text += field ? field->ValueSeparator : AicPlainText(cell.GetSeparatorText());
        else
            value.MoreValues = 0;
        if ((rc = cell.GetValueMarks(m, value.OtherMarks)) != 0)
            return rc;
        if ((rc = Fields.Add(value)) != 0)
            return rc;
        // The same object serves for all values, so its text is cleared to keep the prefix on the
        // first one only.
        value.Text = ZTWString();
    }

    ZTWString closing;
    // Text without a mark cannot have an entry of its own. It joins the closing text, and the
    // entry before it, or the line itself, records that the next cell has no value.
    if (marks.GetCount() == 0 && !cell.IsEmpty()) {
        closing = AicPlainText(cell.GetMarkText());
        if (Fields.GetCount() > 0)
            Fields[Fields.GetCount() - 1].NextFilled = 0;
        else
            FirstCellFilled = 0;
    }
    // A format separator replaces both the data source's suffix and the plain separator or line
    // end.
    if (sep) {
        closing += sep->Text;
        if (Fields.GetCount() > 0)
            Fields[Fields.GetCount() - 1].SepTabCount += sep->Tabs.GetCount();
    } else {
        if (marks.GetCount() > 0)
            closing += AicPlainText(cell.GetSuffixText());
        closing += plain.AicText(followingFieldId == TabTxtFldSep3::kLastOfLine ? plain.LineEnd : plain.Separator);
    }
    // The last entry may belong to an earlier cell: an unmarked cell after value A adds its text
    // and separator to A's entry.
    if (!closing.IsEmpty()) {
        if (Fields.GetCount() > 0)
            Fields[Fields.GetCount() - 1].Text += closing;
        else
            Prefix += closing;
    }
    return misfit ? TableErr::FORMAT_NOTFIT : 0;
}

void TCTxtRow3::WriteText(ZTWString &out, bool last, bool continued) const {
    if (!continued) {
        out += StartText;
        out += TabsText;
    }
    out += Prefix;
    for (int32_t i = 0; i < Fields.GetCount(); ++i)
        out += Fields[i].Text;
    // The line end character goes before the closing text, not after it.
    if (!last)
        out += AicCharText(LineEndChar);
    out += Closing;
}

int32_t TCTxtRow3::GetFieldMarks(PlhMarkArr &marks) const {
    // Entries with plhtype 0 are left out here, in the count and in the score, so all three see
    // the same fields in the same order.
    for (int32_t i = 0; i < Fields.GetCount(); ++i)
        if (Fields[i].Mark.plhtype != 0)
            if (int32_t rc = marks.Add(Fields[i].Mark))
                return rc;
    return 0;
}

int32_t TCTxtRow3::CountMarkedFields() const {
    int32_t count = 0;
    for (int32_t i = 0; i < Fields.GetCount(); ++i)
        if (Fields[i].Mark.plhtype != 0)
            ++count;
    return count;
}

int32_t TCTxtRow3::MatchScore(const PlhMarkArr &documentMarks) const {
    // Equal counts keep d within the document's marks in the loop below. No marked fields on
    // either side also gives 0.
    if (CountMarkedFields() != documentMarks.GetCount())
        return 0;
    int32_t score = 0;
    int32_t d = 0;
    for (int32_t i = 0; i < Fields.GetCount(); ++i) {
        const TCTxtFld3 &field = Fields[i];
        if (field.Mark.plhtype == 0)
            continue;
        const PlhMark &mark = documentMarks[d++];
        if (field.Mark == mark)
            score += 100;
        else if (field.HasOtherMark(mark))
            score += 1;
        else
            return 0;
    }
    // Two exact marks and one shared mark give 100 + 100 + 1 = 201, so for equal counts below 100
    // more exact marks always win.
    return score;
}
