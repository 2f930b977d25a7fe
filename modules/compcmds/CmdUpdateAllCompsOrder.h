// Puts the copy texts of every copy-text box of the target document into database order, one
// nested CmdUpdateCompsOrder per story. Undo and Redo do nothing.
#pragma once

#include "ix/objects/IxUIDRefList.h"
#include "modules/compcmds/CompCommand.h"

class ZTNotify;

class CmdUpdateAllCompsOrder : public CompCommand {
public:
    explicit CmdUpdateAllCompsOrder(IModuleApp *app);

    // Not owned; may stay null.
    void SetNotifier(ZTNotify *notifier) { m_notifier = notifier; }

    // The first error of the scan, of a story lookup or of a nested command.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return NothingBody(); }
    [[nodiscard]] int32_t Redo() override { return NothingBody(); }

private:
    ZTNotify *m_notifier = nullptr;
    IxUIDRefList m_items;
};
