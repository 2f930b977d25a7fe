// The progress levels of one notifier shown in at most two host progress bars: an outer bar for
// the first level and an inner bar for the innermost level once two or more are open.
#pragma once

#include <cstdint>

#include "base/core/container/LBArray2.h"
#include "platform/hostsim/sdk/TaskProgressBar.h"

class IxNotify;
class TaskProgressBar;

class InNotify {
public:
    explicit InNotify(IxNotify *notifier);
    virtual int32_t Notify(const char *text, int16_t percentage);
    virtual ~InNotify();
    virtual void Show(int32_t flag, int32_t value);
    virtual int32_t Hide();
    virtual int32_t GetHostBarFlag();
    virtual int32_t WasCancelled();

    InNotify(const InNotify &) = delete;
    InNotify &operator=(const InNotify &) = delete;

    int32_t GetLevelCount() const { return m_levels.GetCount(); }

private:
    // Shows the first level in the outer bar and the innermost in the inner bar.
    void Refresh();

    int32_t m_cancelled = 0;
    int32_t m_barValue = 0;
    IxNotify *m_notifier;
    TaskProgressBar *m_outer = nullptr;
    TaskProgressBar *m_inner = nullptr;
    LBArray2 m_levels;
    uint32_t m_startTick = 0;
};
