// The element search palette's control events: the criteria switch, the criteria grid's rows
// added and removed, the edits of a row, the split bars and the detail switches, and the
// component selection kept the same in both detail lists.
#include "modules/browser/PalElementBrowser.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxImageList.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxSplitBar.h"
#include "ix/window/IxTreeCtrl.h"
#include "modules/browser/EleDetailsCompListBoxData.h"
#include "modules/browser/EleDetailsCompThumbsData.h"
#include "modules/browser/EleListBoxData.h"
#include "ix/window/IxPopup.h"
#include "modules/browser/ElementBrowserCatalog.h"

namespace pal_element_browser_events {

// The edges of a control; all zero until a control has filled them.
struct Frame {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// A missing control gives the zero frame, so the splitter cases need no null test before they
// compute widths and heights.
Frame FrameOf(const IxControl *control) {
    Frame f;
    if (control)
        control->GetFrame(f.left, f.top, f.right, f.bottom);
    return f;
}

} // namespace pal_element_browser_events

namespace pbe = pal_element_browser_events;

// Finds the cell by trying CriterionWidgetId on each one, which keeps the numbering in a single
// place. When the answer is false, row and column have run past the grid and must not be used as
// indexes.
bool PalElementBrowser::GridCell(int32_t widgetId, int32_t &row, int32_t &column) {
    for (row = 0; row < kRows; ++row)
        for (column = 0; column < kColumns; ++column)
            if (CriterionWidgetId(row, column) == widgetId)
                return true;
    return false;
}

// The one place where a failed event is reported: the routed methods return their code, and a code
// other than 0 becomes an alert. Before the controls exist nothing is routed, because the cases
// below use them.
void PalElementBrowser::OnControlEvent(int32_t widgetId, int32_t event) {
    if (!m_controlsCreated) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    if (const int32_t rc = RouteEvent(widgetId, event))
        IxErrorAlert(rc);
}

// Fixed controls are handled in the switch; an id it does not know may still be a cell of the
// criteria grid and is looked up after it. An id that is neither is ignored with 0.
int32_t PalElementBrowser::RouteEvent(int32_t widgetId, int32_t event) {
    switch (widgetId) {
    case view_pal_element_browser::kCriteriaSwitch:
        ToggleCriteria();
        return 0;
    case view_pal_element_browser::kListSwitch:
        return ToggleComponentList();
    case view_pal_element_browser::kThumbSwitch:
        return ToggleThumbnails();
    // The bar has already moved when its event arrives; its new frame is turned into position and
    // size for the handler that fits the neighbours to it.
    case view_pal_element_browser::kTreeSplitter: {
        const pbe::Frame f = pbe::FrameOf(m_treeSplitter);
        OnTreeSplitterMoved(f.left, f.top, f.right - f.left, f.bottom - f.top);
        return 0;
    }
    case view_pal_element_browser::kDetailSplitter: {
        const pbe::Frame f = pbe::FrameOf(m_detailSplitter);
        OnDetailSplitterMoved(f.left, f.top, f.right - f.left, f.bottom - f.top);
        // Read after the move, which has just set the tree's bottom to the bar's top. The
        // component list starts 36 below that line, so a tree bottom of 300 gives 436, which is
        // 100 below the list's top.
        const pbe::Frame tree = pbe::FrameOf(m_groupTree);
        if (m_componentListShown && m_thumbnailsShown && m_thumbSplitter)
            m_thumbSplitter->SetRange(tree.bottom + 136, 106);
        return 0;
    }
    case view_pal_element_browser::kThumbSplitter: {
        const pbe::Frame f = pbe::FrameOf(m_thumbSplitter);
        OnThumbnailSplitterMoved(f.left, f.top, f.right - f.left, f.bottom - f.top);
        const pbe::Frame tree = pbe::FrameOf(m_groupTree);
        // The thumbnails' new height enters the other bar's range, so the frame has to be read
        // after OnThumbnailSplitterMoved has changed it.
        const pbe::Frame thumbs = pbe::FrameOf(m_thumbnails);
        if (m_detailSplitter)
            m_detailSplitter->SetRange(tree.top + 100, thumbs.bottom - thumbs.top + 142);
        return 0;
    }
    case view_pal_element_browser::kFind: {
        const int32_t rc = FindElements();
        // The result list has changed, so the components read before are out of date. Without
        // clearing the flag RefreshComponentDetails would show them again instead of loading.
        m_componentsLoaded = 0;
        UpdateButtonStates();
        return rc ? rc : RefreshComponentDetails(1);
    }
    case view_pal_element_browser::kProjectElements: {
        const int32_t rc = ShowProjectElements();
        UpdateButtonStates();
        return rc;
    }
    case view_pal_element_browser::kEditElement:
        return EditSelectedElement();
    case view_pal_element_browser::kLightTable:
        return ShowElementAssetsOnLightTable();
    case view_pal_element_browser::kComponentLightTable:
        return ShowComponentAssetsOnLightTable();
    case view_pal_element_browser::kExport:
        return ExportElementAssets();
    case view_pal_element_browser::kCopyElements: {
        const int32_t rc = CopySelectedElement();
        // A locked source gets its own message in TellLockedSource; answering 0 then keeps
        // OnControlEvent from adding a second alert. Other codes pass through.
        return rc != 0 && TellLockedSource(rc) ? 0 : rc;
    }
    case view_pal_element_browser::kElementLink:
        return CreateElementLink();
    case view_pal_element_browser::kEditComponent:
        return EditComponentInTempDoc();
    case view_pal_element_browser::kNewComponent:
        return CreateNewComponents();
    case view_pal_element_browser::kPlaceComponents: {
        ZTObjArr components;
        if (const int32_t rc = GetSelectedComponentKeys(components))
            return rc;
        return PlaceSelectedComponents(components);
    }
    case view_pal_element_browser::kPreview:
        return PreviewSelectedComponents();
    case view_pal_element_browser::kSelectAll:
        return SelectAllResults();
    case view_pal_element_browser::kPrevious:
    case view_pal_element_browser::kNext:
    case view_pal_element_browser::kSave:
    case view_pal_element_browser::kDelete:
    case view_pal_element_browser::kReset:
    case view_pal_element_browser::kSearchName:
    case view_pal_element_browser::kSavedSearches:
        return RouteQueryEvent(widgetId);
    case view_pal_element_browser::kResultList:
        if (!m_resultData)
            return 0;
        // Moving columns leaves the selected element alone, so this event sorts and returns before
        // the selection handling below.
        if (event == kColumnsMoved) {
            // The column now first orders the list.
            m_resultData->SetSortColumn(m_resultData->GetColumnPosition(m_resultData->GetColumnIdAt(0)));
            m_resultData->Resort();
            return 0;
        }
        if (const int32_t rc = OnResultSelection())
            return rc;
        // The tree follows the list's new order.
        if (event == kSortedByHeader)
            ZTDiscard(RebuildGroupTree(), "always 0");
        UpdateButtonStates();
        return 0;
    case view_pal_element_browser::kGroupTree: {
        const int32_t rc = OnTreeSelection();
        UpdateButtonStates();
        return rc;
    }
    case view_pal_element_browser::kComponentList: {
        // A list without selection leaves the keys empty.
        m_selectedComponents.FreeBlock();
        // m_selectedComponents is the selection both detail lists share. A hidden partner is not
        // told here; it receives the keys through SetComponents when it is shown and refreshed.
        ZTDiscard(m_componentData->GetSelectedKeys(m_selectedComponents), "the answer only says whether any is");
        if (m_thumbnailsShown)
            m_thumbData->SelectKeys(m_selectedComponents);
        UpdateComponentButtons();
        return 0;
    }
    case view_pal_element_browser::kThumbnails: {
        // The mirror of the component list's case: the thumbnails' selection replaces the shared
        // keys and is passed on to the list.
        m_selectedComponents.FreeBlock();
        ZTDiscard(m_thumbData->GetSelectedKeys(m_selectedComponents), "the answer only says whether any is");
        if (m_componentListShown)
            m_componentData->SelectKeys(m_selectedComponents);
        UpdateComponentButtons();
        return 0;
    }
    default:
        break;
    }
    int32_t row = 0, column = 0;
    if (GridCell(widgetId, row, column))
        return RouteGridEvent(row, column);
    return 0;
}

// Carries an edit of one grid cell into its record. The casts rely on each column holding one
// fixed kind of control, so a column that changes its kind must change here too. Columns without a
// case have no effect.
int32_t PalElementBrowser::RouteGridEvent(int32_t row, int32_t column) {
    ECriteriaData &record = m_criteria.Row(row);
    switch (column) {
    case 0:
    case 2:
    case 4:
    case 6:
        return RoutePopupEvent(row, column);
    case 5: {
        const int32_t index = static_cast<IxPopup *>(m_grid[row][5])->GetSelectedIndex();
        // The record keeps the operator's key, not its place in the popup, so the index is
        // translated through the list the popup was filled from. An index outside that list, such
        // as -1, leaves the earlier choice in place.
        if (index >= 0 && record.operatorList >= 0 && record.operatorList < kOperatorLists &&
            index < m_operatorLists[record.operatorList].GetCount())
            record.operatorChoice = static_cast<int16_t>(m_operatorLists[record.operatorList].GetKeyAt(index));
        return 0;
    }
    case 7:
        static_cast<IxEdit *>(m_grid[row][7])->GetText(record.text);
        return 0;
    case 8:
        // The record is switched first and the icon taken from it, so the button cannot drift from
        // what the search will use.
        record.ignoreCase = record.ignoreCase ? 0 : 1;
        static_cast<IxImageButton *>(m_grid[row][8])->SetValue(record.ignoreCase ? kIgnoreCaseOnIcon
                                                                                  : kIgnoreCaseOffIcon);
        return 0;
    case 9:
        AddCriterionRow(row);
        // AddCriterionRow shows only the text and the case button of the rows it moved; their
        // popups are brought up to date here. RemoveCriterionRow does this itself.
        RefreshCriteriaRows(row, kRows - 1);
        UpdateButtonStates();
        return 0;
    case 10:
        RemoveCriterionRow(row);
        UpdateButtonStates();
        return 0;
    default:
        return 0;
    }
}

// Shows the two fields that are plain copies of the record. The popups of the row are the business
// of RefreshCriteriaRows.
void PalElementBrowser::ShowRowState(int32_t row) {
    const ECriteriaData &record = m_criteria.Row(row);
    if (auto *edit = static_cast<IxEdit *>(m_grid[row][7]))
        edit->SetText(record.text);
    if (auto *ignore = static_cast<IxImageButton *>(m_grid[row][8]))
        ignore->SetValue(record.ignoreCase ? kIgnoreCaseOnIcon : kIgnoreCaseOffIcon);
}

// Opens a new row below the given one by moving the later records down. A full grid or a row not
// in use changes nothing, which also keeps index inUse inside the grid below.
void PalElementBrowser::AddCriterionRow(int32_t row) {
    const int32_t inUse = m_criteria.GetRowsInUse();
    if (inUse >= kRows || row < 0 || row >= inUse)
        return;
    // Taken before the count changes, because FitToCriteria needs the old top of the result zone
    // to know how far to move it.
    const int32_t treeTop = GetResultZoneTop();
    // Runs from the bottom up so that no record is overwritten before it has been copied. With 3
    // rows in use and row 1 given, 2 goes to 3 and 1 goes to 2: the new row 2 starts as a copy of
    // row 1. Row 1 is skipped as a target, since row 0 holds the project type and must not be
    // duplicated.
    for (int32_t k = inUse; k > row; --k) {
        if (k == 1)
            continue;
        if (m_criteria.Row(k).CopyFrom(m_criteria.Row(k - 1)) != 0)
            return;
        ShowRowState(k);
    }
    if (row == 0) {
        // Below the project type a campaign criterion, on the campaign the other rows chose.
        ECriteriaData &campaign = m_criteria.Row(1);
        campaign.Reset(element_criteria::kCampaign);
        if (m_catalog)
            ZTDiscard(m_catalog->GetCampaigns(campaign.valueList), "a short list offers fewer campaigns");
        // The count has not been raised yet but the records have already moved down, so the last
        // one now stands at inUse and has to be included. The first campaign found wins.
        for (int32_t k = 2; k <= inUse; ++k)
            if (m_criteria.Row(k).kind == element_criteria::kCampaign) {
                campaign.valueKey = m_criteria.Row(k).valueKey;
                break;
            }
        ShowRowState(1);
    }
    m_criteria.SetRowsInUse(inUse + 1);
    FitToCriteria(treeTop);
}

// Takes out one row and closes the gap. The last remaining row cannot be removed.
void PalElementBrowser::RemoveCriterionRow(int32_t row) {
    const int32_t inUse = m_criteria.GetRowsInUse();
    // Row 0 keeps the project type; its button offers no removal.
    if (inUse <= 1 || row < 1 || row >= inUse)
        return;
    const int32_t treeTop = GetResultZoneTop();
    // Has to come before the reset below, which makes the row a campaign row and would hide what
    // kind it was.
    const bool projectsOffered = DropLastCampaign(row);
    m_criteria.Row(row).Reset(element_criteria::kCampaign);
    // Runs from the top down, each record taking the next one. With 4 rows in use and row 1
    // removed, 2 goes to 1 and 3 goes to 2; row 3 is then reset and 3 rows stay in use.
    for (int32_t k = row; k + 1 < inUse; ++k)
        if (m_criteria.Row(k).CopyFrom(m_criteria.Row(k + 1)) != 0)
            return;
    m_criteria.Row(inUse - 1).Reset(element_criteria::kCampaign);
    m_criteria.SetRowsInUse(inUse - 1);
    // The popups of the rows that moved up show their new records, and with the last campaign
    // gone the project rows above the removed one show every project again.
    RefreshCriteriaRows(projectsOffered ? 1 : row, kRows - 1);
    for (int32_t k = row; k < kRows; ++k)
        ShowRowState(k);
    FitToCriteria(treeTop);
}

// True only when the row was the last campaign criterion and the catalog has lifted its campaign
// filter. The caller then has to refresh from row 1, since project rows above the removed one have
// changed as well.
bool PalElementBrowser::DropLastCampaign(int32_t row) {
    if (row < 1 || m_criteria.Row(row).kind != element_criteria::kCampaign || !m_catalog)
        return false;
    const int32_t inUse = m_criteria.GetRowsInUse();
    for (int32_t k = 1; k < inUse; ++k)
        if (k != row && m_criteria.Row(k).kind == element_criteria::kCampaign)
            return false;
    // Without a campaign row the projects of every campaign are offered again.
    if (m_catalog->SelectCampaign(0) != 0)
        return false;
    OfferCatalogProjects();
    return true;
}

// Refills the project rows in use from the catalog and moves each to its first project, because
// the project chosen before belonged to the old list. An empty list keeps the old key. m_catalog
// must exist; DropLastCampaign has checked it.
void PalElementBrowser::OfferCatalogProjects() {
    const int32_t inUse = m_criteria.GetRowsInUse();
    for (int32_t k = 1; k < inUse; ++k) {
        ECriteriaData &project = m_criteria.Row(k);
        if (project.kind != element_criteria::kProject || m_catalog->GetProjects(project.valueList) != 0)
            continue;
        if (project.valueList.GetCount() > 0)
            project.valueKey = project.valueList.GetKeyAt(0);
    }
}

// Fills only the lists that are still empty, so a caller that wants new texts has to clear them
// first, as the language change does. The first failure stops the rest, and a later call takes up
// those still empty.
int32_t PalElementBrowser::FillOperatorLists(const element_criteria_lists::FullTextIndexes &indexes) {
    // A filled list stays; the word-index scopes only while a word index is enabled.
    m_fullTextAvailable = indexes.Any() ? 1 : 0;
    for (int32_t list = 0; list < kOperatorLists; ++list) {
        if (m_operatorLists[list].GetCount() > 0)
            continue;
        if (const int32_t rc = element_criteria_lists::FillOperatorList(list, indexes, m_operatorLists[list]))
            return rc;
    }
    return 0;
}
