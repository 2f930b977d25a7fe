// The automation's receiver of document events. It registers with its manager when made, which
// owns it from then on, and keeps the application for the output hooks of the job steps.
#pragma once

#include "ix/core/IxDocEventReceiver.h"

#include <cstdint>

class VeskLayoutAppImpl;

class ModAutomatDocEventReceiverOld : public IxDocEventReceiver {
public:
    static constexpr int32_t kPriority = 0;
    // The application is not owned and may be null.
    explicit ModAutomatDocEventReceiverOld(VeskLayoutAppImpl *app) : IxDocEventReceiver(kPriority), m_app(app) {}
    ~ModAutomatDocEventReceiverOld() override = default;

    VeskLayoutAppImpl *GetApp() const { return m_app; }

private:
    VeskLayoutAppImpl *m_app;
};
