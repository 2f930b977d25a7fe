// The process-wide box-copy-pending flag: set by the document observer once it has scheduled a
// box-copy message, cleared by that message when it has run. While it is set, items put into a
// document are not reported (the box copy reports them) and the text processing holds back.
#pragma once

#include <cstdint>

class InPendingBoxCopy {
public:
    static int32_t Get() { return s_pending; }
    static void Set(int32_t pending) { s_pending = pending; }

private:
    static inline int32_t s_pending = 0;
};
