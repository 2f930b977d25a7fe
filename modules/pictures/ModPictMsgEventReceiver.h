// The pictures module's receiver of the messages that concern images. It registers with its manager when made, which
// owns it from then on, and keeps the application for the handlers.
#pragma once

#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class VeskLayoutAppImpl;

class ModPictMsgEventReceiver : public IxMsgEventReceiver {
public:
    static constexpr int32_t kPriority = 0;
    // The application is not owned and may be null.
    explicit ModPictMsgEventReceiver(VeskLayoutAppImpl *app) : IxMsgEventReceiver(kPriority), m_app(app) {}
    ~ModPictMsgEventReceiver() override = default;

    VeskLayoutAppImpl *GetApp() const { return m_app; }

private:
    VeskLayoutAppImpl *m_app;
};
