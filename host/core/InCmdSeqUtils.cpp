#include "host/core/InCmdSeqUtils.h"

#include "host/core/IxCmdSequence.h"

// The command path keeps the sequence; these are its entries for the framework's utilities.
void InCmdSeqUtils::EndSequence() {
    IxCmdSequence::EndGlobal();
}

void InCmdSeqUtils::AbortSequence() {
    IxCmdSequence::AbortGlobal();
}

void InCmdSeqUtils::DocumentChanged(const IxUIDRef &document) {
    IxCmdSequence::RequestUpdate(document);
}
