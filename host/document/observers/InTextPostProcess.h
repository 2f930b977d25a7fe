// After a text edit: the layout receivers are told what was inserted or pasted; a deletion takes
// the records of the tables whose anchors went with it and posts the deferred text-deleted
// message; a paste has its mark pairs repaired.
#pragma once

#include "platform/hostsim/sdk/CTextCommandPostProcess.h"

class InTextPostProcess : public CTextCommandPostProcess {
public:
    explicit InTextPostProcess(IPMUnknown *boss) : CTextCommandPostProcess(boss) {}
    ~InTextPostProcess() override = default;

    void AfterTextInsert(IStoryTextStore *model, int32_t position, const WideStringConstPtr &text,
                         int32_t unused) override;
    void AfterTextDelete(IStoryTextStore *model, int32_t start, int32_t length) override;
    // Repairs the mark pairs in and right after the pasted text, then tells the receivers.
    void AfterTextPaste(IStoryTextStore *model, int32_t position, const PasteData &data, int32_t unused) override;
};
