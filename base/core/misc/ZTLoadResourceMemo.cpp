/*
 * Copies a module resource into a memo in pieces that each fit one ZTString, emptying the memo
 * first and again when a piece fails.
 */
#include "base/core/misc/ZTLoadResourceMemo.h"

#include "base/core/string/ZTString.h"
#include "base/core/value/ZTMemo.h"
#include "platform/sys/ModuleResources.h"

#include <cstddef>

int32_t ZTLoadResourceMemo(int32_t resourceId, ZTMemo &memo) {
    memo.Clear();
    const psys::ModuleResource *resource = psys::FindModuleResource(static_cast<uint16_t>(resourceId));
    // A resource of size 0 still counts as found: the loop is skipped and the result is 1.
    if (!resource || (!resource->bytes && resource->size > 0))
        return 0;
    const char *bytes = reinterpret_cast<const char *>(resource->bytes);
    for (std::size_t done = 0; done < resource->size;) {
        std::size_t n = resource->size - done;
        // 70,000 bytes become pieces of 65,523 and 4,477; the limit also keeps n within the 16-bit
        // length passed below.
        if (n > ZTStringMaxLength)
            n = ZTStringMaxLength;
        const ZTString piece(bytes + done, static_cast<uint16_t>(n));
        if (piece.GetLength() != n || memo.Append(piece) != 0) {
            memo.Clear();
            return 0;
        }
        done += n;
    }
    return 1;
}
