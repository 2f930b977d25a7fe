/*
 * Builds the search palette's controls, connects them to their data and places them; events,
 * searching and settings are handled elsewhere in the class. CreateControls makes and attaches the
 * controls, and InitControls then hands the lists and the tree their data objects and sets the
 * pictures. Positions are not kept apart: the layout methods read the controls' present frames and
 * derive pitch, heights and widths from them, so the order of reading and moving matters. A layout
 * runs from LayoutCriteriaRows through LayoutResultZone to LayoutSearchBar, with m_criteriaShown
 * and m_originY deciding where the result zone starts. The palette deletes its data objects
 * itself, after taking them away from the controls.
 */
#include "modules/browser/PalElementBrowser.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxImageList.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxSplitBar.h"
#include "ix/window/IxStaticText.h"
#include "ix/window/IxTreeCtrl.h"
#include "modules/browser/BrowserFieldInfo.h"
#include "modules/browser/EleDetailsCompListBoxData.h"
#include "modules/browser/EleDetailsCompThumbsData.h"
#include "modules/browser/EleListBoxData.h"
#include "modules/browser/ElementBrowserCatalog.h"
#include "modules/browser/GroupElementsTreeCtrlData.h"
#include "modules/browser/GroupElementsTreeLoader.h"

#include <algorithm>
#include <iterator>
#include <new>

