// Watches the four in-place editors of an editor panel and makes the editing list box take the
// editor's value when one reports a change or a press.
#pragma once

#include "platform/hostsim/sdk/CObserver.h"

class InInlineObserver : public CObserver {
public:
    explicit InInlineObserver(IPMUnknown *boss);
    ~InInlineObserver() override;

    void Update(ClassID change, ISubject *subject, PMIID protocol, void *changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;
};
