// The export module (module id 1016): exports a list of database documents one after the other
// into a folder, for print (mode 0) or as a list of asset components (mode 2), and hands
// documents to a transfer server for translation (mode 1). A run is a small state machine: the
// idle receiver calls the step the run set, and the documents module's messages 1003 (opened)
// and 8 (closed) set the next one. Only one run exists at a time; the module keeps its state.
#pragma once

#include "app/contracts/BatchProp.h"
#include "app/contracts/DocParam.h"
#include "app/contracts/ExportSettings.h"
#include "app/contracts/IModExport.h"
#include "app/core/ModVeskLayoutBase.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "ix/objects/IxUIDRef.h"
#include "modules/export/ExportLogFile.h"
#include "modules/export/ExportRunHost.h"

#include <cstdint>
#include <memory>
#include <vector>

class DataModelFactory;
class NonVeskDocumentMsgEventReceiver;
class ZTNotify;
class ZTWConfig;

class ModExport : public ModVeskLayoutBase, public IModExport {
public:
    static constexpr int32_t kModuleId = 1016;
    // The steps the idle receiver runs.
    static constexpr int32_t kStepNone = 0, kStepNextDocument = 1, kStepPrepare = 2, kStepFinish = 3,
                             kStepForeignDocuments = 4;
    static constexpr int32_t kJobExport = 13;
    // The file kind of an image's stored file on the file server.
    static constexpr int32_t kImageFileKind = 4;

    ModExport();
    ~ModExport() override;

    // Makes the idle and message receivers; 0x70019 when one cannot be made.
    [[nodiscard]] int32_t Init() override;

    // At login: "VESK" | "ImportExportXT": "ClearLogFile" (default 1), "PlaceholderString" (the
    // file-name pattern, default empty), "VFSExportFolder" (default empty). A group that cannot
    // be read is shown; the values stay as they were then.
    [[nodiscard]] int32_t ReadConfiguration() override;
    // At logout the foreign documents' receiver is switched off.
    void Logout() override;
    void ReadExportSettings(ZTWConfig &central);
    const ZTWString &GetFileNamePattern() const { return m_pattern; }
    int32_t GetClearLogFile() const { return m_clearLogFile; }

    // The run's host; the module's own one answers through the application until one is set.
    void SetRunHost(std::unique_ptr<ExportRunHost> host);
    ExportRunHost &GetRunHost();
    // The configuration the run reads at login ("VESK" | "ImportExportXT").
    void SetConfiguration(const ZTWString &pattern, const ZTWString &vfsFolder, int32_t clearLogFile);

    // --- IModExport ---
    int32_t IsRunning() const override { return m_running; }
    void WriteLogText(const ZTWString &text, int32_t flag) override;
    void AddReportText(const ZTString &text) override {
        m_reportTexts.push_back(text);
        m_reportEmpty = 0;
    }
    const BatchProp *GetExportProperties() const override { return m_running ? &m_boxSettings : nullptr; }

    // Starts a run of modes 0 and 2: 0 without doing anything for an empty queue or another
    // mode; the log's open error when the folder takes no log; kErrNotStarted while a run is in
    // hand. The queue's records are copied.
    [[nodiscard]] int32_t StartExport(const std::vector<DocParam> &queue, const ExportSettings &settings,
                                      const BatchProp &boxSettings) override;

    // Mode 1: resets the run's data; 0 without doing anything for an empty queue or another
    // mode, else the submission's code.
    [[nodiscard]] int32_t StartTranslationExport(const std::vector<DocParam> &queue,
                                                 const ExportSettings &settings) override;
    // One transfer-server job (type 5, waiting) per queued document of a catalogue that has a
    // variant of the original type, the jobs of the original-language documents first. 0x100033
    // before anything is written without configuration or server; the first database error ends
    // it (the rows inserted before stay). An alert counts the jobs.
    [[nodiscard]] int32_t SubmitTranslationJobs();
    // The database the translation jobs go to; the application's while none is set.
    void SetDataModelFactory(DataModelFactory *factory) { m_factory = factory; }

