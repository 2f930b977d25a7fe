#include "tables/creator/TableTxtCreator3.h"

#include "base/core/object/ZTErrors.h"
#include "interchange/aic/text/AicTextTemplates.h"
#include "ix/objects/IxTextTabArr.h"
#include "tables/builder/TMRow3.h"
#include "tables/builder/TREle3.h"
#include "tables/builder/_TMRowArr3.h"
#include "tables/creator/TCTxtRow3.h"
#include "tables/data/TableErrors.h"
#include "tables/format/TabTxtFldFormat3.h"
#include "tables/format/TabTxtFldSep3.h"
#include "tables/format/TabTxtLineFormat3.h"
#include "tables/format/TableTxtFormat3.h"

#include <new>

namespace txtcreator {

// FORMAT_NOTFIT is kept while the work goes on; any other code stops it.
bool Note(int32_t rc, bool &misfit) {
    if (rc == TableErr::FORMAT_NOTFIT) {
        misfit = true;
        return true;
    }
    return rc == 0;
}

} // namespace txtcreator

TableTxtCreator3::TableTxtCreator3() = default;

TableTxtCreator3::~TableTxtCreator3() = default;

void TableTxtCreator3::Reset() {
    m_blockCount = 1;
    m_layoutWord = 1;
    m_skipMode = 0;
    m_plain.Clear();
    m_rows = nullptr;
    m_format = nullptr;
    m_headText = ZTWString();
    m_footText = ZTWString();
    m_lines.SetSize(0);
}

int32_t TableTxtCreator3::Create(_TMRowArr3 &rows, const TableTxtFormat3 *format, int32_t layoutWord,
                                 const TabTxtPlainParams *plain) {
    Reset();
    m_rows = &rows;
    m_format = format;
    m_layoutWord = format ? format->LayoutWord : layoutWord;
    if (plain)
        m_plain.Assign(*plain);
    if (m_plain.Separator.IsEmpty() && format)
        m_plain.DeriveFrom(*format);
    m_plain.SetDefaults();
    return BuildRows();
}

int32_t TableTxtCreator3::TabTxtLineKind(int32_t row, int32_t block) {
    // A further block continues its line even on the table's first line: a head row repeated
    // over the blocks opens and closes its line once.
    if (block != 0)
        return TabTxtLine::kContinued;
    return row == 0 ? TabTxtLine::kFirst : TabTxtLine::kOrdinary;
}

int32_t TableTxtCreator3::HasNextBlock(int32_t block) const {
    return (block + 1) % m_blockCount != 0 ? 1 : 0;
}

int32_t TableTxtCreator3::NewLine(TCTxtRow3 *&line) {
    line = new (std::nothrow) TCTxtRow3;
    if (!line)
        return ZTErr::ALLOCERR;
    if (m_lines.Add(line) != 0) {
        delete line;
        line = nullptr;
        return ZTErr::ALLOCERR;
    }
    return 0;
}

int32_t TableTxtCreator3::BuildRows() {
    const int32_t w = m_layoutWord;
    // The magnitude of the most negative word does not fit 32 bits; its bits are what count.
    const uint32_t magnitude = w < 0 ? 0u - static_cast<uint32_t>(w) : static_cast<uint32_t>(w);
    m_skipMode = (magnitude & kSkipMode) != 0 ? 1 : 0;
    int64_t v = magnitude & ~static_cast<uint32_t>(kSkipMode);
    bool fillAcross = false;
    if (w < 0) {
        if (v < m_rows->ColumnTreeTopCount)
            if (int32_t rc = m_rows->WrapBodyCells(static_cast<int32_t>(v)))
                return rc;
        m_blockCount = 1;
    } else {
        if (v > 0xFFFF) {
            fillAcross = true;
            v -= kFillAcross;
        }
        const int32_t longest = m_rows->GetLongestBodyRun();
        if (v == 0 || v > longest)
            v = longest;
        if (v <= 0)
            v = 1;
        m_blockCount = static_cast<uint16_t>(v);
    }
    if (m_format) {
        m_headText = m_format->HeadText;
        m_footText = m_format->FootText;
    } else if (m_plain.HeadlineKind != TabTxtPlainParams::kNoHeadline && !m_plain.HeadlineIsColumn && w != 0 &&
               m_rows->ColumnTreeTopCount == 0) {
        WritePlainHeadline();
    }

    const int32_t blocks = m_blockCount;
    const int32_t count = m_rows->GetCount();
    bool misfit = false;
    bool previousBody = false;
    int32_t previousLineId = 0;
    bool havePrevious = false;
    int32_t per = 1;
    int32_t end = 0;
    int32_t remaining = 0;
    IxTextTabArr tabs;
    for (int32_t r = 0; r < count; ++r) {
        const TMRow3 &row = *m_rows->GetRow(r);
        TCTxtRow3 *line = nullptr;
        if (int32_t rc = NewLine(line))
            return rc;
        tabs.SetSize(0);
        const TabTxtLineFormat3 *format = m_format ? m_format->FindLine(row.LastLineId, row.Kind) : nullptr;
        if (m_format && !format)
            misfit = true;
        int32_t lineIdSeen = row.LastLineId;
        if (row.BodyRow) {
            if (!previousBody) {
                int32_t n = 0;
                while (r + n < count && m_rows->GetRow(r + n)->BodyRow)
                    ++n;
                per = n / blocks + (n % blocks != 0 ? 1 : 0);
                end = r + n;
                remaining = per;
                if (fillAcross)
                    per = 1;
            }
            auto hasNextAt = [&](int32_t b) { return r + b * per + per >= end ? 0 : HasNextBlock(b); };
            if (format)
                for (int32_t b = 0; b < blocks && r + b * per < end; ++b) {
                    const int32_t rc = CollectTabs(r + b * per, tabs, TabTxtLineKind(r + b, b), hasNextAt(b));
                    if (!txtcreator::Note(rc, misfit))
                        return rc;
                }
            for (int32_t b = 0; b < blocks && r + b * per < end; ++b) {
                int32_t kind = TabTxtLineKind(r + b, b);
                if (kind == TabTxtLine::kOrdinary && havePrevious && previousLineId == row.LastLineId) {
                    kind = TabTxtLine::kAlternate;
                    lineIdSeen = -1;
                }
                const int32_t rc =
                    line->Format(*m_rows->GetRow(r + b * per), format, tabs, m_plain, kind, hasNextAt(b), m_skipMode);
                if (!txtcreator::Note(rc, misfit))
                    return rc;
            }
            if (--remaining == 0)
                r = end - 1;
            else if (fillAcross)
                r += blocks - 1;
        } else if (row.GroupRow) {
            const int32_t kind = TabTxtLineKind(r, 0);
            int32_t rc = CollectTabs(r, tabs, kind, 0);
            if (!txtcreator::Note(rc, misfit))
                return rc;
            rc = line->Format(row, format, tabs, m_plain, kind, 0, m_skipMode);
            if (!txtcreator::Note(rc, misfit))
                return rc;
        } else {
            // Head and foot rows stand above and below every column block.
            if (format)
                for (int32_t b = 0; b < blocks; ++b) {
                    const int32_t rc = CollectTabs(r, tabs, TabTxtLineKind(r, b), HasNextBlock(b));
                    if (!txtcreator::Note(rc, misfit))
                        return rc;
                }
            for (int32_t b = 0; b < blocks; ++b) {
                const int32_t rc =
                    line->Format(row, format, tabs, m_plain, TabTxtLineKind(r, b), HasNextBlock(b), m_skipMode);
                if (!txtcreator::Note(rc, misfit))
                    return rc;
            }
        }
        previousBody = row.BodyRow != 0;
        previousLineId = lineIdSeen;
        havePrevious = true;
    }
    return misfit ? TableErr::FORMAT_NOTFIT : 0;
}

