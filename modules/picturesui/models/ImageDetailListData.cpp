/*
 * Shows images as rows of a table with a preview column, numbered information columns and an
 * optional cluster column. Init must come first, since it sets the source and creates the columns
 * and the preview objects. ShowImages then drops images the user may not see, has SetupColumns
 * title the columns from the first image's labels, and adds one row per image with the texts from
 * FillRow. Labels and values are matched by position: entry i of an image's information list
 * belongs to column i + 1, and sorting relies on the same numbering.
 */
#include "modules/picturesui/models/ImageDetailListData.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTNotify.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "ix/window/IxPrimitiveBmp.h"
#include "ix/window/IxPrimitiveRender.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/pictures/ZTPictCon2.h"
#include "modules/picturesui/models/OpenedPict.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace vesk::modPict {

namespace {

constexpr int32_t kPassOverFlags = 513;         // 1 | 0x200: never chosen as the sort column
constexpr int32_t kLoadedText = (1 << 16) | 59; // "%lu of %lu assets loaded"
// The label after which the information list holds the asset type's own fields.
constexpr int32_t kMarkerText = 51;
constexpr int32_t kTextCodePage = 1000;

// These are column ids, one higher than the position in the information list. If that list gains
// or loses a field in the middle, both tables must follow, or columns are sorted by the wrong
// kind.
constexpr int32_t kNumberColumns[] = {1, 3, 19, 22, 23, 24, 25, 26, 30, 31, 32, 33, 35, 36, 37, 42, 43, 44};
constexpr int32_t kDateColumns[] = {6, 8, 9, 10, 41, 50, 51};

template <size_t N> bool Contains(const int32_t (&ids)[N], int32_t id) {
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

// Conversion stops at the first character that does not belong to the number, so "1024 x 768"
// sorts as 1024, and a text without a leading number sorts as 0.
long LeadingNumber(const ZTWString &text) {
    return std::strtol(ZTWideToString(text, kTextCodePage).GetText(), nullptr, 10);
}

ZTDatum DateOf(const ZTWString &text) {
    ZTDatum date;
    ZTDiscard(date.Parse(ZTWideToString(text, kTextCodePage), ZTString("")), "a text that is no date sorts as empty");
    return date;
}

} // namespace

ImageDetailListData::ImageDetailListData(const char *listName, ZTConfig *ownerConfig)
    : MCVarData2(listName, kListId, ownerConfig) {}

// The renderer holds the picture: it goes first.
ImageDetailListData::~ImageDetailListData() {
    m_cellRenderer.reset();
    m_cellPicture.reset();
}

// Leaves out empty when there is no connector or the image or its thumbnail cannot be had.
// Otherwise out holds a reference that the caller must release, as GetCellGraphic does.
void ImageDetailListData::GetPreview(int32_t key, ZTBitMapRef &out) {
    out.Detach();
    ZTPictCon2 *connector = m_source ? m_source->GetConnector() : nullptr;
    ZTPict2 *opened = nullptr;
    if (!connector || connector->OpenPicture(key, opened) != 0)
        return;
    OpenedPict image(opened);
    if (image && image->GetBitmap(ZTPict2::kKindThumbnail, out) != 0) {
        out.Release();
        out.Detach();
    }
}

// Other columns go to the base class, and so does the preview column while Init has not created
// the drawing objects. A single picture and renderer serve all rows, so the result describes the
// latest row asked for. Null means there is no preview to draw.
ZTCellRenderer2 *ImageDetailListData::GetCellGraphic(int32_t columnId, int32_t rowKey) {
    if (columnId != kPreviewColumn || !m_cellRenderer || !m_cellPicture)
        return MCVarData2::GetCellGraphic(columnId, rowKey);
    ZTBitMapRef preview;
    GetPreview(rowKey, preview);
    // An empty preview leaves both sizes at 0; PreviewPictureSize then returns 0 by 0 and no
    // renderer is handed out.
    int32_t width = 0, height = 0;
    if (!preview.IsEmpty())
        preview.GetSize(width, height);
    double shownWidth = 0, shownHeight = 0;
    PreviewPictureSize(width, height, GetColumnWidth(kPreviewColumn), m_pictureRowHeight, shownWidth, shownHeight);
    ZTCellRenderer2 *drawn = nullptr;
    if (shownWidth > 0 && shownHeight > 0) {
        m_cellPicture->SetBitmap(preview);
        m_cellPicture->SetFrame(ZTRealRect(0, 0, shownWidth, shownHeight));
        drawn = m_cellRenderer.get();
    }
    // The picture counts the bitmap itself; this reference is the one the image handed out.
    preview.Release();
    preview.Detach();
    return drawn;
}

// A column in neither table is sorted as text.
ImageDetailListData::SortKind ImageDetailListData::SortKindOf(int32_t columnId) {
    if (Contains(kNumberColumns, columnId))
        return kSortNumber;
    if (Contains(kDateColumns, columnId))
        return kSortDate;
    return kSortText;
}

// Fits the image into the cell less 2 units in each direction, keeping its proportions. An image
// of 200 by 100 in a column of 70 and a row of 40 has the scales 68/200 = 0.34 and 38/100 = 0.38;
// the smaller one gives about 68.5 by 34.5, including the added 0.5. Smaller images are enlarged
// in the same way. An image without a size gives 0 by 0.
void ImageDetailListData::PreviewPictureSize(int32_t width, int32_t height, int32_t columnWidth, int32_t rowHeight,
                                             double &outWidth, double &outHeight) {
    outWidth = 0;
    outHeight = 0;
    if (width <= 0 || height <= 0)
        return;
    const float cw = static_cast<float>(columnWidth - 2);
    const float ch = static_cast<float>(rowHeight - 2);
    const float scale = std::min(ch / static_cast<float>(height), cw / static_cast<float>(width));
    outWidth = static_cast<double>(static_cast<float>(width) * scale) + 0.5;
    outHeight = static_cast<double>(static_cast<float>(height) * scale) + 0.5;
}

// The source is kept as a pointer, so it must outlive its use by this list. The first failing
// column ends the setup with its code.
int32_t ImageDetailListData::Init(ImageDetailSource &source) {
    m_source = &source;
    m_name = ZTString("ImageDetailListData");
    int32_t rc = AddColumnWithTextId(kPreviewColumn, kPassOverFlags, -1, 70, 21224, -1);
    // The title text ids run in step with the column ids: column 1 takes 21226, column 2 takes
    // 21227. Column 13 gets the same flags as the preview and so is not chosen for sorting.
    for (int32_t id = 1; rc == 0 && id <= kClusterColumn; ++id)
        rc = AddColumnWithTextId(id, id == 13 ? kPassOverFlags : 1, -1, 30, 21225 + id, -1);
    if (rc != 0)
        return rc;
    m_cellPicture.reset(new (std::nothrow) IxPrimitiveBmp(ZTRealRect(0, 0, 20, 10), 0));
    if (!m_cellPicture)
        return ZTErr::ALLOCERR;
    // The renderer is built on the picture, so the picture must exist first.
    m_cellRenderer.reset(new (std::nothrow) IxPrimitiveRender(m_cellPicture.get()));
    return m_cellRenderer ? 0 : ZTErr::ALLOCERR;
}

// Shared by the column titles and the rows, which keeps both on the same source flags and
// therefore on the same positions. An open that succeeds without an image is reported as ALLOCERR.
int32_t ImageDetailListData::InfoList(int32_t key, ZTWStrArr &labels, ZTWStrArr &values) {
    ZTPictCon2 *connector = m_source ? m_source->GetConnector() : nullptr;
    if (!connector)
        return ZTErr::ERR_SUBSYS;
    ZTPict2 *opened = nullptr;
    if (const int32_t rc = connector->OpenPicture(key, opened))
        return rc;
    OpenedPict image(opened);
    if (!image)
        return ZTErr::ALLOCERR;
    return image->GetInfoList(labels, values, m_source->GetInfoFlags());
}

bool ImageDetailListData::IsShownToUser(int32_t key) {
    if (!m_source || m_source->MaySeeAllImages())
        return true;
    int32_t assetType = 0;
    int32_t hidden = 0;
    // A row that is not at hand cannot be shown as visible.
    return m_source->GetImageRow(key, assetType, hidden) && hidden != 1;
}

// Called with sameType at 1 and sets it to 0 at the first image that differs, which also ends the
// loop. A returned error leaves sameType at 1, so the caller must test the code first.
int32_t ImageDetailListData::SameCriterionValue(ZTPictCon2 &connector, const ZTKeyArr &keys, int32_t &sameType) {
    // The customer edition tells image kinds apart by the value of its first search criterion.
    ZTWStrArr criteria, values;
    connector.GetCriteria(criteria);
    if (criteria.GetCount() == 0)
        return 0;
    const ZTWString criterion = criteria.GetAt(0);
    connector.GetCriterionValues(values, criterion);
    ZTWString reference;
    for (int32_t i = 0; sameType == 1 && i < keys.GetCount(); ++i) {
        ZTPict2 *opened = nullptr;
        if (const int32_t rc = connector.OpenPicture(keys.GetAt(i), opened))
            return rc;
        OpenedPict image(opened);
        if (!image)
            return ZTErr::ALLOCERR;
        // The first image supplies the reference: the first listed value it matches. The images
        // after it are compared with that value alone.
        if (i == 0) {
            for (int32_t v = 0; v < values.GetCount(); ++v) {
                // Just the part before the first comma is compared, so a value "12,abc" is matched
                // as "12".
                ZTWString value = values.GetAt(v);
                if (const int32_t comma = value.FindChar(u','); comma >= 0)
                    value = value.Mid(0, comma);
                if (image->MatchesCriterion(criterion, value)) {
                    reference = value;
                    break;
                }
            }
        } else if (!image->MatchesCriterion(criterion, reference)) {
            sameType = 0;
        }
    }
    return 0;
}

// A sameType of 1 asks for a check whether the images are of one type; 0 skips the check and
// treats them as mixed. The result decides whether the fields after the marker label carry their
// own names. Without keys the information titles stay as they are. FillRow depends on the cluster
// flag set here.
int32_t ImageDetailListData::SetupColumns(const ZTKeyArr &keys, int32_t sameType) {
    if (!m_source)
        return ZTErr::ERR_SUBSYS;
    m_clusterColumnOn = m_source->UseCluster();
    ZTPictCon2 *connector = m_source->GetConnector();
    if (connector && connector->IsCustomerConnector()) {
        if (keys.GetCount() > 0 && sameType == 1)
            if (const int32_t rc = SameCriterionValue(*connector, keys, sameType))
                return rc;
    } else if (connector && keys.GetCount() > 0) {
        // The rows are loaded in one go before GetImageRow is asked for each key below.
        if (const int32_t rc = connector->PreloadPictures(keys))
            return rc;
        int32_t reference = 0;
        int32_t hidden = 0;
        if (!m_source->GetImageRow(keys.GetAt(0), reference, hidden))
            reference = 0;
        if (m_source->MaySeeAllImages() || hidden != 1)
            for (int32_t i = 0; sameType == 1 && i < keys.GetCount(); ++i) {
                int32_t type = 0;
                int32_t itsHidden = 0;
                // A row that cannot be read counts as type 0, so it differs from an image of a
                // known type.
                if (!m_source->GetImageRow(keys.GetAt(i), type, itsHidden))
                    type = 0;
                if (type != reference)
                    sameType = 0;
            }
    }
    if (keys.GetCount() > 0) {
        ZTWStrArr labels;
        ZTWStrArr values;
        if (const int32_t rc = InfoList(keys.GetAt(0), labels, values))
            return rc;
        const ZTWString marker = GetTextById(kMarkerText);
        bool afterMarker = false;
        int32_t field = 0;
        int32_t column = 1;
        // Titles come from the first image alone. For mixed types with the labels A, marker, B, C,
        // columns 1 and 2 keep their labels, while columns 3 and 4 become F1 and F2, since a
        // type's own fields mean different things from image to image.
        for (int32_t i = 0; i < labels.GetCount() && column <= kLastInfoColumn; ++i, ++column) {
            const ZTWString &label = labels.GetAt(i);
            if (!afterMarker || sameType == 1) {
                SetColumnTitle(column, label, -1);
            } else {
                ZTWString numbered;
                numbered.Format(u"F%ld", ++field);
                SetColumnTitle(column, numbered, -1);
            }
            // Tested after the title is set, so the marker itself keeps its label and numbering
            // begins with the next column.
            if (!afterMarker && label.Compare(marker) == 0)
                afterMarker = true;
        }
        // Blanks the columns beyond the label list, which would otherwise keep titles from an
        // earlier call.
        for (; column <= kLastInfoColumn; ++column)
            SetColumnTitle(column, ZTWString(u" "), -1);
    }
    if (m_clusterColumnOn)
        SetColumnTitle(kClusterColumn, ZTWString(u"Cluster"), -1);
    return 0;
}

// Builds the cell texts keyed by column id. Values beyond kLastInfoColumn are cut off so that they
// cannot run into the columns behind it.
int32_t ImageDetailListData::FillRow(int32_t key, LBArray2 &texts) {
    texts.Clear();
    ZTWStrArr labels;
    ZTWStrArr values;
    if (const int32_t rc = InfoList(key, labels, values))
        return rc;
    for (int32_t i = 0; i < values.GetCount() && i < kLastInfoColumn; ++i)
        if (const int32_t rc = texts.Add(values.GetAt(i), i + 1))
            return rc;
    // m_source needs no null test here, because InfoList has already failed with ERR_SUBSYS if it
    // is null.
    if (!m_clusterColumnOn || !m_source->HasClusterNames())
        return 0;
    ZTWStrArr names;
    if (const int32_t rc = m_source->GetClusterNames(key, names))
        return rc;
    // Sorted without regard to case to give a steady text: "beta" and "Alpha" become "Alpha,
    // beta".
    std::vector<ZTWString> sorted;
    for (int32_t i = 0; i < names.GetCount(); ++i)
        sorted.push_back(names.GetAt(i));
    std::sort(sorted.begin(), sorted.end(),
              [](const ZTWString &a, const ZTWString &b) { return a.CompareNoCase(b) < 0; });
    ZTWString joined;
    for (size_t i = 0; i < sorted.size(); ++i) {
        if (i > 0)
            joined += u", ";
        joined += sorted[i];
    }
    // An image without cluster names gets a text of its own rather than an empty cell.
    return texts.Add(sorted.empty() ? ZTWString(u"<global>") : joined, kClusterColumn);
}

// Passes 1, so the types are compared and the real field names appear if they agree; ShowImages
// passes 0 and gets numbered titles.
int32_t ImageDetailListData::RetitleColumns(const ZTKeyArr &keys) {
    const int32_t rc = SetupColumns(keys, 1);
    if (rc == 0)
        RedrawView();
    return rc;
}

// A row that fails does not stop the ones after it; the code returned is that of the last failure.
// With clear at 0 the rows are added to those already there.
int32_t ImageDetailListData::ShowImages(const ZTKeyArr &keys, int32_t clear, ZTNotify *progress) {
    if (progress)
        progress->Begin(1);
    if (clear)
        ClearAllRows();
    ZTKeyArr shown;
    int32_t result = 0;
    // Filtering comes before the titles and the count, so neither draws on an image that is
    // withheld.
    for (int32_t i = 0; i < keys.GetCount() && result == 0; ++i)
        if (IsShownToUser(keys.GetAt(i)))
            result = shown.Add(keys.GetAt(i));
    if (result == 0)
        result = SetupColumns(shown, 0);
    const int32_t n = shown.GetCount();
    const ZTString format = ZTWideToString(GetTextById(kLoadedText), kTextCodePage);
    for (int32_t i = 0; i < n; ++i) {
        if (progress) {
            ZTString text;
            text.Format(format.GetText(), static_cast<uint32_t>(i), static_cast<uint32_t>(n));
            // Reports the rows finished so far: the third of four has i = 2 and gives 50 percent,
            // and the last gives 75. With no rows the loop is not entered, so n is not 0 in the
            // division.
            if (progress->Notify(text.GetText(), static_cast<int16_t>(i * 100 / n)) != 0) {
                result = ZTErr::CMDCANC;
                // Cancelling keeps the rows already added, and the redraw and the end of the
                // progress display still follow.
                break;
            }
        }
        LBArray2 texts;
        const int32_t rc = FillRow(shown.GetAt(i), texts);
        if (rc == 0) {
            const int32_t added = AddRowWithCells(shown.GetAt(i), texts, 0);
            if (added != 0)
                result = added;
        } else {
            result = rc;
        }
    }
    RedrawView();
    if (progress)
        progress->End();
    return result;
}

// The cluster flag is switched off meanwhile so that FillRow leaves the cluster text out of the
// new cells. It must be restored on every path, which is why a failure ends the loop through rc
// instead of returning.
int32_t ImageDetailListData::UpdateRows(const ZTKeyArr &keys) {
    const bool clusters = m_clusterColumnOn;
    m_clusterColumnOn = false;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        LBArray2 texts;
        rc = FillRow(keys.GetAt(i), texts);
        if (rc == 0)
            rc = SetRowCells(keys.GetAt(i), texts);
    }
    m_clusterColumnOn = clusters;
    RedrawView();
    return rc;
}

