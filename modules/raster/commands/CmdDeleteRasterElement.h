// Deletes an element layout of a template with its folder assignment, and its placements from the
// document; undo restores the rows (the host's undo brings the page items back), redo deletes
// again.
#pragma once

#include "datamodel/hirData.h"
#include "datamodel/rafData.h"
#include "ix/core/IxCommand.h"

#include <cstdint>

class DataModelFactory;

class CmdDeleteRasterElement : public IxCommand {
public:
    static constexpr int32_t kNumber = 73;
    static constexpr int32_t kTextId = 0x160030;
    // Folder assignments of element layouts (ohztyps).
    static constexpr int16_t kElementLayoutAssignment = 4;

    explicit CmdDeleteRasterElement(DataModelFactory *factory);

    void SetKeys(const hirKeyObj &folder, const rafKeyObj &layout) {
        m_folder = hirKeyObj(folder.hirkeyi, folder.hirvarkeyi);
        m_layout = rafKeyObj(layout.rafkeyi);
    }

    // The first failing step ends it; what went before stays until undo.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override;
    [[nodiscard]] int32_t Redo() override { return Do(); }

private:
    DataModelFactory *m_factory;
    hirKeyObj m_folder;
    rafKeyObj m_layout;
};
