// The image browser's two views of the same images: the detail list fills first and the
// thumbnails follow its rows and order; the information line and the metadata list of the
// selection.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCVarData2.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>
#include <utility>
#include <vector>

class ZTNotify;

namespace vesk::modPict {

class ImageBrowserImageListData;
class ImageDetailListData;

// What the lists hand back to the palette.
class ImageListEvents {
public:
    virtual ~ImageListEvents() = default;
    // A failure shown to the user that does not stop the filling.
    virtual void ReportError(int32_t code) = 0;
    // The keys selected in the shown view and published.
    [[nodiscard]] virtual int32_t SelectKeys(const ZTKeyArr &keys) = 0;
};

class ImageBrowserViews {
public:
    ImageBrowserViews(ImageDetailListData &detail, ImageBrowserImageListData &thumbnails)
        : m_detail(detail), m_thumbnails(thumbnails) {}

    bool thumbnailView = true;
    // The detail list's column the rows are kept sorted by.
    int32_t sortColumn = 2;
    // The connector's sort number of that column and the direction (0 ascending).
    int32_t sortField = 4;
    int32_t sortDirection = 0;

    [[nodiscard]] int32_t GetListedKeys(ZTKeyArr &keys);
    // A call while a fill runs does nothing. Keys listed already in the same order do not
    // reload the detail list; the thumbnails always follow it.
    [[nodiscard]] int32_t ShowImages(const ZTKeyArr &keys, int32_t replace, ZTNotify *progress, int32_t selectAfter,
                                     ImageListEvents &events);
    // A tree selection during a fill: both lists are emptied and the fill stops.
    void RequestClear();
    bool IsShowing() const { return m_showing; }

private:
    ImageDetailListData &m_detail;
    ImageBrowserImageListData &m_thumbnails;
    bool m_showing = false;
    bool m_clearRequested = false;
};

// "%d of %d objects selected".
ZTWString SelectionInfoText(int32_t selected, int32_t listed);

// The lower part of the palette below the list-area top: the tree and the views (main area),
// the information line (14 high), then the shown usage and metadata lists, each under a split
// bar 6 high, the metadata list lowest. Tops are palette coordinates.
struct InfoListLayout {
    int32_t mainHeight = 0;
    int32_t infoTop = 0;
    int32_t usageSplitterTop = 0, usageTop = 0, usageHeight = 0;
    int32_t metaDataSplitterTop = 0, metaDataTop = 0, metaDataHeight = 0;
};

// With settingsApplied the stored heights are taken, else each list takes what the tree leaves
// (at least 100). A main area below 100 takes height from the usage list, then from the
// metadata list, each down to 100. Heights above 99 are stored back.
[[nodiscard]] InfoListLayout LayoutInfoLists(int32_t paletteHeight, int32_t listTop, int32_t treeHeight,
                                             bool showUsage, bool showMetaData, bool settingsApplied,
                                             int32_t &usageListHeight, int32_t &metaDataListHeight);

// The top of the tree and the image lists: below the criteria strip, which lies right under the
// shown rows; with the criteria hidden a row higher than the first row's place.
[[nodiscard]] int32_t ListAreaTop(int32_t criteriaTop, int32_t stripHeight, int32_t rowHeight, int32_t rowCount,
                                  bool criteriaShown);

// The button bar above the criteria, in the order the palette-set configuration lays it out.
extern const int32_t kButtonBarIds[28];

// Where the bar leaves the criteria: their top lies a row and 11 points below the bar's bottom
// (the bar within the palette's width minus 56), at x 3. The two list toggles sit at y 0 right of
// the bar: the metadata toggle at width - 33, the usage toggle one or two buttons of 28 further
// left as the metadata toggle shows. A row is 21 high, or the distance between the first two
// rows when that is above 18; the edition without criteria has none.
struct ButtonBarPlaces {
    int32_t criteriaTop = 0, criteriaLeft = 3;
    int32_t usageToggleX = 0, metaDataToggleX = 0;
};
[[nodiscard]] int32_t CriteriaRowHeight(int32_t rowDistance, bool dunkaEdition);
[[nodiscard]] ButtonBarPlaces PlaceButtonBar(int32_t width, int32_t barBottom, int32_t rowHeight,
                                             bool metaDataToggleShown);

// A criteria row's controls by their offset in the row (field popup 0, item label 1, item popup
// 2, sub-item popup 3, other label 4, operator 5, value edit 6, value popup 7, ignore case 8,
// add 9, remove 10), left to right from the row's left edge with 4 points between; the edit and
// the buttons one point below the popups. Controls the row's kind leaves out are not placed.
struct CriteriaRowPlaces {
    static constexpr int32_t kControls = 11;
    bool placed[kControls] = {};
    int32_t x[kControls] = {}, y[kControls] = {};
    int32_t valueEditWidth = 0; // spans operator and value popup for the full-text kind
};
[[nodiscard]] bool CriteriaKindHasItems(int32_t kind);
[[nodiscard]] CriteriaRowPlaces PlaceCriteriaRow(int32_t kind, bool operatorTakesNoValue, bool ignoreCaseShown,
                                                 const int32_t (&widths)[CriteriaRowPlaces::kControls], int32_t left,
                                                 int32_t top);

// The metadata list: one row per label whose name (before its " (") a tag of the image
// contains, the first such tag's value; labels without a tag give no row.
class ImageMetaDataData : public MCVarData2 {
public:
    static constexpr int32_t kLabelColumn = 1;
    static constexpr int32_t kValueColumn = 2;

    static constexpr int32_t kListId = 20020;

    ImageMetaDataData(const char *listName, ZTConfig *ownerConfig) : MCVarData2(listName, kListId, ownerConfig) {}
    [[nodiscard]] int32_t DefineColumns();
    // tags: (tag, value) of the image's metadata rows in their order.
    [[nodiscard]] int32_t Fill(const LBArray2 &labels, const std::vector<std::pair<ZTWString, ZTWString>> &tags);
};

} // namespace vesk::modPict
