// The application's idle receiver of the interactive side: the command file of other programs.
#pragma once

#include "ix/core/IxIdleEventReceiver.h"

class VeskLayoutAppImpl;

class AppIdleEventReceiverUI : public IxIdleEventReceiver {
public:
    // The application is not owned; the idle manager owns the receiver.
    explicit AppIdleEventReceiverUI(VeskLayoutAppImpl *app) : m_app(app) {}

    VeskLayoutAppImpl *GetApp() const { return m_app; }

private:
    VeskLayoutAppImpl *m_app;
};
