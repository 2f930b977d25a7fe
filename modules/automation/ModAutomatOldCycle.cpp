// The job cycle: start and stop, the countdown between two reads of the queue, the read of a
// package of due jobs, the jobs started by hand and the cancel, the crashed jobs of an earlier
// run, and the routing of the cycle's module messages.
#include "app/core/MessageIds.h"
#include "modules/automation/ModAutomatOld.h"

#include "app/contracts/IModAutomatOldUI.h"
#include "app/contracts/IModDoku.h"
#include "app/core/FileMessage.h"
#include "app/core/KeyMessage.h"
#include "app/core/ModAutomatOldUIPtr.h"
#include "app/core/ModDokuPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTMemo.h"
#include "datamodel/jseData.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxStorageReader.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/objects/AutomatJobSetting.h"
#include "managers/objects/AutomatJobTexts.h"
#include "managers/proxies/AutomatMgr.h"
#include "managers/proxies/ClientAquMgr.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientWebServiceConnectMgr.h"
#include "managers/proxies/WebServiceMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "services/vfs/VeskVfsHttpAccess.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr const char *kTextStart = " Starting the Automat %ls";
constexpr const char *kTextStop = " Automat stopped";
constexpr const char *kTextStartJobs = " Start processing new jobs";
constexpr const char *kTextQueueNone = " No suitable job is";
constexpr const char *kTextQueueOne = " One job is";
constexpr const char *kTextQueueMore = " %ld jobs are";
constexpr const char *kTextQueueRead = " read from the queue";
constexpr const char *kTextPriority = "Priority";
constexpr const char *kTextDouble = " Double entry %ld deleted";
constexpr const char *kTextCancelled = " The running jobs are cancelled";
constexpr const char16_t *kTextCrashed = u" Automat crashed or was quit by the WatchDog";
constexpr const char *kTextOpenJobs = " List of open jobs with error: %ls";
constexpr const char *kTextNameInUse =
    " The Automat %ls is already working the queue of %s in process %ld on this computer; it is not started twice";
constexpr const char *kTextNameLockFailed = " The Automat %ls cannot take its lock file %s; it is not started";
// A web service whose address, less its own name, names the queue's server.
constexpr int32_t kVersionService = 13;
// The customer edition that keeps its crashed jobs for its own watchdog.
constexpr int16_t kHarnwoldEdition = 12;

ZTString NarrowText(const ZTWString &text) {
    return ZTWideToString(text, 0);
}

ZTString Formatted(const char *format, long value) {
    char line[128];
    std::snprintf(line, sizeof line, format, value);
    return ZTString(line);
}

ZTString FillText(const char *format, const ZTWString &text) {
    const std::string pattern(format);
    const std::string::size_type at = pattern.find("%ls");
    ZTString out(pattern.substr(0, at).c_str());
    if (at != std::string::npos) {
        out.Append(NarrowText(text));
        out.Append(pattern.substr(at + 3).c_str());
    }
    return out;
}

const char *PriorityText(int16_t priority) {
    switch (priority) {
    case -2:
        return "Very low";
    case -1:
        return "Low";
    case 0:
        return "Middle";
    case 1:
        return "High";
    case 2:
        return "Very high";
    default:
        return "???";
    }
}

ZTString NowText() {
    ZTDatum now;
    now.SetNow();
    ZTString text;
    ZTDiscard(now.Format(text, "%x %X"), "formatting always succeeds");
    return text;
}

// Two queue rows that would run the same job.
bool SameJob(const aquData &a, const aquData &b) {
    return a.aqujobs == b.aqujobs && a.aqujsekeyi == b.aqujsekeyi && a.aqulf1i == b.aqulf1i && a.aqulf2i == b.aqulf2i &&
           a.aqulf3i == b.aqulf3i && a.aqulf4i == b.aqulf4i && a.aqulf5i == b.aqulf5i && a.aqulf6i == b.aqulf6i &&
           a.aqutf1c == b.aqutf1c && a.aqutf2c == b.aqutf2c && a.aqutf3c == b.aqutf3c && a.aquflgi == b.aquflgi;
}

DataModelFactory *FactoryOf(IModuleApp *app) {
    return app ? app->GetDataModelFactory() : nullptr;
}

} // namespace

uint32_t ModAutomatOld::ElapsedTicks(uint32_t from, uint32_t now) {
    if (now >= from)
        return now - from;
    // The counter went past its last value and began again at 0.
    return now + (kLastTick - from) + 1;
}

