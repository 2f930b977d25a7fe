// The template documents module's message receiver: subscribed to nothing yet, it lets every
// message pass.
#pragma once

#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class VeskLayoutAppImpl;

class ModVgbMsgEventReceiver : public IxMsgEventReceiver {
public:
    static constexpr int32_t kPriority = 0;

    explicit ModVgbMsgEventReceiver(VeskLayoutAppImpl *app) : IxMsgEventReceiver(kPriority), m_app(app) {}
    ~ModVgbMsgEventReceiver() override = default;

    // 0, so that the delivery goes on.
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;

    VeskLayoutAppImpl *GetApp() const { return m_app; }

private:
    VeskLayoutAppImpl *m_app;
};
