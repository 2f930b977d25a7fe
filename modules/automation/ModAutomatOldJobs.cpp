// The steps of one job: the fetch and claim of the next queue row, the check of its settings,
// the execute step with its dispatch by job type, and the ends of a job (finished with an error,
// completed, ended by its own output step).
#include "app/core/MessageIds.h"
#include "modules/automation/ModAutomatOld.h"

#include "app/contracts/IModAutomatOldUI.h"
#include "app/core/AppErrHand.h"
#include "app/core/ModAutomatOldUIPtr.h"
#include "app/core/ModZerederPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTDatum.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/dvfData.h"
#include "datamodel/jseData.h"
#include "datamodel/dvfData.h"
#include "host/values/records/DokSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxExportUtils.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxSaveDirty.h"
#include "managers/objects/AutomatJobSetting.h"
#include "managers/objects/AutomatJobTexts.h"
#include "managers/proxies/AutomatMgr.h"
#include "managers/proxies/ClientAquMgr.h"
#include "managers/proxies/ClientDfzMgr.h"
#include "managers/proxies/ClientWebServiceConnectMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "app/ui/DocDbContext.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/automation/AutomatJobCodes.h"
#include "modules/automation/AutomatSettingsDump.h"
#include "services/vfs/VeskVfsHttpAccess.h"
#include "platform/sys/Clock.h"

#include <climits>
#include <cstdio>

namespace {

using namespace AutomatJobCodes;

// aquerrc holds at most this many characters; a longer text keeps its end.
constexpr int32_t kErrorTextMax = 2000;

constexpr const char *kTextDeleted = " The job %ld has been deleted in the meantime";
constexpr const char *kTextLocked = " The job %ld is locked";
constexpr const char *kTextNotInWork = " The job <JOBKEY> could not be set in work.";
constexpr const char *kTextInWorkBy = " The job %ld is in work by the Automat ";
constexpr const char *kTextMustWait = " The job %ld must wait, until other jobs will be processed";
constexpr const char *kTextStartJob = " Start Job %ld";
constexpr const char *kTextSettingNotFound = " Job setting not found";
constexpr const char *kTextError = " Error: ";
constexpr const char *kTextJobsDone = " The jobs are done";
constexpr const char *kTextExecuted = "----- %ld jobs executed";
constexpr const char *kTextExecutedOf = "----- %ld / %ld jobs executed";
constexpr const char *kTextShutDown = "----- %ld / %ld jobs executed >> SHUT DOWN ";
constexpr const char *kTextDatabaseError = " Database error: ";
constexpr const char *kTextAreasCalculated = "  Component areas are calculated";
constexpr const char *kTextCloseDocument = " Close document";
// The data model's report of every section and the object cache.
constexpr int32_t kAllStatistics = 0;
constexpr const char16_t *kCertifiedSettings = u"Certified Documents Settings";
constexpr const char16_t *kCorrectionSettings = u"Correction Documents Settings";

ZTString JobLine(const char *format, long value) {
    char line[160];
    std::snprintf(line, sizeof line, format, value);
    return ZTString(line);
}

ZTString JobLine(const char *format, long first, long second) {
    char line[160];
    std::snprintf(line, sizeof line, format, first, second);
    return ZTString(line);
}

DataModelFactory *JobsFactory(IModuleApp *app) {
    return app ? app->GetDataModelFactory() : nullptr;
}

bool IsNoDocumentType(int16_t type) {
    switch (type) {
    case 13:
    case 14:
    case 18:
    case 31:
    case 34:
    case 36:
        return true;
    default:
        return false;
    }
}

bool IsLockError(int32_t code) {
    return code == ZTErr::FILE_OPENWR || code == kErrDocumentLocked || code == kErrVariantInUse ||
           code == VESKNGERR_VFS_FILE_LOCKED;
}

bool IsRetryType(int16_t type) {
    switch (type) {
    case 3:
    case 4:
    case 8:
    case 11:
    case 14:
    case 15:
    case 16:
    case 17:
    case 34:
        return true;
    default:
        return false;
    }
}

// Path texts separated by '/'.
constexpr int32_t kSlashPathType = 4;

// The folder of an output setting: its last part is removed first when it has more than one.
bool IsOutputFolder(const ZTWString &text) {
    if (text.IsEmpty())
        return false;
    // A folder written with slashes from the root is read as such, else as the system's path.
    const ZTWPath path(text, text.GetAt(0) == u'/' ? kSlashPathType : ZTWPath::PLATFORM_PATH_TYPE);
    if (path.GetPartCount() <= 1)
        return ZTWPath(path).GetKind() == ZTWPath::KIND_FOLDER;
    ZTWPath parent(path.GetPathType());
    path.CopyParentTo(parent, INT_MAX);
    return parent.GetKind() == ZTWPath::KIND_FOLDER;
}

// The text stored as the row's error: the message, a blank and the detail; a long text keeps
// its end behind "...".
ZTWString ErrorText(AppErrHand *errors, int32_t code) {
    ZTString message, detail;
    if (errors)
        ZTDiscard(errors->GetMessage(code, message, &detail), "the message of a code is always made");
    ZTString text = message;
    if (!detail.IsEmpty()) {
        text.Append(" ");
        text.Append(detail);
    }
    ZTWString wide = ZTStringToWide(text, 0);
    if (wide.GetLength() > kErrorTextMax) {
        const int32_t keep = kErrorTextMax - 3;
        ZTWString cut(u"...");
        cut.Append(wide.Mid(wide.GetLength() - keep, keep));
        wide = cut;
    }
    return wide;
}

} // namespace

