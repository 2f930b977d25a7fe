// The text limits' layout receiver: it takes part in the frame selection question and lets
// every selection through, as the framework would.
#pragma once

#include "ix/core/IxLayoutEventReceiver.h"

#include <cstdint>

class VeskLayoutApp;

class ModLimitLayoutEventReceiver : public IxLayoutEventReceiver {
public:
    explicit ModLimitLayoutEventReceiver(VeskLayoutApp *app) : m_app(app) {}
    ~ModLimitLayoutEventReceiver() override = default;

    int32_t CanSelectFrames(const IxUIDRef &doc, const IxUIDRefList &frames, const IxUIDRefList &others) override;

    VeskLayoutApp *GetApp() const { return m_app; }

private:
    VeskLayoutApp *m_app;
};
