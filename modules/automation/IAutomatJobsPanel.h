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

    virtual void ClearTexts() = 0;
    virtual void UpdateControls() = 0;
    [[nodiscard]] virtual int32_t AddWaitingJobs(const LBArray2 &jobs) = 0;
    // The waiting-list text of the key, or "Queue empty" for 0 or an empty list.
    virtual void ShowCurrentJob(int32_t jobKey) = 0;
    virtual void ShowJobStatus(int32_t jobKey, const ZTWString &text) = 0;
    virtual void MoveJobToReady(int32_t jobKey, int32_t dropOnly) = 0;
    // The first status text; the control is written only when the text differs.
    virtual void SetStatusText(const ZTWString &text) = 0;
    // The request the cancel button set, cleared by the reading.
    [[nodiscard]] virtual int32_t TakeCancelRequest() = 0;
};
