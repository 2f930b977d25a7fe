// The automation engine (id 1022): it logs in by itself at the late start, writes the dated
// automation log, counts down between two reads of the job queue, reads a package of due jobs
// and drives each through the module messages of the job cycle. It answers the small questions
// about the current job, re-establishes the web-service session when it is lost and mails the
// reports. Outside automation mode it stays idle except for jobs started by hand.
#pragma once

#include "app/contracts/DocParam.h"
#include "app/contracts/DocParamArr.h"
#include "app/contracts/IModAutomatOld.h"
#include "app/core/ModVeskLayoutBase.h"
#include "app/ui/ZTUTF8TextFile.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/aquData.h"
#include "datamodel/proData.h"
#include "ix/objects/IxUIDRef.h"
#include "modules/automation/AutoSettings.h"
#include "platform/sys/ProcessLock.h"
// PDF and PostScript export jobs
#include "modules/automation/AutomatExportSeam.h"

#include <cstdint>
#include <string>
#include <vector>

class AutomatJobSetting;
class ConfigW;
class FileMessage;
class IxStorageReader;
// --- merging PDF files, pdfmarks, transfer jobs and the job's document check ---
class OfflineSlug;
class ZTWPathArr;
namespace mgrHost {
class IPDFCreator;
}
namespace psys {
class LocalFile;
}
// --- end of merging PDF files, pdfmarks, transfer jobs and the job's document check ---
class ZTMemo;
class abpKeyObj;
class dokKeyObj;
class kvtKeyObj;
class staKeyObj;
class vgbKeyObj;
// PDF and PostScript export jobs
class FileManager;
class IxPdfExportSettings;
class IxPsExportSettings;
// Output folders, file names, save and preview jobs.
class dokData;
class katData;
class pagData;
class IxSwfExportParams;

// The smaller document steps: the component of an element job.
class komKeyObj;
class Document;

class ModAutomatOld : public ModVeskLayoutBase, public IModAutomatOld {
public:
    static constexpr int32_t kModuleId = 1022;
    static constexpr int32_t kUiModuleId = 1056;
    // Sixtieths of a second between two reconnect attempts, and until the reconnect gives up.
    static constexpr int32_t kReconnectInterval = 3600;
    static constexpr int32_t kReconnectGiveUp = 1080000;
    // The last value of the tick count before it begins again at 0 (milliseconds / 5 * 3 / 10 of
    // the 32-bit millisecond counter).
    static constexpr uint32_t kLastTick = 257698037u;

    ModAutomatOld();
    ~ModAutomatOld() override;

    // --- module slots ---
    // The message, idle and document receivers; 0x70019 when one cannot be made.
    [[nodiscard]] int32_t Init() override { return CreateListedReceivers(); }
    // Makes the receivers of the module's module.list rows (generated from them).
    [[nodiscard]] int32_t CreateListedReceivers();
    [[nodiscard]] int32_t LateStartHook() override { return LateStart(); }
    [[nodiscard]] int32_t LateStart();
    [[nodiscard]] int32_t PrepareQuit() override;
    // At every login; a failure is logged and shown, and the login goes on.
    [[nodiscard]] int32_t ReadConfiguration() override { return ReadConfig(); }
    [[nodiscard]] int32_t ReadConfig();
    void Logout() override;
    void LoadState(ConfigW &ini) override { LoadWindowSettings(&ini); }
    void SaveState(ConfigW &ini) override { SaveWindowSettings(&ini); }
    void LoadWindowSettings(ConfigW *ini);
    void SaveWindowSettings(ConfigW *ini);

