// Deletes page layouts of a template, and with them their use by document pages; undo restores
// both, redo deletes again.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxCommand.h"

#include <cstdint>

class DataModelFactory;

class CmdDeleteRasterPage : public IxCommand {
public:
    static constexpr int32_t kNumber = 74;
    static constexpr int32_t kTextId = 0x160051;

    explicit CmdDeleteRasterPage(DataModelFactory *factory);

    void SetDocTemplate(const vgbKeyObj &key) { m_docTemplate = key; }
    // The page-layout keys (rasKeyObj), copied; 0 or 0x70019.
    [[nodiscard]] int32_t SetPageLayouts(const ZTObjArr &keys);

    // Each page layout's pages lose it, then the layout goes; the first error ends the command.
    [[nodiscard]] int32_t Do() override;
    // The layouts come back, then the pages that used them get them again.
    [[nodiscard]] int32_t Undo() override;
    [[nodiscard]] int32_t Redo() override { return Do(); }

private:
    DataModelFactory *m_factory;
    vgbKeyObj m_docTemplate;
    ZTObjArr m_layouts;
    // The document pages (dpg rows) as they were before Do removed their page layout.
    ZTObjArr m_unassigned;
};
