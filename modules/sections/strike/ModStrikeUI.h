// The strike marks' interactive side (module id 1041): outside automation mode it makes the
// strikes palette and keeps it in step with the selection.
#pragma once

#include "app/contracts/IModStrikeUI.h"
#include "app/core/MessageIds.h"
#include "app/core/ModVeskLayoutBase.h"
#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>
#include <memory>

class ModStrikeUI;
class PalStrike;

// The selection messages 9, 10 and 11 reach the palette, and a new user-interface language
// (1109, after the context has switched the texts) refills its lists; always 0, so delivery goes on.
class ModStrikeMsgEventReceiver : public IxMsgEventReceiver {
public:
    static constexpr int32_t kPriority = 0;
    static constexpr int32_t kIds[] = {MessageIds::kFrontDocumentChanged, MessageIds::kLayoutSelectionChanged,
                                       MessageIds::kTextSelectionChanged, MessageIds::kCurrentLanguage};

    explicit ModStrikeMsgEventReceiver(ModStrikeUI &module) : IxMsgEventReceiver(kPriority), m_module(module) {}

    [[nodiscard]] int32_t SubscribeAll();
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;

private:
    ModStrikeUI &m_module;
};

class ModStrikeUI : public ModVeskLayoutBase, public IModStrikeUI {
public:
    static constexpr int32_t kModuleId = 1041;

    ModStrikeUI();
    ~ModStrikeUI() override;

    // Nothing in automation mode; else the message receiver, 0x70019 when it cannot be made.
    [[nodiscard]] int32_t Init() override;
    // Made from the module's receiver rows (tools/receivers_gen.py).
    [[nodiscard]] int32_t CreateListedReceivers();
    // Nothing in automation mode; else the strikes palette, 0x70019 when it cannot be made.
    [[nodiscard]] int32_t CreatePalettes() override;

    // The palette while the window manager still has it; null before its creation.
    PalStrike *GetPalette() const;
    [[nodiscard]] int32_t RefreshPalette() override;

private:
    PalStrike *m_palette = nullptr;
    // Without the host's window manager nobody else owns it.
    std::unique_ptr<PalStrike> m_ownPalette;
};

// The start-up's maker: a new module, or null when memory is short.
ModVeskLayoutBase *MakeModStrikeUI();
