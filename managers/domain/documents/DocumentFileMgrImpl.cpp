/*
 * Fetches, stores and deletes cached layout files through m_files, and decides on the way whether
 * another stored file or a temporary copy has to answer. Get asks the file manager first; only its
 * "not found" code starts a fallback, chosen by type, which copies the substitute under the
 * requested file's name. The content-only check comes after that, since MakeTemporaryCopy takes
 * its source from the cache the fetch has just filled. GetPath makes the same choice of folder
 * without fetching, and Put refuses content-only users. Get, Put and Del need m_files to be set;
 * m_tempCache may stay null.
 */
#include "managers/domain/documents/DocumentFileMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/io/file/ZTWFileCache.h"
#include "datamodel/dokData.h"
#include "managers/impl/IDocumentRightsMgr.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"
#include "services/vfs/FileManager.h"
#include "services/vfs/VeskVfsHttpAccess.h"

#include <cstdarg>

namespace {

// A path as the log shows it: its Windows text.
ZTString LogText(const ZTWPath &path) {
    // The string is returned by value, so the pointer a caller gets from GetText() lasts only to
    // the end of that statement: hand it straight to Log and do not store it.
    return ZTWideToString(path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE), ZTCodePageMerged);
}

// Whether a key array (may be null) holds the key.
bool Holds(const ZTKeyArr *keys, int32_t key) {
    return keys && keys->Find(key) >= 0;
}

} // namespace

// Being unhandled is no error: Get, Put and Del answer 0 without doing anything and GetPath gives
// an empty path. Of the types listed only 0 and 1 have fallbacks; the others go to the file
// manager as they are.
bool DocumentFileMgrImpl::IsHandledType(int32_t type) {
    switch (type) {
    case 0:
    case 1:
    case 2:
    case 12:
    case 13:
    case 14:
    case 15:
    case 18:
        return true;
    default:
        return false;
    }
}

bool DocumentFileMgrImpl::Logging() const {
    if (!SubErrHand::GetInstance() || !m_files)
        return false;
    // Read anew for each line, so a changed switch counts from the next call on.
    FileManagerParam param;
    m_files->GetParam(param);
    return param.cacheLog != 0;
}

// The switch is tested inside, after the caller has evaluated its arguments, so the LogText
// conversions run even while logging is off. Logging() also guarantees the SubErrHand instance
// used at the end.
void DocumentFileMgrImpl::Log(const char *format, ...) const {
    if (!Logging())
        return;
    ZTString line;
    va_list args;
    va_start(args, format);
    line.FormatV(format, args);
    va_end(args);
    SubErrHand::GetInstance()->WriteLogA(line);
}

// --- queries -------------------------------------------------------------------------------------

int32_t DocumentFileMgrImpl::GetDefaultVariantFileKey(int32_t dvfkeyi) {
    // Works in two steps: first the document variant of the file and the default catalogue variant
    // of its catalogue, then the file that joins the two. For a file of document variant 5 in
    // catalogue variant 3, with 1 as the default, the second query looks for document variant 5 in
    // catalogue variant 1. A file already in the default variant finds its own key, which the
    // caller must rule out.
    SQLAccess *cursor = GetSessionSQLAccess();
    int32_t defaultVariant = 0;
    int32_t variant = 0;
    int32_t rc =
        SqlReadFirstRow(cursor,
                        "SELECT katkavkeyi, dvfdvakeyi from dvf, kav, kat WHERE dvfkavkeyi = kavkeyi AND "
                        "kavkatkeyi = katkeyi AND dvfkeyi = :1",
                        {SqlBind::Int(1, dvfkeyi)}, {SqlColumnOut::Int(defaultVariant), SqlColumnOut::Int(variant)});
    // No row is no failure: the second query then finds nothing.
    if (rc == 1) {
        rc = 0;
        defaultVariant = 0;
        variant = 0;
    }
    if (rc != 0)
        return 0;
    int32_t found = 0;
    rc = SqlReadFirstRow(cursor, "SELECT dvfkeyi from dvf where dvfdvakeyi = :1 AND dvfkavkeyi = :2",
                         {SqlBind::Int(1, variant), SqlBind::Int(2, defaultVariant)}, {SqlColumnOut::Int(found)});
    return rc == 0 ? found : 0;
}

int32_t DocumentFileMgrImpl::GetTemplateOfVariantFile(int32_t dvfkeyi, int32_t &vgbkeyi, int16_t &version) {
    return SqlReadFirstRow(GetSessionSQLAccess(),
                           "SELECT dvavgbkeyi, vgbvnrs FROM dva, dvf, vgb WHERE dvakeyi = dvfdvakeyi  AND vgbkeyi = "
                           "dvavgbkeyi AND dvfkeyi = :1",
                           {SqlBind::Int(1, dvfkeyi)}, {SqlColumnOut::Int(vgbkeyi), SqlColumnOut::Short(version)});
}

