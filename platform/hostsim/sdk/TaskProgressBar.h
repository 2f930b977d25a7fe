// The host's progress bar: a task with a range, steps and a cancel button.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/PMString.h"

class TaskProgressBar {
public:
    TaskProgressBar(const PMString &title, int32_t range, int16_t showImmediately, int16_t hostBar,
                    const void *controlData, int32_t value);
    ~TaskProgressBar();
    TaskProgressBar(const TaskProgressBar &) = delete;
    TaskProgressBar &operator=(const TaskProgressBar &) = delete;

    void DoTask(const PMString &text);
    void SetPosition(int32_t position);
    bool WasCancelled() const;

private:
    // The host run the bar was made in and its record there.
    uint64_t fRun = 0;
    int32_t fRecord;
};
