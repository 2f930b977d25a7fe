// "Delete invisible boxes": deletes the page items of the document that the system has hidden
// (their visibility data says so), before a document leaves as a plain file. Items without the
// plug-in's visibility data count as visible. Nothing is recorded in the database: Undo and Redo
// do nothing; the host's undo brings the items back.
#pragma once

#include "datamodel/dvfData.h"
#include "modules/compcmds/CompCommand.h"

class CmdDeleteUnvisibleBoxes : public CompCommand {
public:
    static constexpr int32_t kTextId = 75;
    static constexpr int32_t kNumber = 16;

    explicit CmdDeleteUnvisibleBoxes(IModuleApp *app);

    // The document's variant file; without its loaded document nothing is deleted.
    void SetFile(const dvfKeyObj &file) { m_file = file; }
    const dvfKeyObj &GetFile() const { return m_file; }

    // 0 when nothing was hidden, else the deletion's code.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return NothingBody(); }
    [[nodiscard]] int32_t Redo() override { return NothingBody(); }

private:
    dvfKeyObj m_file;
};
