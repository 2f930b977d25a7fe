// Watches the tool box: when the user picks one of the host's creation tools while a layout
// receiver refuses item creation in the front document, the tool's tracker is replaced by the
// host's tracker 0x1D03C; every replaced pair is put back at the next tool change, at detach and
// when the observer goes.
#pragma once

#include <cstdint>

#include "base/core/container/ZTKeyArr.h"
#include "platform/hostsim/sdk/CObserver.h"

class InLimitToolObserver : public CObserver {
public:
    // Registered in place of a refused creation tool's own tracker.
    static constexpr ClassID kBlockedTracker = 0x1D03C;

    explicit InLimitToolObserver(IPMUnknown *boss);
    ~InLimitToolObserver() override;

    void Update(ClassID theChange, ISubject *theSubject, PMIID protocol, void *changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;

    // The rows recorded since the last restore.
    int32_t GetRecordCount() const { return m_firstClasses.GetCount(); }

private:
    // Puts back what each recorded row replaced and empties the lists.
    void Restore();
    void Replace(ClassID first, ClassID second);

    ZTKeyArr m_firstClasses;
    ZTKeyArr m_secondClasses;
    ZTKeyArr m_savedTrackers; // kInvalidClass: the pair had no tracker before
};
