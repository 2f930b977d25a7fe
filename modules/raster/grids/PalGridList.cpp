/*
 * Lists the guide grids of the front document's catalogue type and creates, edits, applies and
 * deletes them. The front document is looked up afresh when it is needed, not stored; whether it
 * is a template, a database document or neither decides which buttons are enabled. Events go
 * through OnControlEvent to RunButton or, on a double click in the list, to EditGrid, and the
 * error codes of these actions are shown there. m_grids holds the rows and the type they were
 * loaded for; Reload loads them anew, and UpdateControls does so when the front document's type
 * differs.
 */
#include "modules/raster/grids/PalGridList.h"

#include "app/contracts/IModuleApp.h"
#include "base/io/config/ZTWConfig.h"
#include "app/ui/DocDbContext.h"
#include "app/ui/PaletteButtons.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/grdData.h"
#include "datamodel/ktyData.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPalleteUtils.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"
#include "managers/objects/Grid.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "app/ui/ListLayoutConfig.h"
#include "modules/raster/ModRaster.h"
#include "modules/raster/grids/DlgGuideGrid.h"
#include "managers/sql/VeskNGErrors.h"

#include <new>

namespace pal_grid_list {

using Button = PaletteButton;
// The positions are used as fixed indexes: m_buttons[2] is Apply in CanApply, and the enabled
// array in UpdateControls follows the same order of new, edit, apply, delete.
constexpr Button kButtons[] = {
    {view_pal_grid_list::kNew, 0x603C5, 10100, 23375},
    {view_pal_grid_list::kEdit, 0x603C6, 10101, 20000},
    {view_pal_grid_list::kApply, 0x603C7, 10102, 20010},
    {view_pal_grid_list::kDelete, 0x603C8, 10103, 20005},
};
constexpr int32_t kRangeLabelText = 0xED0003;
// The index of a text is the range value itself: GetRange returns it and PutGridIntoDoc receives
// it, so reordering the texts changes what a choice does.
constexpr int32_t kRangeTexts[] = {0x60579, 0x6057A, 0x6057B, 0x6057C};
constexpr int32_t kCountOne = 0x6029D, kCountMany = 0x6029E;

} // namespace pal_grid_list

namespace pgl = pal_grid_list;

PalGridList::PalGridList(IModuleApp &app, ModRaster *module)
    : PalBasePalette(app, kWindowId, kResourceId, kParentWindowId, kTitleTextId, kConfigId), m_module(module),
      m_grids(app.GetDataModelFactory()) {}

PalGridList::~PalGridList() {
    // Members are destroyed before the base class, so list and data are untied first; otherwise a
    // list control living on in the base could still point to the destroyed m_grids.
    if (m_list)
        m_list->SetListData(nullptr);
    m_grids.SetListControl(nullptr);
}

DataModelFactory *PalGridList::Factory() const {
    return GetApp().GetDataModelFactory();
}

void PalGridList::CreateControls() {
    if (!MakePaletteButtons(this, std::span<const pgl::Button>(pgl::kButtons), m_buttons)) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    IxStaticText *label = new (std::nothrow) IxStaticText(this, view_pal_grid_list::kRangeLabel, pgl::kRangeLabelText);
    // A failure here leaves the later controls unmade; this is why other methods test m_range,
    // m_list and the buttons for null.
    if (!label || !(m_range = new (std::nothrow) IxPopup(this, view_pal_grid_list::kRange)) ||
        !(m_list = new (std::nothrow) IxListBox(this, view_pal_grid_list::kList))) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    IxControl *order[] = {m_buttons[0], m_buttons[1], m_buttons[2], m_buttons[3], label, m_range, m_list};
    for (IxControl *control : order) {
        if (control == m_list)
            m_list->SetDisplayParams(pgl::kCountOne, pgl::kCountMany);
        if (const int32_t rc = control->Attach()) {
            IxErrorAlert(rc);
            return;
        }
    }
}

