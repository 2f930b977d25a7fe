/*
 * Redirects one host action to another component. When the export action passes through the filter
 * while a document is in front, the class that would have handled it is stored in a process-wide
 * variable and the caller's class ID is overwritten. The getter and setter work on that same
 * variable, so filter objects do not keep a replaced component of their own.
 */
#include "host/document/documents/InExportActionFilter.h"

#include "host/values/InPlugInIds.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

namespace in_export_action_filter {

// Set by the filter, never cleared, for the life of the process.
ClassID g_replacedComponent = kInvalidClass;

} // namespace in_export_action_filter

InExportActionFilter::InExportActionFilter(IPMUnknown *boss) : CPMUnknown<IActionFilter>(boss) {}

InExportActionFilter::~InExportActionFilter() = default;

ClassID InExportActionFilter::GetReplacedComponent() {
    return in_export_action_filter::g_replacedComponent;
}

void InExportActionFilter::SetReplacedComponent(ClassID componentClass) {
    in_export_action_filter::g_replacedComponent = componentClass;
}

void InExportActionFilter::FilterAction(ClassID *componentClass, ActionID *action, PMString *, PMString *, int32_t *) {
    // Both are read and the class may be rewritten in place, so neither may be null.
    if (!componentClass || !action)
        return;
    InterfacePtr<IUtils1D03E> utils(static_cast<IUtils1D03E *>(UtilsBoss::QueryUtils(IUtils1D03E::kDefaultIID)));
    if (!utils || !utils->GetFrontDocument())
        return;
    if (*action != kExportAction)
        return;
    // On a repeated pass the class is already the export component. Storing it then would
    // overwrite the remembered class with the replacement itself.
    if (*componentClass != inid::kClassExportComponent) {
        SetReplacedComponent(*componentClass);
        *componentClass = inid::kClassExportComponent;
    }
}