    // --- login, central settings and log ---
    [[nodiscard]] int32_t AutoLogin();
    // Unattended, after an automatic start that logged nobody in: at the second idle pass (the
    // application's own unattended login, a stored sign-on user, has had the first) a start still
    // without a login tries the settings' empty user, names what is missing and quits the host
    // with a failure status.
    void CheckUnattendedLogin();
    [[nodiscard]] int32_t ReadCentralSettings();
    // The dated log in the local application-data folder, opened for appending; then the UI
    // module's report writer, which leaves the file to this one.
    [[nodiscard]] int32_t OpenLogFile();
    int32_t KeepsLogFile(const ZTWPath &path) const override;
    // One line: into the log file (with the local date and time when stamped) and to the UI
    // module's report. Class mask: 1 error, 2 standard, 4 extended.
    void Log(const ZTString &text, int32_t classMask, int32_t stamp);
    void Log(const char *text, int32_t classMask, int32_t stamp);
    void LogText(const ZTWString &text, int32_t classMask, int32_t stamp);
    // The code's message; with finish set the running job is ended with the code as well.
    void LogError(int32_t code, int32_t classMask, int32_t stamp, int32_t finish) override;
    // Takes the settings over; with dump set the settings dump follows.
    [[nodiscard]] int32_t SetSettings(const AutoSettings &from, int32_t dump) override;
    // The settings dump: one stamped line each, never the SMTP password.
    void LogSettings();
    const AutoSettings &GetSettings() const { return settings; }
    AutoSettings &GetSettings() { return settings; }
    const AutoSettings *GetJobSettings() const override { return &settings; }
    DataModelFactory *GetDataModelFactory() const override;
    int32_t IsCycleActive() const override { return _bCycleActive; }
    const ZTUTF8TextFile &GetLogFile() const { return logFile; }

    // --- the job cycle ---
    [[nodiscard]] int32_t Start() override;
    [[nodiscard]] int32_t Stop() override;
    // Idle test: a pending start request, or started with nothing in work or in the package.
    int32_t IsTimeForJobs() const;
    // Reads the queue once TimeInterval has passed since the last read or end of a cycle;
    // otherwise asks the next idle pass again. remaining: seconds still to wait.
    void StartCycle(int32_t &remaining);
    void ReadQueue();
    [[nodiscard]] int32_t ReadQueueEntries(int16_t &priority);
    void RunJobsNow(const ZTKeyArr &keys) override;
    // Non-zero when the user asked to cancel the running jobs.
    [[nodiscard]] int32_t CancelJobs();
    // Takes this automaton's name on its queue for this process; false, with the reason logged, when a
    // live process of this computer works the queue under the name already.
    bool TakeWorkerName();
    // The name of an automaton's lock on this computer; queueServer receives the queue's server.
    std::string WorkerLockKey(const ZTWString &worker, ZTString *queueServer) const;
    [[nodiscard]] int32_t MarkCrashedJobs();
    // The jobs other automatons hold: those of a dead one (its name lock on this computer free
    // after its end, or its claims renewed by no one for ClaimTimeout seconds) are marked crashed
    // as its restart would, and the files it left locked are released.
    [[nodiscard]] int32_t MarkDeadWorkersJobs();
    // A live automaton's claims renewed, every quarter of ClaimTimeout at most (idle ticks).
    void RenewClaims();
    // At the quit: the job in hand goes back to the queue for another try, its document's lock
    // released as after a failure.
    void HandBackJobInHand();
    [[nodiscard]] int32_t ReportCrashedJobs();
    [[nodiscard]] virtual int32_t MustWaitForOtherJobs(const aquData &entry);
    // Ends the running cycle: back to the countdown, or stopped after keys given by hand.
    void EndCycle();
    // The fetch of the next job: an empty package ends the cycle (and reads again at once when
    // more jobs were waiting).
    void FetchNextJob();
    // Ends the current job with the code; without a current job the code is only logged.
    void FinishJob(int32_t &code);
    // One step of the message chain (the message receiver's work).
    void HandleMessage(int32_t id, IxStorageReader &reader, uint32_t &jobDelayStart);
    // Ticks from one reading of the tick count to a later one, also across the wrap.
    static uint32_t ElapsedTicks(uint32_t from, uint32_t now);

    // --- the steps of one job ---
    // Copies the fetched row into the current job; a type-1 job takes the certified or the
    // correction settings by their names when they exist. The listing's code.
    [[nodiscard]] int32_t ResolveEProofJob(const aquData &row);
    // 0, or 0x100009 when the job's settings are gone or name a missing folder or output style.
    [[nodiscard]] int32_t CheckJobSettings();
    // The document check and the job type's output step (message 1093 after the job delay).
    void ExecuteJob();
    // Ends the current job after its output: back into the queue or deleted.
    void CompleteJob();
    // The end of an output step that finished on its own (message 1098).
    void EndAsyncJob(int32_t code);
    // The output step of type 10.
    [[nodiscard]] int32_t CalculateComponentAreas();
    // True and the handle when the job's document is open; a handle without an open document is
    // dropped.
    bool HasDocument(IxUIDRef &document);
    // The job's open document with its database context; nullptr when none is open or it has
    // no document row.
    Document *JobDocumentContext(IxUIDRef &document);
    // Ends the database session of the job's document (or releases the element of a temporary
    // one) and closes it by a scheduled host command; message 8 follows.
    void CloseJobDocument(const IxUIDRef &document, int32_t releaseLock);
    // The document steps: open (1089), update (1090), close (1094).
    void OpenDoc();
    [[nodiscard]] int32_t BuildDocParams(const aquData &row);
    void UpdateDocument();
    // The component boxes a PDF or PostScript job's settings show (the others hidden); 0x70019
    // when the command cannot be made.
    [[nodiscard]] int32_t ShowJobCompBoxes(const IxUIDRef &document, const AutomatJobSetting *setting);
    void CloseDocument();
    // Unfinished media jobs that loading the document's assets reported.
    int32_t _nOpenMediaJobs = 0;
    // The code of the open-time preparation that failed and closed the job's document, 0 when none.
    int32_t _nOpenFailure = 0;