std::string ModAutomatOld::WorkerLockKey(const ZTWString &worker, ZTString *queueServer) const {
    ZTString server;
    if (DataModelFactory *factory = FactoryOf(GetApp()))
        server = WebServiceMgr(factory).GetServiceURL(kVersionService);
    // The services' address without the one service's name: the server the queue is read through.
    const std::string address = server.GetText();
    if (const size_t slash = address.rfind('/'); slash != std::string::npos && slash > address.find("//") + 1)
        server = ZTString(address.substr(0, slash).c_str());
    if (queueServer)
        *queueServer = server;
    return std::string("automat\n") + NarrowText(worker).GetText() + "\n" + server.GetText();
}

bool ModAutomatOld::TakeWorkerName() {
    // The claim lets a worker take its own rows back, which is right only after its crash: two
    // live processes under one name would both run every job.
    ZTString server;
    const std::string key = WorkerLockKey(settings.Name, &server);
    int64_t holder = 0;
    std::string path;
    const psys::NamedProcessLock::Result taken = _workerLock.Take(key, holder, path);
    if (taken == psys::NamedProcessLock::Result::Taken)
        return true;
    // The pieces go in after the format is split: a name or address holding "%s" stays as it is.
    std::string line;
    if (taken == psys::NamedProcessLock::Result::Held) {
        std::string format = kTextNameInUse;
        format.replace(format.find("%ld"), 3, std::to_string(holder));
        const size_t at = format.find("%s");
        line = FillText(format.substr(0, at).c_str(), settings.Name).GetText();
        line += server.GetLength() ? server.GetText() : "this database";
        line += format.substr(at + 2);
    } else {
        const std::string format = kTextNameLockFailed;
        const size_t at = format.find("%s");
        line = FillText(format.substr(0, at).c_str(), settings.Name).GetText();
        line += path.empty() ? "(no lock folder)" : path;
        line += format.substr(at + 2);
    }
    Log("", 2, 0);
    Log(ZTString(line.c_str()), 1 | 2, 1);
    return false;
}

int32_t ModAutomatOld::Start() {
    if (!TakeWorkerName()) {
        _bRunning = 0;
        RefreshPalettes();
        return 0;
    }
    _aJobKeys.FreeBlock();
    _aCurrJob.Clear();
    _aCurrDocParam.Reset();
    _aCurrDoc = IxUIDRef();
    _bRunning = 1;
    if (ModAutomatOldUIPtr ui; ui) {
        ui->ShowJobPalette(1);
    }
    RefreshPalettes();
    Log("", 2, 0);
    Log(FillText(kTextStart, settings.Name), 2, 1);
    LogSettings();
    int32_t rc = 0;
    DataModelFactory *factory = FactoryOf(GetApp());
    if (!factory || !CentralConfig(factory).IsCustomer(kHarnwoldEdition)) {
        rc = MarkCrashedJobs();
        if (rc == 0)
            rc = ReportCrashedJobs();
    }
    if (rc != 0) {
        FinishJob(rc);
        return 0;
    }
    ReadQueue();
    return 0;
}

int32_t ModAutomatOld::Stop() {
    _workerLock.Release();
    _bRunning = 0;
    _bCycleActive = 0;
    _bBusy = 0;
    if (ModAutomatOldUIPtr ui; ui)
        ui->ClearJobPaletteTexts();
    RefreshPalettes();
    Log(kTextStop, 2, 1);
    return 0;
}

int32_t ModAutomatOld::IsTimeForJobs() const {
    if (_bStartRequest)
        return _bStartRequest;
    return _bRunning && !_bBusy && !_bReconnecting && _aJobKeys.GetCount() == 0 ? 1 : 0;
}

void ModAutomatOld::StartCycle(int32_t &remaining) {
    remaining = 0;
    if (!_bRunning || _bCycleActive)
        return;
    const uint32_t now = Now();
    const uint32_t last = static_cast<uint32_t>(_nLastCycleTicks);
    if (now >= last) {
        // The seconds of both readings, then read as a signed number: a read long past gives a
        // negative remainder, never a wait of days.
        remaining = static_cast<int32_t>(last / 60u + static_cast<uint32_t>(settings.TimeInterval) - now / 60u);
    } else {
        remaining = settings.TimeInterval - static_cast<int32_t>(ElapsedTicks(last, now) / 60u);
    }
    if (remaining <= 0) {
        _nLastCycleTicks = static_cast<int32_t>(now);
        if (!_bCycleActive)
            ReadQueue();
    } else {
        _bStartRequest = 1;
    }
    if (ModAutomatOldUIPtr ui; ui)
        ui->ShowTimeToNextCycle(remaining);
}

