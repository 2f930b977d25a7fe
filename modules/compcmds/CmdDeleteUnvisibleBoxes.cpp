#include "modules/compcmds/CmdDeleteUnvisibleBoxes.h"

#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/proxies/DocumentMgr.h"

namespace cmd_delete_unvisible_boxes {

// The items of a spread as they stand: the show/hide command hides a group as a whole, and a
// group's members go with it.
constexpr int32_t kTopLevel = 0;

} // namespace cmd_delete_unvisible_boxes

CmdDeleteUnvisibleBoxes::CmdDeleteUnvisibleBoxes(IModuleApp *app) : CompCommand(app, kTextId, kNumber) {}

int32_t CmdDeleteUnvisibleBoxes::Do() {
    DataModelFactory *factory = GetFactory();
    if (!factory || !DocumentMgr(factory).FindDocument(m_file))
        return 0;
    IxUIDRefList spreads;
    if (const int32_t rc = IxUIDRefUtils::GetSpreads(GetTarget(), spreads))
        return rc;
    IxUIDRefList hidden;
    for (int32_t s = 0; s < spreads.GetCount(); ++s) {
        IxUIDRefList items;
        if (IxLayObjUtils::GetSpreadItems(*spreads.GetAt(s), items, cmd_delete_unvisible_boxes::kTopLevel) == 0)
            continue;
        for (int32_t i = 0; i < items.GetCount(); ++i)
            if (!IxLayObjUtils::HasNoItemData(*items.GetAt(i)))
                if (const int32_t rc = hidden.Add(*items.GetAt(i)))
                    return rc;
    }
    return hidden.GetCount() > 0 ? IxLayObjUtils::RemoveItems(hidden) : 0;
}
