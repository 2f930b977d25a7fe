/*
 * Empties a document spread by spread. Do reads the target's spreads and hands them one by one to
 * a helper, which lists the spread's items, drops those that hang on another item or in text,
 * widens the rest to their outermost groups and removes these in a single call.
 */
#include "modules/compcmds/CmdDeleteAllFromDoc.h"

#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxNoAnchoredBoxScan.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxUIDRefUtils.h"

namespace cmd_delete_all_from_doc {

constexpr int32_t kTextId = 31;
constexpr int32_t kNumber = 12;

// The items of one spread that stand on their own, each replaced by its outermost group, deleted.
int32_t DeleteSpreadItems(const IxUIDRef &spread) {
    IxUIDRefList items;
    // 1 with items, 0 without.
    if (IxLayObjUtils::GetSpreadItems(spread, items, 1) == 0)
        return 0;
    IxUIDRefList loose;
    IxNoAnchoredBoxScan scan(&loose);
    if (const int32_t rc = IxBoxScaner::ScanList(scan, items, 0, 1))
        return rc;
    if (loose.GetCount() == 0)
        return 0;
    IxUIDRefList outermost;
    IxLayObjUtils::GetOutermostItems(loose, outermost);
    if (outermost.GetCount() == 0)
        return 0;
    return IxLayObjUtils::RemoveItems(outermost);
}

} // namespace cmd_delete_all_from_doc

CmdDeleteAllFromDoc::CmdDeleteAllFromDoc()
    : CompCommand(nullptr, cmd_delete_all_from_doc::kTextId, cmd_delete_all_from_doc::kNumber) {}

int32_t CmdDeleteAllFromDoc::Do() {
    IxUIDRefList spreads;
    if (const int32_t rc = IxUIDRefUtils::GetSpreads(GetTarget(), spreads))
        return rc;
    int32_t rc = 0;
    // The first failing spread ends the loop and its code is the result; a document without
    // spreads gives 0.
    for (int32_t i = 0; rc == 0 && i < spreads.GetCount(); ++i)
        rc = cmd_delete_all_from_doc::DeleteSpreadItems(*spreads.GetAt(i));
    return rc;
}