void ModAutomatOld::ReadQueue() {
    if (ModAutomatOldUIPtr ui; ui)
        ui->ClearJobPaletteTexts();
    _bCycleActive = 1;
    RefreshPalettes();
    Log("", 2, 0);
    Log(kTextStartJobs, 2, 1);
    int16_t priority = 0;
    int32_t rc = ReadQueueEntries(priority);
    if (rc != 0) {
        _bCycleActive = 0;
        FinishJob(rc);
        return;
    }
    const int32_t count = _aJobKeys.GetCount();
    ZTString line(count == 0   ? kTextQueueNone
                  : count == 1 ? kTextQueueOne
                               : Formatted(kTextQueueMore, count).GetText());
    line.Append(kTextQueueRead);
    line.Append(" (");
    line.Append(kTextPriority);
    line.Append(": ");
    line.Append(PriorityText(priority));
    line.Append(")");
    Log(line, 2, 1);
    // Also for an empty package: the fetch step then ends the cycle.
    Post(MessageIds::kAutomationFetch, 0);
}

int32_t ModAutomatOld::ReadQueueEntries(int16_t &priority) {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = FactoryOf(app);
    if (app)
        app->ApplyCacheLimit();
    _bMoreJobsQueued = 0;
    listedJobs.Reset(0);
    if (!factory)
        return 0;
    ZTDiscard(ClientAquMgr(factory).DropCached(nullptr), "emptying a cache cannot fail");
    ZTDiscard(ClientKatMgr(factory).DropCached(nullptr), "emptying a cache cannot fail");
    ZTDiscard(ClientDokMgr(factory).DropCached(nullptr), "emptying a cache cannot fail");
    ZTDiscard(ClientDvfMgr(factory).DropCached(nullptr), "emptying a cache cannot fail");
    const bool keyFilter = settings.JobKeys.GetCount() > 0;

    int32_t rc = ClientWebServiceConnectMgr(factory).KeepAlive();
    if (rc != 0) {
        // The database connection stays: the queue read needs it once the services are back.
        StartReconnect();
        _bStartRequest = 1;
        return rc;
    }
    // A dead automaton's jobs and locks would otherwise block its documents for good; a failed
    // look at them leaves them for the next read.
    if (const int32_t dead = MarkDeadWorkersJobs())
        LogError(dead, 1, 1, 0);
    ZTObjArr rows;
    ClientAquMgr queue(factory);
    rc = queue.LoadDueJobs(settings.JobTypes, settings.Name, settings.OnlyNamedJobs, rows);
    if (rc == 0 && settings.IncrementWaitCount)
        rc = queue.RaiseWaitCount(settings.JobTypes);
    if (rc == 0)
        rc = AutomatMgr(factory).LoadJobSettings(&clusterKeys);

    ZTObjArr taken;
    ZTObjArr doubles;
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        const auto *row = dynamic_cast<const aquData *>(rows.GetAt(i));
        if (!row || (keyFilter && settings.JobKeys.Find(row->aqukeyi) < 0))
            continue;
        bool isDouble = false;
        for (int32_t j = 0; !isDouble && j < taken.GetCount(); ++j)
            isDouble = SameJob(*static_cast<const aquData *>(taken.GetAt(j)), *row);
        if (isDouble) {
            rc = doubles.Add(aquKeyObj(row->aqukeyi));
        } else if (_aJobKeys.GetCount() < _nPackageSize) {
            priority = row->aqupris;
            rc = _aJobKeys.Add(row->aqukeyi);
            ZTWString text, type;
            GetAutomatJobObjectText(text, factory, *row);
            GetAutomatJobTypeText(type, factory, *row);
            text.Append(u" (");
            text.Append(type);
            text.Append(u")");
            if (rc == 0)
                rc = listedJobs.Add(text, row->aqukeyi);
            if (rc == 0)
                rc = taken.Add(*row);
        }
        if (_aJobKeys.GetCount() >= _nPackageSize && i + 1 < rows.GetCount()) {
            _bMoreJobsQueued = 1;
            break;
        }
    }
    if (!_bMoreJobsQueued)
        _nPackageSize = std::max(settings.JobsPerPackage, listedJobs.GetCount());
    if (rc == 0 && doubles.GetCount() > 0) {
        for (int32_t i = 0; i < doubles.GetCount(); ++i)
            Log(Formatted(kTextDouble, static_cast<const aquKeyObj *>(doubles.GetAt(i))->aqukeyi), 2, 1);
        rc = queue.DeleteMany(doubles);
    }
    _nDocDone = _nDocCount = 0;
    if (rc == 0)
        if (ModAutomatOldUIPtr ui; ui)
            rc = ui->AddJobsToList(listedJobs);
    return rc;
}

