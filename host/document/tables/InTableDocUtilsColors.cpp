// Whether a table uses colours outside a list of names: its own, its rows', columns' and cells'
// attributes, then the text of its cells.
#include <algorithm>

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "host/core/InTableUtils.h"
#include "host/document/documents/common/InTableDocUtils.h"
#include "host/core/InTextUtils.h"
#include "host/document/documents/common/InTextDocUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

namespace in_table_utils_colors {

// An unusable database or UID gives an empty pointer, so the scan needs to test only the
// interfaces it gets.
template <class T> HostInterfacePtr<T> Query(IDataBase *db, UID uid) {
    return HostInterfacePtr<T>(
        db && uid != kInvalidUID && db->IsValidUID(uid) ? QueryInterfaceIntoPtr(db, uid, T::kDefaultIID) : nullptr);
}

// The checks of one table share their two sets; the status follows them after each check.
struct Scan {
    // The scan is built by position, so the order of these fields matters: the two swatch UIDs
    // have the same type and would swap unnoticed. The names are held by reference and must
    // outlive the scan.
    IDataBase *db;
    UID none;
    UID black;
    const LBArray2 &names;
    ZTKeyArr outside;
    ZTKeyArr inside;
    int32_t status = 0;

    int32_t Check(const AttributeBossList *list) {
        if (!list)
            return 0;
        const int32_t rc = InTextDocUtils::CheckListColors(db, none, black, *list, names, outside, inside);
        // Status 2 means a colour outside the names was found, 1 that only colours inside them
        // were, 0 neither. Taking the maximum keeps a level reported by cell text from being
        // lowered by a later attribute check.
        if (rc == 0)
            status = std::max(status, outside.GetCount() > 0 ? 2 : inside.GetCount() > 0 ? 1 : 0);
        return rc;
    }
};

} // namespace in_table_utils_colors

// Goes from the cheapest check to the dearest: table, rows, columns, then each cell's attributes
// and text. Status 2 cannot rise further, so it ends the scan at once, as does an error. A
// reference lacking the needed table interfaces gives 0 and status 0.
int32_t InTableDocUtils::ScanTableAttributes(const IxUIDRef &table, const LBArray2 &names, int32_t &status) {
    using namespace in_table_utils_colors;
    status = 0;
    const UIDRef ref = IxUIDRefToUIDRef(table);
    IDataBase *db = ref.GetDataBase();
    InterfacePtr<ISwatchRoutines> swatches(
        static_cast<ISwatchRoutines *>(UtilsBoss::QueryUtils(ISwatchRoutines::kDefaultIID)));
    HostInterfacePtr<ITableGridModel> model(Query<ITableGridModel>(db, ref.GetUID()));
    HostInterfacePtr<ITableAttributeAccess> access(Query<ITableAttributeAccess>(db, ref.GetUID()));
    if (!model || !access || !swatches)
        return 0;
    Scan scan{db, swatches->GetNoneSwatch(db), swatches->GetBlackSwatch(db), names, {}, {}};
    int32_t rc = scan.Check(access->GetTableAttributes());
    if (rc != 0 || scan.status == 2) {
        status = scan.status;
        return rc;
    }
    HostInterfacePtr<ITableTextAnchor> anchor(Query<ITableTextAnchor>(db, ref.GetUID()));
    // Without an anchor there is no story to read cell text from, so only the table's own
    // attributes count.
    if (!anchor) {
        status = scan.status;
        return 0;
    }
    const UIDRef story = anchor->GetStory();
    const ColRange cols = model->GetTotalCols();
    const RowRange rows = model->GetTotalRows();
    for (int32_t i = 0; rc == 0 && scan.status < 2 && i < rows.count; ++i)
        rc = scan.Check(access->GetRowAttributes(i, 0));
    for (int32_t j = 0; rc == 0 && scan.status < 2 && j < cols.count; ++j)
        rc = scan.Check(access->GetColAttributes(j, 0));
    for (int32_t r = 0; rc == 0 && scan.status < 2 && r < rows.count; ++r) {
        for (int32_t c = 0; rc == 0 && scan.status < 2 && c < cols.count; ++c) {
            const GridAddress at(r, c);
            // A merged cell is checked once, at the address where it begins.
            if (!model->IsAnchor(at))
                continue;
            rc = scan.Check(access->GetCellAttributes(at, 0));
            if (rc != 0)
                break;
            HostInterfacePtr<ITableCellContent> content(model->QueryCellContent(at));
            HostInterfacePtr<ITableCellTextSpan> text(
                content ? QueryHostInterface(content.Get(), ITableCellTextSpan::kDefaultIID) : nullptr);
            if (!text)
                continue;
            int32_t length = 0;
            const int32_t start = text->GetTextStart(&length);
            // A text of length 0 or 1 is not scanned for colours; the cell's attributes have
            // already been counted.
            if (length <= 1)
                continue;
            int32_t level = 0;
            rc = InTextDocUtils::GetTextColorUsage(UIDRefToIxUIDRef(story), start, length, names, level);
            // Text reports its own level, merged here: attributes at 1 and text at 2 give 2, which
            // ends both loops.
            scan.status = std::max(scan.status, level);
        }
    }
    // Set even after an error, so the caller gets the level reached so far along with the code.
    status = scan.status;
    return rc;
}