    // --- output folders and file names of the export steps ---
    // The folder below the job's output folder that the current document is written into (the
    // project, the type's subfolder and the project variant), made when missing, and the
    // document row the export needs. Names from the database are cleaned into plain folder
    // names, so nothing is written outside the output folder.
    [[nodiscard]] int32_t GetDocumentOutputFolder(ZTWPath &folder, dokData &document);
    // The file name of a document or page range: the settings' pattern, the field module's
    // export name, or the folio or page texts; never empty. withExtension: ".pdf" or ".ps".
    ZTWString BuildOutputFileName(const dokData &document, const pagData &pagination, int32_t withExtension);
    // The PDF of an element job below "PDFRootDir".
    [[nodiscard]] int32_t GetElementPdfPath(ZTWPath &path);
    [[nodiscard]] int32_t GetElementProject(katData &project);
    // The raw proof's PDF in the local file cache; prepare deletes an earlier file of that name
    // (only inside the cache) and logs the path.
    [[nodiscard]] int32_t GetRawProofPdfPath(ZTWPath &path, int32_t kavKey, int32_t prepare);
    // 0, or 0x100006 when the customer's Distiller output folder is missing.
    [[nodiscard]] int32_t CheckDistillerFolder();
    // "AutomatCmds" below the settings' output folder, made when missing.
    [[nodiscard]] int32_t GetCommandFolder(ZTWPath &folder);
    // With job flag 0x20: "first,last,path" (or "first,last,ERROR:text") appended to the
    // collecting job's command file; the last part-job raises the collecting job's priority.
    [[nodiscard]] int32_t WriteCommandFileLine(const ZTWPath &pdf, int32_t first, int32_t last, int32_t code);

    // --- save, preview and missing-asset jobs ---
    [[nodiscard]] int32_t UpdateAndSaveDocument();
    // The status a save job asks for, once its saved file needs no more storing (0 when none is
    // asked, the right is missing or the database document is no longer loaded); asked once.
    [[nodiscard]] int32_t SetSavedDocumentStatus();
    [[nodiscard]] int32_t CreateDocumentPreviews();
    [[nodiscard]] int32_t CreateMissingAssetJobs();
    // The thumbnail and one stored JPEG per spread of a database document.
    [[nodiscard]] int32_t WriteDocumentPreviews(const IxUIDRef &document);
    // The same for the spreads of a document of the document and project variants given.
    [[nodiscard]] int32_t WriteSpreadPreviews(const IxUIDRef &document, int32_t dva, int32_t kav);
    // The spreads of the range, each as a JPEG at "CorrectionDocJpgResolution" into the one target
    // (which thus holds the last of them).
    [[nodiscard]] int32_t ExportPageImages(const IxUIDRef &document, const IxSwfExportParams &params);
    // The preview sizes and bleed in points and resolutions: the central settings, or the first
    // job settings of type 12 while the automation runs; defaults for values not positive.
    void PreviewSizes(int32_t &thumbSize, int32_t &thumbDpi, int32_t &previewSize, int32_t &previewDpi, int32_t &bleed);

