/*
 * Reads the jobs of a catalogue type into a table of entries, one path for documents and one for
 * logo variants, and sets logo variant jobs to done. The document path first reads the rows, then
 * completes the entries in further passes for folio pages, due dates and asset status, all driven
 * by the list of job keys just read. The statements run on the session's cursor, mostly through
 * RunRows and RunBlocks, which hand each row to a callback. Error codes are passed up, and the
 * first one ends the work.
 */
#include "managers/domain/dunka/DunkaJobMgrImpl.h"

#include "base/core/container/ZTHashTable.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/afnData.h"
#include "datamodel/aufData.h"
#include "datamodel/lvaData.h"
#include "datamodel/mvlData.h"
#include "datamodel/pagData.h"
#include "db/SQLAccess.h"
#include "managers/objects/DunkaDocJobDetails.h"
#include "managers/objects/DunkaDocJobInfo.h"
#include "managers/objects/DunkaLvaJobInfo.h"
#include "managers/objects/JobRecipients.h"
#include "managers/proxies/ClientAfnMgr.h"
#include "managers/proxies/ClientDunkaLogoMgr.h"
#include "managers/proxies/ClientDunkaVLMgr.h"
#include "managers/proxies/ClientJobMgr.h"
#include "managers/proxies/ClientPagMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/objects/DunkaJobInfo.h"
#include "managers/selectors/DunkaJobSelector.h"
#include "managers/objects/Job.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/domain/dunka/DunkaSql.h"

#include <functional>
#include <string>

