// The automat's user-interface module (id 1056) as the application core calls it.
#pragma once

#include <cstdint>

// --- the engine's calls ---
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

    // --- the engine's calls: a UI module without palettes (or without these) does nothing ---
    // The jobs palette shown, its three status texts emptied, the palettes' controls updated.
    virtual void ShowJobPalette() {}
    virtual void ClearJobPaletteTexts() {}
    virtual void UpdatePalettes() {}
    // The seconds to the next queue read in the jobs palette.
    virtual void ShowTimeToNextCycle(int32_t seconds) { (void)seconds; }
    // The (key, text) entries of a queue read into the jobs palette's waiting list.
    [[nodiscard]] virtual int32_t AddJobsToList(const LBArray2 &jobs) {
        (void)jobs;
        return 0;
    }
    virtual void ShowCurrentJob(int32_t jobKey) { (void)jobKey; }
    virtual void ShowJobStatus(int32_t jobKey, const ZTWString &text) {
        (void)jobKey;
        (void)text;
    }
    // From the waiting list to the ready list; notDone marks a job that did not succeed.
    virtual void MoveJobToDone(int32_t jobKey, int32_t notDone) {
        (void)jobKey;
        (void)notDone;
    }
    // The cancel request of the jobs palette, taken and reset.
    [[nodiscard]] virtual int32_t TakeCancelRequest() { return 0; }
    // The report writer of the dated log file. While the module holds it, it is the file's one
    // writer and the engine's lines reach the file through WriteLog.
    [[nodiscard]] virtual int32_t OpenLogFile() { return 0; }
    virtual int32_t HasLogWriter() const { return 0; }
    // One line of the engine with its class mask (1 error, 2 standard, 4 extended).
    virtual void WriteLog(const ZTString &text, int32_t classMask) {
        (void)text;
        (void)classMask;
    }
};
