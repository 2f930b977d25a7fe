// After a database document opened: the plug-in's page guides go, then every page whose row
// records a guide grid gets that grid again. Undo and redo are the host's.
#pragma once

#include "datamodel/dvfData.h"
#include "ix/core/IxCommand.h"

#include <cstdint>

class DataModelFactory;

class CmdPutAllGridsIntoDoc : public IxCommand {
public:
    static constexpr int32_t kNumber = 75;
    static constexpr int32_t kTextId = 0x160053;

    explicit CmdPutAllGridsIntoDoc(DataModelFactory *factory);

    // The opened document's file (document variant).
    void SetDocumentFile(const dvfKeyObj &file) { m_file = file; }

    // The first error: of the removal, or of a page's grid (0xE0043 for a recorded grid that is
    // gone); the pages after it keep no grid.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

private:
    DataModelFactory *m_factory;
    dvfKeyObj m_file;
};
