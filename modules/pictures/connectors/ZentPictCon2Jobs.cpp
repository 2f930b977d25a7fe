// The standard connector's asset jobs: the records the asset server reads, the asset name and
// checksum of a new file, and the wait for a job the server works off.
#include "modules/pictures/connectors/ZentPictCon2.h"
#include "managers/sql/VeskNGErrors.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTNotify.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "base/geometry/bitmap/FileType.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/io/file/ZTWPath.h"
#include "base/io/xml/ZTUTF8XMLStringWriter.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "base/io/xml/ZTXmlEscape.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/bldData.h"
#include "datamodel/tsjData.h"
#include "datamodel/wobData.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/proxies/ClientBldMgr.h"
#include "managers/proxies/ClientTsjMgr.h"
#include "managers/proxies/ClientWobMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/session/DBTransaction.h"
#include "modules/pictures/PictErrors.h"
#include "modules/pictures/ZTPicIfc.h"
#include "modules/pictures/connectors/ZentPict2.h"
#include "platform/sys/Clock.h"
#include "services/vfs/FileManager.h"
#include "modules/pictures/ZTPict2.h"
#include "platform/sys/FileSystem.h"

#include <zlib.h>

#include <climits>
#include <fstream>
#include <string>
#include <iterator>
#include <vector>

namespace zent_jobs {

// Passes new and changed asset files to a server as jobs and waits for the outcome. A job consists
// of an uploaded file stored under the job key and a job row holding an XML record; both are made
// inside one transaction, which has to end before the wait begins polling the row. InsertPicture
// queues an import and ImportAsset adds the wait, while UpdateAsset does both for an existing
// asset. The import template row that SetNewPictureFile fills is the basis of an import unless an
// existing asset is named.
constexpr int32_t kMaxAssetName = 250;
constexpr int32_t kChecksumBlock = 32767;

ZTWString DecimalW(int32_t value) {
    return ZTWStringFromLong(value);
}

// Just the value 1 counts as set; a flag of 2 or -1 is written as "false".
ZTWString FlagText(int16_t flag) {
    return ZTWString(flag == 1 ? u"true" : u"false");
}

// Keys 4, 7 and 9 give "4,7,9". An empty list gives an empty text, and the import record leaves
// such an element out.
ZTWString KeyList(const ZTKeyArr &keys) {
    ZTWString text;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        if (i > 0)
            text += u",";
        text += DecimalW(keys.GetAt(i));
    }
    return text;
}

ZTWString DateText(const ZTDatum &date) {
    ZTString text;
    ZTDiscard(date.Format(text, "%Y-%m-%d"), "formatting always succeeds");
    return ZTStringToWide(text, 0);
}

// One child: its text (escaped as asked), or an empty element for no text.
int32_t WriteChild(ZTXMLWriter &writer, const char *name, const ZTWString &text, bool escape) {
    int32_t rc = writer.StartElement(ZTString(name));
    if (!rc && !text.IsEmpty())
        rc = writer.WriteText(escape ? ZTXmlEscapeWString(text) : text, false);
    if (!rc)
        rc = writer.EndElement(ZTString(name));
    return rc;
}

// One element of a record. Free text such as names is marked for escaping, as it may hold
// characters like "&"; numbers, flags and key lists are written as they are.
struct Child {
    // Not owned: the callers pass literals or entries of a static table.
    const char *name;
    ZTWString text;
    bool escape;
};

// Writes the declaration, the root and the children in the order given, and stops at the first
// error. In that case out can hold the beginning of a record, so it counts only with a result of
// 0.
int32_t WriteRecord(const char *root, const std::vector<Child> &children, ZTString &out) {
    out.Empty();
    ZTUTF8XMLStringWriter output(out);
    ZTXMLWriter writer(&output);
    int32_t rc = writer.WriteDeclaration(ZTString("1.0"));
    if (!rc)
        rc = writer.StartElement(ZTString(root));
    for (const Child &child : children) {
        if (rc)
            break;
        rc = WriteChild(writer, child.name, child.text, child.escape);
    }
    if (!rc)
        rc = writer.EndElement(ZTString(root));
    // The writer is closed after an error too, but the earlier error is the one returned.
    const int32_t closed = writer.Close();
    return rc ? rc : closed;
}

} // namespace zent_jobs


