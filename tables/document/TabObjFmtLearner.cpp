/*
 * Pairs the rows and columns of a document table with those of a generated one by the placeholder
 * marks in their cells. LocateBodyRows comes first, because spans, row comparison and both row
 * maps rest on its bounds; MatchesTable and RemarkDocTable call it themselves, while the mapping
 * methods expect it done. RowMap must be filled before MapColumns, which reads body rows through
 * it. Matching leaves the document as it is, whereas RemarkDocTable writes generated marks into it
 * in place.
 */
#include "tables/document/TabObjFmtLearner.h"

#include "base/core/container/ZTKeyMatcher.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "ix/objects/TableErrors.h"
#include "tables/creator/TableObjCreator.h"
#include "tables/data/PlhMarkArr.h"
#include "tables/data/TableErrors.h"
#include "tables/document/TabObjDocCell.h"
#include "tables/document/TabObjDocData.h"
#include "tables/matrix/LineId.h"

#include <cstdlib>
#include <vector>

namespace tabobjfmtlearner {

// Fills the array with n copies of the value; 0x70019 leaves it empty.
int32_t Fill(ZTKeyArr &keys, int32_t n, int32_t value) {
    keys.FreeBlock();
    for (int32_t i = 0; i < n; ++i)
        if (keys.Add(value) != 0) {
            keys.FreeBlock();
            return ZTErr::ALLOCERR;
        }
    return 0;
}

// The raw placeholder index of the n-th typed placeholder of a document row, -1 when none.
int32_t RawIndex(const TabObjDocData &document, int32_t row, int32_t typed) {
    // For marks typed, untyped, typed and typed = 1, the first takes typed down to 0, the second
    // only advances raw, and the third returns 2.
    int32_t raw = 0;
    for (int32_t c = 0; c < document.GetColumnCount(); ++c) {
        const TabObjDocCell *cell = document.FindCell(row, c);
        for (int32_t p = 0; cell && p < cell->GetPlaceholderCount(); ++p, ++raw)
            if (cell->Placeholders[p].plhtype != 0 && typed-- == 0)
                return raw;
    }
    return -1;
}

} // namespace tabobjfmtlearner

TabObjFmtLearner::TabObjFmtLearner(const TableObjCreator &creator, TabObjDocData &document, TableObjFormat *format)
    : Creator(creator), Document(document), Format(format) {}

void TabObjFmtLearner::LocateBodyRows() {
    const int32_t documentRows = Document.GetRowCount();
    FirstDocBodyRow = documentRows;
    DocBodyEnd = 0;
    for (int32_t r = 0; r < documentRows; ++r)
        if (Document.RowHasPlaceholders(r)) {
            if (FirstDocBodyRow == documentRows)
                FirstDocBodyRow = r;
            DocBodyEnd = r + 1;
        }
    const int32_t generatedRows = Creator.GetRowCount();
    FirstGenBodyRow = generatedRows;
    GenBodyEnd = 0;
    for (int32_t r = 0; r < generatedRows; ++r)
        if (Creator.RowHasPlaceholders(r)) {
            if (FirstGenBodyRow == generatedRows)
                FirstGenBodyRow = r;
            GenBodyEnd = r + 1;
        }
    DeepestHeadGroup = -1;
    bool walked = false;
    // Head rows can hold marks too, so the first marked row may lie above the body. walked lets
    // the first row set the group without comparing it with the initial -1.
    for (int32_t r = FirstGenBodyRow; r < GenBodyEnd; ++r) {
        const TCObjRow *row = Creator.GetRow(r);
        if (row->BodyRow || row->GroupRow)
            break;
        const int32_t group = LineIdGroup(row->LineId);
        if (!walked || CompareLineIds(group, DeepestHeadGroup) < 0)
            DeepestHeadGroup = group;
        walked = true;
    }
}

// Counts the rows after s that have the same BodyRow value and a group that compares lower than
// the wanted one; a row whose group is -1 does not end the run.
int32_t TabObjFmtLearner::GroupSpan(int32_t s, int32_t lineId) const {
    const TCObjRow *start = Creator.GetRow(s);
    if (!start)
        return 0;
    const int32_t group = LineIdGroup(lineId != -1 ? lineId : start->LineId);
    const int32_t count = Creator.GetRowCount();
    int32_t t = s + 1;
    while (t < count) {
        const TCObjRow *row = Creator.GetRow(t);
        const int32_t part = LineIdGroup(row->LineId);
        if (row->BodyRow != start->BodyRow || (part != -1 && CompareLineIds(group, part) <= 0))
            break;
        ++t;
    }
    // A run that reaches the table's end is measured against the document's length. With s = 2,
    // count = 6, GenBodyEnd = 5 and DocBodyEnd = 7, stop is 8 and the span 5 instead of 3.
    const int32_t stop = t >= count ? count + DocBodyEnd - GenBodyEnd : t;
    return stop - s - 1 > 0 ? stop - s - 1 : 0;
}

