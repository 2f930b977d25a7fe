/*
 * Holds picture files as owned entries of key, path and thumbnail for an image list view. Adding
 * obtains the bitmap first and appends an entry only once it is complete, so m_entries never holds
 * one without its thumbnail. Callers work with keys while the view works with indexes, so the
 * selection methods translate between them by linear search, and an index is good only until the
 * next erase or clear. Drawing refills the single m_item for each requested cell. Without a view
 * the entries can still be changed, and the selection steps are skipped.
 */
#include "modules/picturesui/models/ImageFileListData.h"

#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTImageList.h"
#include "base/core/object/ZTErrors.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "base/io/file/ZTWPath.h"
#include "ix/window/BmpStore.h"
#include "ix/window/IxImageListItem.h"
#include "modules/pictures/ImageFileThumb.h"

#include <algorithm>
#include <climits>
#include <new>

namespace vesk::modPict {

struct ImageFileListData::Entry {
    int32_t key = 0;
    ZTWString path;
    std::unique_ptr<ImageFileThumb> thumb;
};

namespace image_file_list_data {

constexpr int32_t kFormatEps = 11;
constexpr int32_t kFormatUnscaled = 13;

void Drop(ZTBitMapRef &bitmap) {
    bitmap.Release();
    bitmap.Detach();
}

// The file's thumbnail, or the placeholder for a file too large to read or one that cannot be
// read. Only a bitmap read from the file is scaled: the placeholder is shared by the store.
int32_t MakeThumbnail(const ZTWPath &path, ZTBitMapRef &out) {
    ZTWPath file(path);
    int32_t size = 0;
    // The limit is inclusive: a file of exactly 52428800 bytes is still loaded, one byte more
    // gives the placeholder. A failing GetSize ends the test before size is looked at.
    const bool readable = file.GetSize(size) == 0 && size <= ImageFileListData::kLargestReadFile;
    if (readable) {
        if (const int32_t rc = BitmapLoadFile(path, &out))
            return rc;
        if (!out.IsEmpty()) {
            // A format that cannot be determined stays -1 and, like the two formats excluded
            // below, keeps the bitmap at the size it was read.
            int32_t format = -1;
            if (out.GetBitMap()->GetImageFormat(format) != 0)
                format = -1;
            if (format >= 0 && format != kFormatEps && format != kFormatUnscaled)
                return BitmapScaleToFit(&out, ImageFileListData::kThumbnailSide);
            return 0;
        }
        // Reached when loading reported success but gave no bitmap; out is emptied before the
        // store fills it.
        Drop(out);
    }
    return BmpStore::Register(ImageFileListData::kPlaceholderBitmap, out);
}

} // namespace image_file_list_data

// The allocation may yield null, which GetItem checks before each use.
ImageFileListData::ImageFileListData() : m_item(new (std::nothrow) IxImageListItem) {}

ImageFileListData::~ImageFileListData() = default;

// The 0 for an index outside the list doubles as "no entry", and GetSelectedFileKeys relies on it
// to skip such indexes.
int32_t ImageFileListData::GetKeyAt(int32_t index) {
    return index >= 0 && index < GetCount() ? m_entries[index]->key : 0;
}

int32_t ImageFileListData::GetIndexOf(int32_t key) {
    for (int32_t i = 0; i < GetCount(); ++i)
        if (m_entries[i]->key == key)
            return i;
    return -1;
}

const ImageFileListData::Entry *ImageFileListData::Find(int32_t key) const {
    for (const auto &entry : m_entries)
        if (entry->key == key)
            return entry.get();
    return nullptr;
}

const ImageFileListData::Entry *ImageFileListData::FindPath(const ZTWString &path) const {
    for (const auto &entry : m_entries)
        if (entry->path.Compare(path) == 0)
            return entry.get();
    return nullptr;
}

// One above the highest key, starting from 0: keys 3 and 7 give 8, an empty list gives 1.
int32_t ImageFileListData::UnusedKey() const {
    int32_t highest = 0;
    for (const auto &entry : m_entries)
        highest = std::max(highest, entry->key);
    return highest + 1;
}

// The returned primitive belongs to m_item and is overwritten by the next call, so it must not be
// kept for several cells. An index outside the list gets the item as it was last filled.
ZTDrawPrimitive *ImageFileListData::GetItem(int32_t index) {
    if (!m_item)
        return nullptr;
    if (index < 0 || index >= GetCount())
        return m_item->GetImpl();
    const Entry &entry = *m_entries[index];
    ZTBitMapRef thumbnail;
    entry.thumb->GetThumbnail(thumbnail);
    m_item->SetBitmap(thumbnail);
    // GetThumbnail handed out a reference of its own, which has to be given back on each draw.
    image_file_list_data::Drop(thumbnail);
    m_item->SetCaption(entry.thumb->GetFileName());
    m_item->SetSelected(GetView() && GetView()->IsSelected(index) ? 1 : 0);
    return m_item->GetImpl();
}

int32_t ImageFileListData::AddFile(int32_t key, const ZTWString &text) {
    ZTWPath path(text, ZTWPath::PLATFORM_PATH_TYPE);
    ZTBitMapRef bitmap;
    if (const int32_t rc = image_file_list_data::MakeThumbnail(path, bitmap)) {
        image_file_list_data::Drop(bitmap);
        return rc;
    }
    auto entry = std::unique_ptr<Entry>(new (std::nothrow) Entry);
    if (entry) {
        entry->key = key;
        entry->path = text;
        entry->thumb.reset(new (std::nothrow) ImageFileThumb(entry.get(), path.GetPartText(INT_MAX, 0), bitmap));
    }
    // Dropped before the allocation check so that the failing path gives up the local reference
    // too.
    image_file_list_data::Drop(bitmap);
    if (!entry || !entry->thumb)
        return ZTErr::ALLOCERR;
    m_entries.push_back(std::move(entry));
    return 0;
}

int32_t ImageFileListData::AddFiles(const LBArray2 &entries, int32_t clearFirst) {
    if (clearFirst)
        m_entries.clear();
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < entries.GetCount(); ++i) {
        const ZTWString *text = entries.GetTextAt(i);
        if (!text || FindPath(*text))
            continue;
        // A rebuilt tree numbers its nodes afresh: a key another file holds here is replaced by
        // one no entry has, so the new file is not taken for the old one.
        int32_t key = entries.GetKeyAt(i);
        // With keys 4 and 5 listed, a new path arriving under key 4 is stored under 6. The
        // caller's key can therefore differ from the stored one, and GetFileKeys tells the stored
        // one.
        if (Find(key))
            key = UnusedKey();
        rc = AddFile(key, *text);
    }
    Redraw();
    return rc;
}

