// The element and article data module's idle tick: a palette-set layout the element list palette
// holds is applied there, once, outside the message that asked for it.
#pragma once

#include "ix/core/IxIdleEventReceiver.h"

class IModuleApp;

class ModEleArtDataIdleEventReceiver : public IxIdleEventReceiver {
public:
    // The application is not owned and may be null.
    explicit ModEleArtDataIdleEventReceiver(IModuleApp *app) : m_app(app) {}
    ~ModEleArtDataIdleEventReceiver() override = default;

    void OnIdle() override;

private:
    IModuleApp *m_app;
};
