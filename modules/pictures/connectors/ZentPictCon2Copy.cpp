// The standard connector's copies and deletions of assets, written to the database directly.
#include "modules/pictures/connectors/ZentPictCon2.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "managers/sql/VeskNGErrors.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/bldData.h"
#include "datamodel/btyData.h"
#include "datamodel/thnData.h"
#include "datamodel/wobData.h"
#include "managers/objects/ImageType.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/proxies/ClientBldMgr.h"
#include "managers/proxies/ClientMmdMgr.h"
#include "managers/proxies/ClientThnMgr.h"
#include "managers/proxies/ClientWobMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/ImageTypeMgr.h"
#include "managers/proxies/WorkflowObjectMgr.h"
#include "managers/session/DBTransaction.h"
#include "modules/pictures/PictErrors.h"
#include "modules/pictures/ZTPicIfc.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/pictures/connectors/ZentPict2.h"
#include "services/vfs/FileManager.h"

#include <climits>
#include <memory>

namespace zent_copy {

// Copies assets and marks them deleted, in the database and in the file store. A copy takes its
// row from the copy template, which SetCopyTemplate has to fill first, and its keywords, groups,
// clusters and workflow from the new-picture templates; files, metadata and thumbnail come from
// the source asset. The database writes of a copy run in one transaction, and the cached record is
// set after that has ended well. A deletion sets a flag in the row and then removes the stored
// files.
constexpr int16_t kAssetThumbnail = 6;

// A lookup that succeeds without a type becomes RES_NOTFOUND, so the pointer is not followed when
// null. On an error out stays as it was.
int32_t TypeRow(DataModelFactory *factory, int32_t key, btyData &out) {
    ImageType *type = nullptr;
    int32_t rc = ImageTypeMgr(factory).GetImageType(key, type);
    if (!rc && !type)
        rc = ZTErr::RES_NOTFOUND;
    if (!rc)
        out = type->GetData();
    return rc;
}

} // namespace zent_copy

void ZentPictCon2::SetCopyTemplate(const bldData &row) {
    if (m_copyTemplate)
        *m_copyTemplate = row;
}

// Copies one stored form of the source into the cache folder under the new asset's key and hands
// that file to the file manager. The version goes into the cache file's name, putVersion to the
// file manager. The target path is also a result: CopyPicture builds the preview and FPO from it.
int32_t ZentPictCon2::CopyKind(ZTPict2 &source, int32_t kind, int32_t key, int32_t type, int32_t version,
                               int32_t putVersion, int32_t asNew, ZTWPath &target) {
    FileManager *files = GetFileManager();
    ZTWPath from;
    int32_t rc = source.GetAccessPath(kind, from);
    if (rc)
        return rc;
    target = files->GetCacheFolder(type);
    target.InsertPart(files->GetCacheFileNameW(key, type, version), INT_MAX);
    // The cache name is built from key, type and version, so the extension has to be taken over
    // from the source file.
    target.SetExtension(from.GetExtension());
    ZTString line("Copy ");
    line += ZTWideToString(from.GetPathText(ZTWPath::PLATFORM_PATH_TYPE), 0);
    line += " to ";
    line += ZTWideToString(target.GetPathText(ZTWPath::PLATFORM_PATH_TYPE), 0);
    if (GetPicIfc() && GetPicIfc()->IsTraceOn())
        Log(line.GetText());
    rc = from.CopyFile(target, 1);
    if (!rc)
        rc = files->Put(key, type, target, putVersion, 1, asNew, 0);
    return rc;
}

