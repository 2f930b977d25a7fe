// The export module (id 1016) as the application core calls it.
#pragma once

#include <cstdint>
#include <vector>

class BatchProp;
class DocParam;
class ExportSettings;
class ZTString;
class ZTWString;

class IModExport {
public:
    virtual ~IModExport() = default;

    // "Document export could not be started."
    static constexpr int32_t kErrNotStarted = 0x100050;

    // An export runs.
    virtual int32_t IsRunning() const = 0;
    // Writes a line into the running export's log; with flag set the run is no longer clean.
    virtual void WriteLogText(const ZTWString &text, int32_t flag) = 0;

    // --- the documents module core's open ---
    // The running export's properties; null while no export runs.
    virtual const BatchProp *GetExportProperties() const { return nullptr; }

    // --- the idle work ---
    // The step the next idle runs; step 4 saves the foreign documents whose images were taken
    // out of the database. A module without idle work ignores it.
    virtual void SetStep(int32_t step) { (void)step; }

    // --- the document update ---
    // Adds a text to the report list, which is then no longer empty.
    virtual void AddReportText(const ZTString &text) { (void)text; }

    // --- the automation's collect-for-output job ---
    // Starts an export run of modes 0 and 2 on idle; 0 without starting for an empty list or
    // another mode, so the caller asks IsRunning; its end comes as 1098. A run in hand is not cut
    // off: kErrNotStarted, as from a module that cannot export.
    [[nodiscard]] virtual int32_t StartExport(const std::vector<DocParam> &documents, const ExportSettings &settings,
                                              const BatchProp &properties) {
        (void)documents;
        (void)settings;
        (void)properties;
        return kErrNotStarted;
    }

    // --- the export command ---
    // Starts the translation export (mode 1) of the documents: 0 without doing anything for an
    // empty list or another mode, else the submission's code; kErrNotStarted from a module that
    // cannot export.
    [[nodiscard]] virtual int32_t StartTranslationExport(const std::vector<DocParam> &documents,
                                                         const ExportSettings &settings) {
        (void)documents;
        (void)settings;
        return kErrNotStarted;
    }
    // The configured file-server folder the exported images go to; false without one.
    virtual bool GetVfsExportFolder(ZTWString &folder) const {
        (void)folder;
        return false;
    }
};
