#include "host/core/InLayoutUtils.h"

#include "platform/hostsim/sdk/HostIds.h"

bool InLayoutUtils::IsGraphicItemClass(ClassID cls) {
    switch (cls) {
    case hostid::kClass_1702:
    case hostid::kClass_660F:
    case hostid::kClass_6603:
    case hostid::kClass_6601:
    case hostid::kClass_6602:
    case hostid::kClass_2501:
        return true;
    default:
        return false;
    }
}
