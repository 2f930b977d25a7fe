#include "ix/objects/IxLayerUtils.h"

#include "base/core/string/ZTWString.h"
#include "ix/objects/IxLayObjUtils.h"

int32_t IxLayerUtils::IsTargetLayerLocked(const IxUIDRef &document) {
    const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get();
    if (!host.getTargetLayerName || !host.isLayerLocked)
        return 0;
    ZTWString name;
    host.getTargetLayerName(name, document);
    return host.isLayerLocked(document, name) ? 1 : 0;
}