int32_t DocumentFileMgrImpl::GetGeneralTemplate(int32_t vgbkeyi, int32_t &generalKey, int32_t &generalVersion,
                                                int32_t &ownVersion) {
    // vgb is joined twice: invgb is the template asked about, outvgb the general one its catalogue
    // type points to. These are inner joins, so a type without a general template gives no row at
    // all, not a row with key 0.
    return SqlReadFirstRow(
        GetSessionSQLAccess(),
        "SELECT ktyvgbkeyi, outvgb.vgbvnrs, invgb.vgbvnrs FROM kty, vgb outvgb, vgb invgb WHERE "
        "invgb.vgbkeyi = :1 AND invgb.vgbktykeyi = kty.ktykeyi AND kty.ktyvgbkeyi = outvgb.vgbkeyi",
        {SqlBind::Int(1, vgbkeyi)},
        {SqlColumnOut::Int(generalKey), SqlColumnOut::Int(generalVersion), SqlColumnOut::Int(ownVersion)});
}

bool DocumentFileMgrImpl::IsContentOnlyUser(int32_t key, int32_t type, int32_t dokkeyi, int32_t kavkeyi) {
    if (type != kDocumentType)
        return false;
    // A caller that does not know the document passes 0; both keys are then read from the variant
    // file, and the given kavkeyi is replaced too. The parameters are copies, so the caller's
    // values stay as they were.
    if (dokkeyi == 0) {
        const int32_t rc =
            SqlReadFirstRow(GetSessionSQLAccess(),
                            "SELECT dokkeyi, dvfkavkeyi FROM dok, dva, dvf WHERE dvfkeyi = :1 AND "
                            "dvfdvakeyi = dvakeyi AND dokkeyi = dvadokkeyi",
                            {SqlBind::Int(1, key)}, {SqlColumnOut::Int(dokkeyi), SqlColumnOut::Int(kavkeyi)});
        // A document that cannot be told gets no layout permission.
        if (rc != 0 || dokkeyi == 0)
            return true;
    }
    MgrRef<IDocumentRightsMgr> rights(Registry());
    if (!rights)
        return true;
    const dokKeyObj document(dokkeyi, kavkeyi);
    return rights->MayUserModifyCompContentOnly(document, nullptr) != 0;
}

// --- the interface ---------------------------------------------------------------------------------

ZTWPath DocumentFileMgrImpl::GetPath(int32_t key, int32_t type, int32_t version, int32_t dokkeyi, int32_t kavkeyi) {
    if (!m_files || !IsHandledType(type))
        return ZTWPath();
    // Must stay the same test as in Get, or the path named here would differ from the one Get
    // delivers.
    if (m_tempCache && IsContentOnlyUser(key, type, dokkeyi, kavkeyi))
        return TemporaryPath(key, type, version);
    return m_files->GetCachePath(key, type, version);
}

ZTWPath DocumentFileMgrImpl::TemporaryPath(int32_t key, int32_t type, int32_t version) {
    ZTWPath path;
    // Without a temporary cache only the bare file name would come back, so both callers test
    // m_tempCache first.
    if (m_tempCache)
        m_tempCache->GetRoot(path);
    if (m_files)
        path.Append(m_files->GetCacheFileNameW(key, type, version));
    return path;
}

int32_t DocumentFileMgrImpl::Get(int32_t key, int32_t type, ZTWPath &path, int32_t &madeFromOther, int32_t version,
                                 int32_t lock, int32_t dokkeyi, int32_t kavkeyi, const ZTKeyArr *templates) {
    if (!m_files)
        return VESKNGERR_VFS_CACHE_CONFIG;
    if (!IsHandledType(type))
        return 0;
    // Cleared only past the two checks above: after an early return path and madeFromOther still
    // hold what the caller put in.
    madeFromOther = 0;
    int32_t rc = m_files->Get(key, type, path, version, lock, 1, nullptr);
    // Only a missing file is replaced. Any other failure, such as a lost connection, keeps its
    // code, so a template is not taken for a document that may well exist.
    if (rc == VfsErr::FILE_NOT_FOUND && type == kDocumentType)
        rc = GetDocumentFromOther(key, path, madeFromOther, version, lock, templates);
    else if (rc == VfsErr::FILE_NOT_FOUND && type == kTemplateType)
        rc = GetTemplateFromGeneral(key, path, madeFromOther, version);

    // An existing temporary copy (or cached version) serves even after a failed fetch. Without a
    // temporary folder there is no copy to make, and a failed fetch stays failed; so does one
    // whose copy fails too, with the fetch's own code.
    if (m_tempCache && IsContentOnlyUser(key, type, dokkeyi, kavkeyi)) {
        const int32_t copied = MakeTemporaryCopy(key, type, path, madeFromOther, version);
        if (copied == 0)
            Log("DocumentFileMgrImpl::Get %s temporary, no layout permission", LogText(path).GetText());
        // If the fetch gives 5 and the copy 0, the result is 0; fetch 0 and copy 7 give 7; fetch 5
        // and copy 7 give 5.
        if (copied == 0 || rc == 0)
            rc = copied;
    }
    return rc;
}