void ModAutomatOld::SleepSeconds(int32_t seconds) {
    if (seconds > 0)
        psys::SleepMilliseconds(static_cast<uint32_t>(seconds) * 1000u);
}

void ModAutomatOld::FetchNextJob() {
    // A raw proof goes on with its next document or project variant.
    if (NextRawProofPosition()) {
        Post(MessageIds::kAutomationOpen, 0);
        return;
    }
    // A project-variant PDF job goes on with its next document.
    if ((_aCurrJob.aqujobs == 14 || _aCurrJob.aqujobs == 34) && _aDocParams.GetCount() > 0) {
        delete static_cast<DocParam *>(_aDocParams.RemoveAt(0));
        Post(MessageIds::kAutomationNextQueued, 0);
        return;
    }
    if (_bBusy)
        return;
    ClearRawProofLists();
    ClearVariantPdfLists();
    _aCurrJob.Clear();
    _aCurrDocParam.Reset();
    _aCurrDoc = IxUIDRef();
    _aJobProKeyObj.Clear();
    _bSaveCloseAsked = 0;
    // Options of one job's settings never carry over to the next job.
    _bAllDocVariants = 0;
    _bAllProjectVariants = 0;
    // The Distiller's files are the job's own: a PDF job after a PostScript job records none of
    // the earlier job's files in its output rows.
    _sDistillerPdfNames = ZTWString();
    if (_aJobKeys.GetCount() == 0) {
        EndCycle();
        if (_bRunning && _bMoreJobsQueued)
            ReadQueue();
        return;
    }
    DataModelFactory *factory = JobsFactory(GetApp());
    const int32_t listedKey = _aJobKeys.GetAt(0);
    aquData row;
    int32_t claimed = 0;
    int32_t rc = 0;
    if (factory) {
        ClientAquMgr queue(factory);
        ZTKeyArr only;
        ZTDiscard(only.Add(listedKey), "without the key the whole cache is dropped, which is as good");
        ZTDiscard(queue.DropCached(only.GetCount() ? &only : nullptr), "emptying a cache cannot fail");
        // A row that is gone loads as an empty row: it is logged as deleted below.
        if (queue.LoadByKey(aquKeyObj(listedKey), row) != 0)
            row.Clear();
        // The claim's time: another automaton takes a claim that is not renewed for a dead one's.
        ZTDatum now;
        if (row.aqukeyi != 0)
            rc = DataBaseMgr(factory).GetServerDateTime(now);
        if (row.aqukeyi != 0 && rc == 0)
            claimed = queue.ClaimJob(aquKeyObj(row.aqukeyi), settings.Name, now, rc);
        // The job's copy holds what the claim wrote: every later update of the row (the open's
        // repeat bit, the finish) would otherwise hand the job back as free while it runs.
        if (claimed) {
            row.aquwrkc = settings.Name;
            row.aquerrc = ZTWString();
            row.aqunxtd = now;
            _nLastClaimRenewal = Now();
        }
    }
    int32_t accepted = 0;
    if (row.aqukeyi == 0) {
        Log(JobLine(kTextDeleted, listedKey), 2, 1);
    } else if (row.aquspes == 1) {
        Log(JobLine(kTextLocked, row.aqukeyi), 2, 1);
    } else if (!claimed && rc != 0) {
        ZTString line(kTextNotInWork);
        const std::string text(line.GetText());
        const std::string::size_type at = text.find("<JOBKEY>");
        line = ZTString(text.substr(0, at).c_str());
        line.Append(JobLine("%ld", row.aqukeyi));
        line.Append(text.substr(at + 8).c_str());
        Log(line, 2, 1);
    } else if (!claimed) {
        ClientAquMgr queue(factory);
        ZTKeyArr only;
        ZTDiscard(only.Add(row.aqukeyi), "without the key the whole cache is dropped, which is as good");
        ZTDiscard(queue.DropCached(&only), "emptying a cache cannot fail");
        aquData holder;
        ZTDiscard(queue.LoadByKey(aquKeyObj(row.aqukeyi), holder), "a row gone meanwhile names nobody");
        ZTString line = JobLine(kTextInWorkBy, row.aqukeyi);
        line.Append(ZTWideToString(holder.aquwrkc, 0));
        Log(line, 2, 1);
    } else if (MustWaitForOtherJobs(row)) {
        Log(JobLine(kTextMustWait, row.aqukeyi), 2, 1);
    } else {
        accepted = 1;
        rc = ResolveEProofJob(row);
    }

    if (!accepted) {
        ZTDiscard(_aJobKeys.RemoveKey(listedKey), "removing answers the same for any key");
        _nDocCount = _nDocDone = 0;
        if (rc != 0) {
            FinishJob(rc);
            return;
        }
        MoveJobToDoneList(listedKey, 1);
        Post(MessageIds::kAutomationFetch, 0);
        return;
    }

    _bBusy = 1;
    // Nothing an earlier job left with the error handler explains this job's failures.
    if (SubErrHand *errors = SubErrHand::GetInstance())
        errors->ClearDetails();
    Log("", 2, 0);
    Log(JobLine(kTextStartJob, _aCurrJob.aqukeyi), 2, 1);
    if (factory) {
        ZTWString type, object;
        GetAutomatJobTypeText(type, factory, _aCurrJob);
        GetAutomatJobObjectText(object, factory, _aCurrJob);
        ZTWString line(u" ");
        line.Append(type);
        LogText(line, 2, 1);
        line = ZTWString(u" ");
        line.Append(object);
        LogText(line, 2, 1);
    }
    // The job's settings: their lines, and the variant options for this job alone.
    AutomatSettingsDump::JobVariantOptions options;
    ZTWStrArr lines;
    ZTDiscard(AutomatSettingsDump::JobSettings(factory, _aCurrJob.aqujobs, _aCurrJob.aqujsekeyi, options, lines),
              "settings that cannot be read are found by the check below");
    for (int32_t i = 0; i < lines.GetCount(); ++i)
        LogText(lines.GetAt(i), 2, 1);
    _bAllDocVariants = options.allDocVariants;
    _bAllProjectVariants = options.allProjectVariants;
    if (ModAutomatOldUIPtr ui; ui)
        ui->ShowCurrentJob(_aCurrJob.aqukeyi);
    if (rc == 0)
        rc = CheckJobSettings();
    if (rc == 0) {
        if (IsNoDocumentType(_aCurrJob.aqujobs)) {
            _nDocCount = 0;
            Post(MessageIds::kAutomationCheck, 0);
        } else {
            if (_nDocCount == 0)
                _nDocCount = 1;
            Post(MessageIds::kAutomationOpen, 0);
        }
        if (_nDocDone >= _nDocCount) {
            ZTDiscard(_aJobKeys.RemoveKey(listedKey), "removing answers the same for any key");
            _nDocCount = _nDocDone = 0;
        }
    }
    FinishJob(rc);
}

