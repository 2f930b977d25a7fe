/*
 * Reads and writes the image update mode directly in the session settings, keeping no copy here.
 */
#include "host/core/InLayObjUtils.h"

#include "ix/objects/IxSessionSettings.h"

void InLayObjUtils::SetImageUpdateMode(int32_t mode) {
    IxSettings().imageUpdateMode = mode;
}

int32_t InLayObjUtils::GetImageUpdateMode() {
    return IxSettings().imageUpdateMode;
}