namespace pal_element_browser {

// Packs a text id as the other ids are packed: the block in the upper 16 bits, the number in the
// lower. Text(6, 977) is 6 * 65536 + 977 = 394193; a number above 65535 would run into the block.
constexpr int32_t Text(int32_t block, int32_t number) {
    return (block << 16) | number;
}

// The first three values go into the button's constructor; the icon is set later, through SetValue
// in InitControls.
struct PictureButton {
    int32_t id;
    int32_t textId;
    int32_t viewId;
    int32_t icon;
};

using P = PalElementBrowser;

// MakeControls and InitControls both pair entry i with m_elementButtons[i], so the order here is
// the order of that array. The bound is fixed: an entry left out would still compile, as one
// filled with zeros.
constexpr PictureButton kElementButtonEntries[P::kElementButtons] = {
    {view_pal_element_browser::kEditElement, Text(6, 977), 10035, 22995},
    {view_pal_element_browser::kFind, Text(6, 978), 10067, 23000},
    {view_pal_element_browser::kLightTable, Text(6, 979), 10043, 23150},
    {view_pal_element_browser::kExport, Text(6, 980), 10068, 22920},
    {view_pal_element_browser::kSelectAll, Text(6, 981), 10069, 23085},
    {view_pal_element_browser::kCopyElements, Text(6, 982), 10070, 23795},
    {view_pal_element_browser::kProjectElements, Text(6, 1955), 10071, 30010},
    {view_pal_element_browser::kElementLink, Text(6, 1782), 10072, 23785},
};
constexpr PictureButton kComponentButtonEntries[P::kComponentButtons] = {
    {view_pal_element_browser::kEditComponent, Text(6, 983), 10006, 20000},
    {view_pal_element_browser::kNewComponent, Text(6, 984), 10004, 20020},
    {view_pal_element_browser::kComponentLightTable, Text(6, 987), 10012, 23150},
    {view_pal_element_browser::kPlaceComponents, Text(6, 985), 10008, 20010},
    {view_pal_element_browser::kPreview, Text(6, 986), 10013, 23005},
};
constexpr PictureButton kListSwitchEntry = {view_pal_element_browser::kListSwitch, Text(6, 1921), 10149, 20200};
constexpr PictureButton kThumbSwitchEntry = {view_pal_element_browser::kThumbSwitch, Text(6, 1922), 10150, 20205};
// The icon is 0 because this switch has two pictures; AttachAll, ToggleCriteria and
// LayoutCriteriaRows choose between them by m_criteriaShown.
constexpr PictureButton kCriteriaSwitchEntry = {view_pal_element_browser::kCriteriaSwitch, Text(6, 1845), 10143, 0};
// Runs parallel to kSearchButtonTexts: entry i of both makes m_searchButtons[i], so the two must
// be reordered together.
constexpr int32_t kSearchButtonIds[5] = {view_pal_element_browser::kPrevious, view_pal_element_browser::kNext,
                                         view_pal_element_browser::kSave, view_pal_element_browser::kDelete,
                                         view_pal_element_browser::kReset};
constexpr int32_t kSearchButtonTexts[5] = {Text(6, 1879), Text(6, 1880), Text(6, 1881), Text(6, 1882), Text(6, 1883)};
// Columns 8-10 of a criteria row: "Ignore case", "Add search criterion", "Remove search criterion".
constexpr int32_t kRowButtonTexts[3] = {Text(6, 1848), Text(6, 1846), Text(6, 1847)};
// Indexed like kRowButtonTexts with the column minus 8, so column 9 takes the middle entry.
constexpr int32_t kRowButtonViews[3] = {10146, 10144, 10145};
// The offset from the row's kind popup of columns 0-10; column 3 has its own range. Row r's
// controls sit 10 ids above row 0's, its kind label one id above row 0's.
namespace V = view_pal_element_browser;
constexpr int32_t kRowStride = 10;
// The -1 of column 3 is a place holder that keeps the index equal to the column; CriterionWidgetId
// answers for that column before it reads this table.
constexpr int32_t kColumnOffsets[P::kColumns] = {0,
                                                 V::kRow0FirstLabel - V::kRow0Kind,
                                                 V::kRow0First - V::kRow0Kind,
                                                 -1,
                                                 V::kRow0Second - V::kRow0Kind,
                                                 V::kRow0Operator - V::kRow0Kind,
                                                 V::kRow0Value - V::kRow0Kind,
                                                 V::kRow0Text - V::kRow0Kind,
                                                 V::kRow0IgnoreCase - V::kRow0Kind,
                                                 V::kRow0Add - V::kRow0Kind,
                                                 V::kRow0Remove - V::kRow0Kind};
constexpr int32_t kRowKinds[] = {V::kRow0Kind, V::kRow1Kind, V::kRow2Kind, V::kRow3Kind,
                                 V::kRow4Kind, V::kRow5Kind, V::kRow6Kind, V::kRow7Kind};
constexpr int32_t kRowKindLabels[] = {V::kRow0KindLabel, V::kRow1KindLabel, V::kRow2KindLabel, V::kRow3KindLabel,
                                      V::kRow4KindLabel, V::kRow5KindLabel, V::kRow6KindLabel, V::kRow7KindLabel};
// CriterionWidgetId computes ids from row 0 alone, which holds only if the view numbers its rows
// evenly. This compares the kind popups and kind labels of the eight rows with the computed ids,
// row 7's popup for example with row 0's plus 70.
constexpr bool RowsEvenlySpaced() {
    for (int32_t r = 0; r < P::kRows; ++r)
        if (kRowKinds[r] != V::kRow0Kind + kRowStride * r || kRowKindLabels[r] != V::kRow0KindLabel + r)
            return false;
    // Two columns of the last row stand as samples for the column offsets; the other offsets are
    // taken from row 0 unchecked.
    return V::kRow7Remove == V::kRow7Kind + kColumnOffsets[10] && V::kRow7Text == V::kRow7Kind + kColumnOffsets[7];
}
// Renumbering the view's rows unevenly stops the build here instead of sending events to the wrong
// cell.
static_assert(std::size(kRowKinds) == P::kRows && RowsEvenlySpaced());
constexpr int32_t kCountOne = Text(6, 679), kCountMany = Text(6, 680);
// The same number as kResultMinimumWidth, which LayoutResultZone uses to pull the tree's right
// edge back; consider both when changing one.
constexpr int32_t kTreeRange = 103;
// The two node keys get the same icon in InitTree.
constexpr int32_t kGroupIcon = 23115, kGroupNodeKey = 3, kElementNodeKey = 3258;

// Gives null when memory runs out; the callers test the result and turn it into ALLOCERR.
IxImageButton *MakePictureButton(IxWindow *window, const PictureButton &entry) {
    return new (std::nothrow) IxImageButton(window, entry.id, entry.textId, entry.viewId);
}

} // namespace pal_element_browser

using namespace pal_element_browser;

// The two component data objects are made before any control exists. A failed allocation leaves a
// null here, which InitControls tests before it connects them.
PalElementBrowser::PalElementBrowser(IModuleApp &app)
    : PalBasePalette(app, kWindowId, kResourceId, kParentWindowId, kTitleText, kConfigId), m_impl(app) {
    ZTDiscard(m_featureIds.Add(kFeatureId), "without it the palette is offered to everyone");
    m_componentData = new (std::nothrow) EleDetailsCompListBoxData(app);
    m_thumbData = new (std::nothrow) EleDetailsCompThumbsData(app);
}

