// Takes the plug-in's own page guides off every page of the document, as the documents module
// does before a save so that no grid guide is stored with it. Undo and redo are the host's.
#pragma once

#include "ix/core/IxCommand.h"

#include <cstdint>

class CmdDeleteAllGridsFromDoc : public IxCommand {
public:
    static constexpr int32_t kNumber = 72;
    static constexpr int32_t kTextId = 0x160054;

    CmdDeleteAllGridsFromDoc();

    // Every page loses the plug-in's guides; a page whose guide cannot go keeps the rest of its
    // own. Always 0: a guide left behind is taken off before the grids are put back at the next
    // opening, and no save stops for it.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }
};
