/*
 * Finds how many rows and columns a table cell spans, and reads the cell's text into a story. The
 * reader uses the span query as its test that the address begins a cell, asks for the cell's text
 * range, and passes the holding story with start and length to the shared story reader.
 */
#include "base/core/misc/ZTDiscard.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "host/core/InStoryUtils.h"
#include "host/document/documents/common/InStoryDocUtils.h"
#include "host/core/InTableUtils.h"
#include "host/document/documents/common/InTableDocUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/values/text/InStory.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxUIDRef.h"

namespace in_table_utils_cell_area {

HostInterfacePtr<ITableGridModel> QueryModel(const UIDRef &ref) {
    IDataBase *db = ref.GetDataBase();
    return HostInterfacePtr<ITableGridModel>(db && ref.GetUID() != kInvalidUID && db->IsValidUID(ref.GetUID())
                                                 ? QueryInterfaceIntoPtr(db, ref.GetUID(), ITableGridModel::kDefaultIID)
                                                 : nullptr);
}

} // namespace in_table_utils_cell_area

int32_t InTableDocUtils::GetCellArea(const IxUIDRef &table, int32_t row, int32_t column, int32_t &rowSpan,
                                     int32_t &columnSpan) {
    using namespace in_table_utils_cell_area;
    // Zeroed before any check, so a failed call leaves both spans 0.
    rowSpan = columnSpan = 0;
    HostInterfacePtr<ITableGridModel> model(QueryModel(IxUIDRefToUIDRef(table)));
    const GridAddress at(row, column);
    // A merged cell's other addresses belong to it but begin nothing.
    if (!model || row < 0 || column < 0 || !model->IsAnchor(at))
        return InErr::UNKNOWN_ERROR;
    // For a cell merged over rows 1-2 and columns 1-2, address (1, 1) gives 2 and 2, while (2, 1)
    // has already failed above.
    const GridSpan span = model->GetCellSpan(at);
    rowSpan = span.rowSpan;
    columnSpan = span.colSpan;
    return 0;
}

int32_t InTableDocUtils::ReadCellStory(const IxUIDRef &table, int32_t row, int32_t column, InStory &story,
                                       int32_t options) {
    using namespace in_table_utils_cell_area;
    int32_t rows = 0, columns = 0;
    if (GetCellArea(table, row, column, rows, columns) != 0)
        return InErr::UNKNOWN_ERROR;
    IxUIDRef text;
    int32_t first = 0, last = 0, length = 0;
    // This call takes the column before the row, the reverse of GetCellArea; both are integers, so
    // a swap would still compile.
    ZTDiscard(GetCellTextRange(table, column, row, text, first, last, length),
              "it always answers 0; a missing cell leaves the story null, checked below");
    if (text.IsNull())
        return InErr::UNKNOWN_ERROR;
    return InStoryDocUtils::ReadStory(IxUIDRefToUIDRef(text), story, first, length, options, nullptr);
}
