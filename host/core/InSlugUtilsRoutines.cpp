/*
 * Fills a table with pointers to the static operations of InSlugUtils and returns it by value;
 * ReadSlug and WriteSlug have no entry and are reached through the others.
 */
#include "host/core/InSlugUtilsRoutines.h"

#include "host/core/InSlugUtils.h"

IxSlugUtilsHost InSlugUtilsRoutines() {
    IxSlugUtilsHost host;
    host.removeSavedBoxFrameSlugs = &InSlugUtils::RemoveSavedBoxFrameSlugs;
    host.getSlug = &InSlugUtils::GetSlug;
    host.setSlugOnItems = &InSlugUtils::SetSlugOnItems;
    host.getSlugUnchecked = &InSlugUtils::GetSlugUnchecked;
    host.setSlug = &InSlugUtils::SetSlug;
    host.getTableSlug = &InSlugUtils::GetTableSlug;
    host.setTableSlug = &InSlugUtils::SetTableSlug;
    return host;
}