namespace {

using dunkasql::KeyText;

constexpr int32_t kAssetStatusText = 0x5011A;

// The column order is a contract with readRow in LoadDocumentJobs, which reads by position. The
// catalogue type is bound as :1, while the catalogue list is put into the text in place of its
// marker.
const char *const kJobsWithFile =
    "SELECT aufkeyi, aufbnunamc, auferlbnuc, wobobjkeyi, wobvarkeyi, aufbezc, aufaufd, aufbisd, aufstas, auferld, "
    "dokdvakeyi, katkeyi, katbezc, katlf1i, katlf2i, katpavkeyi, kavbezc, doksnei, doksnli, wobstakeys, wobabpkeyi, "
    "dokvf1c, dvfbenc, dvfnlbc, dvfdlad, dvavgbkeyi, dvfvnrs, kvtctrs, kvtwfnc FROM auf, wob, dok, kat, dva, kav, dvf, "
    "kvt WHERE aufwobkeyi = wobkeyi and (wobtyps = 0 or wobtyps = 150) AND wobobjkeyi = dokkeyi and wobvarkeyi = "
    "dokkavkeyi AND dokkatkeyi = katkeyi AND dokdvakeyi = dvakeyi AND dokkavkeyi = kavkeyi AND kavkatkeyi = katkeyi "
    "AND kavkvtkeyi = kvtkeyi AND dvfdvakeyi = dvakeyi AND dvfkavkeyi = dokkavkeyi AND katktykeyi = :1 AND aufstas "
    "!= 3 AND katkeyi IN (%KATLIST%)";

// The counterpart for documents without a dvf row: NOT EXISTS uses the same two keys as the join
// above, so a document variant matches one of the two statements and not both. The columns are the
// same except for the four of dvf.
const char *const kJobsWithoutFile =
    "SELECT aufkeyi, aufbnunamc, auferlbnuc, wobobjkeyi, wobvarkeyi, aufbezc, aufaufd, aufbisd, aufstas, auferld, "
    "dokdvakeyi, katkeyi, katbezc, katlf1i, katlf2i, katpavkeyi, kavbezc, doksnei, doksnli, wobstakeys, wobabpkeyi, "
    "dokvf1c, dvavgbkeyi, kvtctrs, kvtwfnc FROM auf, wob, dok, kat, dva, kav, kvt WHERE aufwobkeyi = wobkeyi and "
    "(wobtyps = 0 or wobtyps = 150) AND wobobjkeyi = dokkeyi and wobvarkeyi = dokkavkeyi AND dokkatkeyi = katkeyi AND "
    "dokdvakeyi = dvakeyi AND dokkavkeyi = kavkeyi AND kavkatkeyi = katkeyi AND kavkvtkeyi = kvtkeyi AND katktykeyi "
    "= :1 AND aufstas != 3 AND NOT EXISTS (SELECT 1 FROM dvf WHERE dvfdvakeyi = dvakeyi AND dvfkavkeyi = dokkavkeyi) "
    "AND katkeyi IN (%KATLIST%)";

// Takes the date of the status the document is in now, and only for jobs that have no end status
// of their own.
const char *const kDueDatesOfStatus =
    "SELECT aufkeyi, wfsetsd FROM wfs, auf, wob, dok WHERE aufwobkeyi = wobkeyi and (wobtyps = 0 or wobtyps = 150) "
    "AND wobobjkeyi = dokkeyi and wobvarkeyi = dokkavkeyi AND wfswobkeyi = wobkeyi AND wfsstakeys = wobstakeys AND "
    "wfsetsd IS NOT NULL AND ( aufendstas IS NULL OR aufendstas = 0 ) AND aufkeyi IN (%JOBLIST%)";

// For jobs with an end status the date comes from the status one number below it in the same
// staabpkeyi: an end status numbered 5 takes the date of number 4.
const char *const kDueDatesOfEndStatus =
    "SELECT aufkeyi, wfsetsd FROM wfs, auf, sta sta1, sta sta2 WHERE aufwobkeyi = wfswobkeyi AND wfsstakeys = "
    "sta1.stakeys AND sta1.staabpkeyi = sta2.staabpkeyi AND sta2.stanums = sta1.stanums + 1 AND sta2.stakeys = "
    "aufendstas AND wfsetsd IS NOT NULL AND aufkeyi IN (%JOBLIST%)";

// An asset counts for a document when the page ranges overlap, ends included: for a document on
// pages 10 to 20, a range of 20 to 22 counts and 21 to 22 does not. A component with komkavkeyi 0
// counts for every variant.
const char *const kPlacedAssets =
    "SELECT DISTINCT dokkeyi, dokkavkeyi, bvwbldkeyi FROM bvw, kom, pro, dok WHERE bvwobjkeyi = komkeyi AND bvwtyps = "
    "0 AND komprokeyi = prokeyi AND ( ( komkavkeyi = prokavkeyi ) OR ( komkavkeyi = 0 ) ) AND prokatkeyi = dokkatkeyi "
    "AND prokavkeyi = dokkavkeyi AND prosnei <= doksnli AND prosnli >= doksnei AND dokkatkeyi IN (%KATLIST%)";

// This and the two statements below share one shape, the asset key first and its status second, so
// that LoadAssetStatus can read them all with one callback.
const char *const kImageStatus = "SELECT pjobldkeyi, pjostas FROM pjo WHERE pjobldkeyi IN (%BLDLIST%)";
const char *const kPcsStatus =
    "SELECT pcsid, pjostas FROM wfs_pcsmgt, pjo WHERE pjobldkeyi = bldid AND pcsid  IN (%BLDLIST%)";
const char *const kPcsCheck =
    "SELECT DISTINCT bvwbldkeyi, SF_WFS_BDB_IS_PCS_OK(bvwbldkeyi) FROM bvw WHERE bvwbldkeyi IN (%BLDLIST%)";

// The joins with pjo, katinf and katref are inner ones, so a job without a row in each of them is
// not delivered. A pjovlid of 0 or NULL passes for every bound value.
const char *const kLogoVariantJobs =
    "SELECT DISTINCT aufkeyi, aufbnunamc, auferlbnuc, aufbezc, aufaufd, aufbisd, aufstas, auferld, lvakeyi, lvabezc, "
    "lvalgokeyi, i.katdisp, r.reftype FROM auf, aat, lva, pjo, katinf i, katref r WHERE aataufkeyi = aufkeyi AND "
    "aattyps = 2 AND aatobjkeyi = lvakeyi AND lvalgokeyi = i.katid AND pjoaufkeyi = aufkeyi AND r.refid = lvakeyi AND "
    "( ( lvakvtkeyi = 0 ) OR ( lvakvtkeyi IS NULL ) ) AND aufstas != 3 AND ( ( pjovlid = :1 ) OR ( pjovlid = 0 ) OR "
    "( pjovlid IS NULL ) )";

// The statement with every marker replaced by the list, run row by row.
int32_t RunRows(SQLAccess *cursor, std::string sql, const char *marker, const std::string &list, SqlBinds binds,
                const std::function<int32_t(SQLAccess *)> &read) {
    // A statement without a list passes an empty marker and runs as written.
    if (*marker)
        SqlReplaceAll(sql, marker, list);
    return SqlEachRow(cursor, sql.c_str(), binds, read);
}

// The same once per block of keys.
int32_t RunBlocks(SQLAccess *cursor, const char *sql, const char *marker, const ZTKeyArr &keys,
                  const std::function<int32_t(SQLAccess *)> &read) {
    int32_t rc = 0;
    // An empty key array runs no statement at all, so an empty IN list never reaches the database.
    // The first failing block ends the loop.
    for (int32_t first = 0; first < keys.GetCount() && rc == 0; first += DunkaJobMgrImpl::kBlockSize)
        rc = RunRows(cursor, sql, marker, KeyText(keys, first, DunkaJobMgrImpl::kBlockSize), {}, read);
    return rc;
}

ZTString NarrowCapped(const ZTWString &text) {
    ZTString out = ZTWideToString(text, 0);
    // A text of exactly 1000 characters stays whole; from 1001 on it is cut to the first 1000.
    if (out.GetLength() > 1000)
        out = ZTString(std::string(out.GetText(), 1000).c_str());
    return out;
}

ZTWString StatusText(int32_t available, int32_t total) {
    ZTWString format;
    GetTextById(format, kAssetStatusText);
    std::u16string text(format.GetText(), size_t(format.GetLength()));
    // The first placeholder takes the available count, the second the total: "%d of %d" with 3 and
    // 5 gives "3 of 5". Searching from the start each time works because the inserted digits
    // cannot form a new placeholder. A text with fewer placeholders simply takes fewer numbers.
    for (int32_t value : {available, total}) {
        const size_t at = text.find(u"%d");
        if (at == std::u16string::npos)
            break;
        const std::string digits = std::to_string(value);
        text.replace(at, 2, std::u16string(digits.begin(), digits.end()));
    }
    return ZTWString(text.c_str());
}

} // namespace

