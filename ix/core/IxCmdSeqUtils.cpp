#include "ix/core/IxCmdSeqUtils.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxUtils.h"

int32_t IxCmdSeqUtils::BeginSequence(const ZTWString &name) {
    const IxUtilsHost &host = IxUtilsHostSlot.Get();
    return host.beginSequence ? host.beginSequence(name) : ZTErr::ALLOCERR;
}

int32_t IxCmdSeqUtils::FinishSequence(int32_t flag) {
    const IxUtilsHost &host = IxUtilsHostSlot.Get();
    if (host.finishSequence)
        ZTDiscard(host.finishSequence(flag), "the sequence ends either way; callers are told 0");
    return 0;
}

int32_t IxCmdSeqUtils::IsSequenceOpen() {
    const IxUtilsHost &host = IxUtilsHostSlot.Get();
    return host.isSequenceOpen ? host.isSequenceOpen() : 0;
}

void IxCmdSeqUtils::DocumentChanged(const IxUIDRef &document) {
    if (const IxUtilsHost &host = IxUtilsHostSlot.Get(); host.documentChanged)
        host.documentChanged(document);
}