    // --- job queries and bookkeeping ---
    [[nodiscard]] virtual int32_t StampImageDocReimport(const dokKeyObj &document);
    // The status a document gets after a translation import: two statuses after the nearest
    // status at or before the given one that queues translation exports (one when only one
    // follows), else the given one. Empty outs when a key is 0 or the status is not in the plan.
    [[nodiscard]] int32_t GetStatusAfterTranslation(const staKeyObj &status, const abpKeyObj &plan,
                                                    ZTWString &statusName, staKeyObj &nextStatus,
                                                    ZTWString &nextStatusName);
    // The running job's change markers: its settings' for PDF, PostScript, e-proof and certified
    // jobs, else the settings module's field highlight; 1 when the mode is not 0.
    [[nodiscard]] int32_t GetChangeMarkerColor(int16_t &mode, IxRgbColor &color) const;
    bool IsMarkedJobType() const;
    bool GetHidePrices();
    int32_t IsAutomationMode() const override;
    bool IsSavingJob() const;
    bool UsesOutputImageMode() const;
    void RefreshPalettes();
    void ShowJobStatusText(int32_t jobKey, const ZTWString &text);
    void MoveJobToDoneList(int32_t jobKey, int32_t notDone);

    // --- reconnect and report mail ---
    void StartReconnect();
    void ReconnectTick();
    void SendReportMail(const ZTWString &subject, const ZTWString &body);
    void MailReport(const ZTString &subject, const ZTMemo &body);

    // --- IModAutomatOld ---
    int32_t IsBusy() const override { return IsSavingJob() ? 1 : 0; }
    int32_t AutomatIsActive() const override { return _bRunning; }
    [[nodiscard]] int32_t AutomatLogError(int32_t code, int32_t classMask, int32_t stamp, int32_t finish) override;
    [[nodiscard]] int32_t AutomatLogText(const ZTWString &line, int32_t classMask, int32_t stamp) override;
    // The mark handler draws placeholders with the running job's change markers.
    [[nodiscard]] int32_t GetPlaceholderHighlight(int16_t &style, IxRgbColor &color) const override {
        return GetChangeMarkerColor(style, color);
    }
    const aquData *GetCurrentJobRow() const override { return _aCurrJob.aqukeyi ? &_aCurrJob : nullptr; }
    // The documents module asks at the open and the close of a job's document.
    const DocParam *GetCurrentDocParam() const override { return _aCurrJob.aqukeyi ? &_aCurrDocParam : nullptr; }
    void NoteOpenFailure(int32_t code) override { _nOpenFailure = code; }
    int32_t IsProofJob() const override;
    [[nodiscard]] int32_t CreateDocumentPreview(const IxUIDRef &document) override {
        return WriteDocumentPreviews(document);
    }

    // --- the state the job steps share (read by the steps and the tests) ---
    int32_t _bCycleActive = 0;
    int32_t _bRunning = 0;
    // Held from the start to the stop: the system drops it with the process, so a restart after a
    // crash takes its own rows back while a second live process of the name is refused.
    psys::NamedProcessLock _workerLock;
    int32_t _bMoreJobsQueued = 0;
    int32_t _bStartRequest = 0;
    ZTKeyArr _aJobKeys;
    aquData _aCurrJob;
    DocParam _aCurrDocParam;
    IxUIDRef _aCurrDoc;
    proKeyObj _aJobProKeyObj;
    int32_t _nJobResult = 0;
    // 1 once a saving job's close is asked for: the documents module's report of the stored file
    // (1105/1106) ends the job, and a close without one fails it.
    int32_t _bSaveCloseAsked = 0;
    int32_t _bBusy = 0;
    int32_t _bExplicitKeys = 0;
    int32_t _nPackageSize = 10;
    int32_t _nPackageDone = 0;
    int32_t _nJobsExecuted = 0;
    int32_t _nShutDownAfterJobs = 0;
    int32_t _bAllDocVariants = 0;
    int32_t _bAllProjectVariants = 0;
    int32_t _nDocCount = 0;
    int32_t _nDocDone = 0;
    int32_t _bReconnecting = 0;
    int32_t _nLastCycleTicks = 0;
    // When the claims were last renewed (ticks); 0: not yet.
    uint32_t _nLastClaimRenewal = 0;
    // Set by the job steps while they handle the document file themselves.
    int32_t documentHandled = 0;
    int16_t CorrectionDocJpgResolution = 300;
    int32_t ThumbnailSize = 100;
    int32_t ThumbnailDPI = 72;
    int32_t DocPreviewSize = 1024;
    int32_t DocPreviewDPI = 200;
    int16_t ImageDocReimported = 0;
    int32_t BulkloadAssetsOnDocumentOpen = 1;
    int32_t UseCluster = 0;
    ZTWString loginName;
    ZTKeyArr clusterKeys;
    // "ImportDocumentIntoVFS" of the group "Offline" (or the older key of the group "Automat").
    int32_t _bImportTranslationIntoVfs = 0;
    // The (key, text) list the last queue read gave the job palette.
    LBArray2 listedJobs;
    // Reconnect: tick count of the start and of the last attempt.
    uint32_t reconnectStart = 0;
    uint32_t reconnectLastAttempt = 0;
    int32_t reconnectNotifying = 0;

