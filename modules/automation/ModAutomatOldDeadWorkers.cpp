// The automatons of one queue among themselves: a live one renews its claims; the claims of one
// that died are marked crashed by the next one that reads the queue, as its own restart would,
// and the files it left locked in the automation user's name are released as a crash's leftover.
// A quit hands the job in hand back to the queue.
#include "modules/automation/ModAutomatOld.h"

#include "app/contracts/IModDoku.h"
#include "app/contracts/IModuleApp.h"
#include "app/core/ModDokuPtr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTUtf8.h"
#include "base/core/value/ZTDatum.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/aquData.h"
#include "datamodel/dvfData.h"
#include "host/values/records/DokSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "managers/proxies/ClientAquMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/DocumentFileMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/automation/AutomatJobCodes.h"
#include "platform/sys/ProcessLock.h"

#include <algorithm>
#include <string>
#include <vector>

namespace automat_dead_workers {

constexpr const char16_t *kTextCrashed = u" Automat crashed or was quit by the WatchDog";
constexpr int32_t kTicksPerSecond = 60;
// Renewed at least this often, whatever the timeout: a claim ages only while its automaton is dead.
constexpr int32_t kLongestRenewal = 30;

// The job types whose first link field is a document variant: their files are the ones a dead
// automaton can have left locked.
bool LocksDocumentVariant(int16_t type) {
    return type == 21 || type == 25 || type == 28;
}

struct Worker {
    ZTWString name;
    ZTDatum lastRenewal;
    std::vector<int32_t> variants;
};

} // namespace automat_dead_workers

void ModAutomatOld::RenewClaims() {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    if (!factory || settings.ClaimTimeout <= 0)
        return;
    const int32_t every = std::max(1, std::min(settings.ClaimTimeout / 4, automat_dead_workers::kLongestRenewal));
    const uint32_t now = Now();
    if (_nLastClaimRenewal != 0 &&
        ElapsedTicks(_nLastClaimRenewal, now) < uint32_t(every * automat_dead_workers::kTicksPerSecond))
        return;
    _nLastClaimRenewal = now == 0 ? 1 : now;
    ZTDatum serverNow;
    if (DataBaseMgr(factory).GetServerDateTime(serverNow) != 0)
        return;
    // A renewal that fails is made at the next tick; the claim only ages meanwhile.
    if (ClientAquMgr(factory).RenewWorkerJobs(settings.Name, serverNow) != 0)
        _nLastClaimRenewal = 0;
}

int32_t ModAutomatOld::MarkDeadWorkersJobs() {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    ClientAquMgr queue(factory);
    ZTObjArr rows;
    int32_t rc = queue.LoadHeldByOtherWorkers(settings.Name, rows);
    if (rc != 0 || rows.GetCount() == 0)
        return rc;
    ZTDatum serverNow;
    rc = DataBaseMgr(factory).GetServerDateTime(serverNow);
    if (rc != 0)
        return rc;
    // The rows come ordered by worker.
    std::vector<automat_dead_workers::Worker> workers;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *row = dynamic_cast<const aquData *>(rows.GetAt(i));
        if (!row)
            continue;
        if (workers.empty() || workers.back().name.Compare(row->aquwrkc) != 0)
            workers.push_back(automat_dead_workers::Worker{row->aquwrkc, row->aqunxtd, {}});
        automat_dead_workers::Worker &worker = workers.back();
        if (row->aqunxtd > worker.lastRenewal)
            worker.lastRenewal = row->aqunxtd;
        if (automat_dead_workers::LocksDocumentVariant(row->aqujobs) && row->aqulf1i != 0)
            worker.variants.push_back(row->aqulf1i);
    }
    ZTWString user;
    DataBaseMgr(factory).GetUserName(user);
    for (const automat_dead_workers::Worker &worker : workers) {
        int64_t process = 0;
        const psys::NamedProcessLock::Presence presence =
            psys::NamedProcessLock::Probe(WorkerLockKey(worker.name, nullptr), process);
        if (presence == psys::NamedProcessLock::Presence::Live)
            continue;
        std::string why;
        if (presence == psys::NamedProcessLock::Presence::Ended) {
            why = "its process " + std::to_string(process) + " on this computer has ended";
        } else {
            // Another computer's automaton, or one of this computer that quit: only its renewals
            // tell that it lives.
            ZTDatum expiry = worker.lastRenewal;
            if (settings.ClaimTimeout <= 0 || expiry.IsNull() || expiry.AddDaysSeconds(0, settings.ClaimTimeout) != 0 ||
                !(expiry < serverNow))
                continue;
            why = "no claim of it was renewed for " + std::to_string(settings.ClaimTimeout) + " seconds";
        }
        rc = queue.StopWorkerJobs(worker.name, ZTWString(automat_dead_workers::kTextCrashed));
        if (rc != 0)
            return rc;
        LogText(
            ZTWString(u" The Automat ") + worker.name +
                ZTWStringFromUTF8(ZTString((" is dead (" + why + "): its jobs in work are marked as crashed").c_str())),
            1 | 2, 1);
        // Its locks go once no live automaton works on the variant: the files are the automation
        // user's, and nothing of the dead one's session is left to store them.
        ClientDvfMgr files(factory);
        for (const int32_t variant : worker.variants) {
            ZTObjArr others;
            rc = queue.LoadHeldByOthers(variant, settings.Name, others);
            if (rc != 0)
                return rc;
            if (others.GetCount() > 0)
                continue;
            ZTObjArr variantFiles;
            rc = files.LoadByDocVariant(dvaKeyObj(variant), 0, variantFiles);
            if (rc != 0)
                return rc;
            for (int32_t i = 0; i < variantFiles.GetCount(); ++i) {
                const auto *file = dynamic_cast<const dvfData *>(variantFiles.GetAt(i));
                if (!file || file->dvfbenc.Compare(user) != 0)
                    continue;
                int32_t changed = 0;
                rc = files.SetLock(dvfKeyObj(file->dvfkeyi), 0, changed);
                if (rc != 0)
                    return rc;
                if (changed)
                    LogText(ZTWString(u" Document of the dead Automat ") + worker.name +
                                ZTWStringFromUTF8(ZTString((" unlocked: variant file " + std::to_string(file->dvfkeyi) +
                                                            " of document variant " + std::to_string(variant))
                                                               .c_str())),
                            1 | 2, 1);
            }
        }
    }
    return 0;
}

