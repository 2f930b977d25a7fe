/*
 * Redirects the export action by rewriting the class id the host passes in, after storing the old
 * one in the session settings for InExportActionComponent to forward to.
 */
#include "host/document/documents/output/InExportActionFilter.h"

#include "host/values/InPlugInIds.h"
#include "ix/objects/IxSessionSettings.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

InExportActionFilter::InExportActionFilter(IPMUnknown *boss) : CPMUnknown<IActionFilter>(boss) {}

InExportActionFilter::~InExportActionFilter() = default;

ClassID InExportActionFilter::GetReplacedComponent() {
    return IxSettings().replacedExportComponent;
}

void InExportActionFilter::FilterAction(ClassID *componentClass, ActionID *action, PMString *, PMString *, int32_t *) {
    if (!componentClass || !action)
        return;
    InterfacePtr<ILayoutViewRoutines> utils(
        static_cast<ILayoutViewRoutines *>(UtilsBoss::QueryUtils(ILayoutViewRoutines::kDefaultIID)));
    if (!utils || !utils->GetFrontDocument())
        return;
    if (*action != kExportAction)
        return;
    // An action already redirected must not be recorded again: the plug-in's own class would be
    // kept as the replaced one, and its component would forward to itself without end.
    if (*componentClass != inid::kClassExportComponent) {
        // Kept, never cleared, for the rest of the session.
        IxSettings().replacedExportComponent = *componentClass;
        *componentClass = inid::kClassExportComponent;
    }
}
