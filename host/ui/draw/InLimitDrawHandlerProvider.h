// Tells the host that the limit draw handler of its class serves the draw-event service; the
// answers are those of the hidden-item provider.
#pragma once

#include "host/ui/draw/InHiddenDrawEventProvider.h"

class InLimitDrawHandlerProvider : public InHiddenDrawEventProvider {
public:
    explicit InLimitDrawHandlerProvider(IPMUnknown *boss) : InHiddenDrawEventProvider(boss) {}
    virtual ~InLimitDrawHandlerProvider() = default;
};