int32_t ModAutomatOld::ResolveEProofJob(const aquData &row) {
    _aCurrJob = row;
    if (row.aqujobs != 1)
        return 0;
    DataModelFactory *factory = JobsFactory(GetApp());
    if (!factory)
        return 0;
    const bool certified = (row.aquflgi & 0x4) != 0;
    const int16_t type = certified ? 17 : 16;
    const ZTWString name(certified ? kCertifiedSettings : kCorrectionSettings);
    AutomatMgr jobs(factory);
    ZTObjArr keys;
    const int32_t rc = jobs.SelectJobSettingsOfType(type, keys);
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        const auto *key = static_cast<const jseKeyObj *>(keys.GetAt(i));
        const AutomatJobSetting *setting = jobs.GetJobSetting(*key);
        if (setting && setting->GetData().jsebezc == name) {
            _aCurrJob.aqujobs = type;
            _aCurrJob.aqujsekeyi = key->jsekeyi;
            break;
        }
    }
    return rc;
}

int32_t ModAutomatOld::CheckJobSettings() {
    if (_aCurrJob.aqujsekeyi == 0)
        return 0;
    DataModelFactory *factory = JobsFactory(GetApp());
    AutomatJobSetting *setting = factory ? AutomatMgr(factory).GetJobSetting(jseKeyObj(_aCurrJob.aqujsekeyi)) : nullptr;
    if (!setting) {
        Log(kTextSettingNotFound, 2, 1);
        // An explanation left with the same code by an earlier job is not this job's.
        if (SubErrHand *errors = SubErrHand::GetInstance())
            errors->ClearDetails();
        return kErrInvalidSetting;
    }
    const int16_t type = setting->GetData().jsetyps;
    const bool folderChecked = type == 11 || type == 15 || type == 24 || type == 27 || type == 36;
    if (!folderChecked)
        return 0;
    IModuleApp *app = GetApp();
    AppErrHand *errors = app ? app->GetErrorHandler() : nullptr;
    ZTString explanation;
    const ZTWString folder = setting->GetFreeText(1);
    if (!IsOutputFolder(folder)) {
        if (errors)
            ZTDiscard(errors->LookupText(ZTErr::FILE_DIRNOTF, explanation), "a code without text explains nothing");
        explanation.Append(" \"");
        explanation.Append(ZTWideToString(folder, 0));
        explanation.Append("\"");
    } else if (type == 11 || type == 15) {
        const ZTWString style = setting->GetFreeText(0);
        // A PDF job's style must be one the host knows, or every export of the job would fail.
        if (style.IsEmpty() || (type == 11 && !IxExportUtils::HasPdfStyle(style))) {
            if (errors)
                ZTDiscard(errors->LookupText(kErrInvalidOutputStyle, explanation),
                          "a code without text explains nothing");
            explanation.Append(" \"");
            explanation.Append(ZTWideToString(style.Mid(0, 1000), 0));
            explanation.Append("\"");
        }
    }
    if (explanation.IsEmpty())
        return 0;
    if (errors)
        errors->SetErrorText(explanation, kErrInvalidSetting);
    return kErrInvalidSetting;
}

