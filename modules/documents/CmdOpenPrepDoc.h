// "Open document": brings a database document the host has just opened in line with the
// database before anyone works on it: its page numbers and count, the stored page arrangement,
// the element order, the document update, its display name, the repair of broken objects and
// two host clean-ups that leave its modified state alone. Undo and Redo do nothing.
#pragma once

#include "datamodel/dvfData.h"
#include "ix/core/IxCommand.h"

#include <cstdint>

class IModuleApp;

class CmdOpenPrepDoc : public IxCommand {
public:
    static constexpr int32_t kName = 0x16000E;
    static constexpr int32_t kKind = 55;

    CmdOpenPrepDoc();

    void SetFile(const dvfKeyObj &file) { m_file = file; }
    const dvfKeyObj &GetFile() const { return m_file; }
    // Not owned.
    void SetApp(IModuleApp *app) { m_app = app; }
    // 0: the document opens without its content update (only pages, name and repairs).
    void SetUpdate(int32_t update) { m_update = update; }
    int32_t GetUpdate() const { return m_update; }

    // 0xE003D without the file's document; else the first failing step's code, or 0.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

private:
    dvfKeyObj m_file;
    IModuleApp *m_app = nullptr;
    int32_t m_update = 1;
};