// The first eleven elements are written for every asset, even when the text is empty or the flag
// is unset. The rest appear just when they have a value, so a missing element means "not set".
int32_t ZentPictCon2::WriteMediaImportData(const bldData &r, const wobData &w, const ZTWString &user,
                                           const ZTKeyArr &keywords, const ZTKeyArr &clusters,
                                           const ZTKeyArr &readGroups, const ZTKeyArr &editGroups, ZTString &out) {
    std::vector<zent_jobs::Child> children = {
        {"File", r.bldfnmc, true},
        {"Type", zent_jobs::DecimalW(r.bldbtykeyi), false},
        {"Status", zent_jobs::DecimalW(w.wobstakeys), false},
        {"User", user, true},
        {"LayoutFlag", zent_jobs::FlagText(r.bldflas), false},
        {"TempFlag", zent_jobs::FlagText(r.bldtmps), false},
        {"ColorCorFlag", zent_jobs::FlagText(r.bldcors), false},
        {"BlackAndWhiteFlag", zent_jobs::FlagText(r.bldbwfs), false},
        {"NotValidFlag", zent_jobs::FlagText(r.bldnvls), false},
        {"LockedFlag", zent_jobs::FlagText(r.bldspes), false},
        {"HiddenFlag", zent_jobs::FlagText(r.bldhids), false},
    };
    if (!r.bldbezc.IsEmpty())
        children.push_back({"EnforcedName", r.bldbezc, true});
    if (!r.bldvfrd.IsNull())
        children.push_back({"ValidFrom", zent_jobs::DateText(r.bldvfrd), true});
    // The end of the validity goes under its own name, so that no element appears twice.
    if (!r.bldused.IsNull())
        children.push_back({"ValidTo", zent_jobs::DateText(r.bldused), true});
    if (!r.bldinfc.IsEmpty())
        children.push_back({"Info", r.bldinfc, true});
    if (r.bldbldkeyi != 0)
        children.push_back({"VariantOf", zent_jobs::DecimalW(r.bldbldkeyi), false});
    if (keywords.GetCount() > 0)
        children.push_back({"Keywords", zent_jobs::KeyList(keywords), false});
    if (readGroups.GetCount() > 0)
        children.push_back({"WorkgroupsForVisibility", zent_jobs::KeyList(readGroups), false});
    if (editGroups.GetCount() > 0)
        children.push_back({"WorkgroupsForEditability", zent_jobs::KeyList(editGroups), false});
    if (clusters.GetCount() > 0)
        children.push_back({"Clusters", zent_jobs::KeyList(clusters), false});
    if (w.wobzplkeyi != 0)
        children.push_back({"Timeplan", zent_jobs::DecimalW(w.wobzplkeyi), false});
    // Names and values are paired by position, so both tables need the same length and order.
    static const char *const kFieldNames[] = {"Field1", "Field2", "Field3", "Field4", "Field5",
                                              "Field6", "Field7", "Field8", "Field9", "Field10"};
    const ZTWString *const fields[] = {&r.bldvf1c, &r.bldvf2c, &r.bldvf3c, &r.bldvf4c, &r.bldvf5c,
                                       &r.bldvf6c, &r.bldvf7c, &r.bldvf8c, &r.bldvf9c, &r.bldvf10c};
    // The position decides the name: if just the third field is filled, the record holds Field3
    // alone.
    for (size_t i = 0; i < std::size(fields); ++i)
        if (!fields[i]->IsEmpty())
            children.push_back({kFieldNames[i], *fields[i], true});
    return zent_jobs::WriteRecord("MediaImportData", children, out);
}

// An update needs no template data: the target asset, the file name and the user are enough.
int32_t ZentPictCon2::WriteMediaUpdateData(int32_t key, const ZTWString &file, const ZTWString &user,
                                           ZTString &out) {
    return zent_jobs::WriteRecord("MediaUpdateData", {{"File", file, true}, {"Target", zent_jobs::DecimalW(key), false}, {"User", user, true}},
                       out);
}