bool ModAutomatOld::HasDocument(IxUIDRef &document) {
    if (_aCurrDoc.IsNull())
        return false;
    if (IxDocUtils::GetDocCount() == 0) {
        _aCurrDoc = IxUIDRef();
        return false;
    }
    document = _aCurrDoc;
    return true;
}

Document *ModAutomatOld::JobDocumentContext(IxUIDRef &document) {
    if (!HasDocument(document))
        return nullptr;
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    Document *context = factory ? GetDocDbContextByDokSlug(factory, document) : nullptr;
    return context && context->GetDokKeyValue() != 0 ? context : nullptr;
}

int32_t ModAutomatOld::CalculateComponentAreas() {
    ModZerederPtr areas;
    IxUIDRef document;
    if (!areas || !HasDocument(document))
        return 0;
    const int32_t rc = areas->ZerederDocument(document);
    // The step's line marks that the calculation ran; a failure follows it with its own line at
    // the job's end.
    Log(kTextAreasCalculated, 2, 1);
    return rc;
}

void ModAutomatOld::ExecuteJob() {
    _nJobResult = 0;
    int32_t rc = 0;
    IxUIDRef document;
    const bool open = HasDocument(document);
    if (open) {
        // Reading the document for its check must not leave it marked as changed.
        IxSaveDirty keepModified(document, 1);
        if (_aCurrJob.aqujsekeyi) {
            DataModelFactory *factory = JobsFactory(GetApp());
            if (!factory || !AutomatMgr(factory).GetJobSetting(jseKeyObj(_aCurrJob.aqujsekeyi))) {
                if (SubErrHand *errors = SubErrHand::GetInstance())
                    errors->ClearDetails();
                rc = kErrInvalidSetting;
            }
        }
        // The document check of the job's setting.
        if (rc == 0)
            rc = CheckJobDocument(document);
    }
    if (!open && !IsNoDocumentType(_aCurrJob.aqujobs))
        rc = _nOpenFailure ? _nOpenFailure : kErrNoDocument;
    // The steps that end their job themselves clear it; what follows goes by the type it had.
    const int16_t type = _aCurrJob.aqujobs;
    if (rc == 0) {
        switch (type) {
        case 10:
            rc = CalculateComponentAreas();
            break;
        // PDF and PostScript export jobs
        case 11:
            rc = ExportPdfDocuments();
            break;
        case 15:
            rc = ExportPostScript();
            break;
        // Save, preview and missing-asset jobs.
        case 12:
            rc = CreateDocumentPreviews();
            break;
        case 21:
            rc = UpdateAndSaveDocument();
            break;
        case 32:
            rc = CreateMissingAssetJobs();
            break;
        // Element jobs: the temporary document of the element.
        case 3:
        case 4:
        case 9:
            rc = RunElementJob();
            break;
        case 8:
            rc = CreateRawProof();
            break;
        case 18:
            rc = CollectIntoOnePdf();
            break;
        case 36:
            rc = CollectForOutput();
            break;
        case 13:
            rc = CreateVariantsReport();
            break;
        case 29:
            rc = ExportImageDocument();
            break;
        case 27:
            rc = ExportMobileContentJob();
            break;
        case 31:
            rc = ExportMobileShopJob();
            break;
        case 28:
            rc = ImportImageDocument();
            break;
        case 24:
            rc = ExportTranslationDocument();
            break;
        case 25:
            rc = ImportTranslationDocument();
            break;
        case 14:
            rc = CreateProjectVariantPdf();
            break;
        case 34:
            rc = CreateArchiveVariantPdf();
            break;
        // Correction and certified documents.
        case 16:
            rc = CreateCorrectionDocument();
            break;
        case 17:
            rc = CreateCertifiedDocument();
            break;
        case 1:
            rc = (_aCurrJob.aquflgi & 0x4) ? CreateCertifiedDocument() : CreateCorrectionDocument();
            break;
        default:
            rc = kErrUnknownJobType;
            break;
        }
    }
    _nJobResult = rc;
    _bBusy = 0;
    if (rc != 0) {
        const bool reconnect = rc == ZTErr::ZTSOAP_ERR || rc == VESKNGERR_WS_NOT_LOGGED_IN;
        FinishJob(rc);
        if (reconnect)
            StartReconnect();
        return;
    }
    switch (type) {
    case 14:
    case 34:
        Post(MessageIds::kAutomationNextQueued, 0);
        break;
    case 13:
    case 18:
    case 31:
        Post(MessageIds::kAutomationFetch, 0);
        break;
    case 36:
        _bBusy = 1;
        break;
    default:
        Post(MessageIds::kAutomationClose, 0);
        break;
    }
}

