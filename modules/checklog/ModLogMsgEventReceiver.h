// The check log module's message receiver: a database document opened (1003) or about to be
// saved (1004) is checked; a check that found something (1078) brings the palette forward and
// reloads it; a saved database document (1005) does so when the central
// configuration asks for the log after saving or the palette is shown already. Every message
// passes on.
#pragma once

#include "app/core/MessageIds.h"
#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class IxUIDRef;
class ModLog;

class ModLogMsgEventReceiver : public IxMsgEventReceiver {
public:
    static constexpr int32_t kPriority = 0;
    static constexpr int32_t kIds[] = {MessageIds::kDbDocumentOpened, MessageIds::kDbDocumentBeforeSave,
                                       MessageIds::kDbDocumentAfterSave, MessageIds::kShowDocumentCheckLog};

    explicit ModLogMsgEventReceiver(ModLog &module) : IxMsgEventReceiver(kPriority), m_module(module) {}

    [[nodiscard]] int32_t SubscribeAll();
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;
    // A database document opened and prepared by the documents module (1003): the check after
    // opening, unless unattended work runs or the central configuration switched it off.
    void OnDocOpened(const IxUIDRef &document);
    // A database document about to be saved (1004): the check before saving, for a logged-in user
    // outside unattended work.
    void OnDocBeforeSave(const IxUIDRef &document);
    // 0, or 0xE003D for a database document whose document is not loaded.
    [[nodiscard]] int32_t OnDocSaved(const IxUIDRef &document);
    void OnShowLog();

private:
    ModLog &m_module;
};
