// After a text edit: the layout receivers are told what was inserted; a deletion takes the records
// of the tables whose anchors went with it and posts the deferred text-deleted message.
#pragma once

#include "platform/hostsim/sdk/CTextCommandPostProcess.h"

class InTextPostProcess : public CTextCommandPostProcess {
public:
    explicit InTextPostProcess(IPMUnknown *boss) : CTextCommandPostProcess(boss) {}
    ~InTextPostProcess() override = default;

    void AfterTextInsert(IHost202 *model, int32_t position, const WideStringConstPtr &text, int32_t unused) override;
    void AfterTextDelete(IHost202 *model, int32_t start, int32_t length) override;
};