// Walks the marks of both rows as two flat sequences, so cell borders need not coincide: one
// document cell may hold the marks of several generated cells if these share a GroupingKey. Both
// sequences must run out together; two rows without marks match unless a document join is too
// deep.
bool TabObjFmtLearner::RowsMatch(int32_t i, int32_t j) const {
    const int32_t span = GroupSpan(j, -1);
    const int32_t documentColumns = Document.GetColumnCount();
    const int32_t generatedColumns = Creator.GetColumnCount();
    int32_t dc = 0;
    int32_t gc = 0;
    const TabObjDocCell *document = nullptr;
    const TabObjCreaCell *generated = nullptr;
    int32_t dk = 0;
    int32_t gk = 0;
    int32_t groupingKey = 0;
    bool spanFailed = false;
    // The next cell with marks on each side; every document cell passed is checked for a
    // vertical join deeper than the generated row's group.
    auto nextDocument = [&]() -> const TabObjDocCell * {
        while (dc < documentColumns) {
            const TabObjDocCell *cell = Document.FindCell(i, dc++);
            if (!cell)
                continue;
            if (cell->VerJoin > span)
                spanFailed = true;
            if (cell->GetPlaceholderCount() > 0)
                return cell;
        }
        return nullptr;
    };
    auto nextGenerated = [&]() -> const TabObjCreaCell * {
        while (gc < generatedColumns) {
            const TabObjCreaCell *cell = Creator.FindCell(j, gc++);
            if (cell && cell->Placeholders.GetCount() > 0)
                return cell;
        }
        return nullptr;
    };
    bool newDocumentCell = false;
    for (;;) {
        if (!document || dk >= document->GetPlaceholderCount()) {
            document = nextDocument();
            dk = 0;
            newDocumentCell = true;
        }
        // Tested before the marks, because the search also passes unmarked document cells, even
        // those after the last marked one, and such a cell can set the flag.
        if (spanFailed)
            return false;
        if (!generated || gk >= generated->Placeholders.GetCount()) {
            generated = nextGenerated();
            gk = 0;
        }
        if (!document || !generated)
            return !document && !generated;
        if (document->GetPlaceholder(dk) != generated->GetPlaceholder(gk))
            return false;
        if (newDocumentCell) {
            groupingKey = generated->GroupingKey;
            if (document->VerJoin != 0 && gk < generated->FieldIds.GetCount() &&
                document->VerJoin > GroupSpan(j, generated->FieldIds[gk].LineId))
                return false;
            newDocumentCell = false;
        } else if (generated->GroupingKey != groupingKey) {
            return false;
        }
        ++dk;
        ++gk;
    }
}

// Keeps the distance between the first marked rows for the whole table. With FirstDocBodyRow = 3
// and FirstGenBodyRow = 1, document row 2 maps to 0, while rows 0 and 1 stay -1.
int32_t TabObjFmtLearner::MapRowsByOffset() {
    const int32_t documentRows = Document.GetRowCount();
    if (int32_t rc = tabobjfmtlearner::Fill(RowMap, documentRows, -1))
        return rc;
    const int32_t offset = FirstDocBodyRow - FirstGenBodyRow;
    for (int32_t r = 0; r < documentRows; ++r)
        if (r - offset >= 0 && r - offset < Creator.GetRowCount())
            RowMap.SetAt(r, r - offset);
    return 0;
}

