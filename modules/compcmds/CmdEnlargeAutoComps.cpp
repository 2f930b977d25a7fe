/*
 * Enlarges the overset frames of a document's automatic components through one nested command. Do
 * lets only an automatic document through, collects the component keys and hands them to
 * EnlargeOverset, which turns them into placed page items and passes these on. EnlargeOverset
 * checks the settings switch itself but not the document, so a direct caller has to make that
 * check.
 */
#include "modules/compcmds/CmdEnlargeAutoComps.h"

#include "app/contracts/ConfigData.h"
#include "app/contracts/DocComponent.h"
#include "app/contracts/IModComp.h"
#include "app/core/ModCompPtr.h"
#include "app/core/ModConfigPtr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "managers/objects/Document.h"
#include "modules/checks/CmdEnlargeOversetBoxes.h"
#include "modules/compcmds/AutomaticComponents.h"

#include <new>

namespace cmd_enlarge_auto_comps {

constexpr int32_t kTitle = 0x66;
constexpr int32_t kNumber = 106;

} // namespace cmd_enlarge_auto_comps

CmdEnlargeAutoComps::CmdEnlargeAutoComps(IModuleApp *app)
    : CompCommand(app, cmd_enlarge_auto_comps::kTitle, cmd_enlarge_auto_comps::kNumber) {}

int32_t CmdEnlargeAutoComps::Do() {
    const IxUIDRef &target = GetTarget();
    if (!automatic_components::IsAutomaticDocument(target, m_document))
        return 0;
    ZTObjArr keys;
    if (const int32_t rc = automatic_components::SelectAutomaticComponents(GetFactory(), *m_document, keys))
        return rc;
    return keys.GetCount() > 0 ? EnlargeOverset(keys) : 0;
}

int32_t CmdEnlargeAutoComps::EnlargeOverset(const ZTObjArr &components) {
    ModConfigPtr settings;
    // Missing settings or configuration data count as the switch being off: the result is 0, not
    // an error.
    const ConfigData *data = settings ? settings->GetConfigData() : nullptr;
    if (!data || !data->EnlargeOversetAutomaticComponents)
        return 0;
    const IxUIDRef &target = GetTarget();
    ModCompPtr module;
    IxUIDRefList items;
    for (int32_t i = 0; module && i < components.GetCount(); ++i) {
        DocComponent placed;
        // A component that is not found placed is skipped and the rest still go on; without the
        // module the loop never runs and the empty list ends in 0.
        if (module->FindDocComponent(target, *static_cast<const komKeyObj *>(components.GetAt(i)), placed, 0) != 1)
            continue;
        if (const int32_t rc = items.Append(placed.PageItems))
            return rc;
    }
    if (items.GetCount() == 0)
        return 0;
    auto *enlarge = new (std::nothrow) CmdEnlargeOversetBoxes();
    if (!enlarge)
        return ZTErr::ALLOCERR;
    enlarge->SetTolerance(kPrecision);
    // Until RunNested receives the command it belongs to this function, so a failed Append has to
    // delete it here.
    if (const int32_t rc = enlarge->Items().Append(items)) {
        delete enlarge;
        return rc;
    }
    return RunNested(target, enlarge);
}
