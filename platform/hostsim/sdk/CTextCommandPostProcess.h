// The base of a text-command post-process handler: it is told of every edit and does nothing.
#pragma once

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

class CTextCommandPostProcess : public CPMUnknown<ITextCommandPostProcess> {
public:
    using CPMUnknown<ITextCommandPostProcess>::CPMUnknown;
    void AfterTextInsert(IStoryTextStore *, int32_t, const WideStringConstPtr &, int32_t) override {}
    void AfterTextDelete(IStoryTextStore *, int32_t, int32_t) override {}
    void AfterTextPaste(IStoryTextStore *, int32_t, const PasteData &, int32_t) override {}
    virtual ~CTextCommandPostProcess() = default;
};