// A blank name falls back to the file name without its last extension: "map.v2.pdf" becomes
// "map.v2". The name "#" asks for the prefix followed by the key with its check digit. Any other
// name comes back as given, including spaces at its ends, since the trimmed copy serves the tests
// alone.
ZTWString ZentPictCon2::AssetNameFor(const ZTWString &name, const ZTWString &fileName, const ZTWString &keyPrefix,
                                     int32_t key) {
    ZTWString trimmed(name);
    trimmed.TrimLeft();
    trimmed.TrimRight();
    if (trimmed.IsEmpty()) {
        const int32_t point = fileName.FindLastChar(u'.');
        return point >= 0 ? fileName.Mid(0, point) : fileName;
    }
    if (!trimmed.EqualsText(u"#"))
        return name;
    const ZTWString number = ImageKeyWithCheckDigit(key);
    ZTWString prefix(keyPrefix);
    // The prefix gives way, not the number. With 245 characters of prefix and 9 of number the sum
    // is 254, so the prefix is cut to 241 and the result has 250. A number as long as the limit
    // leaves no prefix at all.
    if (prefix.GetLength() + number.GetLength() > zent_jobs::kMaxAssetName)
        prefix = prefix.Mid(0, zent_jobs::kMaxAssetName - number.GetLength() > 0 ? zent_jobs::kMaxAssetName - number.GetLength() : 0);
    prefix += number;
    return prefix;
}

// Computes the CRC-32 of the file's content. The column is signed, so a CRC of 0xFFFFFFFF is
// returned as -1. The checksum remains 0 on every error, and as 0 can also be a real value, the
// return code decides.
int32_t ZentPictCon2::FileChecksum(const ZTWPath &file, int32_t &checksum) {
    checksum = 0;
    const ZTWString text = file.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    std::string local;
    if (psys::MapToLocalPath(std::u16string(text.GetText() ? text.GetText() : u"", text.GetLength()), local) != 0)
        return ZTErr::FILE_NOTFOUND;
    std::ifstream in(local, std::ios::binary);
    if (!in)
        return ZTErr::FILE_NOTFOUND;
    std::vector<char> block;
    try {
        block.resize(zent_jobs::kChecksumBlock);
    } catch (const std::bad_alloc &) {
        return ZTErr::ALLOCERR;
    }
    // The CRC is carried from block to block, so the block size has no effect on the result.
    uLong crc = crc32(0L, Z_NULL, 0);
    while (in) {
        in.read(block.data(), zent_jobs::kChecksumBlock);
        // The last read usually comes up short and puts the stream in a failed state, yet its
        // bytes still count. A file of 40000 bytes is read as 32767 and then 7233.
        const std::streamsize got = in.gcount();
        if (got > 0)
            crc = crc32(crc, reinterpret_cast<const Bytef *>(block.data()), static_cast<uInt>(got));
    }
    // Reaching the end also leaves the stream failed, so bad() is asked, which reports a real read
    // error.
    if (in.bad())
        return ZTErr::SYSTEM_ERR;
    // Stored as the signed column value.
    checksum = static_cast<int32_t>(static_cast<uint32_t>(crc));
    return 0;
}