DunkaJobMgrImpl::~DunkaJobMgrImpl() = default;

// Fills entries with the document jobs of the given catalogues. The order of the steps matters:
// the later passes look the entries up by the job keys collected while the rows are read, so both
// job statements have to be through before them.
int32_t DunkaJobMgrImpl::LoadDocumentJobs(const ktyKeyObj &catalogType, const ZTObjArr &catalogs,
                                          ZTHashTable &entries) {
    if (catalogs.GetCount() == 0)
        return 0;
    SQLAccess *cursor = GetSessionSQLAccess();
    if (!cursor)
        return ZTErr::SQL_DISCON;
    ZTKeyArr catalogKeys;
    for (int32_t i = 0; i < catalogs.GetCount(); ++i)
        catalogKeys.Add(SqlFirstKey(catalogs.GetAt(i)));
    const std::string list = KeyText(catalogKeys, 0, catalogKeys.GetCount());

    // The job keys met by this load. They steer the later passes and also tell which entries to
    // take out again after a failure.
    ZTKeyArr read;
    // Catalogues that have at least one job; the asset query is limited to these.
    ZTKeyArr found;
    ZTKeyValueMap paginations; // catalogue -> its first katpavkeyi
    auto readRow = [&](SQLAccess *c, bool withFile) -> int32_t {
        aufData job;
        DunkaDocJobDetails d;
        int32_t pagination = 0;
        int32_t kvtValue = 0;
        ZTWString fontName;
        // Each call reads the next column, so the calls must follow the SELECT list exactly. The
        // result is asked for once, after the last column and before a value is used.
        SqlColumnReader next(c);
        next(job.aufkeyi);
        next(job.aufbnunamc);
        next(job.auferlbnuc);
        next(d.documentKey);
        next(d.variantKey);
        next(job.aufbezc);
        next(job.aufaufd);
        next(job.aufbisd);
        next(job.aufstas);
        next(job.auferld);
        next(d.versionKey);
        next(d.catalogKey);
        next(d.catalogName);
        next(d.catalogNumber1);
        next(d.catalogNumber2);
        next(pagination);
        next(d.variantName);
        next(d.firstPage);
        next(d.lastPage);
        next(d.workflowStatus);
        next(d.workflowKey);
        next(d.documentText1);
        // Three of the four dvf columns stand here; the fourth, the file version, comes only after
        // the template key. Both blocks have to be skipped together for the statement without dvf.
        if (withFile) {
            next(d.fileEditor);
            next(d.fileChangedBy);
            next(d.fileDate);
        }
        next(d.templateKey);
        if (withFile)
            next(d.fileVersion);
        next(kvtValue);
        next(fontName);
        int32_t rc = next.Result();
        if (rc)
            return rc;
        d.font.name = NarrowCapped(fontName);
        d.font.value = kvtValue;
        auto *entry = new DunkaDocJobInfo(job, d);
        if (!entry)
            return ZTErr::ALLOCERR;
        // The key is noted before the entry goes into the table, so no inserted entry can be left
        // out when a failed load is undone. Until Insert succeeds the entry belongs to this
        // function and is deleted here.
        if ((rc = read.Add(job.aufkeyi)) == 0)
            rc = entries.Insert(entry);
        if (rc) {
            delete entry;
            return rc;
        }
        int32_t held = 0;
        // The value from the first row of a catalogue stands; later rows do not overwrite it.
        if (!paginations.Lookup(d.catalogKey, held))
            rc = paginations.Set(d.catalogKey, pagination);
        if (rc == 0)
            rc = found.AddUnique(d.catalogKey);
        return rc;
    };
    int32_t rc = RunRows(cursor, kJobsWithFile, "%KATLIST%", list, {SqlBind::Int(1, catalogType.ktykeyi)},
                         [&](SQLAccess *c) { return readRow(c, true); });
    if (rc == 0)
        rc = RunRows(cursor, kJobsWithoutFile, "%KATLIST%", list, {SqlBind::Int(1, catalogType.ktykeyi)},
                     [&](SQLAccess *c) { return readRow(c, false); });
    for (int32_t i = 0; i < read.GetCount() && rc == 0; ++i) {
        auto *entry = static_cast<DunkaDocJobInfo *>(entries.Find(read.GetAt(i)));
        int32_t pagination = 0;
        // A catalogue whose katpavkeyi is 0 has no pagination to look up, and its entries keep
        // their folio pages as constructed.
        if (entry && paginations.Lookup(entry->GetDetails().catalogKey, pagination) && pagination != 0)
            rc = SetFolioPages(*entry, pagination);
    }
    if (rc == 0)
        rc = LoadDueDates(entries, read);
    if (rc == 0 && found.GetCount() > 0)
        rc = LoadAssetStatus(entries, found, read);
    // The table holds all entries of the load or none.
    if (rc)
        for (int32_t i = 0; i < read.GetCount(); ++i)
            entries.Remove(read.GetAt(i));
    return rc;
}

