// The session's box-copy-pending flag: set by the document observer once it has scheduled a
// box-copy message, cleared by that message when it has run. While it is set, items put into a
// document are not reported (the box copy reports them) and the text processing holds back.
#pragma once

#include <cstdint>

#include "ix/objects/IxSessionSettings.h"

class InPendingBoxCopy {
public:
    static int32_t Get() { return IxSettings().pendingBoxCopy; }
    static void Set(int32_t pending) { IxSettings().pendingBoxCopy = pending; }
};
