// Before a text edit: the layout receivers may refuse a deletion, an insertion or an attribute
// change; a refusal turns the edit into one that changes nothing.
#pragma once

#include "platform/hostsim/sdk/CTextCommandPreProcess.h"

class InTextPreProcess : public CTextCommandPreProcess {
public:
    explicit InTextPreProcess(IPMUnknown *boss) : CTextCommandPreProcess(boss) {}
    ~InTextPreProcess() override = default;

    // A refusal sets the length to 0 and answers true.
    bool16 BeforeTextDelete(IStoryTextStore *model, int32_t &start, int32_t &length) override;
    // A refusal answers empty text to insert instead; null inserts the text.
    WideStringConstPtr BeforeTextInsert(IStoryTextStore *model, int32_t &position, const WideStringConstPtr &text,
                                        int32_t unused) override;
    // A refusal sets the length to 0 and answers null; otherwise the base's answer.
    AttributeBossList *ApplyOverridesPreProcess(IStoryTextStore *model, int32_t &start, int32_t &length,
                                                AttributeBossList *attributes, ClassID &cls) override;
};
