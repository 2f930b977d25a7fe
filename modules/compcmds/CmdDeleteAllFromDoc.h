// Deletes every page item of the target document, in the host command that wraps it, so that
// the host's undo brings the items back. Items anchored in text or placed inside a frame go with
// their holder; a grouped item goes with its outermost group. Nothing is recorded in the
// database: Undo and Redo do nothing.
#pragma once

#include "modules/compcmds/CompCommand.h"

class CmdDeleteAllFromDoc : public CompCommand {
public:
    CmdDeleteAllFromDoc();

    // 0 or the first error of reading or deleting a spread's items; the spreads before it stay
    // emptied.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return NothingBody(); }
    [[nodiscard]] int32_t Redo() override { return NothingBody(); }
};