// Erasing shifts the indexes behind the removed entry, so the selection is saved as keys first and
// turned back into indexes afterwards. With keys 10, 11, 12 and index 2 selected, removing 10
// keeps key 12 selected at index 1. An error while saving returns before anything is erased.
int32_t ImageFileListData::RemoveFiles(const ZTKeyArr &keys) {
    ZTKeyArr kept;
    if (GetView()) {
        // The entries still selected stay selected under their new indexes.
        ZTKeyArr selected;
        GetView()->GetSelection(selected);
        for (int32_t i = 0; i < selected.GetCount(); ++i) {
            const int32_t key = GetKeyAt(selected.GetAt(i));
            if (keys.Find(key) < 0)
                if (const int32_t rc = kept.Add(key))
                    return rc;
        }
    }
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const int32_t index = GetIndexOf(keys.GetAt(i));
        // Keys that are not listed, or appear twice in the argument, find no index and are passed
        // over.
        if (index >= 0)
            m_entries.erase(m_entries.begin() + index);
    }
    if (GetView()) {
        ZTKeyArr indexes;
        for (int32_t i = 0; i < kept.GetCount(); ++i)
            if (const int32_t rc = indexes.Add(GetIndexOf(kept.GetAt(i))))
                return rc;
        GetView()->SetSelection(indexes);
        GetView()->Refresh();
    }
    return 0;
}

int32_t ImageFileListData::SelectFiles(const ZTKeyArr &keys) {
    if (!GetView())
        return 0;
    ZTKeyArr indexes;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const int32_t index = GetIndexOf(keys.GetAt(i));
        if (index >= 0)
            if (const int32_t rc = indexes.Add(index))
                return rc;
    }
    GetView()->SetSelection(indexes);
    GetView()->Refresh();
    return 0;
}

// Keys are appended to out, which is not cleared first; without a view it stays as passed in.
int32_t ImageFileListData::GetSelectedFileKeys(ZTKeyArr &out) {
    if (!GetView())
        return 0;
    ZTKeyArr selected;
    GetView()->GetSelection(selected);
    for (int32_t i = 0; i < selected.GetCount(); ++i)
        if (const int32_t key = GetKeyAt(selected.GetAt(i)))
            if (const int32_t rc = out.Add(key))
                return rc;
    return 0;
}

int32_t ImageFileListData::GetFileKeys(ZTKeyArr &out) {
    for (const auto &entry : m_entries)
        if (const int32_t rc = out.Add(entry->key))
            return rc;
    return 0;
}

bool ImageFileListData::GetPath(int32_t key, ZTWString &path) const {
    const Entry *entry = Find(key);
    if (entry)
        path = entry->path;
    return entry != nullptr;
}

bool ImageFileListData::GetThumbnail(int32_t key, ZTBitMapRef &out) const {
    const Entry *entry = Find(key);
    if (entry)
        entry->thumb->GetThumbnail(out);
    return entry != nullptr;
}

void ImageFileListData::Clear() {
    // The entries go first, so a repaint caused by the view calls below already sees a count of 0.
    m_entries.clear();
    if (GetView()) {
        GetView()->ClearSelection(1);
        GetView()->Refresh();
    }
}

void ImageFileListData::Redraw() {
    if (GetView())
        GetView()->Refresh();
}

} // namespace vesk::modPict
