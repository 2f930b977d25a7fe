// The automat's user-interface module (id 1056) as the application core calls it.
#pragma once

#include <cstdint>

class LBArray2;
class ZTString;
class ZTWString;

class IModAutomatOldUI {
public:
    virtual ~IModAutomatOldUI() = default;

    // The automat settings dialog.
    [[nodiscard]] virtual int32_t EditSettings() = 0;
    // Shows or hides the report palette.
    virtual void ToggleLogPalette() = 0;

    // --- the engine's calls: each does nothing when its palette is not open ---
    // Opens the dated log for the report lines (automation mode only, once per run).
    [[nodiscard]] virtual int32_t OpenLogFile() { return 0; }
    // A report line of the given class flags (1 error, 2 standard, 4 extended; 0 keeps it for
    // the next flushed line).
    virtual void WriteLog(const ZTString &text, int32_t flags) {
        (void)text;
        (void)flags;
    }
    // The same for wide text: the log keeps every character of it.
    virtual void WriteLogText(const ZTWString &text, int32_t flags) {
        (void)text;
        (void)flags;
    }
    virtual void ShowJobPalette(int32_t clearTexts) { (void)clearTexts; }
    virtual void ClearJobPaletteTexts() {}
    virtual void UpdatePalettes() {}
    virtual void ShowTimeToNextCycle(int32_t seconds) { (void)seconds; }
    [[nodiscard]] virtual int32_t AddJobsToList(const LBArray2 &jobs) {
        (void)jobs;
        return 0;
    }
    virtual void ShowCurrentJob(int32_t jobKey) { (void)jobKey; }
    virtual void ShowJobStatus(int32_t jobKey, const ZTWString &text) {
        (void)jobKey;
        (void)text;
    }
    virtual void MoveJobToDone(int32_t jobKey, int32_t dropOnly) {
        (void)jobKey;
        (void)dropOnly;
    }
    // The job palette's cancel request, cleared by the reading: 0 or 1.
    [[nodiscard]] virtual int32_t TakeCancelRequest() { return 0; }
};