int32_t DocumentFileMgrImpl::GetDocumentFromOther(int32_t key, ZTWPath &path, int32_t &madeFromOther, int32_t version,
                                                  int32_t lock, const ZTKeyArr *templates) {
    path = m_files->GetCachePath(key, kDocumentType, version);
    // The name is saved now because the fetches below overwrite path with the location of the
    // substitute.
    const ZTWString target = path.GetName();
    bool fromDefaultVariant = false;
    // Starts as not found so that the template branch also runs when there is no default file to
    // try.
    int32_t rc = VfsErr::FILE_NOT_FOUND;

    const int32_t defaultFile = GetDefaultVariantFileKey(key);
    if (defaultFile != 0 && defaultFile != key) {
        fromDefaultVariant = true;
        Log("Document not found, get dva of default catalog variant");
        rc = m_files->Get(defaultFile, kDocumentType, path, version, lock, 1, nullptr);
    }
    // Reached with another code when the default file was fetched or failed otherwise; neither
    // case goes on to the template.
    if (rc == VfsErr::FILE_NOT_FOUND) {
        fromDefaultVariant = false;
        int32_t templateKey = 0;
        int16_t templateVersion = 0;
        rc = GetTemplateOfVariantFile(key, templateKey, templateVersion);
        // A variant without template has nothing to be made from; copying the document's own
        // cache path onto itself would pass for success.
        if (rc == 0 && templateKey == 0)
            rc = VESKNGERR_VFS_TEMPLATE_NOTFOUND;
        if (rc == 0) {
            // The template is fetched in its own version from the database; the requested version
            // counts for the document only.
            rc = m_files->Get(templateKey, kTemplateType, path, templateVersion, lock,
                              Holds(templates, templateKey) ? 0 : 1, nullptr);
            if (rc == VfsErr::FILE_NOT_FOUND) {
                Log("Document not found, get template via FileMgr");
                int32_t generalKey = 0, generalVersion = 0, ownVersion = 0;
                ZTDiscard(GetGeneralTemplate(templateKey, generalKey, generalVersion, ownVersion),
                          "without a general template the key stays 0, which answers as not found");
                // The general template stands in only for a template still at version 0 or 1. One
                // at version 2 has been stored with content of its own, so its absence is reported
                // instead of being covered up.
                if (generalKey == 0 || generalKey == templateKey || ownVersion > 1) {
                    rc = VESKNGERR_VFS_TEMPLATE_NOTFOUND;
                } else {
                    rc = m_files->Get(generalKey, kTemplateType, path, generalVersion, lock,
                                      Holds(templates, generalKey) ? 0 : 1, nullptr);
                    if (rc == VfsErr::FILE_NOT_FOUND)
                        rc = VESKNGERR_VFS_TEMPLATE_NOTFOUND;
                }
            }
            // Set for template-made files only. A copy from the default catalogue variant leaves
            // it 0, so MakeTemporaryCopy drops that one from the cache only at version 1 or below.
            if (rc == 0)
                madeFromOther = 1;
        }
    }
    if (rc == 0) {
        ZTWPath source = path;
        // The folder is named afresh because path may point to a template; the copy has to lie
        // among the documents under the saved name, where GetCachePath looks for it.
        path = m_files->GetCacheFolder(kDocumentType);
        path.Append(target);
        if (fromDefaultVariant)
            Log("Copy document from default catalog variant =%s to document=%s", LogText(source).GetText(),
                LogText(path).GetText());
        else
            Log("Copy template=%s to document=%s", LogText(source).GetText(), LogText(path).GetText());
        rc = source.Copy(path, 1, 0);
    }
    return rc;
}