void ModAutomatOld::CloseJobDocument(const IxUIDRef &document, int32_t releaseLock) {
    DataModelFactory *factory = JobsFactory(GetApp());
    DokSlug slug;
    if (factory) {
        if (IxSlugUtils::GetSlugUnchecked(document, slug) == 1 && slug.dvfkey != 0)
            DocumentMgr(factory).ReleaseDocument(dvfKeyObj(slug.dvfkey), releaseLock);
        else if (_aJobProKeyObj.prokeyi != 0)
            ZTDiscard(DocumentMgr(factory).UnloadElementDocument(_aJobProKeyObj),
                      "an element that cannot be released is dropped with its document");
    }
    if (const int32_t rc = IxDocUtils::ScheduleCommand(document))
        LogError(rc, 1, 1, 0);
}

void ModAutomatOld::FinishJob(int32_t &code) {
    // A stop by the user ends the job in hand as cancelled.
    if (CancelJobs())
        code = ZTErr::CMDCANC;
    if (code == 0)
        return;
    IModuleApp *app = GetApp();
    DataModelFactory *factory = JobsFactory(app);
    // No job was made current (a failed start, queue read or claim): the code is only logged.
    if (!_aCurrJob.aqukeyi) {
        LogError(code, 1, 1, 0);
        if (code == ZTErr::CMDCANC)
            IxErrorAlert(code);
        code = 0;
        return;
    }
    const ZTWString text = ErrorText(app ? app->GetErrorHandler() : nullptr, code);
    const bool lockError = IsLockError(code);
    // A saving job whose upload the file server did not take is tried again, as the export jobs
    // are: the server may be back, and the next open stores the waiting copy.
    const bool notStored = code == VfsErr::NOT_SAVED && IsSavingJob();
    aquData &job = _aCurrJob;
    // A lock uses a try as well: a lock that is never given up (its holder dead and not started
    // again, a user who keeps the file) stops the job after its tries, with the holder named,
    // instead of offering it again without end.
    if (job.aqutrys > 0)
        --job.aqutrys;
    if (factory)
        ZTDiscard(DataBaseMgr(factory).GetServerDateTime(job.aqunxtd), "a row without a new date keeps its old one");
    if ((lockError || notStored || IsRetryType(job.aqujobs)) && job.aqutrys > 0) {
        job.aquwrkc = ZTWString();
        job.aquspes = 0;
        job.aquflgi |= kRepeatFlag;
    } else {
        job.aquspes = 1;
    }
    job.aquerrc = text;
    // A failed raw proof makes no proofs of its later documents, nor a failed variant PDF job PDFs
    // of its later documents: the job is offered again whole.
    ClearRawProofLists();
    ClearVariantPdfLists();
    // The document and its lock go before the row is handed back: another automaton that takes
    // the row must not find the file still locked in the automation user's name.
    IxUIDRef document;
    const bool open = HasDocument(document);
    if (open) {
        CloseJobDocument(document, (job.aquflgi & kKeepLockFlag) ? 0 : 1);
        _aCurrDoc = IxUIDRef();
    }
    if (factory) {
        const int32_t rc = ClientAquMgr(factory).Update(0, job);
        RefreshPalettes();
        if (rc != 0)
            LogError(rc, 1, 1, 0);
    }
    ZTString line(kTextError);
    line.Append(ZTWideToString(text, 0));
    Log(line, 1, 1);
    ShowJobStatusText(job.aqukeyi, text);
    MoveJobToDoneList(job.aqukeyi, 1);

    _bBusy = 0;
    if (_aJobKeys.GetCount() == 1 && _nDocDone >= _nDocCount)
        ++_nPackageDone;
    // The failed job leaves the package: kept first, a released job (a lock error leaves its tries)
    // would be claimed and fail again at once, without end. The next queue read offers it again.
    ZTDiscard(_aJobKeys.RemoveKey(job.aqukeyi), "removing answers the same for any key");
    _nDocCount = _nDocDone = 0;
    if (_aJobKeys.GetCount() == 0 || code == ZTErr::CMDCANC) {
        Log(kTextJobsDone, 2, 1);
        EndCycle();
    } else if (factory && ClientWebServiceConnectMgr(factory).GetSessionId() == 0) {
        EndCycle();
    } else if (!open) {
        Post(MessageIds::kAutomationFetch, 0);
    }
    if (code == ZTErr::CMDCANC)
        IxErrorAlert(code);
    code = 0;
}