void ModAutomatOld::HandBackJobInHand() {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    if (!factory)
        return;
    // The document goes before the row: another automaton that takes the job must find the file
    // free. The lock stays only where the job keeps the user's.
    IxUIDRef document;
    if (HasDocument(document)) {
        DokSlug slug;
        if (IxSlugUtils::GetSlugUnchecked(document, slug) == 1 && slug.dvfkey != 0)
            DocumentMgr(factory).ReleaseDocument(dvfKeyObj(slug.dvfkey),
                                                 (_aCurrJob.aquflgi & AutomatJobCodes::kKeepLockFlag) ? 0 : 1);
        else if (_aJobProKeyObj.prokeyi != 0)
            ZTDiscard(DocumentMgr(factory).UnloadElementDocument(_aJobProKeyObj),
                      "an element that cannot be released is dropped with its document");
        _aCurrDoc = IxUIDRef();
    }
    // The job in hand is the current row while this automaton still holds it.
    ClientAquMgr queue(factory);
    bool inHand = false;
    if (_aCurrJob.aqukeyi != 0) {
        ZTKeyArr only;
        ZTDiscard(only.Add(_aCurrJob.aqukeyi), "without the key the whole cache is dropped, which is as good");
        ZTDiscard(queue.DropCached(&only), "emptying a cache cannot fail");
        aquData row;
        inHand = queue.LoadByKey(aquKeyObj(_aCurrJob.aqukeyi), row) == 0 && row.aquspes == 0 &&
                 row.aquwrkc.Compare(settings.Name) == 0;
    }
    // A host that quits closes its documents itself; the documents module keeps a saving job's
    // lock then. It goes with the job, unless a new version's copy that the file server has not
    // got waits under it: the next open stores that copy first.
    const int32_t file = _aCurrDocParam._nDvfKey;
    ModDokuPtr documents;
    if (inHand && file != 0 && _aCurrDocParam._nLockVariant && !(_aCurrJob.aquflgi & AutomatJobCodes::kKeepLockFlag) &&
        !(documents && documents->IsUploadPending(file))) {
        ClientDvfMgr files(factory);
        dvfData row;
        bool waits = true;
        if (files.LoadByKey(dvfKeyObj(file), row, 1) == 0) {
            const ZTWPath copy =
                DocumentFileMgr(factory).GetPath(file, 0, row.dvfvnrs + 1, _aCurrDocParam._nDokKey, row.dvfkavkeyi);
            waits = !copy.GetPathText(ZTWPath::PLATFORM_PATH_TYPE).IsEmpty() && copy.Exists();
        }
        ZTWString holder, user;
        DataBaseMgr(factory).GetUserName(user);
        int32_t changed = 0;
        if (!waits && files.LockHolder(dvfKeyObj(file), holder) == 0 && holder.GetLength() > 0 &&
            holder.Compare(user) == 0)
            if (const int32_t rc = files.SetLock(dvfKeyObj(file), 0, changed))
                LogError(rc, 1, 1, 0);
    }
    const ZTWString why = ZTWString(u"The Automat ") + settings.Name +
                          ZTWString(u" was stopped during the job; the job waits for another try");
    if (const int32_t rc = queue.ReleaseWorkerJobs(settings.Name, why)) {
        LogError(rc, 1, 1, 0);
        return;
    }
    if (inHand)
        LogText(ZTWString(u" Job ") + ZTWStringFromInt(_aCurrJob.aqukeyi) + ZTWString(u" handed back to the queue: ") +
                    why,
                1 | 2, 1);
}