PalElementBrowser::~PalElementBrowser() {
    // The controls still hold pointers to the data objects deleted below, so they are detached
    // first; otherwise a control could reach freed data while it is being torn down.
    if (m_groupTree)
        m_groupTree->SetController(nullptr);
    if (m_resultList)
        m_resultList->SetListData(nullptr);
    if (m_componentList)
        m_componentList->SetListData(nullptr);
    if (m_thumbnails)
        m_thumbnails->SetData(nullptr);
    delete m_resultData;
    // The tree data was built on the loader and the node table, and the loader on the node table,
    // so they go in the reverse order. Pointers left null by an incomplete start are harmless to
    // delete.
    delete m_treeData;
    delete m_treeLoader;
    delete m_nodes;
    delete m_catalog;
    delete m_priceFields;
    delete m_articleFields;
    delete m_elementFields;
    delete m_thumbData;
    delete m_componentData;
}

// Row 2, column 9 gives row 0's kind id + 20 + the offset of the add button; row 2, column 3 gives
// row 0's kind label id + 2. A row or column outside the grid gives 0.
int32_t PalElementBrowser::CriterionWidgetId(int32_t row, int32_t column) {
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return 0;
    if (column == 3)
        return view_pal_element_browser::kRow0KindLabel + row;
    return view_pal_element_browser::kRow0Kind + kRowStride * row + kColumnOffsets[column];
}

// Stops at the first failed allocation with ALLOCERR. Controls made up to then stay in their
// members and the later ones stay null, which is why InitControls and the layout methods test
// their pointers.
int32_t PalElementBrowser::MakeControls() {
    m_resultList = new (std::nothrow) IxListBox(this, view_pal_element_browser::kResultList);
    if (!m_resultList)
        return ZTErr::ALLOCERR;
    for (int32_t i = 0; i < kElementButtons; ++i)
        if (!(m_elementButtons[i] = MakePictureButton(this, kElementButtonEntries[i])))
            return ZTErr::ALLOCERR;
    m_treeSplitter = new (std::nothrow) IxSplitBar(this, view_pal_element_browser::kTreeSplitter);
    // From here each control is made only if the one before it was, so testing the last of the
    // chain covers the whole chain. A control added in the middle must pass the condition on.
    m_groupTree = m_treeSplitter ? new (std::nothrow) IxTreeCtrl(this, view_pal_element_browser::kGroupTree) : nullptr;
    m_separators[0] =
        m_groupTree ? new (std::nothrow) IxSplitBar(this, view_pal_element_browser::kSeparatorTop) : nullptr;
    m_separators[1] =
        m_separators[0] ? new (std::nothrow) IxSplitBar(this, view_pal_element_browser::kSeparatorBottom) : nullptr;
    if (!m_separators[1])
        return ZTErr::ALLOCERR;
    for (int32_t i = 0; i < 5; ++i)
        if (!(m_searchButtons[i] = new (std::nothrow) IxButton(this, kSearchButtonIds[i], kSearchButtonTexts[i])))
            return ZTErr::ALLOCERR;
    m_searchName = new (std::nothrow) IxEdit(this, view_pal_element_browser::kSearchName, 0);
    m_savedSearches =
        m_searchName ? new (std::nothrow) IxPopup(this, view_pal_element_browser::kSavedSearches) : nullptr;
    m_criteriaSwitch = m_savedSearches ? MakePictureButton(this, kCriteriaSwitchEntry) : nullptr;
    if (!m_criteriaSwitch)
        return ZTErr::ALLOCERR;
    for (int32_t r = 0; r < kRows; ++r)
        for (int32_t c = 0; c < kColumns; ++c) {
            const int32_t id = CriterionWidgetId(r, c);
            IxControl *control = nullptr;
            // Columns 0, 2, 4, 5 and 6 fall to the default and become popups. LayoutCriteriaRows
            // casts column 8 to IxImageButton without a check, so the type made here and that cast
            // must change together.
            switch (c) {
            case 1:
            case 3:
                control = new (std::nothrow) IxStaticText(this, id, 0);
                break;
            case 7:
                control = new (std::nothrow) IxEdit(this, id, 0);
                break;
            case 8:
            case 9:
            case 10:
                control = new (std::nothrow) IxImageButton(this, id, kRowButtonTexts[c - 8], kRowButtonViews[c - 8]);
                break;
            default:
                control = new (std::nothrow) IxPopup(this, id);
                break;
            }
            if (!(m_grid[r][c] = control))
                return ZTErr::ALLOCERR;
        }
    m_listSwitch = MakePictureButton(this, kListSwitchEntry);
    m_thumbSwitch = m_listSwitch ? MakePictureButton(this, kThumbSwitchEntry) : nullptr;
    m_detailSplitter =
        m_thumbSwitch ? new (std::nothrow) IxSplitBar(this, view_pal_element_browser::kDetailSplitter) : nullptr;
    m_thumbSplitter =
        m_detailSplitter ? new (std::nothrow) IxSplitBar(this, view_pal_element_browser::kThumbSplitter) : nullptr;
    if (!m_thumbSplitter)
        return ZTErr::ALLOCERR;
    for (int32_t i = 0; i < kComponentButtons; ++i)
        if (!(m_componentButtons[i] = MakePictureButton(this, kComponentButtonEntries[i])))
            return ZTErr::ALLOCERR;
    m_componentList = new (std::nothrow) IxListBox(this, view_pal_element_browser::kComponentList);
    m_thumbnails =
        m_componentList ? new (std::nothrow) IxImageList(this, view_pal_element_browser::kThumbnails) : nullptr;
    if (!m_thumbnails)
        return ZTErr::ALLOCERR;
    // The catalogue and the three field descriptors form another such chain, so the last pointer
    // stands for all four.
    m_catalog = new (std::nothrow) PalElementBrowserCatalog(m_impl);
    m_elementFields = m_catalog ? new (std::nothrow) ElementFieldInfo(m_impl) : nullptr;
    m_articleFields = m_elementFields ? new (std::nothrow) ArticleFieldInfo(m_impl) : nullptr;
    m_priceFields = m_articleFields ? new (std::nothrow) PriceFieldInfo(m_impl) : nullptr;
    if (!m_priceFields)
        return ZTErr::ALLOCERR;
    // The criteria receive plain pointers; the palette keeps ownership and deletes the descriptors
    // in its destructor.
    m_criteria.SetFieldInfos(m_elementFields, m_articleFields, m_priceFields);
    return 0;
}

