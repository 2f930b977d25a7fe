/*
 * Owns the open image records, one per key, and hands out references to them. OpenPicture loads a
 * record on first use, and the record is dropped when its last reference goes. GetFile opens a
 * picture for the length of one request and asks the customer's file manager for the file. A
 * second list points to records whose thumbnails are kept in memory, the latest first, and its
 * bound limits how many stay there.
 */
#include "modules/pictures/connectors/DunkaPictCon2.h"

#include "base/core/container/ZTWStrArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/io/file/ZTWPath.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/pictures/ZTPicIfc.h"
#include "modules/pictures/connectors/DunkaPict2.h"
#include "modules/pictures/connectors/DunkaPictRef2.h"
#include "services/vfs/DunkaFileManager.h"

#include <algorithm>
#include <memory>
#include <new>

namespace dunka_pict_con2 {

ZTWString PictureText(ZTPicIfc *pictures, int32_t code) {
    ZTWString text;
    if (pictures)
        pictures->GetText(text, code);
    return text;
}
} // namespace dunka_pict_con2

using namespace dunka_pict_con2;

DunkaPictCon2::DunkaPictCon2(ZTPicIfc *pictures, DataModelFactory *factory, const ZTWString &)
    : ZTPictCon2(pictures), m_factory(factory) {}

bool DunkaPictCon2::HasFeature(int32_t feature) {
    return feature == kFeatureCollectForPrint;
}

DunkaPictCon2::~DunkaPictCon2() {
    // The recent list holds bare pointers into the records that the map owns, so it is emptied
    // before they are destroyed.
    m_recent.clear();
    m_images.clear();
}

int32_t DunkaPictCon2::OpenPicture(int32_t key, ZTPict2 *&image) {
    image = nullptr;
    DunkaPict2 *record = nullptr;
    std::unique_ptr<DunkaPict2> loaded;
    if (auto found = m_images.find(key); found != m_images.end()) {
        record = found->second.get();
    } else {
        // The local owner frees the record if loading fails, so a failed load is not cached and
        // the next call tries again.
        loaded.reset(new (std::nothrow) DunkaPict2(this));
        if (!loaded)
            return ZTErr::ALLOCERR;
        int32_t rc = loaded->Load(key);
        if (rc == 1)
            rc = VESKNGERR_BLD_NOT_IN_DB;
        if (rc != 0)
            return rc;
        record = loaded.get();
    }
    // Moving the owner into the map does not move the record itself, so the bare pointer stays
    // valid for the new reference.
    if (loaded) {
        try {
            m_images.emplace(key, std::move(loaded));
        } catch (const std::bad_alloc &) {
            return ZTErr::ALLOCERR;
        }
    }
    image = new DunkaPictRef2(record);
    if (!image) {
        // A record nobody references goes again.
        if (record->GetRefCount() == 0)
            DropImage(key);
        return ZTErr::ALLOCERR;
    }
    return 0;
}

DunkaFileManager *DunkaPictCon2::GetDunkaFileManager() const {
    // Null when the file manager is of another class; GetFile checks for this.
    return dynamic_cast<DunkaFileManager *>(GetFileManager());
}

int32_t DunkaPictCon2::GetFile(int32_t key, int32_t kind, ZTWPath &path, int32_t version) {
    ZTPict2 *opened = nullptr;
    int32_t rc = OpenPicture(key, opened);
    // Closes the picture on every return. If this was the only reference, the record goes too, so
    // no pointer to it may be kept beyond this call.
    std::unique_ptr<ZTPict2> image(opened);
    auto *reference = dynamic_cast<DunkaPictRef2 *>(opened);
    DunkaFileManager *files = GetDunkaFileManager();
    if (rc != 0 || !files || !reference)
        return rc;
    // Kinds other than preview, high resolution and FPO ask with type -1.
    const int32_t type = kind == ZTPict2::kKindPreview   ? kPreviewFileType
                         : kind == ZTPict2::kKindHighRes ? kHighResFileType
                         : kind == ZTPict2::kKindFpo     ? kFpoFileType
                                                         : -1;
    if (kind == ZTPict2::kKindHighRes && !IsHighResViaFileManager())
        return reference->GetAccessPath(ZTPict2::kKindHighRes, path);
    ZTString serverPath;
    // Only the two server kinds have a text; any other kind asks with an empty one.
    ZTDiscard(reference->GetServerPathText(kind, serverPath), "an unknown kind leaves the text empty");
    return files->Get(key, serverPath, type, path, int16_t(version));
}

void DunkaPictCon2::TouchImage(DunkaPict2 *record) {
    if (!record)
        return;
    auto found = std::find(m_recent.begin(), m_recent.end(), record);
    // In an empty list begin equals end, so the second test is needed to tell "already first" from
    // "not listed".
    if (found == m_recent.begin() && found != m_recent.end())
        return;
    // With A, B, C listed, touching C gives C, A, B. Touching a new D in a full list first
    // releases the thumbnail of the last record, then puts D in front.
    if (found != m_recent.end()) {
        m_recent.erase(found);
    } else if (static_cast<int32_t>(m_recent.size()) >= kRecentImages) {
        // Takes itself out of the list.
        m_recent.back()->ReleaseThumbnail();
    }
    try {
        m_recent.insert(m_recent.begin(), record);
    } catch (const std::bad_alloc &) {
        // Not listed: the thumbnail is only not counted against the bound.
    }
}

void DunkaPictCon2::RemoveFromRecentImages(DunkaPict2 *record) {
    auto found = std::find(m_recent.begin(), m_recent.end(), record);
    if (found != m_recent.end())
        m_recent.erase(found);
}

void DunkaPictCon2::DropImage(int32_t key) {
    auto found = m_images.find(key);
    if (found == m_images.end())
        return;
    // Must come before the erase, which destroys the record and would leave a dangling pointer in
    // the recent list.
    RemoveFromRecentImages(found->second.get());
    m_images.erase(found);
}

ZTWStrArr &DunkaPictCon2::GetCriteria(ZTWStrArr &out) {
    out.SetSize(0);
    // If the text cannot be added, the caller gets an empty list; no error code is returned.
    if (out.Add(PictureText(GetPicIfc(), kAssetTypeText)) != 0)
        out.SetSize(0);
    return out;
}

ZTWStrArr &DunkaPictCon2::GetCriterionValues(ZTWStrArr &out, const ZTWString &criterion) {
    out.SetSize(0);
    // The criterion is matched by its display text, the same one GetCriteria hands out; any other
    // text gives an empty list.
    if (criterion == PictureText(GetPicIfc(), kAssetTypeText) &&
        out.Add(PictureText(GetPicIfc(), kDunkaAssetText)) != 0)
        out.SetSize(0);
    return out;
}