void PalGridList::InitControls() {
    ShowPaletteButtonPictures(std::span<const pgl::Button>(pgl::kButtons), m_buttons);
    if (m_range) {
        LBArray2 entries;
        for (int32_t index = 0; index < 4; ++index)
            if (const int32_t rc = entries.Add(GetTextById(pgl::kRangeTexts[index]), index)) {
                IxErrorAlert(rc);
                return;
            }
        m_range->SetItems(entries, kAllPages);
    }
    if (m_grids.GetColumnCount() == 0)
        if (const int32_t rc = m_grids.CreateColumns()) {
            IxErrorAlert(rc);
            return;
        }
    if (m_list)
        m_list->SetListData(&m_grids);
}

void PalGridList::GetSizeLimits() {
    m_minWidth = 207;
    m_minHeight = 112;
    m_maxWidth = 2500;
    m_maxHeight = 1000;
}

// Coming to the front the palette may not count as shown yet; it is about to be.
void PalGridList::OnActivate() {
    if (const int32_t rc = Reload(1))
        IxErrorAlert(rc);
}

bool PalGridList::FrontDocument(IxUIDRef &document, bool &isTemplate, bool &isDatabase) const {
    // Cleared first, because UpdateControls ignores the result and goes by the flags alone.
    isTemplate = isDatabase = false;
    if (IxDocUtils::GetFrontDocument(document) != 1 || document.IsNull())
        return false;
    isTemplate = LoadVgbOfObject(Factory(), document) != nullptr;
    // The two flags exclude each other: the database is asked only for a document that is not a
    // template. Both stay false for a document that is neither, yet the result is true.
    isDatabase = !isTemplate && GetDocDbContext(Factory(), document) != nullptr;
    return true;
}

int16_t PalGridList::GetRange() const {
    const int32_t index = m_range ? m_range->GetSelectedIndex() : -1;
    return static_cast<int16_t>(index < 0 ? kAllPages : index);
}

int32_t PalGridList::Refresh(int32_t force) {
    // While hidden nothing is loaded; UpdateControls notices a changed catalogue type once the
    // palette is shown.
    return IsShown() ? Reload(force) : 0;
}

ktyKeyObj PalGridList::FrontCatalogType() const {
    // -1 stands for no catalogue type, and a found key of 0 is turned into it as well, so callers
    // have one value to compare.
    ktyKeyObj type(-1);
    IxUIDRef document;
    bool isTemplate = false, isDatabase = false;
    // GetDocKtyKey answers 1 when it found the type.
    if (!FrontDocument(document, isTemplate, isDatabase) || GetDocKtyKey(Factory(), document, type) != 1 ||
        type.ktykeyi == 0)
        type = ktyKeyObj(-1);
    return type;
}

int32_t PalGridList::Reload(int32_t force) {
    m_grids.SetFactory(Factory());
    // A force of 0 loads nothing and only brings the controls up to date; that step also follows a
    // failed load.
    const int32_t rc = force ? m_grids.SetCatalogType(FrontCatalogType(), force) : 0;
    UpdateControls();
    return rc;
}

bool PalGridList::CanApply() const {
    if (!m_buttons[2])
        return false;
    grdKeyObj grid;
    if (!const_cast<GridListData &>(m_grids).GetCurrentGrid(grid))
        return false;
    IxUIDRef document;
    bool isTemplate = false, isDatabase = false;
    return FrontDocument(document, isTemplate, isDatabase) && (isTemplate || isDatabase);
}

void PalGridList::UpdateApplyButton() {
    if (m_buttons[2])
        m_buttons[2]->Enable(CanApply() ? 1 : 0);
}

