#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "tables/creator/TabObjColumnInfos.h"
#include "tables/creator/TableObjCreator.h"
#include "tables/document/TabObjDocCell.h"
#include "tables/document/TabObjDocData.h"
#include "tables/document/TabObjFmtLearner.h"
#include "tables/format/TabObjFmtCell.h"
#include "tables/format/TabObjFmtCellGroup.h"
#include "tables/format/TabObjFmtColGroup.h"
#include "tables/format/TabObjFmtLine.h"
#include "tables/format/TabObjFmtLineGrid.h"
#include "tables/format/TabObjFmtListSep.h"
#include "tables/format/TabObjFmtVariantTexts.h"
#include "tables/format/TableObjFormat.h"
#include "tables/matrix/LineId.h"

#include <memory>
#include <new>

namespace tabobjfmtlearnerlearn {

bool HasVariant(const LBArray2 &texts, int32_t key) {
    for (int32_t i = 0; i < texts.GetCount(); ++i)
        if (texts.GetKeyAt(i) == key)
            return true;
    return false;
}

template <class T> T *Make() {
    return new (std::nothrow) T();
}

ZTWString At(const ZTWStrArr &texts, int32_t i) {
    return i >= 0 && i < texts.GetCount() ? texts[i] : ZTWString();
}

// Pairs the marks of document cells, left to right, with the marks of the generated cells of
// one column group of a row, in order. A generated cell is taken when a document cell starts
// without a current one, and whenever the current one has no marks left.
class MarkPairing {
public:
    MarkPairing(const TableObjCreator &creator, int32_t row, int32_t first, int32_t end)
        : m_creator(creator), m_row(row), m_next(first), m_end(end) {}

    void StartDocumentCell() {
        if (!m_cell)
            Take();
    }
    // The generated cell and mark index paired with the next document mark; null when the
    // group has no marks left.
    const TabObjCreaCell *Next(int32_t &index) {
        if (!m_cell)
            Take();
        while (m_cell && m_index >= m_cell->Placeholders.GetCount())
            Take();
        index = m_index++;
        return m_cell;
    }
    // Every generated cell taken so far had its data flag set.
    bool AllData() const { return m_allData; }

private:
    void Take() {
        m_cell = nullptr;
        m_index = 0;
        while (m_next < m_end && !m_cell) {
            const TabObjCreaCell *cell = m_creator.FindCell(m_row, m_next++);
            if (cell && !cell->IsJoined())
                m_cell = cell;
        }
        if (m_cell && !m_cell->DataFlag)
            m_allData = false;
    }

    const TableObjCreator &m_creator;
    int32_t m_row;
    int32_t m_next;
    int32_t m_end;
    const TabObjCreaCell *m_cell = nullptr;
    int32_t m_index = 0;
    bool m_allData = true;
};

// The document cells of a row from a column up to an end, covered columns skipped.
template <class Visit>
void ForDocumentCells(const TabObjDocData &document, int32_t row, int32_t first, int32_t end, Visit visit) {
    for (int32_t k = first; k < end;) {
        const TabObjDocCell *cell = document.FindCell(row, k);
        int32_t ar = -1;
        int32_t ac = -1;
        const int32_t join = cell && !cell->IsJoined(ar, ac) && cell->HorJoin > 0 ? cell->HorJoin : 0;
        if (cell && !visit(*cell))
            return;
        k += 1 + join;
    }
}

} // namespace tabobjfmtlearnerlearn

int32_t TabObjFmtLearner::FillCellFromDocCell(TabObjFmtCell &cell, const TabObjDocCell &document, int32_t variant) {
    if (cell.CellEndText.IsEmpty()) {
        cell.CellEndText = document.EndTag;
        cell.ColumnSpan = 0;
        cell.CoveredVertically = false;
        int32_t anchorRow = -1;
        int32_t anchorColumn = -1;
        if (document.IsJoined(anchorRow, anchorColumn)) {
            if (anchorRow == document.Row)
                cell.ColumnSpan = TabObjFmtCell::kSpanCovered;
            else
                cell.CoveredVertically = true;
        } else {
            cell.ColumnSpan = document.HorJoin;
            if (document.GetPlaceholderCount() == 0 && document.GetTextCount() > 0)
                if (int32_t rc = cell.FixedTexts.Add(document.GetText(0)))
                    return rc;
        }
    }
    if (!tabobjfmtlearnerlearn::HasVariant(cell.CellBeginTexts, variant))
        return AddVariantText(cell.CellBeginTexts, variant, document.CellTag);
    return 0;
}

