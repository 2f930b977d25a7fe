/*
 * Fills the detail list and the thumbnails with one set of keys, and computes where the palette's
 * bars, criteria rows and lists go. ShowImages drives the fill; RequestClear may arrive while it
 * runs and only leaves a flag that ShowImages tests between its steps. The placing functions are
 * plain arithmetic on the sizes passed in, and of these only LayoutInfoLists writes back to its
 * arguments, the two stored list heights. ImageMetaDataData builds its rows by matching configured
 * labels against an image's tags.
 */
#include "modules/picturesui/browser/ImageBrowserViews.h"

#include <algorithm>

#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "data/views/PalImageBrowser.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/picturesui/models/ImageBrowserImageListData.h"
#include "modules/picturesui/models/ImageDetailListData.h"

namespace vesk::modPict {

namespace {

constexpr int32_t kSelectionText = (6 << 16) | 881;

// Order counts: 3, 5 and 5, 3 are different lists, so a changed order alone makes ShowImages load
// again.
bool SameKeys(const ZTKeyArr &a, const ZTKeyArr &b) {
    if (a.GetCount() != b.GetCount())
        return false;
    for (int32_t i = 0; i < a.GetCount(); ++i)
        if (a.GetAt(i) != b.GetAt(i))
            return false;
    return true;
}

} // namespace

// Answers from the view that is shown, so ShowImages compares the wanted keys with what that view
// holds, not always with the detail list.
int32_t ImageBrowserViews::GetListedKeys(ZTKeyArr &keys) {
    keys.FreeBlock();
    if (thumbnailView)
        return m_thumbnails.GetImageKeys(keys);
    return m_detail.GetRowKeys(keys);
}

void ImageBrowserViews::RequestClear() {
    if (!m_showing)
        return;
    // The flag outlives the clearing below, because the running fill may still add rows;
    // ShowImages sees it, skips its remaining steps and clears once more. Outside a fill the call
    // does nothing.
    m_clearRequested = true;
    m_detail.ClearAllRows();
    m_thumbnails.Clear();
}

int32_t ImageBrowserViews::ShowImages(const ZTKeyArr &keys, int32_t replace, ZTNotify *progress, int32_t selectAfter,
                                      ImageListEvents &events) {
    // A nested call returns 0 just as a finished one does, so the caller cannot tell from the code
    // that its keys were not taken.
    if (m_showing)
        return 0;
    m_showing = true;
    ZTKeyArr wanted;
    int32_t rc = wanted.CopyFrom(keys);
    ZTKeyArr listed;
    if (rc == 0)
        rc = GetListedKeys(listed);
    if (rc == 0 && !m_clearRequested && !SameKeys(listed, wanted)) {
        rc = m_detail.ShowImages(wanted, replace, progress);
        // Images missing from the database are reported and the code is reset, so that sorting,
        // thumbnails and selection still run for the rows that did load.
        if (rc == VESKNGERR_BLD_NOT_IN_DB) {
            events.ReportError(rc);
            rc = 0;
        }
        // A cancelled load is sorted too, since its rows stay; this must come before the
        // thumbnails, which take their order from the detail list.
        if ((rc == 0 || rc == ZTErr::CMDCANC) && !m_clearRequested)
            m_detail.SortByColumn(sortColumn);
    }
    // A load the user cancelled keeps the rows it made; the thumbnails show those, not the
    // list from before.
    if ((rc == 0 || rc == ZTErr::CMDCANC) && !m_clearRequested && thumbnailView)
        if (const int32_t loaded = m_thumbnails.LoadListImages(m_detail))
            rc = loaded;
    // After a cancel rc still holds CMDCANC here, so nothing is selected although rows are shown.
    if (rc == 0 && !m_clearRequested && selectAfter)
        rc = events.SelectKeys(wanted);
    if (m_clearRequested) {
        // Rows the detail list went on adding after the clear go too.
        m_detail.ClearAllRows();
        m_thumbnails.Clear();
    }
    // Both flags are reset on the one way out. A return added after m_showing is set would make
    // each later ShowImages do nothing.
    m_clearRequested = false;
    m_showing = false;
    return rc;
}

ZTWString SelectionInfoText(int32_t selected, int32_t listed) {
    ZTWString text;
    // The text resource must take two integers in this order, first the selected and then the
    // listed count.
    text.Format(GetTextById(kSelectionText).GetText(), selected, listed);
    return text;
}

// The bound is repeated in the header's declaration, so adding or removing a button means changing
// both; a bound left too large would fill the end with zero ids.
const int32_t kButtonBarIds[28] = {
    view_pal_image_browser::kFind,
    view_pal_image_browser::kFindAdditional,
    view_pal_image_browser::kSearchInResults,
    view_pal_image_browser::kRemoveFromLightTable,
    view_pal_image_browser::kShowDocumentAssets,
    view_pal_image_browser::kRefreshThumbnails,
    view_pal_image_browser::kSelectAll,
    view_pal_image_browser::kEditAsset,
    view_pal_image_browser::kSendJob,
    view_pal_image_browser::kPreview,
    view_pal_image_browser::kFileView,
    view_pal_image_browser::kCopyAsset,
    view_pal_image_browser::kImportLightTable,
    view_pal_image_browser::kExportAssets,
    view_pal_image_browser::kCreateComponent,
    view_pal_image_browser::kPutIntoBox,
    view_pal_image_browser::kAssignToObject,
    view_pal_image_browser::kToggleView,
    view_pal_image_browser::kCheckOut,
    view_pal_image_browser::kCheckIn,
    view_pal_image_browser::kShowCheckedOut,
    view_pal_image_browser::kFindVariants,
    view_pal_image_browser::kFindOriginal,
    view_pal_image_browser::kPrint,
    view_pal_image_browser::kProofPrint,
    view_pal_image_browser::kNewFolder,
    view_pal_image_browser::kEditHierarchy,
    view_pal_image_browser::kDeleteAssets,
};

int32_t CriteriaRowHeight(int32_t rowDistance, bool dunkaEdition) {
    if (dunkaEdition)
        return 0;
    // A distance of 18 gives 21, while 19 is taken as it is.
    return rowDistance > 18 ? rowDistance : 21;
}

ButtonBarPlaces PlaceButtonBar(int32_t width, int32_t barBottom, int32_t rowHeight, bool metaDataToggleShown) {
    constexpr int32_t kToggleStep = 28;
    ButtonBarPlaces places;
    places.criteriaTop = barBottom + rowHeight + 11;
    places.criteriaLeft = 3;
    places.metaDataToggleX = width - 33;
    // At width 400 the metadata toggle is at 367. The usage toggle is at 400 - 56 - 5 = 339 beside
    // it, or at 367, the same place, when the metadata toggle is hidden.
    places.usageToggleX = width - kToggleStep * (metaDataToggleShown ? 2 : 1) - 5;
    return places;
}

int32_t ListAreaTop(int32_t criteriaTop, int32_t stripHeight, int32_t rowHeight, int32_t rowCount,
                    bool criteriaShown) {
    const int32_t top = criteriaTop + stripHeight + 1;
    // With criteriaTop 60, a strip of 20 and rows of 21, top is 81: two shown rows give 123,
    // hidden criteria give 60.
    return criteriaShown ? top + rowCount * rowHeight : top - rowHeight;
}

// These kinds get three more controls between the field and the operator; kind 13 has the sub-item
// popup as the third, the others the label.
bool CriteriaKindHasItems(int32_t kind) {
    return kind == 13 || kind == 14 || kind == 25 || kind == 26 || kind == 29 || kind == 30;
}

CriteriaRowPlaces PlaceCriteriaRow(int32_t kind, bool operatorTakesNoValue, bool ignoreCaseShown,
                                   const int32_t (&widths)[CriteriaRowPlaces::kControls], int32_t left, int32_t top) {
    enum : int32_t { kField, kItemLabel, kItem, kSubItem, kOtherLabel, kOperator, kEdit, kValue, kIgnore, kAdd, kRemove };
    constexpr int32_t kFullText = 31;
    CriteriaRowPlaces places;
    int32_t x = left;
    // Places a control at the running x and then moves x past it, so the order of the calls is the
    // order on screen.
    const auto put = [&](int32_t control, int32_t lower, int32_t gap) {
        places.placed[control] = true;
        places.x[control] = x;
        places.y[control] = top + lower;
        x += widths[control] + gap;
    };
    put(kField, 0, 4);
    if (CriteriaKindHasItems(kind)) {
        put(kItemLabel, 0, 4);
        put(kItem, 0, 4);
        put(kind == 13 ? kSubItem : kOtherLabel, 0, 4);
    }
    places.valueEditWidth = widths[kEdit];
    if (kind == kFullText) {
        // The edit takes the room of the operator, the gap and the value popup: widths of 80 and
        // 120 give 204. Neither of those two is placed for this kind.
        places.valueEditWidth = widths[kOperator] + 4 + widths[kValue];
    } else {
        put(kOperator, 0, 4);
        // The value popup does not advance x, because the edit below shares its left edge; only
        // the edit's width moves the later controls on.
        places.placed[kValue] = true;
        places.x[kValue] = x;
        places.y[kValue] = top;
    }
    places.placed[kEdit] = true;
    places.x[kEdit] = x;
    places.y[kEdit] = top + 1;
    // Without a value the buttons close up to 10 points after the operator. The edit is still
    // marked as placed, so whether it shows is not decided here.
    x += operatorTakesNoValue ? 10 : places.valueEditWidth + 10;
    if (ignoreCaseShown)
        put(kIgnore, 1, 12);
    put(kAdd, 1, 8);
    put(kRemove, 1, 12);
    return places;
}

InfoListLayout LayoutInfoLists(int32_t paletteHeight, int32_t listTop, int32_t treeHeight, bool showUsage,
                               bool showMetaData, bool settingsApplied, int32_t &usageListHeight,
                               int32_t &metaDataListHeight) {
    constexpr int32_t kSplitter = 6, kInfoLine = 14, kLeast = 100;
    int32_t usage = 0, metaData = 0;
    if (settingsApplied) {
        usage = showUsage ? usageListHeight : 0;
        metaData = showMetaData ? metaDataListHeight : 0;
    } else {
        // Each list is measured against the other's stored height, not its newly computed one, so
        // the result does not depend on which comes first.
        const int32_t otherOfUsage = showMetaData ? metaDataListHeight + kSplitter : 0;
        const int32_t otherOfMetaData = showUsage ? usageListHeight + kSplitter : 0;
        // With palette 800, list top 150, tree 300 and both stored heights 100, each list gets 800
        // - 150 - 300 - 106 - 20 = 224.
        usage = showUsage ? std::max(kLeast, paletteHeight - listTop - treeHeight - otherOfUsage - 20) : 0;
        metaData = showMetaData ? std::max(kLeast, paletteHeight - listTop - treeHeight - otherOfMetaData - 20) : 0;
    }
    const auto shown = [&] {
        return (showUsage ? usage + kSplitter : 0) + (showMetaData ? metaData + kSplitter : 0);
    };
    int32_t main = paletteHeight - listTop - shown() - kInfoLine;
    // With palette 600, list top 150, usage 200 and metadata 150, main is 600 - 150 - 362 - 14 =
    // 74. The missing 26 come from usage, which drops to 174, and main becomes 100.
    if (main < kLeast) {
        int32_t missing = kLeast - main;
        if (showUsage && usage > kLeast) {
            const int32_t given = std::min(missing, usage - kLeast);
            usage -= given;
            missing -= given;
        }
        if (showMetaData && metaData > kLeast) {
            const int32_t given = std::min(missing, metaData - kLeast);
            metaData -= given;
            missing -= given;
        }
        // What the lists could not give stays missing from the main area, which can therefore end
        // below 100 and, in a very low palette, below zero.
        main = kLeast - missing;
    }
    // A hidden list keeps its stored height for the next time it is shown. A height reduced above
    // is stored as reduced.
    if (showUsage && usage > 99)
        usageListHeight = usage;
    if (showMetaData && metaData > 99)
        metaDataListHeight = metaData;
    InfoListLayout layout;
    layout.mainHeight = main;
    layout.infoTop = listTop + main;
    int32_t y = layout.infoTop + kInfoLine;
    // y runs down from the information line, so a hidden usage list lets the metadata list move
    // up; the fields of a hidden list stay 0.
    if (showUsage) {
        layout.usageSplitterTop = y;
        layout.usageTop = y + kSplitter;
        layout.usageHeight = usage;
        y = layout.usageTop + usage;
    }
    if (showMetaData) {
        layout.metaDataSplitterTop = y;
        layout.metaDataTop = y + kSplitter;
        layout.metaDataHeight = metaData;
    }
    return layout;
}

int32_t ImageMetaDataData::DefineColumns() {
    // "Name" and "Value", neither sortable: the rows stay in the order of the labels.
    constexpr int32_t kFlags = 0x201, kNameTitle = 0x60021, kValueTitle = 0x60022;
    int32_t rc = AddColumnWithTextId(kLabelColumn, kFlags, kNameTitle, 100, 21202, -1);
    if (rc == 0)
        rc = AddColumnWithTextId(kValueColumn, kFlags, kValueTitle, 100, 21203, -1);
    return rc;
}

int32_t ImageMetaDataData::Fill(const LBArray2 &labels, const std::vector<std::pair<ZTWString, ZTWString>> &tags) {
    ClearAllRows();
    int32_t rowKey = 0;
    for (int32_t i = 0; i < labels.GetCount(); ++i) {
        const ZTWString &label = *labels.GetTextAt(i);
        // A label "Width (px)" is matched as "Width", but its row shows the full label.
        const int32_t cut = label.Find(u" (");
        const ZTWString base = cut < 0 ? label : label.Mid(0, cut);
        for (const auto &[tag, value] : tags) {
            if (base.IsEmpty() || tag.Find(base) < 0)
                continue;
            LBArray2 cells;
            int32_t rc = cells.Add(label, kLabelColumn);
            if (rc == 0)
                rc = cells.Add(value, kValueColumn);
            // The key advances only when a row is added, so labels without a tag leave no gap in
            // the numbering. If adding fails, the earlier rows stay.
            if (rc == 0)
                rc = AddRowWithCells(rowKey++, cells, 1);
            if (rc != 0)
                return rc;
            // The first matching tag wins; without this a label would get a row for each tag
            // containing it.
            break;
        }
    }
    return 0;
}

} // namespace vesk::modPict
