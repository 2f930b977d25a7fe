// What a draw event hands its handlers: the page item being drawn and the graphics data of the
// drawing. Handlers paint in the item's inner coordinates; whoever draws the item has set the
// port's transformation from there to the page before it sends the event.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/IPMUnknown.h"

class IGraphicsPort;

class GraphicsData {
public:
    GraphicsData() = default;
    explicit GraphicsData(IGraphicsPort *port) : fPort(port) {}
    IGraphicsPort *GetGraphicsPort() const { return fPort; }

private:
    IGraphicsPort *fPort = nullptr;
};

struct DrawEventData {
    IPMUnknown *changedByItem = nullptr; // the drawn page item, not counted
    GraphicsData *gd = nullptr;
    int32_t flags = 0;
};