// Polls the job row until the job ends, the user cancels, a read fails or the tries run out.
// Reading and sleeping are passed in, so the loop itself depends on neither database nor clock. An
// asset key is given back for a finished job alone.
int32_t ZentPictCon2::WaitForAssetJob(int32_t job, bool update, const AssetJobReader &read,
                                      const AssetJobSleep &sleep, ZTNotify *notifier, int32_t &assetKey,
                                      int32_t *tries) {
    assetKey = 0;
    if (tries)
        *tries = 0;
    SubErrHand *log = SubErrHand::GetInstance();
    for (int32_t n = 0; n < kAssetJobTries; ++n) {
        // Logs tries 0, 10, 20 and so on, to keep a long wait from filling the log.
        if (n % 10 == 0 && log) {
            ZTString line(update ? "Wait for synchronous asset update job to finish. nTry = "
                                 : "Wait for synchronous asset import job to finish. nTry = ");
            ZTString number;
            number.Format("%ld", static_cast<long>(n));
            line += number;
            ZTDiscard(log->WriteLogA(line), "a lost log line does not end the wait");
        }
        // The pause comes before the read, so even a job that is already done costs one pause.
        sleep(kAssetJobPauseMs);
        if (tries)
            *tries = n + 1;
        // The user's cancel ends the wait; the job itself runs on.
        if (notifier && notifier->WasCancelled())
            return ZTErr::CMDCANC;
        tsjData row;
        // A failing read ends the wait at once and is not tried again.
        if (const int32_t rc = read(job, row))
            return rc;
        switch (row.tsjstas) {
        case kJobFinished:
            assetKey = row.tsjlf1i;
            return 0;
        case kJobFailed:
            // A failed job brings the server's own error text, which is kept for display. The
            // cancelled and deleted jobs below return the same code without a text.
            if (log)
                log->SetErrorText(ZTWideToString(row.tsjerrc, 0), PictErr::ASSET_JOB_FAILED);
            return PictErr::ASSET_JOB_FAILED;
        case kJobCancelled:
        case kJobDeleted:
            return PictErr::ASSET_JOB_FAILED;
        default:
            break;
        }
    }
    // The tries ran out while the job was still open. It may yet finish, hence a code of its own
    // and not the one for failure.
    return PictErr::ASSET_JOB_OPEN;
}

namespace zent_jobs {

constexpr int32_t kMediaFormats = 199; // format codes from here on are media and office files
constexpr int16_t kImageWorkflow = 140;

// The file's measures into the row: 0 for media and office files.
int32_t ReadMeasures(const ZTWPath &file, bool photoshop, bool photoshopForPdf, bldData &row) {
    const int32_t format = FileTypeDetect(file);
    ZTWString formatText;
    FileTypeName(formatText, format);
    int32_t width = 0, height = 0, x = 0, y = 0;
    int16_t depth = 0;
    double widthMM = 0, heightMM = 0;
    int32_t rc = 0;
    // Media and office files skip the measuring, so the zeros set above go into the row along with
    // the format name.
    if (format < kMediaFormats) {
        // The last argument is the reverse of the setting: photoshopForPdf being true is passed as
        // 0.
        rc = BitmapGetFileInfo(file, width, height, x, y, depth, widthMM, heightMM, photoshop ? 1 : 0,
                               photoshopForPdf ? 0 : 1);
        // A Photoshop that does not answer does not stop the import; the measures are taken as the
        // call left them.
        if (rc == ZTErr::PHOTOSHOP_COMM_ERROR)
            rc = 0;
    }
    if (rc)
        return rc;
    // The row is written after the error check, so a file that cannot be measured leaves it
    // unchanged.
    row.bldbrei = width;
    row.bldhoei = height;
    row.bldaufi = static_cast<int16_t>(x);
    row.blddeps = depth;
    row.bldphwf = widthMM;
    row.bldphhf = heightMM;
    row.bldftyc = formatText;
    return 0;
}

} // namespace zent_jobs

// An empty sleep is allowed, as WaitForJob then uses the system's. The notifier is kept as a plain
// pointer, so it has to outlive every wait that uses it.
void ZentPictCon2::SetJobClock(AssetJobSleep sleep, ZTNotify *notifier) {
    m_jobSleep = std::move(sleep);
    m_jobNotifier = notifier;
}

