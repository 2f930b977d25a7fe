// The pictures module's receiver of the document events of images (loading before print and export, the image slugs on
// save). It registers with its manager when made, which owns it from then on, and keeps the application for the
// handlers.
#pragma once

#include "ix/core/IxDocEventReceiver.h"

#include <cstdint>

class VeskLayoutAppImpl;

class ModPictDocEventReceiver : public IxDocEventReceiver {
public:
    static constexpr int32_t kPriority = 0;
    // The application is not owned and may be null.
    explicit ModPictDocEventReceiver(VeskLayoutAppImpl *app) : IxDocEventReceiver(kPriority), m_app(app) {}
    ~ModPictDocEventReceiver() override = default;

    VeskLayoutAppImpl *GetApp() const { return m_app; }

private:
    VeskLayoutAppImpl *m_app;
};
