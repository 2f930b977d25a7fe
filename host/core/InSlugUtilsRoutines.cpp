#include "host/core/InSlugUtilsRoutines.h"

#include "host/core/InSlugUtils.h"

IxSlugUtilsHost InSlugUtilsRoutines() {
    IxSlugUtilsHost host;
    host.removeSavedBoxFrameSlugs = &InSlugUtils::RemoveSavedBoxFrameSlugs;
    return host;
}