void ModAutomatOld::RunJobsNow(const ZTKeyArr &keys) {
    ZTDiscard(_aJobKeys.AssignKeys(keys), "a list that cannot be copied is empty and runs nothing");
    _bCycleActive = 1;
    RefreshPalettes();
    ZTString line = Formatted(kTextQueueMore, _aJobKeys.GetCount());
    line.Append(kTextQueueRead);
    Log(line, 2, 1);
    _bExplicitKeys = 1;
    _bMoreJobsQueued = 0;
    _bRunning = 1;
    Post(MessageIds::kAutomationFetch, 0);
}

int32_t ModAutomatOld::CancelJobs() {
    ModAutomatOldUIPtr ui;
    const int32_t requested = ui ? ui->TakeCancelRequest() : 0;
    if (!requested)
        return 0;
    Log(kTextCancelled, 2, 1);
    _bCycleActive = 0;
    _bRunning = 0;
    _bBusy = 0;
    _nLastCycleTicks = static_cast<int32_t>(Now());
    CloseCancelledDocument();
    RefreshPalettes();
    return requested;
}

int32_t ModAutomatOld::MarkCrashedJobs() {
    DataModelFactory *factory = FactoryOf(GetApp());
    if (!factory)
        return 0;
    return ClientAquMgr(factory).StopWorkerJobs(settings.Name, ZTWString(kTextCrashed));
}

int32_t ModAutomatOld::ReportCrashedJobs() {
    DataModelFactory *factory = FactoryOf(GetApp());
    if (!factory)
        return 0;
    ZTObjArr rows;
    int32_t rc = ClientAquMgr(factory).LoadStoppedByWorker(settings.Name, rows);
    if (rc != 0 || rows.GetCount() == 0)
        return rc;
    ZTString subject = FillText(kTextStart, settings.Name);
    subject.Append(" (");
    subject.Append(NowText());
    subject.Append(")");
    ZTString body;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *row = dynamic_cast<const aquData *>(rows.GetAt(i));
        if (!row)
            continue;
        if (i == 0) {
            const ZTString head = FillText(kTextOpenJobs, row->aquerrc);
            Log(head, 2, 1);
            body.Append(head);
            body.Append("\n");
        }
        ZTWString type, object;
        GetAutomatJobTypeText(type, factory, *row);
        GetAutomatJobObjectText(object, factory, *row);
        ZTString date;
        ZTDiscard(row->aqunxtd.Format(date, "%x %X"), "formatting always succeeds");
        char number[32];
        std::snprintf(number, sizeof number, "- %d:  ", i + 1);
        // The log keeps every character of the names; the mail's 8-bit body what its code page has.
        ZTWString line = ZTStringToWide(number, ZTCodePageWestern);
        line.Append(ZTStringToWide(date, ZTCodePageWestern));
        line.Append(u", ");
        line.Append(type);
        line.Append(u", ");
        line.Append(row->aqutf1c);
        line.Append(u", ");
        line.Append(object);
        LogText(line, 2, 0);
        body.Append(NarrowText(line));
        body.Append("\n");
    }
    ZTMemo memo;
    ZTDiscard(memo.Append(body), "a memo that cannot grow mails what it holds");
    MailReport(subject, memo);
    return 0;
}

int32_t ModAutomatOld::MustWaitForOtherJobs(const aquData &entry) {
    if (entry.aqujobs != 21)
        return 0;
    DataModelFactory *factory = FactoryOf(GetApp());
    if (!factory)
        return 0;
    int32_t settingFlags = 0;
    if (entry.aqujsekeyi) {
        AutomatMgr jobs(factory);
        if (AutomatJobSetting *setting = jobs.GetJobSetting(jseKeyObj(entry.aqujsekeyi)))
            settingFlags = setting->GetFreeNumber(3);
    }
    if (!(entry.aquflgi & 0x80) && !(settingFlags & 0x20))
        return 0;
    return ClientAquMgr(factory).CountOtherKindJobs(entry) > 0 ? 1 : 0;
}

void ModAutomatOld::EndCycle() {
    _aJobKeys.FreeBlock();
    ClearRawProofLists();
    ClearVariantPdfLists();
    _aCurrJob.Clear();
    _aCurrDocParam.Reset();
    _aCurrDoc = IxUIDRef();
    _nLastCycleTicks = static_cast<int32_t>(Now());
    _bCycleActive = 0;
    if (_bExplicitKeys) {
        _bExplicitKeys = 0;
        ZTDiscard(Stop(), "stopping always succeeds");
        return;
    }
    if (_nPackageDone == 0)
        _nPackageSize += settings.JobsPerPackage;
    else
        _nPackageSize = settings.JobsPerPackage;
    _nPackageDone = 0;
    RefreshPalettes();
    _bStartRequest = 1;
}