void ModAutomatOld::CompleteJob() {
    DataModelFactory *factory = JobsFactory(GetApp());
    aquData &job = _aCurrJob;
    int32_t rc = 0;
    if (_nOpenMediaJobs > 0) {
        // The assets are not all there yet: the job comes back once their media jobs ran.
        if (factory) {
            rc = DataBaseMgr(factory).GetServerDateTime(job.aqunxtd);
            if (rc == 0)
                rc = job.aqunxtd.AddDaysSeconds(0, job.aqulf6i * 60 - 1);
            job.aquwrkc = ZTWString();
            job.aquerrc = ZTWString();
            job.aquspes = 0;
            if (rc == 0)
                rc = ClientAquMgr(factory).Update(0, job);
        }
        RefreshPalettes();
        ZTString line(" There are ");
        line.Append(JobLine("%ld", _nOpenMediaJobs));
        line.Append(" unfinished media job(s) for this document.\n");
        line.Append(" The job is submitted again.");
        Log(line, 1, 1);
        ZTDiscard(_aJobKeys.RemoveKey(job.aqukeyi), "removing answers the same for any key");
    } else {
        // A successful run ends the job for every job type: a repeat bit left from an earlier
        // release must not put it back into the queue.
        job.aquflgi &= ~kRepeatFlag;
        // The Harnwold edition's output rows name the job: they learn its files before the job
        // leaves the queue, so that no row waits for a job that is gone.
        if (factory && IsDistillerCustomer())
            rc = ClientDfzMgr(factory).MarkDone(job.aqukeyi, _sDistillerPdfNames);
        if (rc == 0) {
            _aKavKeys.Reset(0);
            _aContentKavKeys.Reset(0);
            if (factory) {
                ZTObjArr keys;
                rc = keys.Add(aquKeyObj(job.aqukeyi));
                if (rc == 0)
                    rc = ClientAquMgr(factory).DeleteMany(keys);
            }
            ++_nPackageDone;
            ++_nJobsExecuted;
            if (_nShutDownAfterJobs < 1)
                Log(JobLine(kTextExecuted, _nJobsExecuted), 7, 1);
            else
                Log(JobLine(kTextExecutedOf, _nJobsExecuted, _nShutDownAfterJobs), 7, 1);
        }
        // A job whose output rows could not be written stays in the queue for the next read;
        // kept first in the package it would be claimed and run again at once, without end.
        ZTDiscard(_aJobKeys.RemoveKey(job.aqukeyi), "removing answers the same for any key");
    }
    IModuleApp *app = GetApp();
    if (rc != 0) {
        ZTString message;
        if (AppErrHand *errors = app ? app->GetErrorHandler() : nullptr)
            ZTDiscard(errors->GetMessage(rc, message, nullptr), "the message of a code is always made");
        ZTString line(kTextDatabaseError);
        line.Append(message);
        Log(line, 1, 1);
        ShowJobStatusText(job.aqukeyi, ZTStringToWide(message, 0));
    }
    MoveJobToDoneList(job.aqukeyi, rc != 0 ? 1 : 0);
    // The next job of the package starts at its first document.
    _nDocCount = _nDocDone = 0;
    ClearRawProofLists();
    ClearVariantPdfLists();
    if (_aJobKeys.GetCount() > 0) {
        int32_t none = 0;
        FinishJob(none);
    } else {
        Log(kTextJobsDone, 2, 1);
        EndCycle();
    }
    if (settings.LogDataModel) {
        Log("----------------------", 4, 1);
        Log("LogDataModel", 4, 1);
        if (DataModelFactory *model = app ? app->GetDataModelFactory() : nullptr) {
            ZTWString statistics;
            ZTDiscard(model->GetStatisticsText(kAllStatistics, statistics), "the report is always made");
            // Its last line end is the log line's own.
            statistics.TrimRight(u'\n');
            statistics.TrimRight(u'\r');
            LogText(statistics, 4, 1);
        }
        Log("----------------------", 4, 1);
    }
    if (app)
        app->ApplyCacheLimit();
    if (_nShutDownAfterJobs > 0 && _nJobsExecuted >= _nShutDownAfterJobs)
        Log(JobLine(kTextShutDown, _nJobsExecuted, _nShutDownAfterJobs), 7, 1);
}

