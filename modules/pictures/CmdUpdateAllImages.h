// Every image box of a document brought up to date with the asset database in one host command:
// changed files placed again, missing assets reported together at the end. Undo and Redo do
// nothing: undoing the host command does not bring back earlier image files.
#pragma once

#include "ix/core/IxCommand.h"

#include <cstdint>

class IModuleApp;
class ModPict;

class CmdUpdateAllImages : public IxCommand {
public:
    static constexpr int32_t kName = 0x160034;
    // Shared with the command that puts an asset into one box; commands are told apart by class.
    static constexpr int32_t kKind = 69;

    explicit CmdUpdateAllImages(ModPict &pictures);

    // The pictures module's pass over the command's target.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

    IModuleApp *application = nullptr;
    // Every box loaded anew instead of updated.
    int32_t reload = 0;
    int32_t skipPreload = 0;
    // Interactive runs leave boxes whose version and file kind are current.
    int32_t keepUnchanged = 0;
    // The document variant being updated; 0 for none.
    int32_t variantKey = 0;

private:
    ModPict &m_pictures;
};
