// The import palette's light table: the files collected from the file tree, each with its
// thumbnail. An entry keeps the full path it was added with, since the tree numbers its nodes
// afresh on every rebuild and a key alone would then name another file. Files over 50 MiB are
// never read; a file that cannot be read shows the placeholder.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTImageListData.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>
#include <memory>
#include <vector>

class IxImageListItem;
class ImageFileThumb;
class LBArray2;
class ZTBitMapRef;

namespace vesk::modPict {

class ImageFileListData : public ZTImageListData {
public:
    static constexpr int32_t kPlaceholderBitmap = 24000;
    static constexpr int32_t kLargestReadFile = 52428800;
    static constexpr int32_t kThumbnailSide = 100;

    ImageFileListData();
    ~ImageFileListData() override;

    int32_t GetCount() override { return int32_t(m_entries.size()); }
    // The entry's node key; 0 outside the list.
    int32_t GetKeyAt(int32_t index) override;
    int32_t GetIndexOf(int32_t key) override;
    ZTDrawPrimitive *GetItem(int32_t index) override;
    uint16_t GetCellWidth() override { return m_itemWidth; }
    uint16_t GetCellHeight() override { return m_itemHeight; }
    void SetItemWidth(uint16_t width) { m_itemWidth = width; }
    void SetItemHeight(uint16_t height) { m_itemHeight = height; }

    // Entries of (node key, full path), in order; a file already listed is skipped, and a key
    // another file holds is replaced by an unused one. The first
    // failure stops and is returned; the view is redrawn either way.
    [[nodiscard]] int32_t AddFiles(const LBArray2 &entries, int32_t clearFirst);
    [[nodiscard]] int32_t RemoveFiles(const ZTKeyArr &keys);
    [[nodiscard]] int32_t SelectFiles(const ZTKeyArr &keys);
    [[nodiscard]] int32_t GetSelectedFileKeys(ZTKeyArr &out);
    [[nodiscard]] int32_t GetFileKeys(ZTKeyArr &out);
    // The full path the entry was added with; false for a key not listed.
    bool GetPath(int32_t key, ZTWString &path) const;
    // A new reference to the entry's thumbnail, which the caller releases; false for a key not
    // listed.
    bool GetThumbnail(int32_t key, ZTBitMapRef &out) const;
    void Clear();
    void Redraw();

private:
    struct Entry;
    [[nodiscard]] int32_t AddFile(int32_t key, const ZTWString &path);
    const Entry *Find(int32_t key) const;
    const Entry *FindPath(const ZTWString &path) const;
    int32_t UnusedKey() const;

    std::vector<std::unique_ptr<Entry>> m_entries;
    std::unique_ptr<IxImageListItem> m_item;
    uint16_t m_itemWidth = 100;
    uint16_t m_itemHeight = 100;
};

} // namespace vesk::modPict
