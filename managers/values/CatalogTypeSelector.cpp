/*
 * Accepts whatever object it is given, null included, without inspecting it.
 */
#include "managers/values/CatalogTypeSelector.h"

int32_t CatalogTypeSelector::Match(const ZTObject *) const {
    return 1;
}
