// The host tool of one module tool: its widget id is its own class (0xB1D1D plus the tool number).
#pragma once

#include "platform/hostsim/sdk/CTool.h"

class InTool : public CTool {
public:
    explicit InTool(IPMUnknown *boss) : CTool(boss, 64, 1, 0) {}
    virtual ~InTool() = default;

    void Init(RsrcID iconId, PluginID plugIn) override;
    uint32_t GetCursorSetKind() const override;
};
