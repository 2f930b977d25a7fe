#include "host/ui/actions/InLimitActionFilter.h"

#include "host/core/InLimitUtils.h"
#include "host/values/InPlugInIds.h"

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
    *componentClass = inid::kClassLimitGuard;
    *enablingType = (*enablingType | 1) & ~2;
}
