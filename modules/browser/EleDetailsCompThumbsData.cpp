/*
 * Supplies an image list with a picture, a caption, a selected state and a locked marker per
 * component. SetComponents does the fetching up front: it copies the records and gets a bitmap and
 * a locked flag for each, so that GetItem just reads them. Records, bitmaps and flags share one
 * index, which is also the item key, so they must be filled and emptied together. Selections pass
 * in and out as component keys, which SelectKeys and GetSelectedKeys translate to and from those
 * indexes.
 */
#include "modules/browser/EleDetailsCompThumbsData.h"

#include "app/contracts/IModPict.h"
#include "app/core/ModPictPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTImageList.h"
#include "datamodel/komData.h"
#include "datamodel/thnData.h"
#include "ix/window/IxImageListItem.h"
#include "managers/proxies/ThumbnailMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/pictures/ZTPictCon2.h"

#include <new>

namespace ele_details_comp_thumbs {

constexpr int16_t kAsset = 3;

void Drop(ZTBitMapRef &ref) {
    ref.Release();
    ref.Detach();
}

} // namespace ele_details_comp_thumbs

namespace edct = ele_details_comp_thumbs;

EleDetailsCompThumbsData::EleDetailsCompThumbsData(IModuleApp &app) : m_app(app) {
    m_item = new (std::nothrow) IxImageListItem;
}

EleDetailsCompThumbsData::~EleDetailsCompThumbsData() {
    Empty();
    delete m_item;
}

// Drops each bitmap reference by hand before the vector is cleared. Both SetComponents and the
// destructor rely on this.
void EleDetailsCompThumbsData::Empty() {
    m_components.Reset(0);
    for (ZTBitMapRef &bitmap : m_bitmaps)
        edct::Drop(bitmap);
    m_bitmaps.clear();
    m_locked.clear();
}

int32_t EleDetailsCompThumbsData::SetComponents(const ZTObjArr &components, const ZTKeyArr &selected,
                                                int32_t refill) {
    Empty();
    // A failed copy empties the records again, so the loop below has nothing to do and no partial
    // set is shown.
    if (m_components.AddCopies(components) != 0)
        m_components.Reset(0);
    DataModelFactory *factory = m_app.GetDataModelFactory();
    // Fetched once, ahead of the loop, as the yardstick for whether a component was given the
    // default picture.
    ZTBitMapRef fallback;
    if (factory)
        ThumbnailMgr(factory).GetDefaultThumbnail(fallback);
    ModPictPtr pictures;
    ZTPictCon2 *connector = pictures ? pictures->GetPictCon() : nullptr;
    for (int32_t i = 0; i < m_components.GetCount(); ++i) {
        const auto &row = *static_cast<const komData *>(m_components.GetAt(i));
        ZTBitMapRef bitmap;
        int32_t locked = 0;
        if (factory) {
            ThumbnailMgr thumbnails(factory);
            if (thumbnails.GetThumbnailBitmap(thnKeyObj(row.komkeyi, kComponentThumbnail, row.komkavkeyi), 0, bitmap,
                                              1) != 0)
                edct::Drop(bitmap);
            if (row.komlf1i != 0) {
                // Without a picture connector the component counts as not locked.
                locked = connector && connector->IsPictureLocked(row.komlf1i) ? 1 : 0;
                // An asset without a picture of its own shows its image's, when that one has any.
                if (row.komtyps == edct::kAsset && bitmap.GetBitMap() == fallback.GetBitMap()) {
                    ZTBitMapRef image;
                    // The component's bitmap equals the default one at this point. It is replaced
                    // only when the image request succeeds and delivers something; otherwise it
                    // stays.
                    if (thumbnails.GetThumbnailBitmap(thnKeyObj(row.komlf1i, kImageThumbnail, 0), 0, image, 0) == 0 &&
                        !image.IsEmpty()) {
                        edct::Drop(bitmap);
                        bitmap = image;
                    } else {
                        edct::Drop(image);
                    }
                }
            }
        }
        // Runs for each component, even with no factory or no picture, so that entry i in both
        // vectors belongs to component i.
        m_bitmaps.push_back(bitmap);
        m_locked.push_back(locked);
    }
    // The default thumbnail is shared: only this reference is given back.
    edct::Drop(fallback);
    if (refill)
        if (ZTImageList *view = GetView()) {
            // The view selects by index, and an old index may now stand for another component, so
            // the old selection goes before the new keys are applied.
            view->ClearSelection(1);
            SelectKeys(selected);
            view->Refresh();
        }
    return 0;
}