int32_t TabObjFmtLearner::CollectColumnInfos() {
    using namespace tabobjfmtlearnerlearn;
    ColumnInfos.SetSize(0);
    ColumnGroupInfos.SetSize(0);
    SampleRow = -1;
    const int32_t documentColumns = Document.GetColumnCount();
    for (int32_t k = 0; k < documentColumns; ++k) {
        TabObjCInfo info;
        info.ColumnText = Document.GetColumnFormat(k);
        // A column without a boundary text of its own takes the one of the column before it.
        if (k + 1 < Document.ColumnBoundaries.GetCount())
            info.RightBoundaryText = Document.GetColumnBoundary(k + 1);
        else if (k > 0)
            info.RightBoundaryText = ColumnInfos[k - 1].RightBoundaryText;
        if (int32_t rc = ColumnInfos.Add(info))
            return rc;
    }
    int32_t bestGroups = -1;
    for (int32_t r = 0; r < RowMap.GetCount(); ++r) {
        const int32_t c = RowMap.GetAt(r);
        if (c < 0)
            continue;
        MarkPairing pairing(Creator, c, 0, Creator.GetColumnCount());
        int32_t groups = 0;
        bool counted = false;
        int32_t lastKey = 0;
        int32_t rc = 0;
        ForDocumentCells(Document, r, 0, documentColumns, [&](const TabObjDocCell &cell) {
            for (int32_t p = 0; rc == 0 && p < cell.GetPlaceholderCount(); ++p) {
                int32_t index = 0;
                const TabObjCreaCell *generated = pairing.Next(index);
                if (!generated)
                    return false;
                if (generated->GetPlaceholder(index) != cell.GetPlaceholder(p))
                    continue;
                if (!counted || generated->GroupingKey != lastKey) {
                    ++groups;
                    lastKey = generated->GroupingKey;
                    counted = true;
                }
                if (index < generated->FieldIds.GetCount() && cell.Column < ColumnInfos.GetCount())
                    rc = ColumnInfos[cell.Column].AddLineId(generated->FieldIds[index].ColumnLineId);
            }
            return rc == 0;
        });
        if (rc != 0)
            return rc;
        bool replace = SampleRow < 0 || groups > bestGroups;
        if (!replace && groups == bestGroups) {
            const int32_t best = RowMap.GetAt(SampleRow);
            replace = (!Creator.GetBodyRowFlag(best) && Creator.GetBodyRowFlag(c)) ||
                      (Creator.IsWideRow(best) && !Creator.IsWideRow(c));
        }
        if (replace) {
            SampleRow = r;
            bestGroups = groups;
        }
    }
    if (SampleRow < 0)
        return 0;
    if (int32_t rc = BuildColumnInfosFromTable(Creator, RowMap.GetAt(SampleRow), ColumnInfos, &ColumnMap))
        return rc;
    return BuildColumnGroups(ColumnInfos, ColumnGroupInfos, nullptr);
}

int32_t TabObjFmtLearner::LearnColumnGroups() {
    int32_t offset = 0;
    for (int32_t g = 0; g < ColumnGroupInfos.GetCount(); ++g) {
        const TabObjCGrpInfo &info = ColumnGroupInfos[g];
        if (!Format->FindColGroup(info.ContextKey, info.PreviousKey, info.NextKey)) {
            auto group = std::unique_ptr<TabObjFmtColGroup>(tabobjfmtlearnerlearn::Make<TabObjFmtColGroup>());
            if (!group)
                return ZTErr::ALLOCERR;
            group->Key = info.ContextKey;
            group->PreviousKey = info.PreviousKey;
            group->NextKey = info.NextKey;
            for (int32_t k = offset; k < offset + info.ColumnCount && k < ColumnInfos.GetCount(); ++k) {
                TabObjFmtColumn column;
                column.ColumnText = ColumnInfos[k].ColumnText;
                column.RightBoundaryText = ColumnInfos[k].RightBoundaryText;
                if (int32_t rc = column.ColumnLineIds.CopyFrom(ColumnInfos[k].ColumnLineIds))
                    return rc;
                if (int32_t rc = group->Columns.Add(column))
                    return rc;
            }
            if (int32_t rc = Format->ColGroups.Append(group.get()))
                return rc;
            group.release();
        }
        offset += info.ColumnCount;
    }
    return 0;
}

