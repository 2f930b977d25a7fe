/*
 * Keeps a list of image keys in display order and a map from key to thumbnail entry, and supplies
 * the image list view with cells built from them. LoadImages and LoadListImages both end in
 * LoadKeys, which opens each new picture, withholds hidden ones and fills an entry through
 * FillEntry. GetItem later combines that entry with a freshly fetched bitmap in one shared cell
 * object. The view knows positions while callers use keys, so the selection methods translate
 * between the two through the key list.
 */
#include "modules/picturesui/models/ImageBrowserImageListData.h"

#include "base/core/list/MCData2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTImageList.h"
#include "base/core/misc/ZTTextHandler.h"
#include "managers/sql/VeskNGErrors.h"
#include "base/core/object/ZTErrors.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxImageListItem.h"
#include "modules/pictures/PictErrors.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/pictures/ZTPictCon2.h"
#include "modules/picturesui/models/OpenedPict.h"

#include <new>

namespace vesk::modPict {

namespace {

constexpr int32_t kMayNotSeeOne = (1 << 16) | 141;
constexpr int32_t kMayNotSeeAll = (1 << 16) | 142;

// The holder is emptied first, so it never still holds an earlier image after a failure. A missing
// connector is reported as ERR_SUBSYS, and callers also test the holder because code 0 may come
// with a null image.
int32_t Open(ZTPictCon2 *connector, int32_t key, OpenedPict &out) {
    out.reset();
    if (!connector)
        return ZTErr::ERR_SUBSYS;
    ZTPict2 *image = nullptr;
    const int32_t rc = connector->OpenPicture(key, image);
    out.reset(image);
    return rc;
}

} // namespace

// The old lines are dropped first; if adding fails, the lines added so far remain.
int32_t CThumbImage::SetInfoLines(const ZTWStrArr &lines) {
    m_infoLines.SetSize(0);
    for (int32_t i = 0; i < lines.GetCount(); ++i)
        if (const int32_t rc = m_infoLines.Add(lines.GetAt(i)))
            return rc;
    return 0;
}

// The low three bytes are red, green and blue from high to low. For example, 0x00FF8000 gives 1.0,
// 128/255 (about 0.502) and 0.0 with mark kind 3. For kNoMark just the kind is set to 0 and the
// old colour stays, so the kind decides whether there is a mark.
void CThumbImage::SetMarkColour(int32_t packed) {
    if (packed == kNoMark) {
        m_markKind = 0;
        return;
    }
    m_markKind = 3;
    const uint32_t v = static_cast<uint32_t>(packed);
    m_markColour = IxRgbColor(((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0);
}

// The allocation may yield null and a constructor cannot return a code, so GetItem tests m_item
// before using it.
ImageBrowserImageListData::ImageBrowserImageListData(ImageThumbSource &source)
    : m_source(source), m_item(new (std::nothrow) IxImageListItem) {}

// Defined here, where IxImageListItem is a complete type; the header merely declares it, and the
// unique_ptr needs the full type to delete it.
ImageBrowserImageListData::~ImageBrowserImageListData() = default;

const CThumbImage *ImageBrowserImageListData::FindEntry(int32_t key) const {
    const auto found = m_entries.find(key);
    return found == m_entries.end() ? nullptr : found->second.get();
}

int32_t ImageBrowserImageListData::GetBadgeOf(int32_t key) const {
    if (m_marked2.Find(key) >= 0)
        return kMarkedBadge2;
    return m_marked1.Find(key) >= 0 ? kMarkedBadge1 : 0;
}

// One cell object serves all positions and is refilled on each call, so the returned primitive
// describes the latest index until the next call.
ZTDrawPrimitive *ImageBrowserImageListData::GetItem(int32_t index) {
    if (!m_item)
        return nullptr;
    const int32_t key = GetKeyAt(index);
    const CThumbImage *entry = FindEntry(key);
    if (!entry)
        return m_item->GetImpl();
    // Starts empty, so a picture that cannot be opened replaces the bitmap of the previously drawn
    // cell with none, while caption and marks still appear.
    ZTBitMapRef thumbnail;
    OpenedPict image;
    if (Open(m_source.GetConnector(), key, image) == 0 && image)
        ZTDiscard(image->GetBitmap(ZTPict2::kKindThumbnail, thumbnail), "a cell without a picture");
    m_item->SetBitmap(thumbnail);
    // The cell counts the picture itself; this reference lets its own count go.
    thumbnail.Release();
    thumbnail.Detach();
    m_item->SetCaption(entry->GetCaption());
    m_item->SetTextLines(entry->GetInfoLines());
    m_item->SetSelected(GetView() && GetView()->IsSelected(index) ? 1 : 0);
    m_item->SetCrossedOut(entry->GetCrossed());
    m_item->SetMarkerKind(entry->GetMarkKind());
    m_item->SetMarkerColor(entry->GetMarkColour());
    m_item->SetBadgeId(GetBadgeOf(key));
    return m_item->GetImpl();
}

void ImageBrowserImageListData::Redraw() {
    if (GetView())
        GetView()->Refresh();
}

// Keys and entries are emptied together because they must match. The selection goes too, as it
// refers to positions that no longer exist; the two marked sets are kept.
void ImageBrowserImageListData::Clear() {
    m_keys.FreeBlock();
    m_entries.clear();
    if (GetView())
        GetView()->ClearSelection(1);
}

int32_t ImageBrowserImageListData::ClearAndRedraw() {
    Clear();
    Redraw();
    return 0;
}

bool ImageBrowserImageListData::MayShow(int32_t key) {
    if (m_source.MaySeeAllImages())
        return true;
    int32_t hidden = 0;
    // A row that is not at hand cannot be shown as visible.
    return m_source.GetHiddenFlag(key, hidden) && hidden != 1;
}

// Used for new entries and for refreshing existing ones. Without a connector the crossed-out flag
// and the mark keep their former values.
int32_t ImageBrowserImageListData::FillEntry(CThumbImage &entry, ZTPict2 &image) {
    ZTWString name;
    entry.SetCaption(image.GetName(name));
    if (ZTPictCon2 *connector = m_source.GetConnector()) {
        entry.SetCrossed(connector->IsPictureExpired(entry.Hash()) ? 1 : 0);
        entry.SetMarkColour(connector->GetPictureState(entry.Hash()));
    }
    ZTWStrArr lines;
    if (const int32_t rc = m_source.GetInfoLines(image, lines))
        return rc;
    return entry.SetInfoLines(lines);
}

// Pictures already listed are skipped, and so is a key that occurs twice in the input. An
// allocation or fill failure ends the loop, while a failure to open a picture does not; entries
// made before then stay listed.
int32_t ImageBrowserImageListData::LoadKeys(const ZTKeyArr &keys, bool filterHidden, int32_t &withheld) {
    withheld = 0;
    int32_t code = 0;
    int32_t deferred = 0;
    for (int32_t i = 0; code == 0 && i < keys.GetCount(); ++i) {
        const int32_t key = keys.GetAt(i);
        if (m_keys.Find(key) >= 0)
            continue;
        OpenedPict image;
        const int32_t opened = Open(m_source.GetConnector(), key, image);
        if (opened != 0 || !image) {
            // A picture that is gone from the database or deleted is passed over silently. Other
            // codes are remembered, the last one winning, and returned after the remaining keys
            // have been tried.
            if (opened != 0 && opened != VESKNGERR_BLD_NOT_IN_DB && opened != PictErr::ASSET_DELETED)
                deferred = opened;
            continue;
        }
        if (filterHidden && !MayShow(key)) {
            ++withheld;
            continue;
        }
        auto entry = std::unique_ptr<CThumbImage>(new (std::nothrow) CThumbImage(key, ZTWString()));
        if (!entry) {
            code = ZTErr::ALLOCERR;
            break;
        }
        if ((code = FillEntry(*entry, *image)) != 0)
            break;
        // The key is added before the entry is stored, and nothing is stored if that fails, so the
        // map gets no entry without a listed key.
        if ((code = m_keys.Add(key)) != 0)
            break;
        m_entries[key] = std::move(entry);
    }
    Redraw();
    return code != 0 ? code : deferred;
}

// The keys are copied before anything is cleared, so a failed copy leaves the list as it was.
int32_t ImageBrowserImageListData::LoadImages(const ZTKeyArr &keys, int32_t clearFirst) {
    ZTKeyArr copy;
    if (copy.CopyFrom(keys) != 0)
        return ZTErr::ALLOCERR;
    if (clearFirst)
        Clear();
    if (ZTPictCon2 *connector = m_source.GetConnector())
        if (const int32_t rc = connector->PreloadPictures(copy)) {
            Redraw();
            return rc;
        }
    int32_t withheld = 0;
    const int32_t rc = LoadKeys(copy, true, withheld);
    // The text depends on the number of keys asked for, not on the number withheld: one withheld
    // out of five takes the second text. An error code suppresses the alert.
    if (rc == 0 && withheld > 0)
        ZTDiscard(IxModalAlert(GetTextById(copy.GetCount() == 1 ? kMayNotSeeOne : kMayNotSeeAll), IxAlertOk, 0, 1),
                  "OK is the only answer");
    return rc;
}

// The list is emptied before the keys are gathered, so a failure leaves it empty. The withheld
// count is dropped here, and no alert appears.
int32_t ImageBrowserImageListData::LoadListImages(MCDataBas2 &list) {
    ZTDiscard(ClearAndRedraw(), "always 0");
    ZTKeyArr keys;
    for (int32_t i = 0; i < list.GetRowCount(); ++i)
        if (keys.Add(list.GetRowKey(i)) != 0)
            return ZTErr::ALLOCERR;
    int32_t withheld = 0;
    // The list may come from a filler that did not filter: the thumbnails filter again.
    return LoadKeys(keys, true, withheld);
}

// Refills the entries of listed keys in place, so order and selection stay; unlisted keys are
// ignored. The first failure ends the loop, but the view is still redrawn.
int32_t ImageBrowserImageListData::RefreshImages(const ZTKeyArr &keys) {
    int32_t code = 0;
    for (int32_t i = 0; code == 0 && i < keys.GetCount(); ++i) {
        const int32_t key = keys.GetAt(i);
        const auto found = m_entries.find(key);
        if (found == m_entries.end())
            continue;
        OpenedPict image;
        code = Open(m_source.GetConnector(), key, image);
        if (code == 0 && image)
            code = FillEntry(*found->second, *image);
    }
    Redraw();
    return code;
}

// The view's selection consists of positions, which shift on removal, so it is read as keys first
// and set again afterwards. With keys 10, 20, 30 and 30 selected at position 2, removing 10 puts
// 30 at position 1, and SelectImages finds it there.
int32_t ImageBrowserImageListData::RemoveImages(const ZTKeyArr &keys) {
    ZTKeyArr selection;
    if (const int32_t rc = GetSelectedImageKeys(selection))
        return rc;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const int32_t at = m_keys.Find(keys.GetAt(i));
        if (at < 0)
            continue;
        m_keys.RemoveAt(at);
        m_entries.erase(keys.GetAt(i));
    }
    ZTKeyArr kept;
    for (int32_t i = 0; i < selection.GetCount(); ++i)
        if (keys.Find(selection.GetAt(i)) < 0)
            if (const int32_t rc = kept.Add(selection.GetAt(i)))
                return rc;
    const int32_t rc = SelectImages(kept);
    Redraw();
    return rc;
}

// Replaces the selection; keys that are not listed are left out. Without a view there is nothing
// to select and 0 is returned.
int32_t ImageBrowserImageListData::SelectImages(const ZTKeyArr &keys) {
    if (!GetView())
        return 0;
    ZTKeyArr indexes;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const int32_t at = m_keys.Find(keys.GetAt(i));
        if (at >= 0)
            if (const int32_t rc = indexes.Add(at))
                return rc;
    }
    GetView()->SetSelection(indexes);
    Redraw();
    return 0;
}

// Appends to out without emptying it, so callers pass an empty array. Positions outside the key
// list are skipped.
int32_t ImageBrowserImageListData::GetSelectedImageKeys(ZTKeyArr &out) {
    if (!GetView())
        return 0;
    ZTKeyArr indexes;
    GetView()->GetSelection(indexes);
    for (int32_t i = 0; i < indexes.GetCount(); ++i)
        if (indexes.GetAt(i) >= 0 && indexes.GetAt(i) < m_keys.GetCount())
            if (const int32_t rc = out.Add(m_keys.GetAt(indexes.GetAt(i))))
                return rc;
    return 0;
}

int32_t ImageBrowserImageListData::GetImageKeys(ZTKeyArr &out) {
    if (!GetView())
        return 0;
    return out.CopyFrom(m_keys);
}

// A failed read, an empty selection and a multiple selection all give 0.
int32_t ImageBrowserImageListData::GetSelectedImage() {
    ZTKeyArr selected;
    if (GetSelectedImageKeys(selected) != 0 || selected.GetCount() != 1)
        return 0;
    return selected.GetAt(0);
}

// Does not redraw; the badges change when the cells are next drawn.
int32_t ImageBrowserImageListData::SetMarkedImages(const ZTKeyArr &set1, const ZTKeyArr &set2) {
    if (const int32_t rc = m_marked1.CopyFrom(set1))
        return rc;
    return m_marked2.CopyFrom(set2);
}

} // namespace vesk::modPict