// Derives the folio range from the page row of the document in the given pagination. Any error of
// the lookup is returned and ends the whole load.
int32_t DunkaJobMgrImpl::SetFolioPages(DunkaDocJobInfo &entry, int32_t pagination) {
    DunkaDocJobDetails &d = entry.Details();
    pagData row;
    const int32_t rc = ClientPagMgr(Registry()).LoadByKey(pagKeyObj(d.documentKey, 0, pagination), row);
    if (rc == 0) {
        // Only the first folio page is read, the last follows from the length: pages 17 to 24 with
        // pagpags 5 give 5 to 12. With pagpags 0 the document's own pages 17 to 24 are used.
        d.folioFirstPage = row.pagpags != 0 ? row.pagpags : d.firstPage;
        d.folioLastPage = d.folioFirstPage + (d.lastPage - d.firstPage);
    }
    return rc;
}

// Replaces the due date read with the job by the date from the workflow. A job for which neither
// statement delivers a date keeps the one it has.
int32_t DunkaJobMgrImpl::LoadDueDates(ZTHashTable &entries, const ZTKeyArr &jobs) {
    if (jobs.GetCount() == 0)
        return 0;
    SQLAccess *cursor = GetSessionSQLAccess();
    if (!cursor)
        return ZTErr::SQL_DISCON;
    auto take = [&](SQLAccess *c) -> int32_t {
        int32_t job = 0;
        ZTDatum due;
        int32_t rc = c->GetValue(0, job);
        if (rc == 0 && !c->IsNull(1))
            rc = c->GetValue(1, due);
        if (rc)
            return rc;
        ZTHashObj *found = entries.Find(job);
        // The lookup hands out a const pointer, but the entry belongs to the caller's modifiable
        // table, so the const may be cast away.
        if (const DunkaJobInfo *entry = DunkaJobInfo::From(static_cast<ZTObject *>(found)); entry && !c->IsNull(1))
            const_cast<DunkaJobInfo *>(entry)->Job().aufbisd = due;
        return 0;
    };
    // Rows of the end status come later and win.
    int32_t rc = RunBlocks(cursor, kDueDatesOfStatus, "%JOBLIST%", jobs, take);
    if (rc == 0)
        rc = RunBlocks(cursor, kDueDatesOfEndStatus, "%JOBLIST%", jobs, take);
    return rc;
}