void ModAutomatOld::EndAsyncJob(int32_t code) {
    if (_aCurrJob.aqujobs != 0) {
        if (code != 0)
            FinishJob(code);
        else
            CompleteJob();
    }
    _bBusy = 0;
    Post(MessageIds::kAutomationFetch, 0);
}

void ModAutomatOld::CloseDocument() {
    int32_t lockResult = 0;
    IxUIDRef document;
    if (HasDocument(document)) {
        Log(kTextCloseDocument, 2, 1);
        DokSlug slug;
        const int32_t dvfKey = IxSlugUtils::GetSlugUnchecked(document, slug) == 1 ? slug.dvfkey : 0;
        if (IsSavingJob()) {
            // The documents module keeps the lock of a document it saves.
            if (const int32_t rc = IxDocUtils::ScheduleCommand(document))
                LogError(rc, 1, 1, 0);
            else
                _bSaveCloseAsked = 1;
        } else {
            CloseJobDocument(document, (_aCurrJob.aquflgi & kKeepLockFlag) ? 0 : 1);
        }
        _aCurrDoc = IxUIDRef();
        int32_t complete = 1;
        switch (_aCurrJob.aqujobs) {
        case 11:
        case 15:
        case 32:
            complete = _nDocDone >= _nDocCount ? 1 : 0;
            break;
        case 8:
            // Its copy of the template goes; the job is done with its last position.
            complete = HasMoreRawProofPositions() ? 0 : 1;
            NoteRawProofCopy();
            break;
        case 14:
        case 21:
        case 29:
        case 34:
            // Their own steps (and the documents module's messages) end these jobs.
            complete = 0;
            break;
        case 25:
            // Only the import into the file server waits for the documents module's store; the
            // import into the database is done with its save.
            complete = _bImportTranslationIntoVfs ? 0 : 1;
            break;
        default:
            break;
        }
        // The user's lock the save job kept goes back to the user; a failure there ends the job
        // with its code after the pause.
        lockResult = RestoreDocumentLock(dvfKey);
        if (complete && lockResult == 0)
            CompleteJob();
        // An image-document export is complete once its file is stored (message 1095).
        if (_aCurrJob.aqujobs == 29)
            if (int32_t rc = PostStoreDocumentFile(_aCurrDocParam._nDvfKey); rc != 0)
                FinishJob(rc);
    }
    Log("Go to sleep...", 4, 1);
    SleepSeconds(settings.SleepBetweenJobs);
    Log("... continue", 4, 1);
    if (lockResult != 0)
        FinishJob(lockResult);
}
