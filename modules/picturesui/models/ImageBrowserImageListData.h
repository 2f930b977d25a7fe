// The image browser's thumbnails: the listed image keys in display order, each with its caption,
// info lines, crossed-out flag and workflow mark, and two sets of keys marked by a badge. The
// picture itself is fetched each time a cell is drawn.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/ZTImageListData.h"
#include "base/core/object/ZTHashObj.h"
#include "base/core/string/ZTWString.h"
#include "ix/objects/IxRgbColor.h"

#include <cstdint>
#include <map>
#include <memory>

class IxImageListItem;
class MCDataBas2;
class ZTBitMapRef;
class ZTPict2;
class ZTPictCon2;

namespace vesk::modPict {

// What the thumbnails read of the asset store and the user's rights.
class ImageThumbSource {
public:
    virtual ~ImageThumbSource() = default;
    // Null: no connector.
    virtual ZTPictCon2 *GetConnector() = 0;
    virtual bool MaySeeAllImages() = 0;
    // The hidden flag of the connector's cached row; false when the row is not at hand.
    virtual bool GetHiddenFlag(int32_t key, int32_t &hidden) = 0;
    // The lines the pictures module shows under a thumbnail.
    [[nodiscard]] virtual int32_t GetInfoLines(ZTPict2 &image, ZTWStrArr &lines) = 0;
};

class CThumbImage : public ZTHashObj {
public:
    // The connector's packed colour that means "no mark".
    static constexpr int32_t kNoMark = static_cast<int32_t>(0x80000000u);

    CThumbImage(int32_t key, const ZTWString &caption) : m_key(key), m_caption(caption) {}
    int32_t Hash() const override { return m_key; }

    void SetCaption(const ZTWString &caption) { m_caption = caption; }
    void SetCrossed(int32_t crossed) { m_crossed = crossed; }
    void SetMarkKind(int16_t kind) { m_markKind = kind; }
    [[nodiscard]] int32_t SetInfoLines(const ZTWStrArr &lines);
    void SetMarkColour(int32_t packed);

    const ZTWString &GetCaption() const { return m_caption; }
    const ZTWStrArr &GetInfoLines() const { return m_infoLines; }
    int32_t GetCrossed() const { return m_crossed; }
    int16_t GetMarkKind() const { return m_markKind; }
    IxRgbColor GetMarkColour() const { return m_markColour; }

private:
    int32_t m_key;
    ZTWString m_caption;
    ZTWStrArr m_infoLines;
    int32_t m_crossed = 0;
    int16_t m_markKind = 0;
    IxRgbColor m_markColour{1.0, 1.0, 1.0};
};

class ImageBrowserImageListData : public ZTImageListData {
public:
    static constexpr int32_t kMarkedBadge1 = 23115; // blue square
    static constexpr int32_t kMarkedBadge2 = 23185; // orange diamond
    static constexpr int16_t kInfoLineHeight = 12;

    explicit ImageBrowserImageListData(ImageThumbSource &source);
    ~ImageBrowserImageListData() override;

    int32_t GetCount() override { return m_keys.GetCount(); }
    int32_t GetKeyAt(int32_t index) override { return m_keys.GetAt(index); }
    int32_t GetIndexOf(int32_t key) override { return m_keys.Find(key); }
    ZTDrawPrimitive *GetItem(int32_t index) override;
    uint16_t GetCellWidth() override { return static_cast<uint16_t>(m_itemWidth); }
    uint16_t GetCellHeight() override { return static_cast<uint16_t>(m_itemHeight); }

    void Clear();
    [[nodiscard]] int32_t ClearAndRedraw();
    // Keys not yet listed are added in the given order; for a user who may not see hidden
    // images, every image whose row is hidden or not at hand is withheld, with one alert.
    [[nodiscard]] int32_t LoadImages(const ZTKeyArr &keys, int32_t clearFirst);
    // The rows of the list in its order, hidden images withheld as above.
    [[nodiscard]] int32_t LoadListImages(MCDataBas2 &list);
    [[nodiscard]] int32_t RefreshImages(const ZTKeyArr &keys);
    [[nodiscard]] int32_t RemoveImages(const ZTKeyArr &keys);
    [[nodiscard]] int32_t SelectImages(const ZTKeyArr &keys);
    [[nodiscard]] int32_t GetSelectedImageKeys(ZTKeyArr &out);
    [[nodiscard]] int32_t GetImageKeys(ZTKeyArr &out);
    // The key of the one selected image, else 0.
    [[nodiscard]] int32_t GetSelectedImage();
    [[nodiscard]] int32_t SetMarkedImages(const ZTKeyArr &set1, const ZTKeyArr &set2);
    void SetItemWidth(int16_t width) { m_itemWidth = width; }
    void SetItemHeight(int16_t height) { m_itemHeight = height; }
    static int16_t GetInfoLineHeight() { return kInfoLineHeight; }

    const CThumbImage *FindEntry(int32_t key) const;
    // The badge a cell of the key carries: set 2 before set 1, else none (0).
    [[nodiscard]] int32_t GetBadgeOf(int32_t key) const;

private:
    [[nodiscard]] int32_t LoadKeys(const ZTKeyArr &keys, bool filterHidden, int32_t &withheld);
    [[nodiscard]] int32_t FillEntry(CThumbImage &entry, ZTPict2 &image);
    bool MayShow(int32_t key);
    void Redraw();

    ImageThumbSource &m_source;
    ZTKeyArr m_keys;
    std::map<int32_t, std::unique_ptr<CThumbImage>> m_entries;
    std::unique_ptr<IxImageListItem> m_item;
    int16_t m_itemWidth = 100;
    int16_t m_itemHeight = 100;
    ZTKeyArr m_marked1;
    ZTKeyArr m_marked2;
};

} // namespace vesk::modPict
