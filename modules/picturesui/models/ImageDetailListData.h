// The image browser's detail view: one row per image with the values of its information list,
// a preview column and, with clusters in use, a cluster column. Rows carry their texts, so
// sorting reads no image again.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCVarData2.h"

#include <cstdint>
#include <memory>

class IxPrimitiveBmp;
class IxPrimitiveRender;
class LBArray2;
class ZTBitMapRef;
class ZTConfig;
class ZTNotify;
class ZTPictCon2;
class ZTWStrArr;

namespace vesk::modPict {

// What the detail list reads of the asset store and the user's rights.
class ImageDetailSource {
public:
    virtual ~ImageDetailSource() = default;
    // Null: no connector.
    virtual ZTPictCon2 *GetConnector() = 0;
    virtual bool MaySeeAllImages() = 0;
    // The standard connector's row of the image; false when it is not at hand.
    virtual bool GetImageRow(int32_t key, int32_t &assetType, int32_t &hidden) = 0;
    [[nodiscard]] virtual int32_t GetClusterNames(int32_t key, ZTWStrArr &names) = 0;
    // Whether the cluster names come from the standard connector (the only one that keeps them).
    virtual bool HasClusterNames() { return true; }
    // "VESK | Admin | UseCluster".
    virtual bool UseCluster() = 0;
    // The information-list option word of the settings module.
    virtual int32_t GetInfoFlags() = 0;
};

class ImageDetailListData : public MCVarData2 {
public:
    static constexpr int32_t kListId = 20024;
    static constexpr int32_t kPreviewColumn = 64;
    static constexpr int32_t kClusterColumn = 62;
    static constexpr int32_t kLastInfoColumn = 61;
    enum SortKind : int32_t { kSortText = 0, kSortNumber = 1, kSortDate = 2 };

    ImageDetailListData(const char *listName, ZTConfig *ownerConfig);
    ~ImageDetailListData() override;
    ImageDetailListData(const ImageDetailListData &) = delete;
    ImageDetailListData &operator=(const ImageDetailListData &) = delete;

    // The 63 columns; the list's settings are kept as "ImageDetailListData".
    [[nodiscard]] int32_t Init(ImageDetailSource &source);
    // Titles from the first image's information list; sameType 1 keeps it only while every
    // image has the first one's asset type, else the fields after the marker are "F1", "F2", ...
    [[nodiscard]] int32_t SetupColumns(const ZTKeyArr &keys, int32_t sameType);
    // With the customer edition's connector: sameType becomes 0 at the first image that does not
    // match the first image's value of the connector's first criterion.
    [[nodiscard]] int32_t SameCriterionValue(ZTPictCon2 &connector, const ZTKeyArr &keys, int32_t &sameType);
    // The columns titled for the chosen images (their own user-field labels when they share an
    // asset type), the grid drawn again.
    [[nodiscard]] int32_t RetitleColumns(const ZTKeyArr &keys);
    [[nodiscard]] int32_t FillRow(int32_t key, LBArray2 &texts);
    // Hidden images are left out for users who may not see them. A failing image is left out
    // and its code returned after the others; a cancel stops the filling (0x70001).
    [[nodiscard]] int32_t ShowImages(const ZTKeyArr &keys, int32_t clear, ZTNotify *progress);
    [[nodiscard]] int32_t UpdateRows(const ZTKeyArr &keys);
    [[nodiscard]] int32_t GetRowKeys(ZTKeyArr &keys) const;
    void SortByColumn(int32_t columnId);
    void ReverseOrder();
    // Sorts by the column at the sort position (the header click), keeping the selection by key.
    void SortRows(ZTKeyArr &) override;

    static SortKind SortKindOf(int32_t columnId);
    // The preview's size in its cell: fitted into the column width and the picture row height,
    // one point of margin each side; 0 by 0 for an empty bitmap.
    static void PreviewPictureSize(int32_t width, int32_t height, int32_t columnWidth, int32_t rowHeight,
                                   double &outWidth, double &outHeight);
    void SetPictureRowHeight(int32_t height) { m_pictureRowHeight = height; }
    int32_t GetPictureRowHeight() const { return m_pictureRowHeight; }
    // The image's small picture (kind 0); empty when the image cannot be opened. The caller
    // releases the reference.
    void GetPreview(int32_t key, ZTBitMapRef &out);
    // The preview column's cells: one renderer and one picture shared by every cell, the picture
    // fitted into the column and the picture row height; none for an empty preview.
    ZTCellRenderer2 *GetCellGraphic(int32_t columnId, int32_t rowKey) override;
    const IxPrimitiveBmp *GetCellPicture() const { return m_cellPicture.get(); }

private:
    [[nodiscard]] int32_t InfoList(int32_t key, ZTWStrArr &labels, ZTWStrArr &values);
    bool IsShownToUser(int32_t key);

    ImageDetailSource *m_source = nullptr;
    bool m_clusterColumnOn = false;
    int32_t m_pictureRowHeight = 16;
    std::unique_ptr<IxPrimitiveBmp> m_cellPicture;
    std::unique_ptr<IxPrimitiveRender> m_cellRenderer;
};

} // namespace vesk::modPict
