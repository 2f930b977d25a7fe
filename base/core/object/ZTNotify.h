// Base of the progress display of long operations. Callers bracket an operation with Begin
// and End and call Update in their loop; a non-zero Update result is the user's cancel.
// Time is measured in ticks of 1/60 s (ZTTickCount).
#pragma once

#include <cstdint>

class ZTNotify {
public:
    // Slot 0: shows the progress text and value; non-zero ends the operation.
    virtual int32_t Notify(const char *text, int16_t value) = 0;
    // Slot 1: nesting depth up to which operations are shown.
    virtual int16_t GetShowLevel() = 0;
    // Slot 2: shows the display with the show argument of the outermost Begin.
    virtual void Show(int32_t showArgument) = 0;
    // Slot 3: hides the display.
    virtual void Hide() = 0;
    // Slot 4.
    virtual ~ZTNotify() = default;
    // Slot 5: 1 while an operation runs.
    virtual int32_t IsBusy();
    // Slot 6: a flag for derived classes.
    virtual void SetHostBarFlag(int32_t flag) = 0;
    // Slot 7: a state query for derived classes.
    virtual int32_t WasCancelled() = 0;

    // Starts one level; a non-zero argument at level 0 delays the first notification by a second.
    void Begin(int32_t showArgument);
    // Ends one level; nothing when idle.
    void End();
    // Notifies at most every 20 ticks; 0 when no notification was due, else Notify's result.
    int32_t Update(const char *text, int16_t value);

    int32_t GetLevel() const { return m_level; }

protected:
    uint32_t m_lastTick = 0;
    int32_t m_showArgument = 0;
    int32_t m_level = 0;
};
