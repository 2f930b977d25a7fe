// The standard connector's asset jobs: the records the asset server reads, the asset name and
// checksum of a new file, and the wait for a job the server works off.
#include "modules/pictures/connectors/ZentPictCon2.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTNotify.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/file/ZTWPath.h"
#include "base/io/xml/ZTUTF8XMLStringWriter.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "base/io/xml/ZTXmlEscape.h"
#include "datamodel/bldData.h"
#include "datamodel/tsjData.h"
#include "datamodel/wobData.h"
#include "modules/pictures/PictErrors.h"
#include "modules/pictures/ZTPict2.h"
#include "platform/sys/FileSystem.h"

#include <zlib.h>

#include <fstream>
#include <string>
#include <vector>

namespace zent_jobs {

constexpr int32_t kMaxAssetName = 250;
constexpr int32_t kChecksumBlock = 32767;

ZTWString DecimalW(int32_t value) {
    return ZTWStringFromLong(value);
}

ZTWString FlagText(int16_t flag) {
    return ZTWString(flag == 1 ? u"true" : u"false");
}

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
    (void)date.Format(text, "%Y-%m-%d");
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

struct Child {
    const char *name;
    ZTWString text;
    bool escape;
};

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
    const int32_t closed = writer.Close();
    return rc ? rc : closed;
}

} // namespace zent_jobs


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
    return zent_jobs::WriteRecord("MediaImportData", children, out);
}

int32_t ZentPictCon2::WriteMediaUpdateData(int32_t key, const ZTWString &file, const ZTWString &user,
                                           ZTString &out) {
    return zent_jobs::WriteRecord("MediaUpdateData", {{"File", file, true}, {"Target", zent_jobs::DecimalW(key), false}, {"User", user, true}},
                       out);
}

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
    if (prefix.GetLength() + number.GetLength() > zent_jobs::kMaxAssetName)
        prefix = prefix.Mid(0, zent_jobs::kMaxAssetName - number.GetLength() > 0 ? zent_jobs::kMaxAssetName - number.GetLength() : 0);
    prefix += number;
    return prefix;
}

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
    uLong crc = crc32(0L, Z_NULL, 0);
    while (in) {
        in.read(block.data(), zent_jobs::kChecksumBlock);
        const std::streamsize got = in.gcount();
        if (got > 0)
            crc = crc32(crc, reinterpret_cast<const Bytef *>(block.data()), static_cast<uInt>(got));
    }
    if (in.bad())
        return ZTErr::SYSTEM_ERR;
    // Stored as the signed column value.
    checksum = static_cast<int32_t>(static_cast<uint32_t>(crc));
    return 0;
}

int32_t ZentPictCon2::WaitForAssetJob(int32_t job, bool update, const AssetJobReader &read,
                                      const AssetJobSleep &sleep, ZTNotify *notifier, int32_t &assetKey,
                                      int32_t *tries) {
    assetKey = 0;
    if (tries)
        *tries = 0;
    SubErrHand *log = SubErrHand::GetInstance();
    for (int32_t n = 0; n < kAssetJobTries; ++n) {
        if (n % 10 == 0 && log) {
            ZTString line(update ? "Wait for synchronous asset update job to finish. nTry = "
                                 : "Wait for synchronous asset import job to finish. nTry = ");
            ZTString number;
            number.Format("%ld", static_cast<long>(n));
            line += number;
            (void)log->WriteLogA(line);
        }
        sleep(kAssetJobPauseMs);
        if (tries)
            *tries = n + 1;
        // The user's cancel ends the wait; the job itself runs on.
        if (notifier && notifier->WasCancelled())
            return ZTErr::CMDCANC;
        tsjData row;
        if (const int32_t rc = read(job, row))
            return rc;
        switch (row.tsjstas) {
        case kJobFinished:
            assetKey = row.tsjlf1i;
            return 0;
        case kJobFailed:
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
    return PictErr::ASSET_JOB_OPEN;
}
