// The image browser's search: the rows in use become asset and metadata criteria, the two
// searches run through the pictures modules, their keys are combined for the search mode and
// cut to the light table's size after the images the user may not see are taken out. The palette shows what comes back.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "modules/picturesui/browser/ImageBrowserQueries.h"

#include <cstdint>

class ZTUnknown;
class ZTWConfig;

namespace vesk::modPict {

// What the search asks of the pictures modules and the palette.
class ImageSearchPorts {
public:
    virtual ~ImageSearchPorts() = default;
    // The data-model factory the criteria look their fields up through (null: none).
    virtual ZTUnknown *GetFactory() = 0;
    virtual bool MaySeeAllImages() = 0;
    // The connector's field type of a user field (0 to 9) of an asset type; 0 when unknown.
    virtual int32_t GetUserFieldType(int32_t assetType, int32_t userField) = 0;
    // "Please define the search criteria."
    virtual void AlertNoCriteria() = 0;
    // The connector's sort order and search mode before the criteria run, and its search-wide
    // case flag when the first row is an asset row.
    virtual void PrepareConnector(int32_t sortField, int32_t sortDirection) = 0;
    virtual void SetSearchIgnoreCase(int32_t ignoreCase) = 0;
    [[nodiscard]] virtual int32_t SearchAssets(const ZTObjArr &criteria, ZTKeyArr &keys) = 0;
    [[nodiscard]] virtual int32_t SearchMetadata(const ZTObjArr &criteria, ZTKeyArr &keys) = 0;
    // The keys the shown list holds.
    [[nodiscard]] virtual int32_t GetListedKeys(ZTKeyArr &keys) = 0;
    // The palette's selected images are dropped once the rows are stored.
    virtual void ClearSelection() = 0;
    virtual int32_t GetMaxLightTableEntries() = 0;
    // The image's hidden flag ("bldhids"); false when its row cannot be read.
    virtual bool GetHiddenFlag(int32_t key, int32_t &hidden) = 0;
    // "UpdateAssetDataAfterSearch": cached files of the found images dropped, their rows read.
    virtual bool UpdateAssetDataAfterSearch() = 0;
    [[nodiscard]] virtual int32_t RefreshAssetData(const ZTKeyArr &keys) = 0;
    // A failure that does not stop the search (the result cut to the light table).
    virtual void ReportError(int32_t code) = 0;
};

struct ImageSearchResult {
    bool ran = false; // false: nothing to show (no usable row, or the search was cancelled)
    ZTKeyArr keys;
    bool replace = true;
};

// Stores the rows as the current query and in the history before it searches.
[[nodiscard]] int32_t SearchImages(int32_t mode, ImageCriteria &criteria, int32_t sortField, int32_t sortDirection,
                                   ZTWConfig &settings, QueryHistory &history, ImageSearchPorts &ports,
                                   ImageSearchResult &out);

} // namespace vesk::modPict
