// A document's output-in-progress flag: set while the document is being printed, so that what
// draws on it can keep screen-only marks out of the output. It is not saved with the document and
// changing it does not mark the document as modified.
#pragma once

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

class InOutputFlagData : public CPMUnknown<IOutputProgressFlag> {
public:
    explicit InOutputFlagData(IPMUnknown *boss) : CPMUnknown<IOutputProgressFlag>(boss) {}

    void SetOutputInProgress(bool16 value) override { m_value = value ? 1 : 0; }
    bool16 IsOutputInProgress() const override { return m_value; }

private:
    bool16 m_value = 0;
};