// The selector admits only entries of kind kDocumentJob, which is what makes the downcast valid. A
// failed selection gives null just like an empty one.
DunkaDocJobInfo *DunkaJobMgrImpl::FindDocumentJob(ZTHashTable &entries, int32_t document, int32_t variant) {
    ZTPtrArr found;
    if (entries.SelectInto(DunkaJobSelector(DunkaJobInfo::kDocumentJob, document, variant, 0), found, 0) != 0 ||
        found.GetCount() == 0)
        return nullptr;
    return static_cast<DunkaDocJobInfo *>(found.GetAt(0));
}

// Works in three stages: collect the placed assets per document entry, find a status for each
// asset, then count per entry. The assets are gathered in sets first, so one used by several
// documents is queried once.
int32_t DunkaJobMgrImpl::LoadAssetStatus(ZTHashTable &entries, const ZTKeyArr &catalogs, const ZTKeyArr &jobs) {
    if (catalogs.GetCount() == 0 || jobs.GetCount() == 0)
        return 0;
    SQLAccess *cursor = GetSessionSQLAccess();
    if (!cursor)
        return ZTErr::SQL_DISCON;
    ZTKeyArr images;
    ZTKeyArr pcsIds;
    int32_t rc = RunRows(cursor, kPlacedAssets, "%KATLIST%", KeyText(catalogs, 0, catalogs.GetCount()), {},
                         [&](SQLAccess *c) -> int32_t {
                             int32_t document = 0, variant = 0, asset = 0;
                             int32_t r = SqlReadColumns(c, document, variant, asset);
                             DunkaDocJobInfo *entry = r == 0 ? FindDocumentJob(entries, document, variant) : nullptr;
                             // A placed asset whose document has no job in the table is skipped
                             // with 0, while a read error is passed on through the same return.
                             if (!entry)
                                 return r;
                             if ((r = entry->AddAssetKey(asset)) == 0)
                                 r = (asset > kLastImageKey ? pcsIds : images).AddUnique(asset);
                             return r;
                         });
    ZTKeyValueMap status;
    // Stores one status row. With only, rows for assets outside that list are dropped; with seen,
    // the assets that got an answer are noted. Either may be null.
    auto setStatus = [&](SQLAccess *c, ZTKeyArr *only, ZTKeyArr *seen) -> int32_t {
        int32_t asset = 0, value = 0;
        int32_t r = SqlReadColumns(c, asset, value);
        if (r || (only && only->Find(asset) < 0))
            return r;
        if (seen)
            seen->AddUnique(asset);
        return status.Set(asset, value);
    };
    if (rc == 0)
        rc = RunBlocks(cursor, kImageStatus, "%BLDLIST%", images,
                       [&](SQLAccess *c) { return setStatus(c, nullptr, nullptr); });
    ZTKeyArr seen;
    if (rc == 0)
        rc = RunBlocks(cursor, kPcsStatus, "%BLDLIST%", pcsIds,
                       [&](SQLAccess *c) { return setStatus(c, &pcsIds, &seen); });
    if (rc == 0) {
        // Assets that already have a status are taken out, so the check function runs just for the
        // rest. This waits until the block run is over: RunBlocks walks the list by position, and
        // removing keys during it would make it skip some.
        for (int32_t i = 0; i < seen.GetCount(); ++i)
            pcsIds.RemoveKey(seen.GetAt(i));
        rc = RunBlocks(cursor, kPcsCheck, "%BLDLIST%", pcsIds,
                       [&](SQLAccess *c) { return setStatus(c, &pcsIds, nullptr); });
    }
    for (int32_t i = 0; i < jobs.GetCount() && rc == 0; ++i) {
        const DunkaJobInfo *info = DunkaJobInfo::From(static_cast<ZTObject *>(entries.Find(jobs.GetAt(i))));
        if (!info || info->GetKind() != DunkaJobInfo::kDocumentJob)
            continue;
        // The kind was tested just before, so the entry really is a DunkaDocJobInfo.
        auto *entry = const_cast<DunkaDocJobInfo *>(static_cast<const DunkaDocJobInfo *>(info));
        const ZTKeyArr &assets = entry->GetDetails().assetKeys;
        int32_t available = 0;
        for (int32_t k = 0; k < assets.GetCount(); ++k) {
            int32_t value = 0;
            // Any status other than 0 counts as available. An asset for which no statement gave a
            // row counts only in the total.
            if (status.Lookup(assets.GetAt(k), value) && value != 0)
                ++available;
        }
        entry->Details().assetStatusText = StatusText(available, assets.GetCount());
    }
    return rc;
}

