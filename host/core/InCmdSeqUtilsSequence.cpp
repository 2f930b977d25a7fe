/*
 * Passes the framework's sequence calls on to IxCmdSequence; FinishSequence ends on a nonzero
 * flag, aborts on 0 and returns 0 either way.
 */
#include "host/core/InCmdSeqUtils.h"

#include "host/core/IxCmdSequence.h"

int32_t InCmdSeqUtils::IsSequenceOpen() {
    return IxCmdSequence::IsOpen();
}

int32_t InCmdSeqUtils::BeginSequence(const ZTWString &name) {
    return IxCmdSequence::BeginGlobal(name);
}

int32_t InCmdSeqUtils::FinishSequence(int32_t flag) {
    if (flag != 0)
        EndSequence();
    else
        AbortSequence();
    return 0;
}