int32_t TabObjFmtLearner::LearnHeadFootLines() {
    using namespace tabobjfmtlearnerlearn;
    const int32_t documentRows = Document.GetRowCount();
    struct Range {
        int32_t first;
        int32_t end;
        TabObjFmtLineArr *lines;
        ZTWStrArr *boundaries;
    };
    const Range ranges[] = {
        {0, FirstDocBodyRow - FirstGenBodyRow, &Format->HeadLines, &Format->HeadRowBoundaries},
        {Creator.GetRowCount() - GenBodyEnd + DocBodyEnd, documentRows, &Format->FootLines, &Format->FootRowBoundaries},
    };
    const int32_t boundaryCount = Document.RowBoundaries.GetCount();
    for (const Range &range : ranges) {
        const int32_t first = range.first < 0 ? 0 : range.first;
        const int32_t end = range.end < documentRows ? range.end : documentRows;
        if (first >= end)
            continue;
        for (int32_t j = first; j < end; ++j) {
            auto line = std::unique_ptr<TabObjFmtLine>(Make<TabObjFmtLine>());
            if (!line)
                return ZTErr::ALLOCERR;
            line->LineId = -1;
            if (int32_t rc = AddVariantText(line->RowTexts, 0, Document.GetRowFormat(j)))
                return rc;
            int32_t offset = 0;
            for (int32_t g = 0; g < ColumnGroupInfos.GetCount(); ++g) {
                const TabObjCGrpInfo &info = ColumnGroupInfos[g];
                const int32_t n = info.ColumnCount;
                if (info.NextKey == -2)
                    line->MultiBlock = true;
                if (!line->FindCellGroup(info.ContextKey, info.PreviousKey, info.NextKey)) {
                    auto group = std::unique_ptr<TabObjFmtCellGroup>(Make<TabObjFmtCellGroup>());
                    if (!group)
                        return ZTErr::ALLOCERR;
                    group->Key = info.ContextKey;
                    group->PreviousKey = info.PreviousKey;
                    group->NextKey = info.NextKey;
                    for (int32_t t = 0; t < n; ++t) {
                        const TabObjDocCell *document = Document.FindCell(j, offset + t);
                        if (!document)
                            continue;
                        auto cell = std::unique_ptr<TabObjFmtCell>(Make<TabObjFmtCell>());
                        if (!cell)
                            return ZTErr::ALLOCERR;
                        if (int32_t rc = FillCellFromDocCell(*cell, *document, 0))
                            return rc;
                        if (t + cell->ColumnSpan >= n)
                            cell->ColumnSpan = n - t - 1;
                        const int32_t span = cell->ColumnSpan;
                        if (int32_t rc = group->Cells.Append(cell.get()))
                            return rc;
                        cell.release();
                        if (span > 0)
                            t += span;
                    }
                    if (int32_t rc = line->CellGroups.Append(group.get()))
                        return rc;
                    group.release();
                }
                offset += n;
            }
            if (int32_t rc = range.lines->Append(line.get()))
                return rc;
            line.release();
            if (j < boundaryCount)
                if (int32_t rc = range.boundaries->Add(Document.GetRowBoundary(j)))
                    return rc;
        }
        if (end < boundaryCount)
            if (int32_t rc = range.boundaries->Add(Document.GetRowBoundary(end)))
                return rc;
    }
    return 0;
}