int32_t DunkaJobMgrImpl::LoadLogoVariantJobs(const ktyKeyObj &catalogType, ZTHashTable &entries) {
    // Catalogue type 0 is not looked up. Its value 0 then selects just the jobs whose pjovlid is 0
    // or NULL.
    const int32_t vl =
        catalogType.ktykeyi == 0 ? 0 : ClientDunkaVLMgr(Registry()).GetVLKeyOfCatalogType(catalogType).mvlvlid;
    SQLAccess *cursor = GetSessionSQLAccess();
    if (!cursor)
        return ZTErr::SQL_DISCON;
    return RunRows(cursor, kLogoVariantJobs, "", "", {SqlBind::Int(1, vl)}, [&](SQLAccess *c) -> int32_t {
        aufData job;
        int32_t variant = 0, logo = 0;
        int16_t referenceType = 0;
        ZTWString variantName, logoName;
        SqlColumnReader next(c);
        next(job.aufkeyi);
        next(job.aufbnunamc);
        next(job.auferlbnuc);
        next(job.aufbezc);
        next(job.aufaufd);
        next(job.aufbisd);
        next(job.aufstas);
        next(job.auferld);
        next(variant);
        next(variantName);
        next(logo);
        next(logoName);
        next(referenceType);
        int32_t rc = next.Result();
        if (rc)
            return rc;
        auto *entry = new DunkaLvaJobInfo(job, variant, logo, variantName, logoName, referenceType);
        if (!entry)
            return ZTErr::ALLOCERR;
        // The table owns the entry only after a successful Insert. Unlike LoadDocumentJobs, this
        // load does not take back entries inserted before a failure.
        if ((rc = entries.Insert(entry)) != 0)
            delete entry;
        return rc;
    });
}

