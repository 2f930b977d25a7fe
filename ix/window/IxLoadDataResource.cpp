/*
 * Hands the load to ZTLoadResourceMemo and returns its result unchanged.
 */
#include "ix/window/IxLoadDataResource.h"

#include "base/core/misc/ZTLoadResourceMemo.h"

int32_t IxLoadDataResource(int32_t resourceId, ZTMemo &memo) {
    return ZTLoadResourceMemo(resourceId, memo);
}
