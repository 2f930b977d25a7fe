// The standard connector's answers about one asset (validity, lock, flags, status, attributes,
// names), its file fetch and the keyword links of a batch of records.
#include "managers/registry/DataModelFactory.h"
#include "modules/pictures/connectors/ZentPictCon2.h"
#include "modules/pictures/FetchedFile.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/bldData.h"
#include "datamodel/sbzData.h"
#include "managers/impl/IImageTypeMgr.h"
#include "managers/proxies/ClientBldMgr.h"
#include "managers/proxies/ClientSbzMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "modules/pictures/PictErrors.h"
#include "modules/pictures/ZTPicIfc.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/pictures/connectors/ZentPict2.h"
#include "services/vfs/FileManager.h"

namespace {

// File types of the file server by kind: preview, high resolution, FPO.
constexpr int32_t kPreviewFileType = 3;
constexpr int32_t kHighResFileType = 4;
constexpr int32_t kFpoFileType = 11;

} // namespace

// True when bldnvls is 1, when bldvfrd is still ahead or when bldused has been reached; a null
// date sets no limit. Both comparisons include equality, so a bldused equal to the server's time
// already counts. If the row, or for an unmarked asset the server's time, cannot be read, the
// answer is false.
bool ZentPictCon2::IsPictureExpired(int32_t key) {
    bldData row;
    if (!GetRecordRow(key, row))
        return false;
    // A marked asset is out of use whatever the server's clock says.
    if (row.bldnvls == 1)
        return true;
    ZTDatum now;
    if (DataBaseMgr(m_factory).GetServerDateTime(now) != 0)
        return false;
    if (!row.bldvfrd.IsNull() && row.bldvfrd >= now)
        return true;
    return !row.bldused.IsNull() && row.bldused <= now;
}

bool ZentPictCon2::IsImageMarked(int32_t key) {
    bldData row;
    return GetRecordRow(key, row) && row.bldnvls == 1;
}

// Any non-zero bldspes counts as locked here, while flag 15 of HasPictureFlag holds only for the
// value 1. A record that cannot be got counts as not locked.
bool ZentPictCon2::IsPictureLocked(int32_t key) {
    ZentPict2 *record = nullptr;
    return GetRecord(key, record) == 0 && record->GetRow().bldspes != 0;
}

// Returns the file manager's code. Without a file manager or a row it returns 0 and leaves path as
// it was passed in, so 0 alone does not prove that a file was fetched. That test comes before the
// one for thumbnails.
int32_t ZentPictCon2::GetFile(int32_t key, int32_t kind, ZTWPath &path, int32_t version) {
    FileManager *files = GetFileManager();
    bldData row;
    if (!files || !GetRecordRow(key, row))
        return 0;
    if (kind == ZTPict2::kKindThumbnail)
        return PictErr::NO_THUMBNAIL;
    // Every kind other than preview and high resolution, even an unknown one, is fetched as type
    // 11.
    const int32_t type = kind == ZTPict2::kKindPreview   ? kPreviewFileType
                         : kind == ZTPict2::kKindHighRes ? kHighResFileType
                                                         : kFpoFileType;
    const int32_t rc = files->Get(key, type, path, static_cast<int16_t>(version), 0, 1, nullptr);
    if (rc != 0 || kind != ZTPict2::kKindHighRes)
        return rc;
    // A cached file without an extension gets the asset's, so that readers know its format.
    if (path.GetExtension().IsEmpty()) {
        // Only the extension of bldfnmc is used, and the fetched name stays in front of it: a file
        // fetched as 4711 for an asset named photo.tif becomes 4711.tif.
        const ZTWPath named(row.bldfnmc, ZTWPath::PLATFORM_PATH_TYPE);
        const ZTWString extension = named.GetExtension();
        if (!extension.IsEmpty()) {
            ZTWString name = path.GetName();
            name.AppendChar(u'.');
            name.Append(extension);
            // One rename on disk and in the path: renaming twice left the path naming no file.
            ZTDiscard(fetched_file::RenameTo(path, name), "a file that keeps its name is still there to read");
        }
    }
    return 0;
}