void PalGridList::UpdateControls() {
    // A palette shown after the document messages went by catches up with the front document.
    m_grids.SetFactory(Factory());
    // Only the type key is compared, so this catches another type but not changed grids of the
    // same type; those need Reload with force.
    if (IsShown() && FrontCatalogType().ktykeyi != m_grids.GetCatalogType().ktykeyi)
        if (const int32_t rc = m_grids.SetCatalogType(FrontCatalogType(), 1))
            IxErrorAlert(rc);
    IxUIDRef document;
    bool isTemplate = false, isDatabase = false;
    FrontDocument(document, isTemplate, isDatabase);
    grdKeyObj grid;
    const bool single = m_grids.GetCurrentGrid(grid) && grid.grdkeyi != 0;
    // Order as in kButtons; the 0 for Apply is a placeholder that UpdateApplyButton replaces at
    // the end. For a database document with a grid selected this gives 0, 0, 0, 0, and only Apply
    // is then switched on.
    const int32_t enabled[] = {isTemplate ? 1 : 0, isTemplate && single ? 1 : 0, 0, isTemplate && single ? 1 : 0};
    for (int32_t i = 0; i < 4; ++i)
        if (m_buttons[i])
            m_buttons[i]->Enable(enabled[i]);
    if (m_range)
        m_range->Enable(isTemplate || isDatabase ? 1 : 0);
    UpdateApplyButton();
}

int32_t PalGridList::NewGrid() {
    IxUIDRef document;
    bool isTemplate = false, isDatabase = false;
    if (!FrontDocument(document, isTemplate, isDatabase))
        return 0;
    ktyKeyObj type;
    // Type 0 still lets the dialog open, but the test after it then stores nothing.
    if (GetDocKtyKey(Factory(), document, type) != 1)
        type = ktyKeyObj(0);
    DlgGuideGrid dialog;
    LBArray2 names;
    if (ClientCatalogTypeMgr(Factory()).GetGridNames(type, names) == 0)
        if (const int32_t rc = dialog.SetOtherNames(names))
            return rc;
    if (const int32_t shown = dialog.DoModal())
        return shown;
    int32_t rc = 0;
    if (dialog.GetResult() == dialog.GetOkButtonId() && type.ktykeyi != 0) {
        grdData row;
        dialog.GetGrid(row);
        // The dialog started from a cleared row and has no field for the type, so the key is set
        // here before the row is stored.
        row.grdktykeyi = type.ktykeyi;
        grdKeyObj created;
        rc = m_module ? m_module->ReadGridFromDoc(document, row, dialog.ReadUserGuideLines() ? 1 : 0, created) : 0;
    }
    if (rc == 0)
        rc = Refresh(1);
    return rc;
}

int32_t PalGridList::EditGrid() {
    IxUIDRef document;
    bool isTemplate = false, isDatabase = false;
    grdKeyObj key;
    // Checked here because a double click in the list arrives without passing the Edit button,
    // which is disabled for anything but a template.
    if (!FrontDocument(document, isTemplate, isDatabase) || !isTemplate || !m_grids.GetCurrentGrid(key) ||
        key.grdkeyi == 0)
        return Refresh(1);
    ktyKeyObj type;
    if (GetDocKtyKey(Factory(), document, type) != 1)
        type = ktyKeyObj(0);
    const Grid *grid = ClientCatalogTypeMgr(Factory()).FindGrid(key);
    if (!grid)
        return VESKNGERR_GRD_NOTFOUND;
    DlgGuideGrid dialog(grid->GetData());
    LBArray2 names;
    if (ClientCatalogTypeMgr(Factory()).GetGridNames(type, names) == 0) {
        // The grid's own name must leave the list, or the dialog would count the unchanged name as
        // taken: with A, B and C, editing B compares against A and C.
        const int32_t own = names.FindText(grid->GetData().grdbezc);
        if (own >= 0)
            if (const int32_t rc = LBArrayRemoveAt(names, own))
                return rc;
        if (const int32_t rc = dialog.SetOtherNames(names))
            return rc;
    }
    if (const int32_t shown = dialog.DoModal())
        return shown;
    int32_t rc = 0;
    if (dialog.GetResult() == dialog.GetOkButtonId() && type.ktykeyi != 0 && m_module) {
        grdData row;
        dialog.GetGrid(row);
        rc = m_module->UpdateGridFromDoc(document, key, row, dialog.ReadUserGuideLines() ? 1 : 0);
        // The grid is put into the document only after the update succeeded, so the pages get the
        // new values; a failure of either step skips the refresh.
        if (rc == 0)
            rc = m_module->PutGridIntoDoc(document, key, GetRange());
    }
    if (rc == 0)
        rc = Refresh(1);
    return rc;
}

