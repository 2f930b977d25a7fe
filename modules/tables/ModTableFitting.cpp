// The table module's fitting of a new text table to its frame: the free width spread over the
// flexible fields by moving tab stops, and fields that do not fit narrowed by a horizontal scale.
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/tbfData.h"
#include "host/values/records/TableMark.h"
#include "ix/objects/IxTextTabArr.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "modules/tables/ModTable.h"
#include "modules/tables/TableFieldScales.h"
#include "modules/tables/TableParams.h"
#include "modules/tables/TableTabSpread.h"
#include "tables/creator/TCTxtRow3.h"
#include "tables/creator/TabTxt.h"
#include "tables/creator/TableTxtCreator3.h"
#include "tables/creator/_TCTxtRowArr3.h"
#include "tables/data/_ScaleParamArr.h"
#include "tables/document/DocTabLine.h"
#include "tables/document/TDTxtEle3.h"
#include "tables/document/TDTxtRow3.h"
#include "tables/document/TabAdjustArr.h"
#include "tables/document/_DTabLineArr.h"
#include "tables/document/_TDTxtRowArr3.h"
#include "tables/format/TabTxtLineFormat3.h"
#include "tables/format/TableTxtFormat3.h"

int32_t ModTable::AdjustTextTable(const IxUIDRef &document, const IxUIDRef &story, int32_t start,
                                  const TableParams &params) {
    if (params.formatKey == 0)
        return 0;
    TableTxtFormat3 format;
    // Read generic, as every table format is.
    if (const int32_t rc = LoadTextFormat(document, tbfKeyObj(params.formatKey, 0), format); rc != 0)
        return rc;
    if (format.IsEmpty())
        return 0;
    TableMark mark;
    int32_t markStart = 0;
    int32_t end = 0;
    if (IxMarkTextUtils::GetMarkAt(story, start, markStart, end, mark) == 0)
        return 0;
    double width = 0.0;
    ZTDiscard(TabTxt::GetParcelWidth(story, start, end, width), "a range across frames measures 0");
    int32_t rc = 0;
    if (format.HasFlexibleField())
        rc = AlignTabStops(document, story, start, end, width, format);
    if (rc == 0 && format.HasFontScale())
        rc = ScaleFields(document, story, start, end, width, format);
    return rc;
}

int32_t ModTable::ReadComposedTable(const IxUIDRef &document, const IxUIDRef &story, int32_t start, int32_t end,
                                    _DTabLineArr &lines) {
    if (const int32_t rc = TabTxt::SplitTabLines(story, start, end, lines); rc != 0)
        return rc;
    return ReadDocTextTable(document, story, start, end, 0, *m_documentRows);
}

int32_t ModTable::AlignTabStops(const IxUIDRef &document, const IxUIDRef &story, int32_t start, int32_t end,
                                double frameWidth, const TableTxtFormat3 &format) {
    _DTabLineArr lines;
    if (const int32_t rc = ReadComposedTable(document, story, start, end, lines); rc != 0)
        return rc;
    const _TCTxtRowArr3 &created = m_textCreator->GetLines();
    const int32_t offset = m_documentRows->GetTableOffset(*m_textCreator);
    int32_t flexibleLine = -1;
    for (int32_t m = 0; m < created.GetCount() && flexibleLine < 0; ++m)
        if (created.GetLine(m)->BodyRow)
            flexibleLine = m;
    double rightIndent = 0.0;
    double lineEnd = 0.0;
    for (int32_t i = 0; i < lines.GetCount(); ++i) {
        rightIndent = lines.GetLine(i)->RightIndent > rightIndent ? lines.GetLine(i)->RightIndent : rightIndent;
        lineEnd = lines.GetLine(i)->GetLineEnd() > lineEnd ? lines.GetLine(i)->GetLineEnd() : lineEnd;
    }
    const int32_t row = flexibleLine + offset;
    if (m_documentRows->GetCount() == 0 || lineEnd <= 0.0 || flexibleLine < 0 || row < 0 ||
        row >= m_documentRows->GetCount())
        return 0;
    const double freeWidth = frameWidth - rightIndent - lineEnd;
    const TCTxtRow3 &line = *created.GetLine(flexibleLine);
    TabAdjustArr shifts;
    if (const int32_t rc = TableTabSpread::Compute(freeWidth, *m_documentRows->GetLine(row), line,
                                                   format.FindLine(line.LineId, -1), shifts);
        rc != 0 || shifts.GetCount() == 0)
        return rc;
    for (int32_t i = 0; i < lines.GetCount(); ++i) {
        const int32_t m = i - offset;
        if (m >= 0 && m < created.GetCount() && created.GetLine(m)->GroupRow)
            continue;
        const DocTabLine &composed = *lines.GetLine(i);
        IxTextTabArr tabs;
        if (const int32_t rc = composed.GetShiftedTabs(shifts, tabs); rc != 0)
            return rc;
        if (const int32_t rc = TabTxt::ApplyTabStops(story, composed.GetFirstCharPos(), composed.GetEndCharPos(), tabs);
            rc != 0)
            return rc;
    }
    return 0;
}

int32_t ModTable::ScaleFields(const IxUIDRef &document, const IxUIDRef &story, int32_t start, int32_t end,
                              double frameWidth, const TableTxtFormat3 &format) {
    _DTabLineArr lines;
    if (const int32_t rc = ReadComposedTable(document, story, start, end, lines); rc != 0)
        return rc;
    const _TCTxtRowArr3 &created = m_textCreator->GetLines();
    const int32_t offset = m_documentRows->GetTableOffset(*m_textCreator);
    _ScaleParamArr entries;
    for (int32_t m = 0; m < created.GetCount(); ++m) {
        const int32_t i = m + offset;
        if (i < 0 || i >= m_documentRows->GetCount() || i >= lines.GetCount())
            continue;
        const TCTxtRow3 &line = *created.GetLine(m);
        const TDTxtRow3 &row = *m_documentRows->GetLine(i);
        const DocTabLine &composed = *lines.GetLine(i);
        if (const int32_t rc = TableFieldScales::Compute(line, row, composed, format.FindLine(line.LineId, -1),
                                                         frameWidth, format.MinFreeSpace, entries);
            rc != 0)
            return rc;
        for (int32_t c = 0; c < line.GetFieldCount() && c < row.GetFieldCount(); ++c) {
            const int32_t index = TableFieldScales::Find(entries, line.GetField(c).FieldId);
            if (index < 0 || !entries[index].Scalable || entries[index].Factor >= 1.0)
                continue;
            const int32_t column = row.Fields[c].TabColumn;
            if (column < 0 || column >= composed.GetCount())
                continue;
            const DocTabFld &field = composed.GetAt(column);
            if (const int32_t rc = TabTxt::ApplyHorizontalScale(story, field.CharPos, field.CharPos + field.CharCount,
                                                                entries[index].Factor);
                rc != 0)
                return rc;
        }
    }
    return 0;
}