bool ZentPictCon2::HasPictureFlag(int32_t key, int32_t flag) {
    ZentPict2 *record = nullptr;
    if (GetRecord(key, record) != 0)
        return false;
    const bldData &r = record->GetRow();
    switch (flag) {
    case 1:
        return r.bldtmps == 1;
    case 2:
        return r.bldcors == 1;
    // Compares blderbc with the current user, so the same asset can answer differently for two
    // users.
    case 13: {
        ZTWString user;
        if (GetPicIfc())
            GetPicIfc()->GetUserName(user);
        return r.blderbc == user;
    }
    case 14: {
        // This flag is read from the asset's type, so it is shared by the assets of that type;
        // without a type manager it is false.
        IImageTypeMgr *types = GetImageTypeManager();
        return types && types->GetPrtsFlag(r.bldbtykeyi) != 0;
    }
    case 15:
        return r.bldspes == 1;
    case 16:
        return r.bldhids == 1;
    case 17:
        return r.bldbwfs == 1;
    default:
        break;
    }
    // The range test keeps the index inside the ten entries: flag 3 reads free[0], which is
    // bldvf1c, and flag 12 reads free[9], which is bldvf10c. Only the exact text 1 counts as set.
    if (flag >= 3 && flag <= 12) {
        const ZTWString *free[] = {&r.bldvf1c, &r.bldvf2c, &r.bldvf3c, &r.bldvf4c, &r.bldvf5c,
                                   &r.bldvf6c, &r.bldvf7c, &r.bldvf8c, &r.bldvf9c, &r.bldvf10c};
        return *free[flag - 3] == ZTWString(u"1");
    }
    return false;
}

ZTWStrArr &ZentPictCon2::GetCriteria(ZTWStrArr &out) {
    out.SetSize(0);
    ZTWString name;
    if (GetPicIfc())
        GetPicIfc()->GetText(name, kAssetTypeText);
    ZTDiscard(out.Add(name), "a list that cannot grow offers no criterion");
    return out;
}

// Only the criterion that GetCriteria offers has values. Its text must come back unchanged,
// because it is compared with kAssetTypeText read anew. Another criterion or a failed type list
// leaves out empty.
ZTWStrArr &ZentPictCon2::GetCriterionValues(ZTWStrArr &out, const ZTWString &criterion) {
    out.SetSize(0);
    ZTWString name;
    if (!GetPicIfc() || criterion != GetPicIfc()->GetText(name, kAssetTypeText))
        return out;
    LBArray2 types;
    if (GetImageTypeList(types) != 0)
        return out;
    for (int32_t i = 0; i < types.GetCount(); ++i) {
        // An entry is the type's name, a comma and its key, such as Logo,12. The name may hold
        // commas itself, so a reader should take the key after the last one.
        ZTWString value = *types.GetTextAt(i);
        value.AppendChar(u',');
        value.Append(ZTWStringFromLong(types.GetKeyAt(i)));
        if (out.Add(value) != 0)
            break;
    }
    return out;
}

// The state is the colour kept with the record's status, which SavePictureData also sets; kNoState
// means that no record was found.
int32_t ZentPictCon2::GetPictureState(int32_t key) {
    ZentPict2 *record = FindRecord(key);
    if (!record)
        return kNoState;
    ZTWString text;
    int32_t colour = 0;
    record->GetStatus(text, colour);
    return colour;
}

int32_t ZentPictCon2::GetTypeAttribute(int32_t key, int32_t attribute, int32_t valueKey, ZTWString &out) {
    // Emptied first, so that a failed GetRecord does not leave the text of an earlier call.
    out.Empty();
    ZentPict2 *record = nullptr;
    const int32_t rc = GetRecord(key, record);
    return rc != 0 ? rc : record->GetAttribute(attribute, valueKey, out);
}

int32_t ZentPictCon2::GetPictureNames(const ZTKeyArr &keys, LBArray2 &names, int32_t sort) {
    const int32_t rc = ClientBldMgr(m_factory).LoadNamesByKeyList(keys, names);
    return rc == 0 && sort != 0 ? names.SortByText(1) : rc;
}

// One call reads the links of the whole batch, then each link goes to its record; links without a
// found record are skipped. GetPictureKeywords later answers from these lists. The first failed
// add ends the loop and leaves the records filled up to that point.
int32_t ZentPictCon2::LoadKeywordsIntoRecords(const ZTKeyArr &keys) {
    ZTObjArr links;
    int32_t rc = ClientSbzMgr(m_factory).LoadKeysByBldList(keys, links);
    for (int32_t i = 0; rc == 0 && i < links.GetCount(); ++i) {
        const sbzKeyObj &link = *static_cast<const sbzKeyObj *>(links.GetAt(i));
        if (ZentPict2 *record = FindRecord(link.sbzbldkeyi))
            rc = record->AddKeywordKey(link.sbzslwkeyi);
    }
    return rc;
}