// The new file name is the bare key (keyOnly), the key with the template's extension (nameByKey)
// or the template's name. A caller gets a newKey other than 0 just when the whole copy succeeded.
int32_t ZentPictCon2::CopyPicture(int32_t key, int32_t nameByKey, int32_t &newKey, int32_t keyOnly, int32_t asVariant) {
    newKey = 0;
    if (!m_factory || !m_copyTemplate)
        return VESKNGERR_MGR_NOT_AVAILABLE;
    bldData s;
    int32_t rc = ClientBldMgr(m_factory).LoadByKey(bldKeyObj(key), s);
    // The value 1 from LoadByKey means that there is no such row. It is an error for the asset,
    // but not for its thumbnail below.
    if (rc == 1)
        rc = PictErr::ASSET_KEY_INVALID;
    thnData thumbnail;
    bool hasThumbnail = false;
    if (!rc) {
        // An asset without a thumbnail row is copied without one.
        rc = ClientThnMgr(m_factory).LoadByKey(thnKeyObj(key, zent_copy::kAssetThumbnail, 0), thumbnail);
        hasThumbnail = rc == 0;
        if (rc == 1)
            rc = 0;
    }
    // The template row is the base; of the source row just the type is used, to compare the two
    // image types.
    bldData c(*m_copyTemplate);
    c.bldkeyi = 0;
    btyData sourceType, targetType;
    if (!rc)
        rc = zent_copy::TypeRow(m_factory, s.bldbtykeyi, sourceType);
    if (!rc)
        rc = zent_copy::TypeRow(m_factory, c.bldbtykeyi, targetType);
    int32_t n = 0;
    if (!rc)
        rc = ClientBldMgr(m_factory).GenerateKey(c, n);
    if (!rc) {
        // The key is read back from the row, and the dependent rows and files below are all stored
        // under it.
        n = c.bldkeyi;
        c.bldusrd.SetNull();
        c.blderbc = m_userName;
        rc = DataBaseMgr(m_factory).GetServerDateTime(c.blderfd);
        c.bldnlbc.Empty();
        c.blddlad.SetNull();
    }
    if (!rc) {
        // With the template name "a.tif" and key 57 this gives "57" for keyOnly, "57.tif" for
        // nameByKey and "a.tif" otherwise. The last two still pass through the search for a unique
        // name.
        ZTWString f = c.bldfnmc;
        if (keyOnly) {
            f = ZTWStringFromLong(n);
        } else if (nameByKey) {
            ZTWPath named;
            named.InsertPart(c.bldfnmc, INT_MAX);
            f = ZTWStringFromLong(n);
            if (!named.GetExtension().IsEmpty()) {
                f += u".";
                f += named.GetExtension();
            }
        }
        if (!keyOnly) {
            ZTWString unique;
            rc = ClientBldMgr(m_factory).MakeUniqueFileName(f, unique);
            f = unique;
        }
        if (!rc)
            c.bldfnmc = f;
    }
    if (rc)
        return rc;
    SQLAccess *access = DataBaseMgr(m_factory).GetSessionSQLAccess();
    if (!access)
        return ZTErr::ALLOCERR;
    // From here on no step returns early: an error skips the steps that follow and reaches End,
    // which closes the transaction.
    DBTransaction transaction(access);
    rc = transaction.Begin();
    if (!rc)
        rc = ClientBldMgr(m_factory).InsertCopy(c);
    if (!rc && hasThumbnail) {
        thumbnail.thnobjkeyi = n;
        rc = ClientThnMgr(m_factory).InsertOrUpdate(thumbnail);
    }
    if (!rc)
        rc = ClientMmdMgr(m_factory).CopyMetadata(bldKeyObj(key), bldKeyObj(n));
    ZTKeyArr words, readGroups, editGroups, clusters;
    m_templates.GetNewPictureKeywords(words);
    m_templates.GetNewPictureReadGroups(readGroups);
    m_templates.GetNewPictureEditGroups(editGroups);
    m_templates.GetNewPictureClusters(clusters);
    if (!rc)
        rc = SetPictureKeywords(bldKeyObj(n), words);
    if (!rc)
        rc = SetPictureReadGroups(bldKeyObj(n), readGroups);
    if (!rc)
        rc = SetPictureEditGroups(bldKeyObj(n), editGroups);
    if (!rc && m_allClusters.GetCount() > 0)
        rc = SetPictureClusters(n, clusters);
    ZTPict2 *opened = nullptr;
    if (!rc)
        rc = OpenPicture(key, opened);
    // Takes ownership of the opened picture, so it is released on every way out, and holds null if
    // opening failed.
    std::unique_ptr<ZTPict2> source(opened);
    if (!rc && GetFileManager()) {
        ZTWPath hires, copied;
        // The high-resolution file goes first because its path is the input when preview or FPO
        // must be made anew.
        rc = CopyKind(*source, ZTPict2::kKindHighRes, n, kHiresFileType, c.bldvnrs, c.bldvnrs, 1, hires);
        if (!rc) {
            // The source's preview is reused if both image types agree in these two fields;
            // otherwise it is built under the target type. The FPO below follows the same rule
            // with its own two fields.
            if (sourceType.btypvss == targetType.btypvss && sourceType.btyquas == targetType.btyquas)
                rc = CopyKind(*source, ZTPict2::kKindPreview, n, kPreviewFileType, c.bldpvni, 0, 0, copied);
            else
                rc = CreatePreview(c, hires);
        }
        if (!rc) {
            if (sourceType.btyffhs == targetType.btyffhs && sourceType.btyfprs == targetType.btyfprs)
                rc = CopyKind(*source, ZTPict2::kKindFpo, n, kFpoFileType, c.bldfvni, 0, 0, copied);
            else
                rc = CreateFpo(c, hires);
        }
    }
    // The pointer leads to the templates' own row, so the key and object written here remain there
    // after the copy.
    wobData *w = m_templates.GetWorkflowRow();
    if (!rc && w && w->wobtyps != 0) {
        w->wobkeyi = 0;
        w->wobobjkeyi = n;
        ZTObjArr list;
        rc = list.Add(*w);
        if (!rc)
            rc = WorkflowObjectMgr(m_factory).InitWorkflow(list);
        ZTObjArr flows;
        if (!rc)
            rc = ClientWobMgr(m_factory).LoadByObjectType(n, w->wobtyps, flows);
        // InitWorkflow gets a list, so the stored workflow is read back, and its first row is the
        // one dated and updated.
        if (!rc && flows.GetCount() > 0) {
            *w = *static_cast<const wobData *>(flows.GetAt(0));
            ZTObjArr dated;
            rc = dated.Add(*w);
            if (!rc)
                rc = WorkflowObjectMgr(m_factory).UpdateWorkflow(dated, w->wobdfsd);
            if (!rc)
                rc = ClientWobMgr(m_factory).Update(0, *w);
        }
    }
    // The link to the source is set after the insert, so it reaches the database through
    // WriteStampedRow.
    c.bldbldkeyi = asVariant ? key : 0;
    if (!rc)
        rc = WriteStampedRow(c);
    const int32_t ended = transaction.End(rc != 0 ? 1 : 0);
    if (!rc)
        rc = ended;
    // Only a copy the database kept is shown in the cache.
    if (!rc) {
        SetRecordRow(c);
        newKey = n;
    }
    return rc;
}