    // The idle receiver's call: runs the step the run set (and clears it).
    void OnIdle();
    // The message receiver's call: 1003 (a system document was opened) and 8 (a document was
    // closed) set the next step while a run is active.
    void OnDocumentMessage(int32_t id);

    // The steps.
    void ExportNextDocument();
    void PrepareDocument();
    void FinishDocument();
    void EndExport();
    // An operation's code: logged; the run goes on with its next step or ends (disk full, a
    // document not found, interruption, cancel, any error of a collect-for-output job).
    void HandleStepResult();

    // The names of the current document (file name, its copy, the variant name) from its rows.
    void BuildExportFileName(const ExportNameData &data);
    // The names, the target folder (made) and the target file path.
    [[nodiscard]] int32_t BuildExportPath();
    // The images the document's copies left for the file server go there.
    void ExportImagesToServer();
    // false when no file-server folder is configured.
    bool GetVfsExportFolder(ZTWString &folder) const override;

    // The log of the run.
    [[nodiscard]] int32_t WriteLogFile();
    void WriteSettingsToLog(const ExportSettings &settings);
    void WriteLogLine(const ZTString &line, int32_t flag);
    void CloseLogFile();

    int32_t GetStep() const { return m_step; }
    // The save step of the ordinary documents never replaces a run's pending step: the run would
    // stop where it is. Their receiver saves them at the next close of a document.
    void SetStep(int32_t step) override {
        if (!m_running || step != kStepForeignDocuments)
            m_step = step;
    }
    int32_t GetLastError() const { return m_error; }
    void Cancel() { m_continue = 0; }
    const ZTWPath &GetTargetPath() const { return m_targetPath; }
    const ZTWString &GetFileName() const { return m_fileName; }
    const ZTWString &GetLogPathText() const { return m_log.GetPathText(); }
    const ExportSettings &GetSettings() const { return m_settings; }
    int32_t GetQueuedCount() const { return static_cast<int32_t>(m_queue.size()); }
    // The texts the document updates reported, in order; the mark is 1 until one came.
    const std::vector<ZTString> &GetReportTexts() const { return m_reportTexts; }
    int32_t IsReportEmpty() const { return m_reportEmpty; }

private:
    // Makes the receivers of the module's module.list rows (generated from them).
    [[nodiscard]] int32_t CreateListedReceivers();
    DataModelFactory *Factory() const;
    void ResetRun();
    // The code to the step result.
    void Step(int32_t code);
    // Makes the document's folder (mode 0): a folder that exists is never deleted; the document
    // goes to a sibling with a counter, and the log says so.
    [[nodiscard]] int32_t MakeDocumentFolder(ZTWPath &folder);

    std::unique_ptr<ExportRunHost> m_host;
    DataModelFactory *m_factory = nullptr;
    ExportLogFile m_log;
    ZTWString m_pattern;
    ZTWString m_vfsFolder;
    int32_t m_clearLogFile = 1;

    int32_t m_running = 0;
    int32_t m_error = 0;
    int32_t m_continue = 1;
    int32_t m_step = kStepNone;
    // Offers the image download for ordinary documents; the message manager owns it.
    NonVeskDocumentMsgEventReceiver *m_foreignDocuments = nullptr;
    ZTWPath m_targetPath;
    ZTWString m_fileName;
    ZTWString m_fileNameCopy;
    ZTWString m_variantName;
    DocParam m_current;
    IxUIDRef m_document;
    std::vector<DocParam> m_queue;
    int32_t m_total = 0;
    // The progress display while the run is active.
    ZTNotify *m_progress = nullptr;
    ExportSettings m_settings;
    BatchProp m_boxSettings;
    std::vector<ExportImageTransfer> m_transfers;
    std::vector<ZTString> m_reportTexts;
    int32_t m_reportEmpty = 1;
};

// The start-up table's maker of the module.
ModVeskLayoutBase *MakeModExport();