int32_t ImageDetailListData::GetRowKeys(ZTKeyArr &keys) const {
    return GetAllRowKeys(keys);
}

// Sorts pairs of cell text and row key, then hands the keys over as the new order. The sorts are
// stable, so rows with equal cells keep their present order when ascending. A column id outside 1
// to kClusterColumn changes nothing.
void ImageDetailListData::SortByColumn(int32_t columnId) {
    if (columnId < 1 || columnId > kClusterColumn)
        return;
    std::vector<std::pair<ZTWString, int32_t>> cells;
    for (int32_t i = 0; i < GetRowCount(); ++i)
        cells.emplace_back(GetCellText(columnId, GetRowKey(i)), GetRowKey(i));
    switch (SortKindOf(columnId)) {
    case kSortNumber:
        std::stable_sort(cells.begin(), cells.end(),
                         [](const auto &a, const auto &b) { return LeadingNumber(a.first) < LeadingNumber(b.first); });
        break;
    case kSortDate:
        std::stable_sort(cells.begin(), cells.end(),
                         [](const auto &a, const auto &b) { return DateOf(a.first).Compare(DateOf(b.first)) < 0; });
        break;
    case kSortText:
        std::stable_sort(cells.begin(), cells.end(),
                         [](const auto &a, const auto &b) { return a.first.CompareNoCase(b.first) < 0; });
        break;
    }
    // The finished order is turned round as a whole, so rows with equal cells also swap their
    // order.
    if (m_sortDescending)
        std::reverse(cells.begin(), cells.end());
    ZTKeyArr order;
    // The rows are not touched until the key list is complete; a failed add leaves the old order.
    for (const auto &cell : cells)
        if (order.Add(cell.second) != 0)
            return;
    ZTDiscard(ReorderRows(order), "the count of keys given");
}

// Turns round the order as it stands without comparing cells, and leaves m_sortDescending alone.
void ImageDetailListData::ReverseOrder() {
    ZTKeyArr order;
    for (int32_t i = GetRowCount() - 1; i >= 0; --i)
        if (order.Add(GetRowKey(i)) != 0)
            return;
    ZTDiscard(ReorderRows(order), "the count of keys given");
}

// The array passed in is not used, as SortByColumn reorders the rows itself. m_sortColumn is a
// position, negative when no column is chosen, and has to be turned into a column id first.
void ImageDetailListData::SortRows(ZTKeyArr &) {
    if (m_sortColumn < 0)
        return;
    SortByColumn(GetColumnIdAt(m_sortColumn));
}

} // namespace vesk::modPict
