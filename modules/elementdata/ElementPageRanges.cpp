#include "modules/elementdata/ElementPageRanges.h"

#include "base/core/container/ZTObjArr.h"
#include "managers/objects/PageRange.h"

int32_t elementdata::AddElementPageRange(ZTObjArr &ranges, int32_t first, int32_t last) {
    return ranges.Add(PageRange(first, last));
}
