/*
 * Supplies an image list view with the linked images of one element and one media type. Load fills
 * three parallel lists (link keys, captions, thumbnails), and one index addresses the same link in
 * each of them and in the view. GetItem draws from those lists alone, while SelectKeys and
 * GetSelectedKeys translate between link keys and view indexes. An unchanged element and type are
 * not read again, so a caller that knows of changed links must force the load.
 */
#include "modules/mobileui/MultyMediaLinksImageListData.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "base/core/misc/ZTImageList.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/mlkData.h"
#include "ix/window/IxImageListItem.h"
#include "managers/objects/MultyMediaLink.h"
#include "managers/objects/MultyMediaLinkSelector.h"
#include "managers/proxies/MultyMediaLinkMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/pictures/PictFunctions.h"
#include "modules/pictures/ZTPict2.h"

#include <memory>
#include <new>

namespace multimedia_image_list {

constexpr int16_t kMainAsset = 1;

// A reference only holds its count: the list's references release it when the list lets go.
std::shared_ptr<ZTBitMapRef> CountedBitmap() {
    return std::shared_ptr<ZTBitMapRef>(new ZTBitMapRef, ReleaseBitMapRef);
}

} // namespace multimedia_image_list

MultyMediaLinksImageListData::MultyMediaLinksImageListData() : m_item(new (std::nothrow) IxImageListItem) {}

MultyMediaLinksImageListData::~MultyMediaLinksImageListData() = default;

// The media type is left as it is; the emptied element key is what makes the next Load of a real
// element fail the sameness test and read again.
void MultyMediaLinksImageListData::Clear() {
    m_element = proKeyObj();
    m_keys.Reset(0);
    m_texts.clear();
    m_bitmaps.clear();
    if (ZTImageList *view = GetView())
        view->Refresh();
}

int32_t MultyMediaLinksImageListData::Load(const proKeyObj &element, int16_t mediaType, int32_t force) {
    const bool same = element.prokeyi == m_element.prokeyi && element.prokavkeyi == m_element.prokavkeyi &&
                      mediaType == m_mediaType;
    int32_t rc = 0;
    if (!same || force) {
        Clear();
        ZTObjArr keys;
        MultyMediaLinkMgr links(m_factory);
        if (mediaType != -1) {
            ZTObjArr elements;
            if ((rc = elements.Add(element)) == 0)
                rc = links.SelectLinks(MultyMediaLinkSelector(elements, mediaType), keys, 1);
        }
        for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
            const auto *key = static_cast<const mlkKeyObj *>(keys.GetAt(i));
            const MultyMediaLink *link = links.GetLink(*key);
            if (!link)
                continue;
            ZTPict2 *image = nullptr;
            // An open error ends the whole load, whereas success with a null image still lists the
            // link, with an empty caption and an empty bitmap.
            if ((rc = PictOpenImage(link->GetData().mlkbldkeyi, image)) != 0) {
                delete image;
                break;
            }
            auto bitmap = multimedia_image_list::CountedBitmap();
            ZTWString text;
            if (image) {
                // A missing preview still lists the link.
                if (PictGetThumbnail(image, *bitmap, 0) != 0)
                    bitmap = multimedia_image_list::CountedBitmap();
                image->GetName(text);
                delete image;
                // An image named Harbour with link number 3 reads "Harbour, 3" under any other
                // type, but just "Harbour" as the main asset.
                if (mediaType != multimedia_image_list::kMainAsset) {
                    ZTWString number;
                    number.Format(u", %d", static_cast<int>(link->GetData().mlknums));
                    text += number;
                }
            }
            // The key goes in first and the other two follow only when it was added, which keeps
            // the three lists equally long and GetItem's indexing valid.
            if ((rc = m_keys.Add(*key)) == 0) {
                m_texts.push_back(text);
                m_bitmaps.push_back(bitmap);
            }
        }
        // Element and type are recorded only after a complete load. After a failure Clear leaves
        // an empty element key, so the same request is tried again instead of being taken for
        // loaded.
        if (rc == 0) {
            m_mediaType = mediaType;
            m_element = element;
        }
    }
    if (ZTImageList *view = GetView())
        view->Refresh();
    if (rc != 0)
        Clear();
    return rc;
}

const ZTWString &MultyMediaLinksImageListData::GetText(int32_t index) const {
    static const ZTWString none;
    return index >= 0 && index < static_cast<int32_t>(m_texts.size()) ? m_texts[size_t(index)] : none;
}

// One item object is refilled on each call, so the returned primitive describes this index only
// until the next call.
ZTDrawPrimitive *MultyMediaLinksImageListData::GetItem(int32_t index) {
    if (!m_item || index < 0 || index >= GetCount())
        return nullptr;
    m_item->SetCaption(m_texts[size_t(index)]);
    if (m_bitmaps[size_t(index)] && !m_bitmaps[size_t(index)]->IsEmpty())
        m_item->SetBitmap(*m_bitmaps[size_t(index)]);
    m_item->SetSelected(GetView() && GetView()->IsSelected(index) ? 1 : 0);
    return m_item->GetImpl();
}

void MultyMediaLinksImageListData::SelectKeys(const ZTObjArr &keys) {
    ZTImageList *view = GetView();
    if (!view)
        return;
    ZTKeyArr indexes;
    for (int32_t k = 0; k < m_keys.GetCount(); ++k) {
        const auto *held = static_cast<const mlkKeyObj *>(m_keys.GetAt(k));
        // The search ends at the first match, so a key given twice still selects its item once;
        // keys that are not listed are ignored.
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            if (const auto *wanted = dynamic_cast<const mlkKeyObj *>(keys.GetAt(i)); wanted && held->IsEqual(*wanted)) {
                if (indexes.Add(k) != 0)
                    return;
                break;
            }
    }
    view->SetSelection(indexes);
    view->Refresh();
}

int32_t MultyMediaLinksImageListData::GetSelectedKeys(ZTObjArr &out) {
    out.Reset(0);
    ZTImageList *view = GetView();
    if (!view)
        return 0;
    ZTKeyArr indexes;
    view->GetSelection(indexes);
    for (int32_t i = 0; i < indexes.GetCount(); ++i)
        if (indexes.GetAt(i) >= 0 && indexes.GetAt(i) < m_keys.GetCount())
            if (out.Add(*m_keys.GetAt(indexes.GetAt(i))) != 0)
                break;
    return out.GetCount() > 0 ? 1 : 0;
}
