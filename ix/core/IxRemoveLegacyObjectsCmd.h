// "Delete all legacy objects": carries the parameters of the clean-up of legacy objects (a
// creator code and five flags); on this host it changes nothing.
#pragma once

#include <cstdint>

#include "ix/core/IxCleanupCmdsHost.h"
#include "ix/core/IxCommand.h"

class IxRemoveLegacyObjectsCmd : public IxCommand {
public:
    IxRemoveLegacyObjectsCmd();
    ~IxRemoveLegacyObjectsCmd() override;

    // A four-character code ('ABCD' as one number).
    void SetCreatorCode(int32_t code);
    void SetOption1(int32_t value);
    void SetOption2(int32_t value);
    void SetOption3(int32_t value);
    void SetOption4(int32_t value);
    void SetOption5(int32_t value);

    // 0x70019 without an implementation, else 0.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override;
    [[nodiscard]] int32_t Redo() override;

    IxRemoveLegacyObjectsCmdImpl *GetWork() const { return m_work; }

private:
    void Set(int32_t which, int32_t value);

    IxRemoveLegacyObjectsCmdImpl *m_work = nullptr;
};