int32_t TabObjFmtLearner::LearnBodyLine(int32_t r, int32_t variant) {
    using namespace tabobjfmtlearnerlearn;
    const int32_t c = RowMap.GetAt(r);
    const TCObjRow *row = Creator.GetRow(c);
    if (!row)
        return 0;
    const int32_t lineId = row->LineId;
    const bool deepest =
        !row->BodyRow && !row->GroupRow && lineId != -1 && CompareLineIds(DeepestHeadGroup, LineIdGroup(lineId)) < 0;
    TabObjFmtLine *line = Format->FindBodyLine(lineId);
    if (!line) {
        auto made = std::unique_ptr<TabObjFmtLine>(Make<TabObjFmtLine>());
        if (!made)
            return ZTErr::ALLOCERR;
        made->LineId = lineId;
        made->BodyRow = row->BodyRow != 0;
        if (int32_t rc = Format->BodyLines.Append(made.get()))
            return rc;
        line = made.release();
    }
    if (!HasVariant(line->RowTexts, variant))
        if (int32_t rc = AddVariantText(line->RowTexts, variant, Document.GetRowFormat(r)))
            return rc;

    TabObjCInfoArr infos;
    TabObjCGrpInfoArr own;
    const TabObjCGrpInfoArr *groups = &ColumnGroupInfos;
    if (Creator.RowHasPlaceholders(c) || Document.RowHasPlaceholders(r)) {
        if (int32_t rc = BuildColumnInfosFromTable(Creator, c, infos, nullptr))
            return rc;
        if (int32_t rc = BuildColumnGroups(infos, own, nullptr))
            return rc;
        groups = &own;
    }
    const int32_t documentColumns = Document.GetColumnCount();
    int32_t g = 0;
    int32_t d = 0;
    for (int32_t k = 0; k < groups->GetCount(); ++k) {
        const TabObjCGrpInfo &info = (*groups)[k];
        const int32_t n = info.ColumnCount;
        const int32_t dEnd = g + n < ColumnMap.GetCount() ? ColumnMap.GetAt(g + n) : documentColumns;
        if (info.NextKey == -2)
            line->MultiBlock = true;

        bool fits = true;
        {
            MarkPairing pairing(Creator, c, g, g + n);
            ForDocumentCells(Document, r, d, dEnd, [&](const TabObjDocCell &cell) {
                pairing.StartDocumentCell();
                for (int32_t p = 0; fits && p < cell.GetPlaceholderCount(); ++p) {
                    int32_t index = 0;
                    const TabObjCreaCell *generated = pairing.Next(index);
                    fits = generated && generated->GetPlaceholder(index) == cell.GetPlaceholder(p);
                }
                return fits;
            });
            fits = fits && pairing.AllData();
        }
        if (fits) {
            TabObjFmtCellGroup *group = line->FindCellGroup(info.ContextKey, info.PreviousKey, info.NextKey);
            if (!group) {
                auto made = std::unique_ptr<TabObjFmtCellGroup>(Make<TabObjFmtCellGroup>());
                if (!made)
                    return ZTErr::ALLOCERR;
                made->Key = info.ContextKey;
                made->PreviousKey = info.PreviousKey;
                made->NextKey = info.NextKey;
                if (int32_t rc = line->CellGroups.Append(made.get()))
                    return rc;
                group = made.release();
            }
            MarkPairing pairing(Creator, c, g, g + n);
            int32_t visited = 0;
            int32_t previousLineId = -1;
            bool previousList = false;
            bool pendingGiven = false;
            int32_t rc = 0;
            ForDocumentCells(Document, r, d, dEnd, [&](const TabObjDocCell &document) {
                pairing.StartDocumentCell();
                TabObjFmtCell *cell = visited < group->Cells.GetCount() ? group->GetCell(visited) : nullptr;
                ++visited;
                if (!cell) {
                    auto made = std::unique_ptr<TabObjFmtCell>(Make<TabObjFmtCell>());
                    if (!made || group->Cells.Append(made.get()) != 0) {
                        rc = ZTErr::ALLOCERR;
                        return false;
                    }
                    cell = made.release();
                }
                const bool fresh = cell->CellEndText.IsEmpty();
                if ((rc = FillCellFromDocCell(*cell, document, variant)) != 0)
                    return false;
                if (fresh && cell->ColumnSpan > 0 && deepest && !pendingGiven) {
                    cell->ColumnSpan = TabObjFmtCell::kSpanPending;
                    pendingGiven = true;
                }
                for (int32_t p = 0; p < document.GetPlaceholderCount(); ++p) {
                    int32_t index = 0;
                    const TabObjCreaCell *generated = pairing.Next(index);
                    if (!generated)
                        break;
                    const TableFieldId fieldId =
                        index < generated->FieldIds.GetCount() ? generated->FieldIds[index] : TableFieldId();
                    const bool list = generated->HasPlaceholderLike(document.GetPlaceholder(p));
                    if (fresh && generated->GetPlaceholder(index) == document.GetPlaceholder(p)) {
                        if (fieldId.LineId == previousLineId && list && previousList) {
                            if (!cell->FindListSep(fieldId.FieldId, fieldId.LineId)) {
                                TabObjFmtListSep sep;
                                sep.FieldId = fieldId.FieldId;
                                sep.LineId = fieldId.LineId;
                                sep.SeparatorText = document.GetText(p);
                                if ((rc = cell->ListSeps.Add(sep)) != 0)
                                    return false;
                            }
                        } else {
                            if ((rc = cell->FieldIds.Add(fieldId)) != 0)
                                return false;
                            if ((rc = cell->FixedTexts.Add(At(document.Texts, p))) != 0)
                                return false;
                        }
                    }
                    previousLineId = fieldId.LineId;
                    previousList = list;
                }
                if (fresh && document.GetPlaceholderCount() > 0)
                    rc = cell->FixedTexts.Add(At(document.Texts, document.GetPlaceholderCount()));
                return rc == 0;
            });
            if (rc != 0)
                return rc;
        }
        g += n;
        d = dEnd;
    }
    return 0;
}