// Prepares the import template for a new file. Without a file just the stamps and the workflow are
// renewed. With mode 1 the asset name is left empty; otherwise, and also without a mode, it is
// taken from the path and cut to 250 characters.
int32_t ZentPictCon2::SetNewPictureFile(int32_t *mode, const ZTWPath *file) {
    bldData *row = m_templates.GetImportRow();
    // Before the login configured the connector there is no import template and no database.
    if (!row || !m_factory)
        return VESKNGERR_MGR_NOT_AVAILABLE;
    int32_t rc = 0;
    if (file) {
        row->bldbezc = (mode && *mode == 1) ? ZTWString() : file->GetPartText(INT_MAX, 0).Mid(0, 250);
        row->bldfnmc = file->GetName();
        // Measuring works on a copy, so the template keeps its old measures if the file cannot be
        // read. The two names set above stay changed in that case.
        bldData measured(*row);
        rc = zent_jobs::ReadMeasures(*file, IsPhotoshopPresent(), UsePhotoshopForPdf(), measured);
        int32_t size = 0;
        if (!rc)
            rc = ZTWPath(*file).GetSize(size);
        if (!rc) {
            *row = measured;
            row->bldfszi = size;
        }
    }
    if (!rc) {
        rc = DataBaseMgr(m_factory).GetServerDateTime(row->blderfd);
        ZTWString user;
        if (GetPicIfc())
            GetPicIfc()->GetUserName(user);
        row->blderbc = user;
        row->blddlad.SetNull();
        row->bldnlbc.Empty();
        row->bldbenc.Empty();
    }
    // Cleared even after an error, so that the next import does not inherit the workflow of the
    // one before.
    if (wobData *workflow = m_templates.GetWorkflowRow())
        *workflow = wobData();
    return rc;
}

// Clears the measures of the last file but leaves names and stamps. Having no import template is
// no error.
int32_t ZentPictCon2::ResetNewPictureInfo() {
    if (bldData *row = m_templates.GetImportRow()) {
        row->bldbrei = 0;
        row->bldhoei = 0;
        row->blddeps = 0;
        row->bldaufi = 0;
    }
    return 0;
}

// Queues the import and returns without waiting for it. The key in jobKey is set before the
// transaction ends, so it counts only if the result is 0.
int32_t ZentPictCon2::InsertPicture(const ZTWPath &file, const ZTWString &name, int32_t &jobKey, int32_t checkDoubles,
                                    int32_t existingKey) {
    jobKey = 0;
    if (m_rejectEpsWithoutTiffPreview && BitmapIsPostScriptFile(file))
        return ZTErr::DATA_FORMUNSUPP;
    bldData *import = m_templates.GetImportRow();
    if (!import || !m_factory)
        return VESKNGERR_MGR_NOT_AVAILABLE;
    bldData r(*import);
    if (existingKey != 0) {
        // The record describes the asset itself: an asset that cannot be read gets no template values.
        r.Clear();
        bldData existing;
        if (ClientBldMgr(m_factory).LoadByKey(bldKeyObj(existingKey), existing) == 0)
            r = existing;
        // WriteMediaImportData turns this link into the VariantOf element, which is how the record
        // names the existing asset.
        r.bldbldkeyi = existingKey;
        ZTObjArr flows;
        // The asset's stored workflow replaces the one in the templates, and from there it reaches
        // the record further down. If it has none or it cannot be read, the template's workflow is
        // used.
        if (ClientWobMgr(m_factory).LoadByObjectType(existingKey, zent_jobs::kImageWorkflow, flows) == 0 &&
            flows.GetCount() > 0)
            if (wobData *workflow = m_templates.GetWorkflowRow())
                *workflow = *static_cast<const wobData *>(flows.GetAt(0));
    }
    const ZTWString n = name.IsEmpty() ? file.GetName() : name;
    int32_t rc = 0;
    if (m_uniqueFileNames) {
        int32_t unique = 1;
        rc = ClientBldMgr(m_factory).IsFileNameFree(n, unique, 0);
        if (!rc && !unique)
            rc = PictErr::FILE_NAME_TAKEN;
    }
    int32_t size = 0;
    int32_t checksum = 0;
    if (!rc)
        rc = ZTWPath(file).GetSize(size);
    if (!rc)
        rc = FileChecksum(file, checksum);
    // The search for doubles needs both the connector's setting and the caller's wish. It compares
    // checksums alone, and one match is enough to refuse the file.
    if (!rc && m_checkForDoubles && checkDoubles) {
        ZTKeyArr doubles;
        rc = ClientBldMgr(m_factory).LoadKeysByChecksum(checksum, doubles);
        if (!rc && doubles.GetCount() > 0)
            rc = PictErr::DOUBLE_CHECKSUM;
    }
    if (rc)
        return rc;
    SQLAccess *access = DataBaseMgr(m_factory).GetSessionSQLAccess();
    if (!access)
        return ZTErr::ALLOCERR;
    // The checks on name, size and doubles lie before this point, so a refused file has neither
    // opened a transaction nor been uploaded.
    DBTransaction transaction(access);
    rc = transaction.Begin();
    if (!rc) {
        r.bldfnmc = n;
        r.bldbezc = AssetNameFor(r.bldbezc, n, m_keyPrefix, r.bldkeyi);
        rc = DataBaseMgr(m_factory).GetServerDateTime(r.blderfd);
        // Both stamps come from one reading of the server's clock, so they agree exactly.
        r.bldmfud = r.blderfd;
        r.bldfszi = size;
        r.bldchki = checksum;
    }
    if (!rc)
        rc = zent_jobs::ReadMeasures(file, IsPhotoshopPresent(), UsePhotoshopForPdf(), r);
    tsjData job;
    // The key is needed before the row exists, because the file is uploaded under it.
    if (!rc)
        rc = ClientTsjMgr(m_factory).NewKey(job);
    if (!rc && job.tsjkeyi != 0)
        rc = UploadJobFile(job.tsjkeyi, file, n);
    ZTString record;
    if (!rc) {
        ZTKeyArr keywords, clusters, readGroups, editGroups;
        m_templates.GetNewPictureKeywords(keywords);
        m_templates.GetNewPictureClusters(clusters);
        m_templates.GetNewPictureReadGroups(readGroups);
        m_templates.GetNewPictureEditGroups(editGroups);
        const wobData *workflow = m_templates.GetWorkflowRow();
        // Without a workflow row an empty one supplies the status.
        rc = WriteMediaImportData(r, workflow ? *workflow : wobData(), m_userName, keywords, clusters, readGroups,
                                  editGroups, record);
    }
    if (!rc)
        rc = InsertJobRow(job, record);
    if (!rc)
        jobKey = job.tsjkeyi;
    const int32_t ended = transaction.End(rc != 0 ? 1 : 0);
    return rc ? rc : ended;
}

