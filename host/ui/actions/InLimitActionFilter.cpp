#include "host/ui/actions/InLimitActionFilter.h"

#include "host/core/InLimitUtils.h"
#include "host/ui/registry/InFactory.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace in_limit_action_filter {

const InFactory<InLimitActionFilter, IActionFilter> gFactory(hostid::kImpl_AD086, "InLimitActionFilter");

} // namespace in_limit_action_filter

void InLimitActionFilter::FilterAction(ClassID *componentClass, ActionID *action, PMString *, PMString *,
                                       int32_t *enablingType) {
    if (!componentClass || !action || !enablingType)
        return;
    ClassID owner = kInvalidClass;
    uint16_t flags = 0;
    if (!InLimitUtils::LookupLimitedAction(*action, owner, flags) || owner == kInvalidClass)
        return;
    // Only while nobody else took the action over.
    if (*componentClass != owner || *enablingType != static_cast<int32_t>(static_cast<int16_t>(flags)))
        return;
    *componentClass = kGuardClass;
    *enablingType = (*enablingType | 1) & ~2;
}
