#include "ix/utils/IxDocUtils.h"

#include "ix/utils/IxDocHostRoutines.h"

int32_t IxDocUtils::CloseDocument(const IxUIDRef &doc) {
    const IxDocHostRoutines &host = IxDocHostRoutinesSlot.Get();
    return host.closeDocument ? host.closeDocument(doc) : 0;
}

int32_t IxDocUtils::GetFrontDocState(const IxUIDRef &doc) {
    const IxDocHostRoutines &host = IxDocHostRoutinesSlot.Get();
    return host.getFrontDocState ? host.getFrontDocState(doc) : 0;
}