// Completes the jobs one after the other and stops at the first error. Jobs finished before it are
// not undone here, and finished names them, so the caller has to read that list after a failure
// too.
int32_t DunkaJobMgrImpl::FinishLogoVariantJobs(const ZTObjArr &jobs, ZTObjArr &finished) {
    finished.Reset(0);
    if (jobs.GetCount() == 0)
        return 0;
    ZTWString user;
    DataBaseMgr(Registry()).GetUserName(user);
    ClientJobMgr jobMgr(Registry());
    int32_t rc = 0;
    for (int32_t i = 0; i < jobs.GetCount() && rc == 0; ++i) {
        const aufKeyObj key(SqlFirstKey(jobs.GetAt(i)));
        const ZTObjArr one(key);
        if ((rc = jobMgr.LoadJobs(one, 0)) != 0)
            break;
        Job *job = jobMgr.GetJob(key);
        const JobRecipients *recipients = jobMgr.GetJobRecipients(key);
        int32_t index = -1;
        // The current user is entered as a recipient before the job is set to done, unless the
        // recipients already include them.
        if (!job || !recipients || !recipients->FindUser(user, index)) {
            afnData row;
            row.afnaufkeyi = key.aufkeyi;
            row.afnbnunamc = user;
            if ((rc = ClientAfnMgr(Registry()).Insert(row)) != 0)
                break;
        }
        // A job the manager does not hand out is passed over without an error, and it does not
        // appear in finished.
        if (!job)
            continue;
        const int16_t state = job->GetData().aufstas;
        // Only states 1 and 2 may be completed; any other ends the run with the permission error,
        // and later jobs are not tried.
        if (state != 1 && state != 2) {
            rc = VESKNGERR_NO_PERMISSION;
            break;
        }
        ZTObjArr changed;
        if ((rc = jobMgr.SetJobsToDone(one, changed)) != 0)
            break;
        int32_t attachment = 0;
        if ((rc = GetFirstJobAttachment(key, attachment)) != 0)
            break;
        // Without an attachment there is no logo variant and so no asset order to close; the job
        // still counts as finished.
        if (attachment != 0 && (rc = CloseAssetOrder(key, attachment)) != 0)
            break;
        // Added last, so the list holds only jobs for which every step succeeded.
        rc = finished.Add(key);
    }
    // Reached after a failure as well, which is why the loop leaves with break and not with
    // return.
    jobMgr.ReleaseJobs(jobs);
    return rc;
}

// Gives the object key of the job's first attachment of type 2. A job without one is no error: the
// result is 0 and id stays 0.
int32_t DunkaJobMgrImpl::GetFirstJobAttachment(const aufKeyObj &job, int32_t &id) {
    id = 0;
    SQLAccess *cursor = GetSessionSQLAccess();
    if (!cursor)
        return ZTErr::SQL_DISCON;
    bool first = true;
    return RunRows(cursor, "SELECT aatobjkeyi FROM aat WHERE aataufkeyi = :1 AND aattyps = 2", "", "",
                   {SqlBind::Int(1, job.aufkeyi)}, [&](SQLAccess *c) -> int32_t {
                       int32_t value = 0;
                       const int32_t rc = c->GetValue(0, value);
                       if (rc == 0 && first)
                           id = value;
                       // The remaining rows are still read, but their values are ignored.
                       first = false;
                       return rc;
                   });
}

// Sets the reference type of the logo variant, then marks the job's asset order with status 1, a
// value LoadAssetStatus counts as available when it reads pjostas. A key of 0 on either side means
// there is nothing to close and is a success.
int32_t DunkaJobMgrImpl::CloseAssetOrder(const aufKeyObj &job, int32_t logoVariant) {
    if (job.aufkeyi == 0 || logoVariant == 0)
        return 0;
    int32_t rc = ClientDunkaLogoMgr(Registry()).SetReferenceType(lvaKeyObj(logoVariant, 0));
    if (rc)
        return rc;
    SQLAccess *cursor = GetSessionSQLAccess();
    if (!cursor)
        return ZTErr::SQL_DISCON;
    int32_t order = 0;
    int16_t kind = 0;
    rc = SqlReadFirstRow(cursor, "SELECT pjokeyi, pjootys FROM pjo WHERE pjoaufkeyi = :1",
                         {SqlBind::Int(1, job.aufkeyi)}, {SqlColumnOut::Int(order), SqlColumnOut::Short(kind)});
    // A job without an asset order is normal and ends well; the reference type has been set by
    // then.
    if (rc == dunkasql::kEndOfData || (rc == 0 && order == 0))
        return 0;
    if (rc)
        return rc;
    // The order is delivered; an order of kind 3 becomes one of kind 2.
    return SqlRunStatement(cursor, "UPDATE pjo SET pjostas = 1, pjootys = :1 WHERE pjokeyi = :2",
                           {SqlBind::Short(1, kind == 3 ? int16_t(2) : kind), SqlBind::Int(2, order)});
}