void ModAutomatOld::HandleMessage(int32_t id, IxStorageReader &reader, uint32_t &jobDelayStart) {
    // The file and key messages of the later steps read their payloads here.
    (void)reader;
    switch (id) {
    case MessageIds::kDocumentAfterClose:
        RemoveRawProofCopy();
        // The job's file is closed. A saving job still listed got no report of its stored file (the
        // upload refused, the local file gone): it fails, and is not fetched again to save again.
        if (_bSaveCloseAsked && IsSavingJob() && _nJobResult == 0 && _aJobKeys.Find(_aCurrJob.aqukeyi) >= 0) {
            _bSaveCloseAsked = 0;
            // An upload the file server did not take: the documents module named the server and
            // the file, and keeps the copy for the next open; the job is tried again.
            ModDokuPtr documents;
            int32_t notStored = documents && documents->IsUploadPending(_aCurrDocParam._nDvfKey) ? VfsErr::NOT_SAVED
                                                                                                 : ZTErr::FILE_IOERR;
            FinishJob(notStored);
            break;
        }
        Post(MessageIds::kAutomationFetch, 1);
        break;
    case MessageIds::kDbDocumentOpened:
    case MessageIds::kTempDocumentOpened:
        Post(MessageIds::kAutomationUpdate, 0);
        break;
    case MessageIds::kAutomationFetch:
        FetchNextJob();
        break;
    case MessageIds::kAutomationOutput:
        if (IxMsgEventManager *messages = IxMsgEventManager::Get())
            ZTDiscard(messages->DeliverQueued(nullptr), "what could not be delivered is dropped by the manager");
        Post(MessageIds::kAutomationCheck, 0);
        break;
    case MessageIds::kAutomationCheck:
        jobDelayStart = Now();
        Post(MessageIds::kAutomationOutputNext, 0);
        break;
    case MessageIds::kAutomationOutputNext:
        if (ElapsedTicks(jobDelayStart, Now()) < static_cast<uint32_t>(std::max(settings.JobDelay, 0)))
            Post(MessageIds::kAutomationOutputNext, 0);
        else
            ExecuteJob();
        break;
    // The document steps and the ends of a job.
    case MessageIds::kAutomationOpen:
        OpenDoc();
        break;
    case MessageIds::kAutomationUpdate:
        UpdateDocument();
        break;
    case MessageIds::kAutomationClose:
        CloseDocument();
        break;
    // Project-variant PDF jobs: the next document and its single PDF.
    case MessageIds::kAutomationNextQueued:
        SkipExistingPdf();
        break;
    case MessageIds::kAutomationSinglePdf:
        CreateDocumentPdf();
        break;
    // The store step of an image-document export.
    case MessageIds::kAutomationStoreFile: {
        FileMessage file(MessageIds::kAutomationStoreFile);
        if (reader.Read(file) == 0)
            StoreDocumentFile(file);
        break;
    }
    case MessageIds::kAutomationExportFinished: {
        KeyMessage message(MessageIds::kAutomationExportFinished);
        int32_t code = reader.Read(message) == 0 ? message.m_key : 0;
        EndAsyncJob(code);
        break;
    }
    case MessageIds::kUploadDocumentFile:
    case MessageIds::kDocumentFileStored: {
        // An upload brings both: 1105 as the file goes and 1106 once it is stored. The job is
        // complete at the first report of its own file; a later one finds it completed already.
        FileMessage file(id);
        const bool otherFile = reader.Read(file) == 0 && file.m_key != 0 && _aCurrDocParam._nDvfKey != 0 &&
                               file.m_key != _aCurrDocParam._nDvfKey;
        // The documents module uploads in its handler of 1105, before this one: a file whose upload
        // is still pending did not reach the file server, and no 1106 follows.
        ModDokuPtr documents;
        const bool refused =
            id == MessageIds::kUploadDocumentFile && documents && documents->IsUploadPending(_aCurrDocParam._nDvfKey);
        if (IsSavingJob() && _nJobResult == 0 && documentHandled == 0 && !otherFile && !refused &&
            _aJobKeys.Find(_aCurrJob.aqukeyi) >= 0) {
            // 1105 comes while the file's document is still loaded: the status it was asked for.
            int32_t rc = SetSavedDocumentStatus();
            if (rc != 0)
                FinishJob(rc);
            else
                CompleteJob();
        }
        break;
    }
    default:
        break;
    }
}