// Needs a complete MakeControls, since the pointers are used untested. The first code other than 0
// makes the remaining steps fall through and is returned, leaving the later controls unattached.
int32_t PalElementBrowser::AttachAll() {
    auto attach = [](IxControl *control) { return control->Attach(); };
    int32_t rc = attach(m_resultList);
    for (IxImageButton *button : m_elementButtons)
        if (rc == 0)
            rc = attach(button);
    IxControl *const middle[] = {m_treeSplitter, m_groupTree,      m_listSwitch,
                                 m_thumbSwitch,  m_detailSplitter, m_thumbSplitter};
    for (IxControl *control : middle)
        if (rc == 0)
            rc = attach(control);
    for (IxImageButton *button : m_componentButtons)
        if (rc == 0)
            rc = attach(button);
    IxControl *const rest[] = {m_componentList, m_thumbnails};
    for (IxControl *control : rest)
        if (rc == 0)
            rc = attach(control);
    for (IxButton *button : m_searchButtons)
        if (rc == 0)
            rc = attach(button);
    IxControl *const bar[] = {m_searchName, m_savedSearches, m_separators[0], m_separators[1], m_criteriaSwitch};
    for (IxControl *control : bar)
        if (rc == 0)
            rc = attach(control);
    if (rc == 0)
        m_criteriaSwitch->SetValue(m_criteriaShown ? kCriteriaOpenIcon : kCriteriaClosedIcon);
    for (int32_t r = 0; r < kRows && rc == 0; ++r)
        for (int32_t c = 0; c < kColumns && rc == 0; ++c)
            rc = attach(m_grid[r][c]);
    return rc;
}

