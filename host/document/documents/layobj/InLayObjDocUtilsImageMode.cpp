/*
 * Keeps the image update mode in the session settings; at 0, CheckImageLink reports out-of-date
 * links without updating them.
 */
#include "host/core/InLayObjUtils.h"
#include "host/document/documents/common/InLayObjDocUtils.h"

#include "ix/objects/IxSessionSettings.h"

void InLayObjDocUtils::SetImageUpdateMode(int32_t mode) {
    IxSettings().imageUpdateMode = mode;
}

int32_t InLayObjDocUtils::GetImageUpdateMode() {
    return IxSettings().imageUpdateMode;
}
