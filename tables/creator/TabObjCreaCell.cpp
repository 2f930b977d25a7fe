/*
 * Holds one cell of a created table and writes it as aic text. A Set method gives the cell its
 * tags or its group's keys; AddPlaceholder and AppendText then fill arrays that run in parallel,
 * with text piece i standing before placeholder i. GetStoryText weaves pieces and marks together,
 * and GetText puts the expanded cell tags around them. A cell covered by a join writes nothing and
 * only points to its anchor.
 */
#include "tables/creator/TabObjCreaCell.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "host/values/records/PlhMark.h"
#include "interchange/aic/text/AicTextTemplates.h"
#include "tables/builder/TREle3.h"
#include "tables/creator/TCObjCol.h"
#include "tables/creator/TabTxtPlainParams.h"
#include "tables/format/TabObjFmtCell.h"
#include "tables/format/TableTokens.h"

#include <new>

TabObjCreaCell::TabObjCreaCell(int32_t row, int32_t column) : Row(row), Column(column) {}

TabObjCreaCell::~TabObjCreaCell() = default;

// Leaves the horizontal join and both tags alone, so the callers here set them afterwards.
void TabObjCreaCell::ResetContent() {
    VerticalJoin = 0;
    AnchorRow = -1;
    AnchorColumn = -1;
    Flagged = 0;
    GroupRowCell = 0;
    BlockEnd = 0;
    DataFlag = 1;
    GroupingKey = 0;
    ContextKey = -1;
    FieldIds.SetSize(0);
    Placeholders.SetSize(0);
    Alternatives.SetSize(0);
    Texts.SetSize(0);
    ValueTexts.SetSize(0);
    ListStarts.FreeBlock();
}

int32_t TabObjCreaCell::SetFromFormatCell(const TabObjFmtCell &cell, int32_t variant, bool withTexts) {
    ResetContent();
    HorizontalJoin = cell.ColumnSpan;
    CellTag = cell.GetCellTag(variant);
    if (CellTag.IsEmpty())
        CellTag = AicCellBegin();
    EndTag = cell.CellEndText.IsEmpty() ? AicCellEnd() : cell.CellEndText;
    int32_t rc = 0;
    // A format cell has a fixed text before each field and one after the last.
    for (int32_t i = 0; withTexts && rc == 0 && i <= cell.FieldIds.GetCount(); ++i)
        rc = AppendText(cell.GetText(i));
    return rc;
}

void TabObjCreaCell::SetDefault() {
    ResetContent();
    HorizontalJoin = 0;
    CellTag = AicCellBegin();
    EndTag = AicCellEnd();
}

void TabObjCreaCell::SetFromElement(const TREle3 &element) {
    Flagged = element.BodyCell;
    GroupRowCell = element.GroupRowCell;
    GroupingKey = element.ColumnGroupKey;
    ContextKey = element.DominantGroup;
    // The block end is not touched here; SetFromColumn sets it.
    DataFlag = 1;
}

void TabObjCreaCell::SetFromColumn(const TCObjCol &column) {
    Flagged = column.Flagged;
    BlockEnd = column.BlockEnd;
    GroupingKey = column.GroupingKey;
    ContextKey = column.ContextKey;
    GroupRowCell = 0;
    // With 0 the cell counts in BuildColumnInfosFromTable even if it has no placeholder.
    DataFlag = 0;
}

int32_t TabObjCreaCell::AddPlaceholder(const TREle3 &element, const PlhMark &mark, const ZTWString &valueText,
                                       const ZTWString &textBefore, int32_t valueIndex) {
    int32_t rc = FieldIds.Add(TableFieldId(element.FieldId, element.LineId, element.ColumnLineId));
    if (rc == 0)
        rc = Placeholders.Add(mark);
    if (rc == 0)
        rc = ValueTexts.Add(valueText);
    // The text is added as a new piece, so it pairs with this placeholder only if there were as
    // many pieces as placeholders before the call. Text appended after the last placeholder has
    // already taken that place.
    if (rc == 0)
        rc = Texts.Add(textBefore);
    if (rc != 0)
        return rc;
    auto *further = new (std::nothrow) PlhMarkArr;
    if (!further)
        return ZTErr::ALLOCERR;
    rc = element.GetValueMarks(valueIndex, *further);
    // A value that no other record shares is stored as null, which keeps the index in step with
    // the placeholders.
    if (rc == 0 && further->GetCount() == 0) {
        delete further;
        further = nullptr;
    }
    if (rc == 0)
        rc = Alternatives.Append(further);
    // The list belongs to Alternatives only once Append has succeeded; until then it must be
    // deleted here.
    if (rc != 0)
        delete further;
    return rc;
}

