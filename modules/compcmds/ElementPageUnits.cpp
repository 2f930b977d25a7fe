/*
 * Builds a page range from the two page numbers and appends it to the caller's list, handing back
 * the list's own result code.
 */
#include "modules/compcmds/ElementPageUnits.h"

#include "base/core/container/ZTObjArr.h"
#include "managers/objects/PageRange.h"

int32_t ElementPageUnits::Add(ZTObjArr &units, int32_t first, int32_t last) {
    return units.Add(PageRange(first, last));
}