int32_t TableTxtCreator3::CollectTabs(int32_t r, IxTextTabArr &tabs, int32_t kind, int32_t hasNext) const {
    if (!m_format)
        return 0;
    const TMRow3 &row = *m_rows->GetRow(r);
    const TabTxtLineFormat3 *line = m_format->FindLine(row.LastLineId, row.Kind);
    if (!line)
        return TableErr::FORMAT_NOTFIT;
    int32_t rc = 0;
    if (kind != TabTxtLine::kContinued)
        rc = IxTextTabArr::AppendAll(tabs, line->Tabs);
    bool misfit = false;
    const bool skip = m_skipMode != 0;
    for (int32_t i = row.NextCell(-1, skip); rc == 0 && i < row.GetCellCount();) {
        const int32_t next = row.NextCell(i, skip);
        const TREle3 &cell = *row.GetCell(i);
        int32_t followingField = hasNext ? TabTxtFldSep3::kLastOfBlock : TabTxtFldSep3::kLastOfLine;
        int32_t followingLine = -1;
        if (next < row.GetCellCount()) {
            followingField = row.GetCell(next)->FieldId;
            followingLine = row.GetCell(next)->LineId;
        }
        if (const TabTxtFldFormat3 *field = line->FindField(cell.FieldId, cell.LineId)) {
            if (const TabTxtFldSep3 *sep = field->FindSep(followingField, followingLine))
                rc = IxTextTabArr::AppendAll(tabs, sep->Tabs);
            else
                misfit = true;
        } else if (!cell.IsEmpty()) {
            misfit = true;
        }
        i = next;
    }
    if (misfit)
        return TableErr::FORMAT_NOTFIT;
    return rc;
}

void TableTxtCreator3::WritePlainHeadline() {
    m_headText = m_plain.AicText(m_plain.LineBegin);
    for (int32_t r = 0; r < m_rows->GetCount(); ++r) {
        const TMRow3 &row = *m_rows->GetRow(r);
        if (!row.BodyRow)
            continue;
        for (int32_t i = 0; i < row.GetCellCount(); ++i) {
            const TREle3 &cell = *row.GetCell(i);
            if (i > 0)
                m_headText += m_plain.AicText(m_plain.Separator);
            m_headText += m_plain.HeadlineKind == TabTxtPlainParams::kFieldNames ? AicPlainText(cell.GetFieldName())
                                                                                 : cell.GetAltMarkText();
        }
        break;
    }
    m_headText += m_plain.AicText(m_plain.LineEnd);
    m_headText += AicCharText(m_plain.ParaChar);
}

int32_t TableTxtCreator3::WriteText(ZTWString &out) const {
    if (!m_headText.IsEmpty()) {
        out += m_headText;
        if (m_plain.TabStops)
            out += AicEndRuleAboveText();
    }
    const int32_t count = m_lines.GetCount();
    for (int32_t i = 0; i < count; ++i) {
        if (i == 1 && m_plain.TabStops && m_headText.IsEmpty())
            out += AicEndRuleAboveText();
        m_lines.GetLine(i)->WriteText(out, i == count - 1 && m_footText.IsEmpty(), false);
    }
    out += m_footText;
    return 0;
}