int32_t PalGridList::ApplyGrid() {
    IxUIDRef document;
    bool isTemplate = false, isDatabase = false;
    grdKeyObj key;
    if (!FrontDocument(document, isTemplate, isDatabase) || !m_grids.GetCurrentGrid(key) || !m_module)
        return 0;
    return m_module->PutGridIntoDoc(document, key, GetRange());
}

int32_t PalGridList::DeleteGrid() {
    grdKeyObj key;
    int32_t rc = 0;
    if (m_grids.GetCurrentGrid(key) && key.grdkeyi != 0) {
        ZTObjArr pages;
        // A grid that pages still use is refused: kGridInUse travels up as an ordinary error code
        // and is shown by OnControlEvent. The pages are asked for before the delete, and a failed
        // query also prevents it.
        rc = RasterMgr(Factory()).GetPagesUsingGrid(key, pages);
        if (rc == 0 && pages.GetCount() > 0)
            rc = kGridInUse;
        if (rc == 0 && m_module)
            rc = m_module->DeleteGridFromDatabase(key);
    }
    if (rc == 0)
        rc = Refresh(1);
    return rc;
}

int32_t PalGridList::RunButton(int32_t widgetId) {
    switch (widgetId) {
    case view_pal_grid_list::kNew:
        return NewGrid();
    case view_pal_grid_list::kEdit:
        return EditGrid();
    case view_pal_grid_list::kApply: {
        // CanApply is asked again at the click, since the front document may have changed after
        // the button was enabled.
        if (IxDocUtils::GetSelectedItems() == 0 && CanApply())
            return ApplyGrid();
        return 0;
    }
    case view_pal_grid_list::kDelete:
        return DeleteGrid();
    default:
        return 0;
    }
}

void PalGridList::OnControlEvent(int32_t widgetId, int32_t event) {
    int32_t rc = 0;
    if (widgetId == view_pal_grid_list::kList) {
        if (event == kDoubleClick)
            rc = EditGrid();
        else
            UpdateControls();
    } else {
        // An event of the range popup also ends up here and matches no case; the choice is read by
        // GetRange when a grid is put into the document.
        rc = RunButton(widgetId);
    }
    if (rc != 0)
        IxErrorAlert(rc);
}

void PalGridList::LoadSettings(ZTWConfig &config) {
    ListLayoutConfig ini(config);
    ZTDiscard(m_grids.LoadLayout(ini), "a missing layout keeps the defined one");
}

void PalGridList::SaveSettings(ZTWConfig &config) {
    ListLayoutConfig ini(config);
    if (const int32_t rc = m_grids.SaveLayout(ini))
        IxErrorAlert(rc);
}

void PalGridList::ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) {
    ZTKeyArr row;
    for (const pgl::Button &button : pgl::kButtons)
        if (row.Add(button.widget) != 0)
            return;
    int32_t bottom = 0;
    if (const int32_t rc = IxPalleteUtils::CreatePaletteMenu(this, row, config, width, bottom)) {
        IxErrorAlert(rc);
        return;
    }
    if (!m_list)
        return;
    int32_t x = 0, y = 0;
    m_list->GetPosition(x, y);
    // The list keeps its x and starts at the bottom that CreatePaletteMenu gave back for the row
    // of buttons.
    m_list->SetFrame(x, bottom, width, height);
}
