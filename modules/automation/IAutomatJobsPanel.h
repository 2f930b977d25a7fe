// The automation's job palette as the user-interface module drives it: the waiting and ready
// lists, the three status texts and the cancel button. The module looks the palette up by its
// window id for each call and does nothing when it is not there.
#pragma once

#include <cstdint>

class LBArray2;
class ZTWString;

class IAutomatJobsPanel {
public:
    virtual ~IAutomatJobsPanel() = default;

    // Empties the three status texts and both lists.
    virtual void Reset() = 0;
    virtual void UpdateControls() = 0;
    // A waiting row per (job key, text) entry; the first error ends it.
    [[nodiscard]] virtual int32_t FillWaitList(const LBArray2 &jobs) = 0;
    // The waiting-list text of the key, or "Queue empty" for 0 or an empty list.
    virtual void SetInWork(int32_t jobKey) = 0;
    // The job's waiting text, ": " and the error; the error alone for a job not waiting.
    virtual void SetLastError(int32_t jobKey, const ZTWString &text) = 0;
    // The waiting row with a text leaves the list and, unless dropOnly, goes to the ready list.
    [[nodiscard]] virtual int32_t MoveToReady(int32_t jobKey, int32_t dropOnly) = 0;
    // The countdown; the control is written only when the text differs.
    virtual void SetRestartText(const ZTWString &text) = 0;
    // The request the cancel button set, cleared by the reading.
    [[nodiscard]] virtual int32_t TakeCancelRequest() = 0;
};