int32_t TabObjFmtLearner::MapRowsByMatching() {
    const int32_t documentRows = Document.GetRowCount();
    const int32_t generatedRows = Creator.GetRowCount();
    if (int32_t rc = tabobjfmtlearner::Fill(RowMap, documentRows, -1))
        return rc;
    std::vector<bool> used(static_cast<size_t>(generatedRows), false);
    // The pass at i == limit serves as a closing pair below the table, so unmarked foot rows are
    // filled like other gaps. limit allows the document as many rows after its last marked one as
    // the generated table has, cut to the rows it holds.
    int32_t limit = DocBodyEnd + generatedRows - GenBodyEnd;
    if (limit > documentRows)
        limit = documentRows;
    int32_t previousDoc = -1;
    int32_t previousGen = -1;
    // Starts from an imaginary pair above the table. With FirstDocBodyRow = 2 and FirstGenBodyRow
    // = 3 it is (-1, 0), so once row 2 pairs with 3, document rows 0 and 1 can take generated rows
    // 1 and 2.
    if (FirstDocBodyRow > FirstGenBodyRow)
        previousDoc = FirstDocBodyRow - FirstGenBodyRow - 1;
    else if (FirstDocBodyRow < FirstGenBodyRow)
        previousGen = FirstGenBodyRow - FirstDocBodyRow - 1;
    bool gapFilling = true;
    for (int32_t i = FirstDocBodyRow; i <= limit; ++i) {
        const bool marked = i < limit && Document.RowHasPlaceholders(i);
        int32_t j = -1;
        if (marked) {
            for (int32_t g = FirstGenBodyRow; g < GenBodyEnd && j < 0; ++g)
                if (Creator.RowHasPlaceholders(g) && !used[size_t(g)] && RowsMatch(i, g))
                    j = g;
        } else if (i == limit && gapFilling) {
            j = GenBodyEnd + limit - DocBodyEnd;
        }
        if (j >= 0) {
            if (i < limit) {
                RowMap.SetAt(i, j);
                used[size_t(j)] = true;
            }
            const int32_t gap = i - previousDoc;
            // A gap is filled whole or not at all: the first loop checks that its generated rows
            // are unmarked and free before the second writes. Equal lengths also rule out pairs
            // that run backwards.
            if (gapFilling && gap > 1 && gap == j - previousGen) {
                for (int32_t k = 1; k < gap && gapFilling; ++k) {
                    const int32_t g = previousGen + k;
                    if (g >= generatedRows || Creator.RowHasPlaceholders(g) || used[size_t(g)])
                        gapFilling = false;
                }
                for (int32_t k = 1; k < gap && gapFilling; ++k) {
                    RowMap.SetAt(previousDoc + k, previousGen + k);
                    used[size_t(previousGen + k)] = true;
                }
            }
            previousDoc = i;
            previousGen = j;
        }
        // After a marked row without a partner, the gap before the next marked row stays unfilled,
        // since counting cannot place its rows; a match there turns filling on again.
        if (marked)
            gapFilling = j >= 0;
    }
    return 0;
}

int32_t TabObjFmtLearner::MapColumns() {
    const int32_t documentColumns = Document.GetColumnCount();
    const int32_t generatedColumns = Creator.GetColumnCount();
    ColumnMap.FreeBlock();
    std::vector<int32_t> assigned(static_cast<size_t>(generatedColumns), -1);
    for (int32_t r = 0; r < RowMap.GetCount(); ++r) {
        const int32_t c = RowMap.GetAt(r);
        const TCObjRow *row = Creator.GetRow(c);
        if (c < 0 || !row || !row->BodyRow || !Creator.RowHasPlaceholders(c))
            continue;
        // used is per row: when two cells end with the same mark, the second moves on to the next
        // generated column holding it. assigned lasts over all rows, so rows that place one column
        // differently end the mapping.
        std::vector<bool> used(static_cast<size_t>(generatedColumns), false);
        for (int32_t k = 0; k < documentColumns; ++k) {
            const TabObjDocCell *cell = Document.FindCell(r, k);
            if (!cell || cell->GetPlaceholderCount() == 0)
                continue;
            const PlhMark &mark = cell->GetPlaceholder(cell->GetPlaceholderCount() - 1);
            int32_t column = Creator.FindColumnWithMark(c, mark, 0);
            while (column >= 0 && used[size_t(column)])
                column = Creator.FindColumnWithMark(c, mark, column + 1);
            if (column < 0)
                continue;
            if (assigned[size_t(column)] >= 0 && assigned[size_t(column)] != k)
                return TableErr::MATRIX_NOMATCH;
            assigned[size_t(column)] = k;
            used[size_t(column)] = true;
        }
    }
    // Unassigned columns take the document columns before the next assigned one and share the last
    // when these run out. With assigned {0, -1, -1, 2} and 3 document columns the map is {0, 1, 1,
    // 2}. The cursor does not move back, so the starts never decrease.
    std::vector<int32_t> map(static_cast<size_t>(generatedColumns), 0);
    int32_t last = 0;
    int32_t cursor = 0;
    // The extra pass at j == generatedColumns takes the document's end as a border, which places
    // the columns after the last assigned one.
    for (int32_t j = 0; j <= generatedColumns; ++j) {
        const int32_t d = j == generatedColumns ? documentColumns : assigned[size_t(j)];
        if (d < 0)
            continue;
        for (int32_t x = last; x < j; ++x) {
            map[size_t(x)] = cursor;
            if (cursor + 1 < d)
                ++cursor;
        }
        if (d > cursor)
            cursor = d;
        last = j;
    }
    for (int32_t j = 0; j < generatedColumns; ++j)
        if (ColumnMap.Add(map[size_t(j)]) != 0) {
            ColumnMap.FreeBlock();
            return ZTErr::ALLOCERR;
        }
    if (ColumnMap.Add(documentColumns) != 0) {
        ColumnMap.FreeBlock();
        return ZTErr::ALLOCERR;
    }
    return 0;
}

