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

    // Every page loses the plug-in's guides; the first failing guide operation's code, since a
    // guide left behind would be saved.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }
};