    // --- PDF and PostScript export jobs (ModAutomatOldExport.cpp, ModAutomatOldExportSteps.cpp) ---
    // The output steps of types 11 and 15: the document, or each of its pages, into the output
    // folder; 0 or the first code.
    [[nodiscard]] int32_t ExportPdfDocuments();
    [[nodiscard]] int32_t ExportPostScript();
    // The output step of the element jobs (types 3, 4, 9): every spread of the temporary
    // document into the element's PDF below "PDFRootDir", with "Element PDF Settings".
    [[nodiscard]] int32_t RunElementJob();
    // One export through the host with its log lines; with wait set a missing file gets one
    // 3 s wait (0x10004C, 0x100052 with the path); a new name renames the PDF in its folder.
    [[nodiscard]] int32_t ExportDocumentPdf(const IxUIDRef &document, const IxPdfExportSettings &params, int32_t wait,
                                            const ZTWString *newName);
    [[nodiscard]] int32_t ExportDocumentPostScript(const IxUIDRef &document, const IxPsExportSettings &params,
                                                   int32_t wait);
    // Waits (ten passes) until every source exists and opens for appending, merges them into the
    // target and waits (ten times) for it: 0x100053, 0x100054, the merge's code or 0x7000D.
    [[nodiscard]] int32_t WaitForPdfFile(const ZTWPathArr &sources, const ZTKeyArr &pageCounts, const ZTWPath &merged,
                                         int32_t log);
    // Waits (ten times 3 s) for the local file, then puts it: 0xF0024 without a file manager,
    // 0x7000D when it never comes.
    [[nodiscard]] int32_t PutFileWhenReady(FileManager *files, int32_t key, int32_t type, const ZTWPath &path,
                                           int32_t version, int32_t keepInCache, int32_t putAsNew, int32_t deleteOld);
    // The wait between two merge passes: "VariantPDFMergeCheckInterval", at least 5 s.
    int32_t MergeCheckInterval() const;
    // The path as the detail text of the code, for the job's error text.
    void SetErrorPath(int32_t code, const ZTWPath &path);
    // The customer edition whose Distiller makes PDF files of the PostScript output.
    bool IsDistillerCustomer();
    ZTWString _sMergeFileName;
    ZTWString _sDistillerPdfNames;
    AutomatExportSeam exportSeam;
    // --- merging PDF files, pdfmarks, transfer jobs and the job's document check ---
    // The version of the Java classes the merge component is made for.
    static constexpr const char16_t *kPdfMergeVersion = u"4.13.1.226";
    // Joins the files in their order into the target through the Java merge component; the
    // merge's error text becomes the detail of the code at the error handler. With log 1 the
    // progress lines go to the log.
    [[nodiscard]] int32_t MergePdfFiles(const ZTWPathArr &files, const ZTKeyArr &pageCounts, const ZTWPath &target,
                                        int32_t log);
    // A transfer-server job for the exported file of the job's document variants; 0x100033
    // without a document or variants.
    [[nodiscard]] int32_t CreateTransferJob(const ZTWPath &file);
    // The tsjmemb text: "k,0" per document variant (the content project variant, else the
    // project variant), joined by ",".
    std::string TransferMembers() const;
    // The offline rights, password, job type and the valid highlight colours of the settings.
    void FillOfflineSlug(OfflineSlug &slug) const;
    // The project variants of a job over every project variant (kavKeyObj), and their content
    // variants (an empty key for none), one pair per document variant of the job.
    ZTObjArr _aKavKeys;
    ZTObjArr _aContentKavKeys;
    // The document check of the job's setting when it carries check rules: its findings are
    // logged and mailed, and removed from the check log; 0xF0051 when there are findings.
    [[nodiscard]] int32_t CheckJobDocument(const IxUIDRef &document);
    // --- end of merging PDF files, pdfmarks, transfer jobs and the job's document check ---
    // --- the smaller document steps: load mode, lock holder, trace, options, layers, lock restore ---
    // The image load mode of PDF and PostScript settings, logged at the open and handed to the
    // pictures module as the files its layouts place (originals for modes 0 and 4, else FPO);
    // 0x100009 when the job's settings are gone.
    [[nodiscard]] int32_t ApplyImageLoadMode();
    // The job's price masking handed to the fields module before its document opens.
    void ApplyHidePrices();
    // A raw proof's page header: the first component template of the document's template document
    // and project-variant type named "Header for page generation", placed on the first page at
    // its corner. Nothing without such a template.
    [[nodiscard]] int32_t PlacePageHeader(const IxUIDRef &document, const vgbKeyObj &docTemplate,
                                          const kvtKeyObj &variantType);
    // With the keep-lock flag: the user holding the document file's lock, logged before the open.
    void LogDocumentLockHolder();
    // The open's trace lines (mode 1 every document variant, 2 every project variant, 3 one
    // document) in the application log while placeholders are traced.
    void TraceOpenedDocument(int32_t mode);
    // Option 9 on the opened document's database object for marked job types when the central
    // configuration asks to remove unused master pages.
    void MarkUnusedMasterPages();
    // Hides and shows the layers that the layer list of PDF and PostScript settings names:
    // "-(a, b)" hides a and b, "(a, b)" or "a, b" hides every other visible layer and shows them.
    // 0x100009 when the settings are gone, else the first failing layer operation's code.
    [[nodiscard]] int32_t SetLayerVisibility();
    // A type-21 job that kept the user's lock: option 10 on the database object, and the file's
    // lock given back to the user who queued the job when another holds it now.
    [[nodiscard]] int32_t RestoreDocumentLock(int32_t dvfKey);
    // The cancel's document: released (keeping a user's lock the job keeps) and closed.
    void CloseCancelledDocument();
    // The element of an element job (_aJobProKeyObj), the temporary document's opening mode and,
    // for a text job of one component, that component; for type 9 the placement is logged and an
    // element neither placed nor with an element layout gives 0x100007.
    [[nodiscard]] int32_t PrepareElementOpen(int32_t &mode, komKeyObj &component);
    // The element of an element job opened into _aCurrDoc in a temporary document on its
    // project's template, target project 2 and every component type; 0x100002 without the
    // temporary documents module.
    [[nodiscard]] int32_t OpenElementJobDocument();
    // --- end of the smaller document steps ---
    // --- the documents of a job over every document or project variant ---
    // Called with the job's document parameters built: one document, the next document variant of
    // the document not yet worked (_bAllDocVariants) or the next project variant in which it is
    // used (_bAllProjectVariants); sets _nDocCount and _nDocDone. 0xE0046 without any project
    // variant; nothing left (answer 0) once every document variant was worked.
    [[nodiscard]] int32_t ChooseJobVariant(int32_t &nothingLeft);
    // The document variants of the job already worked, in their order.
    ZTKeyArr _aDoneDvaKeys;
    // The close of an image-document export (type 29) posts message 1095 with the exported
    // file of the document file in the local cache; the store step (1095) puts it on the file
    // server and completes the job, or ends it with 0x7000D when the file is missing.
    [[nodiscard]] int32_t PostStoreDocumentFile(int32_t dvfKey);
    // The output step of type 29: the document with its offline slug saved as the exported file of
    // its document file in the local cache (file type 13, the file's version); 0 without a
    // database document.
    [[nodiscard]] int32_t ExportImageDocument();
    // The output step of type 27: the mobile content export of the job's document into its job
    // setting's folder; 0 without a document.
    [[nodiscard]] int32_t ExportMobileContentJob();
    // Type 31: the news and shop export of the job's shop entry, which ends the job itself
    // (completed, or finished with the export's code); 0 then.
    [[nodiscard]] int32_t ExportMobileShopJob();
    // The output step of type 28: the returned document's image components saved from their page
    // items, those of the document variant it no longer shows taken out of it, the document model
    // saved and the reimport stamp written; 0 without a database document.
    [[nodiscard]] int32_t ImportImageDocument();
    // The output step of type 24: the document with its offline slugs saved as
    // "<KAT>_<VAR>_<PAGE>_<DVFKEYI>.dku" into the settings' output folder, its components marked
    // as in translation. 0x100049 while offline documents are switched off, 0x100005 without an
    // output folder.
    [[nodiscard]] int32_t ExportTranslationDocument();
    // The output step of type 25: the translated document's components, text components and
    // placeholder texts taken back, the document moved to the status after the translation and
    // saved, by the documents module into the file server (_bImportTranslationIntoVfs) or into
    // the database. 0x100049 while offline documents are switched off.
    [[nodiscard]] int32_t ImportTranslationDocument();
    // The components the database assigns to the document follow what the document shows
    // (the keys given): taken out when it no longer shows them, put in when it does; with mark,
    // each is marked as translated.
    [[nodiscard]] int32_t ReassignTranslatedComponents(Document &context, const std::vector<komKeyObj> &documentKeys,
                                                       int32_t mark);
    // The translation document's name from the project, variant, first page and document file.
    [[nodiscard]] static int32_t BuildTranslationFileName(const ZTWString &project, const ZTWString &variant,
                                                          int32_t page, int32_t fileKey, ZTWString &name);
    void StoreDocumentFile(const FileMessage &message);
    // --- end of the documents of a job over every document or project variant ---
    // --- raw proofs (type 8) ---
    // The output step: the open document's proof in the local file cache, stored as a raw proof
    // (with job flag 0x20 once for all project variants, at the last one), and the mail of the
    // stored proofs' links after the last document; a failure sends the error mail instead.
    [[nodiscard]] int32_t CreateRawProof();
    // The document parameters of the raw proof's position: the project's documents on the job's
    // pages, each in the job's project variant or every one of its own, the document file made a
    // fresh copy of its template first. 0x100004 for a position past the lists.
    [[nodiscard]] int32_t BuildRawProofDocParams(const aquData &row);
    // The document saved to the database, its page layout applied and the page header placed.
    [[nodiscard]] int32_t PrepareRawProofDocument(const IxUIDRef &document);
    // True while another document or project variant of the raw proof is still to do.
    bool HasMoreRawProofPositions() const;
    // Moves on to the next position; false when there is none.
    bool NextRawProofPosition();
    void ClearRawProofLists();
    // The template copy the documents module opened (in the local file cache), removed once the
    // host has closed the document (message 8).
    void NoteRawProofCopy();
    void RemoveRawProofCopy();
    ZTWPath _aRawProofCopy;
    int32_t _bRawProofCopyNoted = 0;
    // The error mail of a failed raw proof to the user the job names.
    void MailRawProofError(int32_t code);
    // Raw-proof keys (rpdKeyObj) stored by the job so far; the documents (dokData) with their
    // document variants, and the project variants of the document in work.
    ZTObjArr _aRawProofKeys;
    ZTObjArr _aRawDokRows;
    ZTKeyArr _aRawDvaKeys;
    ZTKeyArr _aRawKavKeys;
    int32_t _nRawDocIndex = 0;
    int32_t _nRawKavIndex = 0;
    // --- end of raw proofs ---
    // --- correction and certified documents (types 16, 17 and 1) ---
    // Every spread of the open document as its own correction files (PDF, SWF or JPEG) on the file
    // server with one kdc row each; a new row whose files fail is taken back, and the rows of
    // spreads the document no longer has go with their PDF files. With job flag 0x200 the
    // switch-out to the document's other project variants.
    [[nodiscard]] int32_t CreateCorrectionDocument();
    // The snapshots of every spread and the certified document, with the e-proof files when the
    // job asks for them (always for a spread without a row yet).
    [[nodiscard]] int32_t CreateCertifiedDocument();
    // The switch-out; each does nothing and answers 0 unless the job is of type 16 with flag 0x200.
    // The variant whose document most level-1 equivalences use (the first of a tie); 0 for none.
    [[nodiscard]] int32_t FindDominantContentVariant(int32_t &kavKey);
    // The spread with only the components of the elements (proData rows) kept, as SWF (file type
    // 17) under the correction document's key and version.
    [[nodiscard]] int32_t ExportSwitchOutPageSwf(const IxUIDRef &document, int32_t spread, int32_t key, int32_t version,
                                                 const ZTObjArr &elements);
    // A copy of the job for every other project variant of the document, at the front of the job
    // list, each with the content variant set so that it queues no more.
    [[nodiscard]] int32_t CreateSwitchOutJobs(int32_t contentKav);
    // --- end of correction and certified documents ---
    // --- the document variants report (type 13) ---
    // The project's page "Document variants report.html" with "zentavia.css" below the settings'
    // folder and the project's cleaned name; missing output files end the job with the first
    // one's code after the page is written. Ends the job itself.
    [[nodiscard]] int32_t CreateVariantsReport();
    // The style sheet, unless it exists; 0x7000A when it cannot be made.
    [[nodiscard]] int32_t WriteReportStyleSheet(const ZTWPath &path);
    // The page file by its path and C mode; null when it cannot be opened (the caller owns it).
    psys::LocalFile *OpenReportFile(const ZTWString &path, const ZTWString &mode);
    // The text in the 8-bit code page.
    [[nodiscard]] int32_t WriteReportText(const ZTWString &text, psys::LocalFile &file);
    [[nodiscard]] int32_t WriteReportHeader(psys::LocalFile &file, const ZTWString &project, const LBArray2 &variants);
    // One row of the document: a cell per variant column (kavkeyi keys) with the link to its output
    // file, the linked source's file for an equivalent variant ("nokav"), or "File not found."
    // ("fnf") with the name added to the missing list once.
    [[nodiscard]] int32_t WriteReportRow(psys::LocalFile &file, const dokKeyObj &document, int32_t pavKey,
                                         const LBArray2 &variants, const ZTWPath &folder, LBArray2 &missing);
    ZTWString BuildReportCell(const ZTWString &variantFolder, const ZTWString &fileName, const ZTWPath &folder,
                              LBArray2 &missing);
    [[nodiscard]] int32_t WriteReportFooter(psys::LocalFile &file, const LBArray2 &missing);
    // --- project-variant PDF jobs (types 14 and 34) ---
    // The variant PDF's path, the single PDFs in merge order (text: path, key: pages) and a
    // document job for each missing one. A failure is returned, so that the job ends once.
    [[nodiscard]] int32_t CreateProjectVariantPdf();
    [[nodiscard]] int32_t CreateArchiveVariantPdf();
    [[nodiscard]] int32_t PrepareVariantPdf(int32_t archive);
    // 1096: the next queued document (skipped when its PDF exists meanwhile), or the merge.
    void SkipExistingPdf();
    // 1097: the open document's single PDF, in up to five attempts.
    void CreateDocumentPdf();
    // The single PDFs into the variant PDF (type 34: onto the file server), the single PDFs the job
    // listed removed when no other variant PDF job of the project waits; ends the job.
    void MergeVariantPdf();
    void ClearVariantPdfLists();
    ZTWPath _aVariantPdfPath;
    // The job's output folder, below which its single PDFs lie.
    ZTWPath _aVariantPdfOutput;
    LBArray2 _aSingleDocPdfs;
    DocParamArr _aDocParams;
    // The PDF files the command file lists, merged in page order into "MultiPDF_<key>_<count>.pdf"
    // beside the first; the command file is deleted after a merge. A part-job still queued, fewer
    // lines than files expected or a line that reports an error fail it with 0x100008 and keep
    // the command file. Ends the job itself and answers 0.
    [[nodiscard]] int32_t CollectIntoOnePdf();
    // Collect for output: the job's document variant (and with bit 2 of jself2i its equivalent
    // project variants) handed to the export module's collect run; 0 once it runs, the job then
    // ends at 1098. 0x100009 without settings, 0x100050 without an export module that starts it.
    [[nodiscard]] int32_t CollectForOutput();

protected:
    // --- merging PDF files, pdfmarks, transfer jobs and the job's document check ---
    // A new merge component for one merge (the caller owns it), or null; a test may hand its own.
    virtual mgrHost::IPDFCreator *MakePdfMerger();
    // --- end of merging PDF files, pdfmarks, transfer jobs and the job's document check ---
    // The tick count of the base library; a test may move its clock instead.
    virtual uint32_t Now() const;
    // The pause between two jobs, through the platform clock; a test may count it instead.
    virtual void SleepSeconds(int32_t seconds);
    // Posts a module message with an empty text; a failed post is shown.
    void Post(int32_t id, int32_t dropQueued);

    ZTUTF8TextFile logFile;
    int32_t logFileFailed = 0;
    AutoSettings settings;

private:
    // The automatic start waits for a login: 1 without a user of its own, 2 after its own login
    // failed; the idle passes seen since.
    int32_t m_awaitedLogin = 0;
    int32_t m_awaitedIdles = 0;
};

// The maker of the module's start-up slot: a new module, or null when memory is short.
ModVeskLayoutBase *MakeModAutomatOld();
