// The jobs UI module's receivers. The idle one reloads the shown job list at the user's interval;
// the message one follows a document opened (1003), changed settings (1051) and changed jobs
// (1076). Neither shows an error, and every message passes on.
#pragma once

#include "app/core/MessageIds.h"
#include "ix/core/IxIdleEventReceiver.h"
#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class ModJobUI;

class ModJobIdleEventReceiver : public IxIdleEventReceiver {
public:
    explicit ModJobIdleEventReceiver(ModJobUI *module) : m_module(module) {}
    ~ModJobIdleEventReceiver() override = default;

    void OnIdle() override;
    // Due when the interval has passed since the last reload; the difference is taken modulo
    // 2^32, so the tick counter's wrap neither stops nor floods the reload.
    static bool IsDue(uint32_t now, uint32_t last, int32_t intervalSeconds);
    uint32_t GetLastReload() const { return m_lastReload; }

private:
    ModJobUI *m_module;
    uint32_t m_lastReload = 0;
};

class ModJobMsgEventReceiver : public IxMsgEventReceiver {
public:
    static constexpr int32_t kPriority = 0;
    static constexpr int32_t kIds[] = {MessageIds::kSettingsChanged, MessageIds::kDbDocumentOpened,
                                       MessageIds::kJobsChanged};

    explicit ModJobMsgEventReceiver(ModJobUI *module) : IxMsgEventReceiver(kPriority), m_module(module) {}

    [[nodiscard]] int32_t SubscribeAll();
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;

private:
    ModJobUI *m_module;
};
