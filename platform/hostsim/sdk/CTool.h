// The base of a tool implementation: its widget (id, icon, plug-in, frame), name and tool type.
#pragma once

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/PMRect.h"

class CTool : public CPMUnknown<ITool> {
public:
    // The three values are the host's tool options; kept as given.
    CTool(IPMUnknown *boss, int32_t a, int32_t b, int32_t c) : CPMUnknown<ITool>(boss), fOptions{a, b, c} {}
    virtual ~CTool() = default;

    void Init(RsrcID iconId, PluginID plugIn) override { InitWidget(kInvalidWidgetID, iconId, plugIn, PMRect()); }
    void SetName(const PMString &name) override { fName = name; }
    PMString GetName() const override { return fName; }
    void SetToolType(ClassID toolType) override { fType = toolType; }
    ClassID GetToolType() const override { return fType; }
    bool16 IsToolOfType(ClassID toolType) const override { return fType == toolType ? 1 : 0; }
    uint32_t GetCursorSetKind() const override { return 0; }
    void ReadWrite(IPMStream *, ImplementationID) override {}

    void InitWidget(WidgetID widget, RsrcID iconId, PluginID plugIn, const PMRect &frame) {
        fWidget = widget;
        fIcon = iconId;
        fPlugIn = plugIn;
        fFrame = frame;
    }
    WidgetID GetWidgetID() const { return fWidget; }
    RsrcID GetIconID() const { return fIcon; }
    PluginID GetPlugInID() const { return fPlugIn; }
    const PMRect &GetFrame() const { return fFrame; }
    int32_t GetOption(int32_t i) const { return i >= 0 && i < 3 ? fOptions[i] : 0; }

private:
    int32_t fOptions[3];
    PMString fName;
    ClassID fType = kInvalidClass;
    WidgetID fWidget = kInvalidWidgetID;
    RsrcID fIcon = 0;
    PluginID fPlugIn = kInvalidPlugin;
    PMRect fFrame;
};