bool TabObjFmtLearner::MatchesTable(int32_t strict) {
    LocateBodyRows();
    if (FirstDocBodyRow >= DocBodyEnd || FirstGenBodyRow >= GenBodyEnd)
        return false;
    // Strict matching compares the rows in step, unmarked ones included, so unequal lengths settle
    // it at once. Otherwise skip passes over unmarked rows on both sides.
    if (strict && DocBodyEnd - FirstDocBodyRow != GenBodyEnd - FirstGenBodyRow)
        return false;
    int32_t i = FirstDocBodyRow;
    int32_t j = FirstGenBodyRow;
    auto skip = [&] {
        if (strict)
            return;
        while (i < DocBodyEnd && !Document.RowHasPlaceholders(i))
            ++i;
        while (j < GenBodyEnd && !Creator.RowHasPlaceholders(j))
            ++j;
    };
    for (skip(); i < DocBodyEnd && j < GenBodyEnd; skip()) {
        if (!RowsMatch(i, j))
            return false;
        ++i;
        ++j;
    }
    return i == DocBodyEnd && j == GenBodyEnd;
}

int32_t TabObjFmtLearner::RemarkDocTable() {
    LocateBodyRows();
    ZTKeyMatcher matcher;
    PlhMarkArr marks;
    for (int32_t q = FirstDocBodyRow; q < DocBodyEnd; ++q) {
        if (int32_t rc = Document.CollectRowPlaceholders(q, marks))
            return rc;
        if (marks.GetCount() == 0)
            continue;
        for (int32_t s = FirstGenBodyRow; s < GenBodyEnd; ++s) {
            const int32_t score = Creator.RowScore(s, marks);
            if (score <= 0)
                continue;
            // Nearness stays below 1, so it only decides between equal whole scores. Score 3 in
            // the same row gives 3.9 and one row away 3.5, but score 4 ten rows away gives about
            // 4.09 and outweighs both.
            const double nearness = s == q ? 0.9 : 1.0 / (std::abs(s - q) + 1);
            if (int32_t rc = matcher.Add(q, s, score + nearness))
                return rc;
        }
    }
    if (int32_t rc = matcher.Resolve())
        return rc;
    PlhMarkArr generated;
    for (int32_t k = 0; k < matcher.GetCount(); ++k) {
        const int32_t q = matcher.GetKeyA(k);
        if (int32_t rc = Document.CollectRowPlaceholders(q, marks))
            return rc;
        if (int32_t rc = Creator.CollectRowPlaceholders(matcher.GetKeyB(k), generated))
            return rc;
        // Marks pair by their place in the lists, and surplus marks on the longer side are left
        // alone. If a later row fails, the rows already done keep their new marks.
        for (int32_t n = 0; n < marks.GetCount() && n < generated.GetCount(); ++n)
            if (marks[n] != generated[n]) {
                // Placeholders without a type are not in the lists: count them in.
                const int32_t raw = tabobjfmtlearner::RawIndex(Document, q, n);
                if (raw >= 0)
                    Document.SetRowPlaceholder(q, raw, generated[n]);
            }
    }
    return 0;
}

bool TableMatchesDocTable(const TableObjCreator &creator, TabObjDocData &document, int32_t strict, int32_t remark) {
    TabObjFmtLearner learner(creator, document, nullptr);
    // Re-marking comes first so that the comparison sees the new marks. When it stops part way,
    // the rows already changed are compared with their new marks.
    if (remark)
        ZTDiscard(learner.RemarkDocTable(), "a table that cannot be remarked is matched as it stands");
    return learner.MatchesTable(strict);
}

int32_t RemarkDocTable(const TableObjCreator &creator, TabObjDocData &document) {
    TabObjFmtLearner learner(creator, document, nullptr);
    return learner.RemarkDocTable();
}
