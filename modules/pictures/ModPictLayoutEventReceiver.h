// The pictures module's receiver of the layout events of image frames (placing, the image slug kept in step with what
// is placed). It registers with its manager when made, which owns it from then on, and keeps the application for the
// handlers.
#pragma once

#include "ix/core/IxLayoutEventReceiver.h"

#include <cstdint>

class VeskLayoutAppImpl;

class ModPictLayoutEventReceiver : public IxLayoutEventReceiver {
public:
    // The application is not owned and may be null.
    explicit ModPictLayoutEventReceiver(VeskLayoutAppImpl *app) : IxLayoutEventReceiver(), m_app(app) {}
    ~ModPictLayoutEventReceiver() override = default;

    VeskLayoutAppImpl *GetApp() const { return m_app; }

private:
    VeskLayoutAppImpl *m_app;
};