// Uses the job key, not an asset key, to store the file. The transaction of the caller covers the
// job row; an upload that fails makes the caller skip that row.
int32_t ZentPictCon2::UploadJobFile(int32_t jobKey, const ZTWPath &file, const ZTWString &name) {
    FileManager *files = GetFileManager();
    if (!files)
        return VESKNGERR_MGR_NOT_AVAILABLE;
    // The copy goes under the asset's file name into the upload folder; the user's own folder
    // is never changed.
    ZTWPath copy(files->GetCacheFolder(kUploadFileType));
    copy.InsertPart(name, INT_MAX);
    int32_t rc = file.CopyFile(copy, 1);
    if (!rc)
        rc = files->Put(jobKey, kUploadFileType, copy, 0, 1, 1, 0);
    return rc;
}

// Completes the job row and inserts it as waiting, a state in which WaitForAssetJob keeps polling.
// The caller must have drawn the job key already, and the record is stored by its length in bytes.
int32_t ZentPictCon2::InsertJobRow(tsjData &job, const ZTString &record) {
    job.tsjtyps = kAssetJobType;
    job.tsjstas = kJobWaiting;
    job.tsjpris = 1;
    int32_t rc = DataBaseMgr(m_factory).GetServerDateTime(job.tsjcred);
    job.tsjstpd = job.tsjcred;
    job.tsjnlbc = m_userName;
    if (!rc)
        rc = job.tsjmemb.SetData(record.GetText(), static_cast<uint32_t>(record.GetLength()));
    tsjKeyObj key(job.tsjkeyi);
    if (!rc)
        rc = ClientTsjMgr(m_factory).InsertReturningKey(job, key, 0);
    return rc;
}

