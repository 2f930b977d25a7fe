// The text limits' layout receiver: it takes part in the frame selection question and lets
// every selection through, as the framework would.
#pragma once

#include "ix/core/IxLayoutEventReceiver.h"

#include <cstdint>

class IModuleApp;

class ModLimitLayoutEventReceiver : public IxLayoutEventReceiver {
public:
    explicit ModLimitLayoutEventReceiver(IModuleApp *app) : m_app(app) {}
    ~ModLimitLayoutEventReceiver() override = default;

    int32_t CanSelectFrames(const IxUIDRef &doc, const IxUIDRefList &frames, const IxUIDRefList &others) override;

    IModuleApp *GetApp() const { return m_app; }

private:
    IModuleApp *m_app;
};
