/*
 * Updates a document's components in one go by selecting their keys in database order and handing
 * them to a nested CmdUpdateComps, which does the actual work.
 */
#include "modules/compcmds/CmdUpdateAllComps.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "modules/compcmds/CmdUpdateComps.h"

#include <new>

namespace cmd_update_all_comps {

constexpr int32_t kTextId = 5;
constexpr int32_t kNumber = 37;

} // namespace cmd_update_all_comps

CmdUpdateAllComps::CmdUpdateAllComps(IModuleApp *app)
    : CompCommand(app, cmd_update_all_comps::kTextId, cmd_update_all_comps::kNumber) {}

int32_t CmdUpdateAllComps::Do() {
    ZTObjArr keys;
    if (const int32_t rc = CmdUpdateComps::SelectDatabaseOrder(GetFactory(), m_document, keys))
        return rc;

    CmdUpdateComps *update = nullptr;
    if (const int32_t rc = CmdUpdateComps::Create(GetApp(), m_document, keys, m_progress, update))
        return rc;
    // The options must be set between Create and RunNested, because the nested command runs with
    // what it holds at that moment.
    update->SetForce(m_force);
    update->SetAnyVariant(m_anyVariant);
    update->SetNoOrderCheck(m_noOrderCheck);
    update->SetUnplaceOnly(m_unplaceOnly);
    update->SetPages(m_firstPage, m_lastPage);
    update->SetPageShift(m_pageShift);
    return RunNested(GetTarget(), update);
}
