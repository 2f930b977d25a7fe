// The interactive side of the page-item names: the "Box identification" palette and the receiver
// that keeps it in step with the layout selection and the front document. Neither exists in
// automation mode.
#pragma once

#include "app/core/ModVeskLayoutBase.h"
#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>
#include <memory>

class PalBoxName;
class VeskLayoutAppImpl;

class ModBoxNameMsgEventReceiver : public IxMsgEventReceiver {
public:
    static constexpr int32_t kPriority = 0;

    ModBoxNameMsgEventReceiver() : IxMsgEventReceiver(kPriority) {}
    [[nodiscard]] int32_t SubscribeAll();
    // The shown palette lists the selection; a selection message with nothing selected leaves it
    // alone, a new front document with nothing selected empties it. Always 0.
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;
};

class ModBoxNameUI : public ModVeskLayoutBase {
public:
    static constexpr int32_t kModuleId = 1034;

    ModBoxNameUI();
    ~ModBoxNameUI() override;

    [[nodiscard]] int32_t Init() override;
    [[nodiscard]] int32_t CreatePalettes() override;
    // The palette while the window manager holds it (or the module, without a host window).
    PalBoxName *GetPalette() const;

private:
    // Makes the receivers of the module's module.list rows (generated from them).
    [[nodiscard]] int32_t CreateListedReceivers();

    PalBoxName *m_palette = nullptr;
    std::unique_ptr<PalBoxName> m_ownPalette;
};

// Null when memory is short.
ModVeskLayoutBase *MakeModBoxNameUI();