// An index out of range gives a shared empty reference. A reference into m_bitmaps must not be
// kept across SetComponents, which clears the vector.
const ZTBitMapRef &EleDetailsCompThumbsData::GetBitmap(int32_t index) const {
    static const ZTBitMapRef none;
    return index >= 0 && index < static_cast<int32_t>(m_bitmaps.size()) ? m_bitmaps[static_cast<size_t>(index)] : none;
}

int32_t EleDetailsCompThumbsData::IsLocked(int32_t index) const {
    return index >= 0 && index < static_cast<int32_t>(m_locked.size()) ? m_locked[static_cast<size_t>(index)] : 0;
}

ZTDrawPrimitive *EleDetailsCompThumbsData::GetItem(int32_t index) {
    if (!m_item)
        return nullptr;
    // The one item serves every cell: each field is set, so no cell shows the previous one's picture.
    if (index < 0 || index >= GetCount()) {
        m_item->SetBitmap(ZTBitMapRef());
        m_item->SetCaption(ZTWString());
        m_item->SetSelected(0);
        m_item->SetMarkerKind(0);
        return m_item->GetImpl();
    }
    const auto &row = *static_cast<const komData *>(m_components.GetAt(index));
    m_item->SetCaption(row.kombezc);
    m_item->SetBitmap(GetBitmap(index));
    // With no view attached the item is drawn as not selected.
    m_item->SetSelected(GetView() && GetView()->IsSelected(index) ? 1 : 0);
    m_item->SetMarkerKind(IsLocked(index));
    return m_item->GetImpl();
}

// Indexes out of range are skipped, and a failed Add ends the loop with the keys found so far, so
// 1 can come with a partial list.
int32_t EleDetailsCompThumbsData::GetSelectedKeys(ZTKeyArr &keys) {
    while (keys.GetCount() > 0)
        keys.RemoveAt(keys.GetCount() - 1);
    ZTImageList *view = GetView();
    if (!view)
        return 0;
    ZTKeyArr indexes;
    view->GetSelection(indexes);
    for (int32_t i = 0; i < indexes.GetCount(); ++i) {
        const int32_t index = indexes.GetAt(i);
        if (index >= 0 && index < GetCount() &&
            keys.Add(static_cast<const komData *>(m_components.GetAt(index))->komkeyi) != 0)
            break;
    }
    return keys.GetCount() > 0 ? 1 : 0;
}

// The indexes follow the order of the keys, not of the components: components 10, 20, 30 and keys
// 30, 10 give indexes 2, 0. Unknown keys are skipped, and the inner break takes the first
// component with a key. If an index cannot be stored, the view keeps its selection.
void EleDetailsCompThumbsData::SelectKeys(const ZTKeyArr &keys) {
    ZTImageList *view = GetView();
    if (!view)
        return;
    ZTKeyArr indexes;
    for (int32_t k = 0; k < keys.GetCount(); ++k)
        for (int32_t i = 0; i < GetCount(); ++i)
            if (static_cast<const komData *>(m_components.GetAt(i))->komkeyi == keys.GetAt(k)) {
                if (indexes.Add(i) != 0)
                    return;
                break;
            }
    view->SetSelection(indexes);
    view->Refresh();
}