// The row is marked first and the files go afterwards. If removing a file fails, the error is
// returned while the row stays marked, and the remaining files are not tried.
int32_t ZentPictCon2::DeletePicture(int32_t key) {
    if (!m_factory)
        return VESKNGERR_MGR_NOT_AVAILABLE;
    bldData row;
    int32_t rc = ClientBldMgr(m_factory).LoadByKey(bldKeyObj(key), row);
    if (rc == 1)
        rc = PictErr::ASSET_KEY_INVALID;
    if (!rc) {
        row.blddels = 1;
        rc = WriteStampedRow(row);
    }
    if (!rc)
        if (ZentPict2 *record = FindRecord(key)) {
            // Changes just the flag in a copy of the cached row, so its other cached values are
            // kept. An asset not in the cache needs nothing.
            bldData cached(record->GetRow());
            cached.blddels = 1;
            record->SetRow(cached);
        }
    if (FileManager *files = GetFileManager(); !rc && files) {
        rc = files->Del(key, kHiresFileType, row.bldvnrs, 0);
        if (!rc)
            rc = files->Del(key, kFpoFileType, row.bldfvni, 0);
        if (!rc)
            rc = files->Del(key, kPreviewFileType, row.bldpvni, 0);
    }
    return rc;
}

// A record that cannot be fetched gives 0, the same answer as a type without the flag.
int32_t ZentPictCon2::CheckPictureType(int32_t key) {
    ZentPict2 *record = nullptr;
    if (GetRecord(key, record) != 0 || !record)
        return 0;
    return ImageTypeMgr(m_factory).GetArcsFlag(record->GetRow().bldbtykeyi) == 1 ? 1 : 0;
}