int32_t ZentPictCon2::WaitForJob(int32_t jobKey, bool update, int32_t &assetKey) {
    DataModelFactory *factory = m_factory;
    // Captures the factory and not the connector, and loads the row anew at each try so that a
    // changed state is seen.
    auto read = [factory](int32_t job, tsjData &row) { return ClientTsjMgr(factory).LoadByKey(tsjKeyObj(job), row); };
    const AssetJobSleep sleep = m_jobSleep ? m_jobSleep : AssetJobSleep([](uint32_t ms) { psys::SleepMilliseconds(ms); });
    return WaitForAssetJob(jobKey, update, read, sleep, m_jobNotifier, assetKey, nullptr);
}

// Imports a file on the basis of the existing asset key and waits for the result. The asset's file
// name is reused, not that of the file passed in. An error from the wait, such as a job still
// open, is returned although the job has been queued.
int32_t ZentPictCon2::ImportAsset(const ZTWPath &file, int32_t key, int32_t &newKey, int32_t checkDoubles) {
    newKey = 0;
    if (ZTWPath(file).GetKind() != 2)
        return ZTErr::FILE_NOTFOUND;
    ZentPict2 *record = nullptr;
    int32_t rc = GetRecord(key, record);
    if (rc)
        return rc;
    ZTWString n = record->GetRow().bldfnmc;
    if (m_uniqueFileNames) {
        ZTWString unique;
        rc = ClientBldMgr(m_factory).MakeUniqueFileName(n, unique);
        if (rc)
            return rc;
        // The unique name still carries the old extension, so it takes that of the new file:
        // "cat.tif" with a PNG becomes "cat.png". InsertPicture then checks this final name once
        // more.
        ZTWPath named;
        named.InsertPart(unique, INT_MAX);
        named.SetExtension(file.GetExtension());
        n = named.GetName();
    }
    int32_t jobKey = 0;
    rc = InsertPicture(file, n, jobKey, checkDoubles, key);
    if (!rc && jobKey != 0)
        rc = WaitForJob(jobKey, false, newKey);
    // The new asset's row becomes the import template and the cached record. If it cannot be
    // loaded, the import still counts as done and newKey stands.
    if (!rc && newKey != 0)
        if (bldData *import = m_templates.GetImportRow(); import &&
                                                          ClientBldMgr(m_factory).LoadByKey(bldKeyObj(newKey), *import) == 0)
            SetRecordRow(*import);
    return rc;
}

// Gives an existing asset a new file. The two unnamed parameters have no effect.
int32_t ZentPictCon2::UpdateAsset(int32_t key, const ZTWPath &file, int32_t, int32_t) {
    const ZTWString n = file.GetName();
    // A missing factory and a missing database access end in the same error.
    SQLAccess *access = m_factory ? DataBaseMgr(m_factory).GetSessionSQLAccess() : nullptr;
    if (!access)
        return ZTErr::ALLOCERR;
    DBTransaction transaction(access);
    int32_t rc = transaction.Begin();
    tsjData job;
    if (!rc)
        rc = ClientTsjMgr(m_factory).NewKey(job);
    if (!rc && job.tsjkeyi != 0)
        rc = UploadJobFile(job.tsjkeyi, file, n);
    ZTString record;
    if (!rc)
        rc = WriteMediaUpdateData(key, n, m_userName, record);
    if (!rc)
        rc = InsertJobRow(job, record);
    // The transaction has to end before the wait below, since the server can work off the job only
    // once its row is committed.
    const int32_t ended = transaction.End(rc != 0 ? 1 : 0);
    if (!rc)
        rc = ended;
    // The wait reports an asset key, but for an update the caller's key is already the right one.
    int32_t ignored = 0;
    if (!rc && job.tsjkeyi != 0)
        rc = WaitForJob(job.tsjkeyi, true, ignored);
    // The cached record is reloaded once the job has finished. After a failed, cancelled or still
    // open job it keeps its earlier values.
    if (!rc) {
        ZTKeyArr keys;
        rc = keys.Add(key);
        if (!rc)
            ReloadRecords(&keys);
    }
    return rc;
}