int32_t TabObjCreaCell::AppendText(const ZTWString &text) {
    // Piece i stands before placeholder i: text that follows the last placeholder starts a
    // piece of its own rather than joining the one before it.
    const int32_t n = Texts.GetCount();
    // With 2 placeholders and 2 pieces the text becomes piece 2; a further call finds 3 pieces and
    // adds to that one.
    if (n <= Placeholders.GetCount())
        return Texts.Add(text);
    Texts.GetAt(n - 1) += text;
    return 0;
}

int32_t TabObjCreaCell::AppendPlainText(const ZTWString &text) {
    // The pieces hold aic text, so plain text has to be converted before it joins them.
    return AppendText(AicPlainText(text));
}

bool TabObjCreaCell::GetAnchor(int32_t &row, int32_t &column) const {
    // Both outputs are set in either case; the result tells whether they name another cell or this
    // one.
    const bool joined = IsJoined();
    row = joined ? AnchorRow : Row;
    column = joined ? AnchorColumn : Column;
    return joined;
}

bool TabObjCreaCell::HasPlaceholderLike(const PlhMark &mark) const {
    // Only placeholders listed in ListStarts are compared; an index outside the placeholders is
    // passed over.
    for (int32_t i = 0; i < ListStarts.GetCount(); ++i) {
        const int32_t at = ListStarts.GetAt(i);
        if (at < 0 || at >= Placeholders.GetCount())
            continue;
        const PlhMark &own = Placeholders.GetAt(at);
        if (own.plhtype != mark.plhtype || own.plhfield != mark.plhfield)
            continue;
        // For types 'A' and 'B' the field type key must agree as well; for the others type and
        // field are enough.
        if ((mark.plhtype == 'A' || mark.plhtype == 'B') && own.GetFieldTypeKey() != mark.GetFieldTypeKey())
            continue;
        return true;
    }
    return false;
}

bool TabObjCreaCell::HasAlternative(int32_t index, const PlhMark &mark) const {
    // A null list, as stored for an unshared value, simply gives false.
    const PlhMarkArr *further = Alternatives.GetMarks(index);
    for (int32_t i = 0; further && i < further->GetCount(); ++i)
        if (further->GetAt(i) == mark)
            return true;
    return false;
}

ZTWString TabObjCreaCell::GetStoryText() const {
    ZTWString story;
    if (IsJoined())
        return story;
    for (int32_t i = 0; i < Texts.GetCount(); ++i) {
        story += Texts.GetAt(i);
        // The piece after the last placeholder has no mark to follow it.
        if (i >= Placeholders.GetCount())
            continue;
        // The mark's bytes from its members, as the reader will decode them.
        PlhMark mark(Placeholders.GetAt(i));
        ZTDiscard(mark.Write(), "a mark short of memory travels with the bytes it has");
        story += AicBeginMarkText(mark);
        // The mark encloses one character: pieces x and y around one placeholder give x, begin
        // mark, full stop, end mark, y.
        story += u".";
        story += AicEndMarkText(mark);
    }
    return story;
}

ZTWString TabObjCreaCell::GetText(int32_t rowOffset, int32_t columnCount) const {
    ZTWString text;
    if (IsJoined())
        return text;
    int32_t h = HorizontalJoin;
    // A negative join, or one past the table's edge, reaches to the last column: at column 3 of 5
    // both -1 and 4 become 1, a span of 2.
    if (h < 0 || Column + h > columnCount - 1)
        h = columnCount - Column - 1;
    const int32_t row = Row + rowOffset;
    // The joins count the further cells, so 1 is added to get the span. Both tags are expanded
    // with the same shifted row and spans.
    text = ExpandCellTokens(CellTag, row, Column, h + 1, VerticalJoin + 1, 0);
    text += GetStoryText();
    text += ExpandCellTokens(EndTag, row, Column, h + 1, VerticalJoin + 1, 0);
    return text;
}
