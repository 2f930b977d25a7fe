// The automat (id 1022) as the application core calls it.
#pragma once

#include <cstdint>

class AutoSettings;
class DataModelFactory;
class IxRgbColor;
class IxUIDRef;
// documents module core: the job's parameters at the open
class DocParam;
class aquData;
class ZTWPath;
class ZTKeyArr;
class ZTWString;

class IModAutomatOld {
public:
    virtual ~IModAutomatOld() = default;

    // The application runs in automation mode.
    virtual int32_t IsAutomationMode() const = 0;
    // A job cycle is running (state 21, or 25 with its pending flag).
    virtual int32_t IsBusy() const = 0;
    // Start or stop the automat.
    [[nodiscard]] virtual int32_t Start() = 0;
    [[nodiscard]] virtual int32_t Stop() = 0;
    // The automat's active flag.
    virtual int32_t AutomatIsActive() const = 0;
    // While the automat is started: the code's text in the automation log with its report class
    // (1 error, 2 standard, 4 extended), the date and time in front with stamp set; with finish
    // set the running job ends with the code.
    [[nodiscard]] virtual int32_t AutomatLogError(int32_t code, int32_t classMask, int32_t stamp, int32_t finish) = 0;

    // Mark display: 1 with the style and colour of the placeholder highlight while the automat's
    // highlight switch is on. An automat without the switch keeps it off.
    [[nodiscard]] virtual int32_t GetPlaceholderHighlight(int16_t &style, IxRgbColor &color) const {
        (void)style;
        (void)color;
        return 0;
    }

    // While the automat is started: one line in the automation log with its report class, the
    // date and time in front with stamp set. An automat without a log writes nothing.
    [[nodiscard]] virtual int32_t AutomatLogText(const ZTWString &line, int32_t classMask, int32_t stamp) {
        (void)line;
        (void)classMask;
        (void)stamp;
        return 0;
    }

    // --- the pictures' loading road ---
    // While a job runs, the automat's copy of the job's queue row; null otherwise, and from an
    // automat that keeps none.
    virtual const aquData *GetCurrentJobRow() const { return nullptr; }
    // 1 while the current job is a proof job (kind 1, 11, 15, 16, 17 or 29).
    virtual int32_t IsProofJob() const { return 0; }

    // --- the dated log ---
    // 1 while the engine's own log is open on that file: its lines reach the file there, and the
    // report writer then keeps its lines for the palette instead of opening the file a second time.
    virtual int32_t KeepsLogFile(const ZTWPath &path) const {
        (void)path;
        return 0;
    }
    // --- documents module core: the open of a job's document ---
    // While a job runs, the automat's parameters of the job's document; null otherwise, and
    // from an automat that keeps none.
    virtual const DocParam *GetCurrentDocParam() const { return nullptr; }
    // The job's document failed its preparation at the open and is closed again: the job's next
    // step reports this code (its detail names the cause) in place of a missing document.
    virtual void NoteOpenFailure(int32_t code) { (void)code; }

    // --- documents module core: the save preparation ---
    // The preview of the database document open in the host document: its thumbnail and one
    // stored picture per spread; 0 or the first error. An automat that makes no previews does
    // nothing.
    [[nodiscard]] virtual int32_t CreateDocumentPreview(const IxUIDRef &document) {
        (void)document;
        return 0;
    }

    // --- what the automation's palettes and dialogs read and start ---
    // The automat's settings of the login; null for an automat without them.
    virtual const AutoSettings *GetJobSettings() const { return nullptr; }
    // The data-model factory of the login the automat works in; null before login.
    virtual DataModelFactory *GetDataModelFactory() const { return nullptr; }
    // 1 while a cycle of jobs runs.
    virtual int32_t IsCycleActive() const { return 0; }
    // The settings taken over from the settings dialog; with dump set the settings dump follows
    // in the log. An automat without settings keeps none.
    [[nodiscard]] virtual int32_t SetSettings(const AutoSettings &from, int32_t dump) {
        (void)from;
        (void)dump;
        return 0;
    }
    // The code's text in the log also while no job runs (the palettes' failed refresh); with
    // finish set the running job ends with the code. An automat without a log writes nothing.
    virtual void LogError(int32_t code, int32_t classMask, int32_t stamp, int32_t finish) {
        (void)code;
        (void)classMask;
        (void)stamp;
        (void)finish;
    }
    // The jobs of the keys run at once, outside the cycle; an automat without jobs runs none.
    virtual void RunJobsNow(const ZTKeyArr &keys) { (void)keys; }
};
