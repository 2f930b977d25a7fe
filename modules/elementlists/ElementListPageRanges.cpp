/*
 * Takes plain page numbers so that callers needn't include the managers' own PageRange type.
 */
#include "modules/elementlists/ElementListPageRanges.h"

#include "base/core/container/ZTObjArr.h"
#include "managers/objects/PageRange.h"

int32_t elementlists::AddNumberingPageRange(ZTObjArr &ranges, int32_t first, int32_t last) {
    return ranges.Add(PageRange(first, last));
}
