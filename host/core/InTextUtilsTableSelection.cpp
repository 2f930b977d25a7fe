// Table cells in the user's selection, as the plug-in's selection suite reports them.
#include <utility>

#include "host/core/IInSelectionSuite.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/TableTypes.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

namespace in_text_utils_table_selection {

// The plug-in's suite on the active selection; null without.
IInSelectionSuite *QuerySuite() {
    InterfacePtr<ISelectionRoutines> utility(
        static_cast<ISelectionRoutines *>(UtilsBoss::QueryUtils(ISelectionRoutines::kDefaultIID)));
    InterfacePtr<IPMUnknown> selection(utility ? utility->QueryActiveSelection() : nullptr);
    return selection ? static_cast<IInSelectionSuite *>(selection->QueryInterface(IInSelectionSuite::kDefaultIID))
                     : nullptr;
}

} // namespace in_text_utils_table_selection

int32_t InTextUtils::GetSelectedTable(IxUIDRefList *tables) {
    while (tables && tables->GetCount() > 0)
        tables->RemoveAt(tables->GetCount() - 1);
    InterfacePtr<IInSelectionSuite> suite(in_text_utils_table_selection::QuerySuite());
    if (!suite || !suite->IsTableSelection())
        return 0;
    if (tables)
        suite->GetSelectedTables(*tables);
    return 1;
}

int32_t InTextUtils::GetSelectedCells(IxUIDRef *table, int32_t *firstColumn, int32_t *firstRow, int32_t *lastColumn,
                                      int32_t *lastRow) {
    IxUIDRef found;
    int32_t a = -1, b = -1, c = -1, d = -1;
    InterfacePtr<IInSelectionSuite> suite(in_text_utils_table_selection::QuerySuite());
    const bool selected = suite && suite->IsTableSelection();
    if (selected)
        suite->GetTableCellRange(found, a, b, c, d);
    if (table)
        *table = found;
    for (auto [out, value] : {std::pair{firstColumn, a}, {firstRow, b}, {lastColumn, c}, {lastRow, d}})
        if (out)
            *out = value;
    if (!selected)
        return 0;
    const bool asked = firstColumn || firstRow || lastColumn || lastRow;
    return !asked || a != -1 ? 1 : 0;
}

int32_t InTextUtils::IsInsertionPoint() {
    InterfacePtr<IInSelectionSuite> suite(in_text_utils_table_selection::QuerySuite());
    if (!suite)
        return 0;
    IxUIDRef frame, story;
    int32_t start = 0, end = 0, length = 0;
    return suite->GetTextSelection(frame, story, start, end, length) == 1 && start == end ? 1 : 0;
}

int32_t InTextUtils::CanMergeCells(const IxUIDRef &table, int32_t firstColumn, int32_t firstRow, int32_t lastColumn,
                                   int32_t lastRow) {
    const int32_t rows = lastRow - firstRow + 1;
    const int32_t columns = lastColumn - firstColumn + 1;
    if (rows <= 1 && columns <= 1)
        return 0;
    const UIDRef ref = IxUIDRefToUIDRef(table);
    IDataBase *db = ref.GetDataBase();
    if (!db || !db->IsValidUID(ref.GetUID()))
        return 0;
    InterfacePtr<ITableGridModel> model(
        static_cast<ITableGridModel *>(db->Instantiate(ref.GetUID(), ITableGridModel::kDefaultIID)));
    if (!model)
        return 0;
    return model->CanMergeCells(GridArea(GridAddress(firstRow, firstColumn), GridSpan(rows, columns))) ? 1 : 0;
}
