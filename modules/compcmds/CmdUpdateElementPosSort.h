// Has the element manager order the elements of a document variant file by where they stand,
// unit by unit of pages as the document arranges them, and tells the palettes. The order lives
// in the database; Undo and Redo only refresh the document and tell the palettes again.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "datamodel/dvfData.h"
#include "modules/compcmds/CompCommand.h"

class CmdUpdateElementPosSort : public CompCommand {
public:
    explicit CmdUpdateElementPosSort(IModuleApp *app);

    void SetVariantFile(const dvfKeyObj &file) { m_file = file; }
    void SetPostMessage(int32_t post) { m_postMessage = post; }

    // 0 or the first error of the page units or of the update, which then neither refreshes nor
    // posts; without a session nothing is ordered.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return Refresh(); }
    [[nodiscard]] int32_t Redo() override { return Refresh(); }

private:
    [[nodiscard]] int32_t Refresh();

    dvfKeyObj m_file;
    ZTObjArr m_unused;
    int32_t m_postMessage = 1;
};