void PalElementBrowser::CreateControls() {
    int32_t rc = MakeControls();
    if (rc == 0) {
        // Runs before the list is attached, and only after MakeControls succeeded, because
        // m_resultList is not tested here.
        m_resultList->SetDisplayParams(kCountOne, kCountMany);
        rc = AttachAll();
    }
    // The rows are reset once the criteria have their field descriptors from MakeControls; this
    // touches the records, not the widgets.
    if (rc == 0)
        for (int32_t r = 0; r < kRows; ++r)
            ResetCriterionRow(r);
    if (rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    // Stays 0 after any failure, so AreControlsCreated tells a complete set of controls from a
    // partial one.
    m_controlsCreated = 1;
}

// The loader and the tree data work on one shared node table, so the table is made first and the
// tree data last. After a failed allocation the parts already made remain in their members for the
// destructor.
int32_t PalElementBrowser::InitTree() {
    m_nodes = new (std::nothrow) ZTObjHashTable();
    m_treeLoader = m_nodes ? new (std::nothrow) GroupElementsTreeLoader(m_impl, m_nodes) : nullptr;
    m_treeData = m_treeLoader ? new (std::nothrow) GroupElementsTreeCtrlData(m_impl, m_nodes, m_treeLoader) : nullptr;
    if (!m_treeData)
        return ZTErr::ALLOCERR;
    int32_t rc = m_treeData->AddNodeIcon(kGroupNodeKey, kGroupIcon);
    if (rc == 0)
        rc = m_treeData->AddNodeIcon(kElementNodeKey, kGroupIcon);
    if (m_groupTree) {
        // The framework's four display options of the group tree: 0, 1, 0 and 0.
        m_groupTree->SetAllowSelectBelow(0);
        m_groupTree->SetAllowSelectAbove(1);
        m_groupTree->SetAllowSelectExtend(0);
        m_groupTree->SetMultiSelect(0);
        // The controller is set even when an icon could not be added; that code is still returned
        // and shown by InitControls.
        m_groupTree->SetController(m_treeData);
    }
    return rc;
}

// Each control is tested because CreateControls may have ended early. A failure in rc skips the
// later steps that depend on it, while pictures and visibility are still set, and the first code
// is shown once at the end.
void PalElementBrowser::InitControls() {
    if (m_treeSplitter)
        m_treeSplitter->SetRange(kTreeRange, kTreeRange);
    m_resultData = new (std::nothrow) EleListBoxData(m_impl);
    int32_t rc = m_resultData ? 0 : ZTErr::ALLOCERR;
    if (rc == 0 && m_resultList) {
        // The columns must be defined before the list gets the data; if that fails, the list stays
        // without data.
        rc = m_resultData->DefineColumns();
        if (rc == 0) {
            m_resultList->SetListData(m_resultData);
            m_resultList->SetOption(1);
            m_resultData->SetSortColumn(0);
        }
    }
    for (int32_t i = 0; i < kElementButtons; ++i)
        if (m_elementButtons[i])
            m_elementButtons[i]->SetValue(kElementButtonEntries[i].icon);
    // The switch starts disabled, although AttachAll has already given it its picture.
    if (m_criteriaSwitch)
        m_criteriaSwitch->Enable(0);
    if (m_listSwitch)
        m_listSwitch->SetValue(kListSwitchEntry.icon);
    if (m_thumbSwitch)
        m_thumbSwitch->SetValue(kThumbSwitchEntry.icon);
    for (int32_t i = 0; i < kComponentButtons; ++i)
        if (m_componentButtons[i])
            m_componentButtons[i]->SetValue(kComponentButtonEntries[i].icon);
    if (rc == 0 && m_componentData && m_componentList) {
        rc = m_componentData->DefineColumns();
        if (rc == 0)
            m_componentList->SetListData(m_componentData);
    }
    if (m_thumbData && m_thumbnails)
        m_thumbnails->SetData(m_thumbData);
    // The detail areas follow their shown flags, off until the settings say otherwise.
    ShowDetailAreas();
    // The whole grid starts hidden; LayoutCriteriaRows later shows the cells that a row's kind
    // calls for.
    for (auto &row : m_grid)
        for (IxControl *control : row)
            if (control)
                control->Show(0);
    if (rc == 0)
        rc = InitTree();
    if (rc != 0)
        IxErrorAlert(rc);
}

void PalElementBrowser::ResetCriterionRow(int32_t row) {
    m_criteria.ResetCriterionRow(row);
}

// Row 0's value list holds the project types: none or one gives 1, two or more give 0.
// GetCriteriaBottom subtracts the result as a number of rows, so it must stay 0 or 1.
int32_t PalElementBrowser::IsFirstRowHidden() const {
    return m_criteria.Row(0).valueList.GetCount() < 2 ? 1 : 0;
}

// Measures the distance between the tops of the kind popups in rows 0 and 1. Tops of 40 and 64
// give 24; a distance of 18 or less, as when both frames are still empty, gives the constant 21.
int32_t PalElementBrowser::MeasuredPitch() const {
    IxControl *first = m_grid[0][0];
    IxControl *second = m_grid[1][0];
    if (!first || !second)
        return kRowPitch;
    int32_t l = 0, t0 = 0, r = 0, b = 0, t1 = 0;
    first->GetFrame(l, t0, r, b);
    second->GetFrame(l, t1, r, b);
    const int32_t distance = t1 - t0;
    return distance > 18 ? distance : kRowPitch;
}

// With the origin at 40, a pitch of 21 and a switch height of 14, three rows in use with row 0
// hidden end at 40 + 14 + 2 * 21 = 96. With the criteria hidden the result is 40 - 21 = 19.
int32_t PalElementBrowser::GetCriteriaBottom() const {
    const int32_t pitch = MeasuredPitch();
    if (!m_criteriaShown)
        return m_originY - pitch;
    const int32_t rows = m_criteria.GetRowsInUse() - IsFirstRowHidden();
    return m_originY + SwitchHeight() + rows * pitch;
}

// Computes where the zone should start, whereas GetResultZoneTop reads where it stands now. While
// the criteria are hidden the same numbers give 40 + 14 - 21 - 6 = 27.
int32_t PalElementBrowser::GetResultTop() const {
    const int32_t pitch = MeasuredPitch();
    if (m_criteriaShown)
        return GetCriteriaBottom();
    return m_originY + SwitchHeight() - pitch - 6;
}

// Falls back to the constant while the switch is missing or its frame has no height.
int32_t PalElementBrowser::SwitchHeight() const {
    int32_t l = 0, t = 0, r = 0, b = 0;
    if (m_criteriaSwitch)
        m_criteriaSwitch->GetFrame(l, t, r, b);
    return b > t ? b - t : kSwitchHeight;
}

// FitToCriteria takes the difference between this and GetResultTop as the distance to move.
// Without a tree the two are equal for the same state of the criteria.
int32_t PalElementBrowser::GetResultZoneTop() const {
    int32_t l = 0, top = 0, r = 0, b = 0;
    if (!m_groupTree)
        return GetResultTop();
    m_groupTree->GetFrame(l, top, r, b);
    return top;
}

void PalElementBrowser::ToggleCriteria() {
    // Must be read before the flag changes: without a tree the value is computed from
    // m_criteriaShown, and the old top would be lost.
    const int32_t treeTop = GetResultZoneTop();
    m_criteriaShown = m_criteriaShown ? 0 : 1;
    if (m_criteriaSwitch)
        m_criteriaSwitch->SetValue(m_criteriaShown ? kCriteriaOpenIcon : kCriteriaClosedIcon);
    FitToCriteria(treeTop);
}

void PalElementBrowser::FitToCriteria(int32_t treeTop) {
    // The result zone and the details below it move with the criteria's bottom and keep their
    // heights, so the palette grows or shrinks by what the criteria take.
    int32_t width = 0, height = 0;
    GetSize(width, height);
    const int32_t top = GetResultTop();
    // The height changes by exactly the shift of the zone. If the top goes from 27 to 96, a
    // palette 400 high becomes 469 and the controls below move down by 69.
    SetSize(width, top + height - treeTop);
    IxControl *const below[] = {m_groupTree,           m_treeSplitter,        m_resultList,
                                m_detailSplitter,      m_thumbSplitter,       m_componentList,
                                m_thumbnails,          m_componentButtons[0], m_componentButtons[1],
                                m_componentButtons[2], m_componentButtons[3], m_componentButtons[4]};
    for (IxControl *control : below)
        if (control) {
            int32_t left = 0, ctop = 0, right = 0, bottom = 0;
            control->GetFrame(left, ctop, right, bottom);
            control->SetFrame(left, ctop + top - treeTop, right, bottom + top - treeTop);
        }
    if (m_criteriaSwitch) {
        int32_t left = 0, ctop = 0, right = 0, bottom = 0;
        m_criteriaSwitch->GetFrame(left, ctop, right, bottom);
        // The switch keeps its size and stands directly on the result zone, its bottom edge at the
        // zone's top.
        m_criteriaSwitch->SetFrame(m_originX, top - (bottom - ctop), m_originX + right - left, top);
    }
    // Goes through all eight rows, not just those in use, so that rows no longer active are
    // hidden.
    for (int32_t row = 0; row < kRows; ++row)
        ShowCriterionRow(row);
}

void PalElementBrowser::ShowCriterionRow(int32_t row) {
    ZTDiscard(LayoutCriteriaRows(row, row), "a hidden palette lays its rows out when shown");
}

// Each row is laid out from left to right with a running x. Columns a kind does not use are hidden
// and not placed, so the ones after them close up; the order of the place calls is therefore the
// order on screen.
int32_t PalElementBrowser::LayoutCriteriaRows(int32_t first, int32_t last) {
    if (!IsShown())
        return 0;
    if (m_criteriaSwitch)
        m_criteriaSwitch->SetValue(m_criteriaShown ? kCriteriaOpenIcon : kCriteriaClosedIcon);
    // Read once before the loop, because placing rows 0 and 1 moves the very frames the pitch is
    // measured from.
    const int32_t pitch = MeasuredPitch();
    const int32_t types = m_criteria.Row(0).valueList.GetCount();
    const int32_t firstHidden = IsFirstRowHidden();
    int32_t startX = m_originX;
    // Rows begin at the left edge of row 0's kind popup, so they line up under it; m_originX
    // serves only when that popup is missing.
    if (m_grid[0][0]) {
        int32_t l = 0, t = 0, r = 0, b = 0;
        m_grid[0][0]->GetFrame(l, t, r, b);
        startX = l;
    }
    // A range reaching outside the grid is cut to rows 0 to 7.
    for (int32_t row = std::max(first, 0); row <= last && row < kRows; ++row) {
        // With a single project type there is nothing to choose, so row 0 is passed over and its
        // controls are left as they are.
        if (row == 0 && types == 1)
            continue;
        IxControl *const *c = m_grid[row];
        const ECriteriaData &record = m_criteria.Row(row);
        const int32_t active = m_criteriaShown && row < m_criteria.GetRowsInUse();
        // When row 0 is hidden the others move up by one pitch: with an origin of 40 and a pitch
        // of 21, row 1 lands at 40 + 21 - 21 = 40.
        const int32_t y = m_originY + row * pitch - (firstHidden ? pitch : 0);
        int32_t x = startX;
        // Moves a control to the running x without changing its size, then advances x by its width
        // and the gap: at x 3 a control 80 wide with gap 4 leaves x at 87. A missing control takes
        // no room.
        auto place = [&](IxControl *control, int32_t gap, int32_t dy) {
            if (!control)
                return;
            int32_t l = 0, t = 0, r = 0, b = 0;
            control->GetFrame(l, t, r, b);
            control->SetFrame(x, y + dy, x + r - l, y + dy + b - t);
            x += r - l + gap;
        };
        auto show = [](IxControl *control, int32_t flag) {
            if (control) {
                control->Show(flag);
                control->Enable(flag);
            }
        };
        place(c[0], 4, 0);
        switch (record.kind) {
        case element_criteria::kSection:
        case element_criteria::kDocumentStatus:
        case element_criteria::kFolioVersion:
        case element_criteria::kElementField:
        case element_criteria::kArticleField:
        case element_criteria::kPriceField: {
            const bool field = record.kind == element_criteria::kElementField ||
                               record.kind == element_criteria::kArticleField ||
                               record.kind == element_criteria::kPriceField;
            show(c[1], active);
            show(c[2], active);
            place(c[1], 4, 0);
            place(c[2], 4, 0);
            // Columns 3 and 4 exclude each other: the three field kinds show the second popup, the
            // other kinds here a static text. The hidden one is not placed and leaves no hole.
            show(field ? c[3] : c[4], 0);
            show(field ? c[4] : c[3], active);
            place(field ? c[4] : c[3], 4, 0);
            break;
        }
        // Full text needs just the popup in column 2, without labels or a second choice.
        case element_criteria::kFullText:
            show(c[2], active);
            place(c[2], 4, 0);
            show(c[1], 0);
            show(c[3], 0);
            show(c[4], 0);
            break;
        default:
            for (int32_t column = 1; column <= 4; ++column)
                show(c[column], 0);
            break;
        }
        place(c[5], 4, 0);
        // The value popup and the text field share their place; the field takes the popup's size.
        if (c[6] && c[7]) {
            int32_t l = 0, t = 0, r = 0, b = 0;
            c[6]->GetFrame(l, t, r, b);
            c[6]->SetFrame(x, y, x + r - l, y + b - t);
            c[7]->SetFrame(x, y + 1, x + r - l, y + 1 + b - t);
            x += r - l + 10;
        }
        if (auto *ignore = static_cast<IxImageButton *>(c[8])) {
            // Shown for typed values while the criteria's ignore-case mode is 0, but usable only
            // with operator list 1; with another list the button stays visible and disabled.
            ignore->Show(active && m_criteria.GetIgnoreCaseMode() == 0 && record.valueFromText);
            ignore->Enable(record.operatorList == 1);
            place(ignore, 12, 0);
            ignore->SetValue(record.ignoreCase ? kIgnoreCaseOnIcon : kIgnoreCaseOffIcon);
        }
        place(c[9], 4, 0);
        place(c[10], 4, 0);
        show(c[9], active);
        show(c[10], active);
        // Row 0 gets here with no project types at all, too; its kind, operator and value then
        // stay hidden.
        const int32_t visible = active && (row != 0 || types > 0);
        show(c[0], visible);
        show(c[5], visible);
        show(c[6], visible && record.valueFromList);
        // Kinds without a list value (pages, folios, positions) are typed too.
        show(c[7], visible && !record.valueFromList);
    }
    // Comes after the loop because the loop shows row 0's remove button like any other; it is
    // taken back here unless there are at least two project types.
    if (IxControl *remove = m_grid[0][10])
        remove->Show(m_criteriaShown && types >= 2);
    // The rows decide where the zone starts, so the zone and the bar are laid out after them, even
    // when a single row was asked for.
    LayoutResultZone();
    LayoutSearchBar();
    return GetResultTop();
}

// Takes the present heights of the results and the shown details as wishes, lets
// DistributeDetailHeights fit them into the room below the criteria, and then sets the frames from
// the adjusted values.
void PalElementBrowser::LayoutResultZone() {
    if (!m_resultList || !m_groupTree || !m_treeSplitter)
        return;
    int32_t width = 0, height = 0;
    GetSize(width, height);
    const int32_t top = GetResultTop();
    auto frameOf = [](const IxControl *control, int32_t &l, int32_t &t, int32_t &r, int32_t &b) {
        l = t = r = b = 0;
        if (control)
            control->GetFrame(l, t, r, b);
    };
    int32_t l = 0, t = 0, r = 0, b = 0;
    frameOf(m_resultList, l, t, r, b);
    int32_t result = b - t;
    // A list never laid out yet takes the height its settings keep.
    auto detailHeight = [&](int32_t shown, const IxControl *control, int32_t kept) {
        // A hidden list asks for no height, whatever its last frame was.
        if (!shown || !control)
            return 0;
        frameOf(control, l, t, r, b);
        return b > t ? b - t : kept;
    };
    int32_t list = detailHeight(m_componentListShown, m_componentList, m_componentListHeight);
    int32_t thumbs = detailHeight(m_thumbnailsShown, m_thumbnails, m_thumbnailHeight);
    int32_t available = height - top;
    // The four heights are passed by reference and come back changed; the negative available
    // height tested next is its sign that they do not fit.
    DistributeDetailHeights(m_componentListShown, m_thumbnailsShown, available, result, list, thumbs);
    // Too short a palette leaves the zone and the details where they were.
    if (available < 0)
        return;
    int32_t treeLeft = 0, treeTop = 0, treeRight = 0, treeBottom = 0;
    frameOf(m_groupTree, treeLeft, treeTop, treeRight, treeBottom);
    frameOf(m_treeSplitter, l, t, r, b);
    const int32_t barWidth = r - l;
    // The bar width cancels out, so this tests width - treeRight < 103. In a palette 300 wide a
    // tree ending at 220 is pulled back to 197, and the bar and the result list share the
    // remaining 103.
    if (width - (treeRight + barWidth) < kResultMinimumWidth - barWidth)
        treeRight = width - kResultMinimumWidth;
    // Tree, bar and list get the same top and height and touch each other, the list reaching to
    // the palette's right edge.
    m_groupTree->SetFrame(treeLeft, top, treeRight, top + result);
    m_treeSplitter->SetFrame(treeRight, top, treeRight + barWidth, top + result);
    m_resultList->SetFrame(treeRight + barWidth, top, width, top + result);
    LayoutComponentDetails(treeLeft, treeLeft + width, top + result, height, list, thumbs);
}

// With an origin of 40 and a pitch of 21 the bar starts at y 8, its buttons at 12 and the lower
// rule at 37, three points above the first row.
void PalElementBrowser::LayoutSearchBar() {
    // The bar lies between the button bar and the criteria, its rules one point high.
    const int32_t y0 = m_originY - MeasuredPitch() - 11;
    // A negative x keeps the control's left edge and a height of 0 keeps its height, so the
    // buttons and fields move only vertically. The rules pass a height of 1.
    auto moveTo = [](IxControl *control, int32_t x, int32_t y, int32_t height) {
        if (!control)
            return;
        int32_t l = 0, t = 0, r = 0, b = 0;
        control->GetFrame(l, t, r, b);
        const int32_t h = height > 0 ? height : b - t;
        control->SetFrame(x < 0 ? l : x, y, (x < 0 ? l : x) + r - l, y + h);
    };
    moveTo(m_separators[0], m_originX, y0, 1);
    moveTo(m_separators[1], m_originX, m_originY - 3, 1);
    // The lower rule separates the bar from the rows, so it is shown only together with them.
    if (m_separators[1]) {
        m_separators[1]->Show(m_criteriaShown);
        m_separators[1]->Enable(m_criteriaShown);
    }
    for (IxButton *button : m_searchButtons)
        moveTo(button, -1, y0 + 4, 0);
    moveTo(m_searchName, -1, y0 + 5, 0);
    moveTo(m_savedSearches, -1, y0 + 4, 0);
    // The names of the saved searches are refreshed only while the criteria are open.
    if (m_criteriaShown)
        ShowQueryNames();
}

ElementBrowserView *MakeElementBrowser(IModuleApp &app) {
    // The result is null both when memory runs out and when there is no panel; otherwise the
    // caller takes over a palette whose controls are not yet made by this function.
    auto *palette = new (std::nothrow) PalElementBrowser(app);
    // Without the host's panel the palette could show nothing; nobody would own it either.
    if (palette && !palette->GetImpl()) {
        delete palette;
        return nullptr;
    }
    return palette;
}
