// The overflow module's receivers. Messages: a save (3) or save-as (5) removes the document's
// overflow frames, a selection change (10) shows or removes one, changed settings (1051) read
// "ShowBoxes" again and remove the frames when it went off. Documents: an output removes them
// first. Errors are shown; every message passes on.
#pragma once

#include "app/core/MessageIds.h"
#include "ix/core/IxDocEventReceiver.h"
#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class ModOverflow;

class ModOverflowMsgEventReceiver : public IxMsgEventReceiver {
public:
    static constexpr int32_t kPriority = 0;
    static constexpr int32_t kIds[] = {MessageIds::kSettingsChanged, MessageIds::kDocumentBeforeSave,
                                       MessageIds::kDocumentBeforeSaveAs, MessageIds::kLayoutSelectionChanged};

    // The module is not owned.
    explicit ModOverflowMsgEventReceiver(ModOverflow *module) : IxMsgEventReceiver(kPriority), m_module(module) {}

    [[nodiscard]] int32_t SubscribeAll();
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;

private:
    ModOverflow *m_module;
};

class ModOverflowDocEventReceiver : public IxDocEventReceiver {
public:
    static constexpr int32_t kPriority = 0;
    explicit ModOverflowDocEventReceiver(ModOverflow *module) : IxDocEventReceiver(kPriority), m_module(module) {}
    ~ModOverflowDocEventReceiver() override = default;

    void OnBeforeOutputDoc(const IxUIDRef &doc, ZTWString &text) override;

private:
    ModOverflow *m_module;
};