int32_t DocumentFileMgrImpl::GetTemplateFromGeneral(int32_t key, ZTWPath &path, int32_t &madeFromOther,
                                                    int32_t version) {
    int32_t generalKey = 0, generalVersion = 0, ownVersion = version;
    ZTDiscard(GetGeneralTemplate(key, generalKey, generalVersion, ownVersion),
              "without a general template the key stays 0, which answers as not found");
    // The test for the key itself also ends the nested Get below when a type's general template is
    // asked for its own substitute.
    if (generalKey == 0 || generalKey == key || ownVersion > 1)
        return VESKNGERR_VFS_TEMPLATE_NOTFOUND;
    // The general template comes through this same operation, which never falls back further.
    ZTWPath general;
    int32_t rc = Get(generalKey, kTemplateType, general, madeFromOther, generalVersion, 0, 0, 0, nullptr);
    if (rc == VfsErr::FILE_NOT_FOUND)
        rc = VESKNGERR_VFS_TEMPLATE_NOTFOUND;
    Log("Template not found, get general template via FileMgr");
    if (rc == 0) {
        path = GetPath(key, kTemplateType, ownVersion, 0, 0);
        rc = general.Copy(path, 1, 0);
    }
    // Set last, because the nested Get shares this variable and clears it on entry.
    if (rc == 0)
        madeFromOther = 1;
    return rc;
}

int32_t DocumentFileMgrImpl::MakeTemporaryCopy(int32_t key, int32_t type, ZTWPath &path, int32_t madeFromOther,
                                               int32_t version) {
    if (!m_tempCache)
        return 0;
    path = TemporaryPath(key, type, version);
    int32_t rc = 0;
    // An existing temporary copy is kept as it is and not refreshed from the cache, so what the
    // user changed in it survives another Get.
    if (!path.Exists() && m_files) {
        ZTWPath source = m_files->GetCachePath(key, type, version);
        if (!source.IsEqual(path)) {
            Log("Copy %s to %s", LogText(source).GetText(), LogText(path).GetText());
            rc = source.Copy(path, 1, 0);
        }
        // Older copies go only once the new one is in place; a failed copy leaves them alone.
        if (rc == 0)
            rc = DeleteOlderTemporaryCopies(key, version);
    }
    // A made-up file, or a first version, must not stay in the cache as if the server had it.
    if (rc == 0 && m_files && (madeFromOther || version <= 1)) {
        ZTWPath cached = m_files->GetCachePath(key, type, version);
        Log("Remove %s", LogText(cached).GetText());
        if (cached.Exists())
            cached.DeleteTree();
    }
    return rc;
}

int32_t DocumentFileMgrImpl::DeleteOlderTemporaryCopies(int32_t key, int32_t version) {
    ZTWPath folder;
    int32_t rc = m_tempCache->GetRoot(folder);
    // Counts down from the version below the current one: for version 3 it tries 2, 1 and 0, for
    // version 0 nothing. The first failed removal ends the loop and becomes the result.
    for (int32_t n = version - 1; rc == 0 && n >= 0; --n) {
        ZTString text;
        // Key 12 and version 2 give "k12v2.dku"; only files named in this pattern are found.
        text.Format("k%ldv%ld.dku", static_cast<long>(key), static_cast<long>(n));
        const ZTWString name = ZTStringToWide(text, ZTCodePageMerged);
        ZTWPath file = folder;
        file.Append(name);
        if (file.Exists())
            rc = m_tempCache->Remove(name);
    }
    return rc;
}

int32_t DocumentFileMgrImpl::Put(int32_t key, int32_t type, const ZTWPath &path, int32_t version, int32_t incache,
                                 int32_t putnew, int32_t deleteold, int32_t dokkeyi, int32_t kavkeyi) {
    if (!m_files)
        return VESKNGERR_VFS_CACHE_CONFIG;
    if (!IsHandledType(type))
        return 0;
    // Asked whether or not a temporary folder is set, unlike in Get and GetPath: without the
    // folder such a user works on the normal cache path, and the refusal here is what keeps his
    // changes from being stored.
    if (IsContentOnlyUser(key, type, dokkeyi, kavkeyi)) {
        Log("DocumentFileMgrImpl::Put key=%ld refused, no layout permission", static_cast<long>(key));
        // The refusal names the stored file it would have written and the local file it came from.
        ZTString detail = m_files->GetCacheFileName(key, type, version);
        detail.Append(" \"");
        detail.Append(LogText(path));
        detail.Append("\"");
        // The text is extra; without an error handler the return code alone carries the refusal.
        if (SubErrHand *errors = SubErrHand::GetInstance())
            errors->SetErrorText(detail, ZTErr::FILE_WRPERM);
        return ZTErr::FILE_WRPERM;
    }
    return m_files->Put(key, type, path, version, incache, putnew, deleteold);
}

int32_t DocumentFileMgrImpl::Del(int32_t key, int32_t type, int32_t version, int32_t inVfs) {
    if (!m_files)
        return VESKNGERR_VFS_CACHE_CONFIG;
    if (!IsHandledType(type))
        return 0;
    // Goes to the file manager only; copies in the temporary folder are removed by
    // DeleteOlderTemporaryCopies, not from here.
    return m_files->Del(key, type, version, inVfs);
}