int32_t TabObjFmtLearner::LearnLineGrid(int32_t r, int32_t above, int32_t below) {
    if (Format->HasLineGrid(above, below) || r >= Document.RowBoundaries.GetCount() ||
        Document.GetRowBoundary(r).IsEmpty())
        return 0;
    TabObjFmtLineGrid grid;
    grid.LineIdAbove = above;
    grid.LineIdBelow = below;
    grid.BoundaryText = Document.GetRowBoundary(r);
    return Format->LineGrids.Add(grid);
}

int32_t TabObjFmtLearner::LearnFormat(int32_t mode) {
    Mode = mode;
    ZTDiscard(Format->Clear(), "clearing only empties and returns 0");
    int32_t rc = 0;
    auto steps = [&]() -> int32_t {
        Format->BlockCount = Creator.FormatBlockValue;
        Format->TableBeginText = Document.TableTag;
        if (Document.ColumnBoundaries.GetCount() > 0) {
            Format->LeftBoundaryText = Document.GetColumnBoundary(0);
            Format->RightBoundaryText = Document.GetColumnBoundary(Document.ColumnBoundaries.GetCount() - 1);
        }
        LocateBodyRows();
        if (int32_t code = mode != 0 ? MapRowsByOffset() : MapRowsByMatching())
            return code;
        if (int32_t code = MapColumns())
            return code;
        if (int32_t code = CollectColumnInfos())
            return code;
        if (int32_t code = LearnColumnGroups())
            return code;
        if (int32_t code = LearnHeadFootLines())
            return code;
        const int32_t generatedRows = Creator.GetRowCount();
        int32_t previousRow = -1;
        int32_t previousLineId = -1;
        bool inRun = true;
        int32_t counter = 0;
        for (int32_t r = FirstDocBodyRow; r < DocBodyEnd; ++r) {
            const int32_t b = RowMap.GetAt(r);
            if (b < 0) {
                inRun = false;
                previousLineId = -1;
                counter = 0;
                continue;
            }
            const int32_t lineId = Creator.GetRow(b)->LineId;
            if (b != previousRow + 1)
                inRun = false;
            else if (lineId != previousLineId)
                inRun = true;
            int32_t key = b == 0 ? 2 : b == generatedRows - 1 ? 3 : 0;
            if (inRun && lineId == previousLineId) {
                ++counter;
                if (counter % 2 == 0 && key == 0)
                    key = 1;
            } else {
                counter = 0;
            }
            if (int32_t code = LearnBodyLine(r, key))
                return code;
            if (r < Document.RowBoundaries.GetCount() && previousLineId != -1)
                if (int32_t code = LearnLineGrid(r, previousLineId, lineId))
                    return code;
            previousLineId = lineId;
            previousRow = b;
        }
        return Format->NormalizeTexts();
    };
    rc = steps();
    if (rc != 0)
        ZTDiscard(Format->Clear(), "clearing only empties and returns 0");
    return rc;
}

int32_t LearnTableObjFormat(const TableObjCreator &creator, TabObjDocData &document, TableObjFormat &format,
                            int32_t mode) {
    TabObjFmtLearner learner(creator, document, &format);
    return learner.LearnFormat(mode);
}
