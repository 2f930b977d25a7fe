// Merging table cells without losing their texts.
#include "host/core/InStoryUtils.h"
#include "host/document/documents/common/InStoryDocUtils.h"
#include "host/core/InTextUtils.h"
#include "host/document/documents/common/InTextDocUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/values/text/InStoryThread.h"
#include "ix/objects/InErrors.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/TableTypes.h"

namespace in_text_utils_merge_cells {

// The text start and length of the cell at the address; false for a cell without text.
bool CellText(ITableGridModel *model, const GridAddress &at, int32_t &start, int32_t &length) {
    // The span interface is taken from the cell's content, so a cell that has no content ends in
    // the same false answer, with start and length untouched.
    InterfacePtr<ITableCellContent> cell(model->QueryCellContent(at));
    InterfacePtr<ITableCellTextSpan> text(cell.get(), ITableCellTextSpan::kDefaultIID);
    if (!text)
        return false;
    length = 0;
    start = text->GetTextStart(&length);
    return true;
}

} // namespace in_text_utils_merge_cells

// Gathers the texts of the area into one thread, merges the cells, then writes the thread into the
// merged cell. Columns come before rows in the parameters, but GridAddress and GridSpan take rows
// first. An invalid table or an area of fewer than two cells returns 0 with nothing changed.
int32_t InTextDocUtils::MergeCells(const IxUIDRef &table, int32_t firstColumn, int32_t firstRow, int32_t lastColumn,
                                   int32_t lastRow) {
    using namespace in_text_utils_merge_cells;
    const UIDRef ref = IxUIDRefToUIDRef(table);
    IDataBase *db = ref.GetDataBase();
    if (!db || !db->IsValidUID(ref.GetUID()))
        return 0;
    InterfacePtr<ITableGridModel> model(
        static_cast<ITableGridModel *>(db->Instantiate(ref.GetUID(), ITableGridModel::kDefaultIID)));
    InterfacePtr<ITableCommandMaker> changes(model.get(), ITableCommandMaker::kDefaultIID);
    InterfacePtr<ITableTextAnchor> anchor(model.get(), ITableTextAnchor::kDefaultIID);
    // Both corners belong to the area, hence the + 1: rows 2 to 4 make 3 rows.
    const int32_t rows = lastRow - firstRow + 1;
    const int32_t columns = lastColumn - firstColumn + 1;
    if (!model || !changes || !anchor || rows < 1 || columns < 1 || (rows == 1 && columns == 1))
        return 0;
    const UIDRef story = anchor->GetStory();

    InStoryThread joined;
    int32_t result = 0;
    // Cells are read row by row, left to right, which fixes the order of the joined text. Any
    // error ends both loops, and since nothing has been merged yet the table is still as it was.
    for (int32_t i = 0; result == 0 && i < rows; ++i) {
        for (int32_t j = 0; result == 0 && j < columns; ++j) {
            int32_t start = 0, length = 0;
            // A cell without a text span is passed over and adds no space.
            if (!story.GetDataBase() ||
                !CellText(model.get(), GridAddress(firstRow + i, firstColumn + j), start, length))
                continue;
            // An empty cell's read leaves no text: the next cell still starts the thread.
            if (joined.GetText().IsEmpty()) {
                joined = InStoryThread();
                result = InStoryDocUtils::ReadStoryRuns(story, joined, start, length, 0, nullptr);
                continue;
            }
            InStoryThread next;
            result = InStoryDocUtils::ReadStoryRuns(story, next, start, length, 0, nullptr);
            // One space goes before each later cell that has a text span, even an empty one: "A",
            // "", "B" gives "A", two spaces and "B", while "", "A", "B" gives "A B".
            if (result == 0)
                result = joined.AppendText(ZTWString(u" "));
            if (result == 0)
                result = joined.AppendThread(next);
        }
    }
    if (result != 0)
        return result;
    // The area is a start and a size, not two corners: columns 1 to 3 in rows 0 to 1 become
    // GridAddress(0, 1) and GridSpan(2, 3).
    const GridArea area(GridAddress(firstRow, firstColumn), GridSpan(rows, columns));
    (void)changes->CanMerge(area);
    if (changes->MergeCells(area) != 0)
        return InErr::TABLE_CELLSMERGE_FAILED;
    // When no cell had any text the merge alone is the whole job.
    if (joined.GetText().IsEmpty())
        return 0;
    // The merge moves texts: the merged cell's start is read now, not before.
    int32_t at = 0, length = 0;
    if (!CellText(model.get(), GridAddress(firstRow, firstColumn), at, length))
        return 0;
    return InStoryDocUtils::PutIntoDoc(joined, story, at, nullptr, nullptr, nullptr);
}
