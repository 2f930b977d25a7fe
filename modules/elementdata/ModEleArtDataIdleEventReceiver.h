// The element and article data module's idle tick: a palette-set layout the element list palette
// holds is applied there, once, outside the message that asked for it.
#pragma once

#include "ix/core/IxIdleEventReceiver.h"

class VeskLayoutApp;

class ModEleArtDataIdleEventReceiver : public IxIdleEventReceiver {
public:
    // The application is not owned and may be null.
    explicit ModEleArtDataIdleEventReceiver(VeskLayoutApp *app) : m_app(app) {}
    ~ModEleArtDataIdleEventReceiver() override = default;

    void OnIdle() override;

private:
    VeskLayoutApp *m_app;
};
