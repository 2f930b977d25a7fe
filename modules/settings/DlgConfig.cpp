/*
 * Runs the settings dialog on a private copy of the caller's record, so that a cancelled run
 * leaves that record untouched. SetConfigData has to come before the modal run, because
 * CreateControls decides from the single-tab id which tabs to make and hands them the address of
 * the working copy. CreateControls also fills the list of titles, and from then on OnControlEvent
 * keeps that list and the tab control on the same tab. OnOk gathers the tabs' values, checks them
 * and copies the result back. A null m_list marks a failed set-up, and the later event methods
 * then do nothing.
 */
#include "modules/settings/DlgConfig.h"
#include "modules/settings/DlgConfigPaletteSet.h"

#include "app/core/ModVeskLayoutAppUIHost.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DlgLogin.h"
#include "app/ui/AttachControls.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/bnuData.h"
#include "datamodel/lanData.h"
#include "datamodel/uicData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxRider.h"
#include "ix/window/IxWindowManager.h"
#include "managers/proxies/ClientLanMgr.h"
#include "managers/proxies/ClientUicMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/settings/DlgConfigTabs.h"
#include "modules/settings/PalCentralConfig.h"
#include "modules/settings/PalConfigHighlight.h"
#include "modules/settings/PalConfigChangeNotification.h"

#include <new>

namespace dlg_config {

// The palette sets of the user-interface configuration.
constexpr int16_t kPaletteSetType = 2001;
// The tabs' title: a single blank.
constexpr int32_t kBlankTabTitle = 0x70004A;

// A tab the window manager lists is the host's to delete; one it does not list stays ours.
template <class Tab> void DropTab(Tab *&tab) {
    IxWindowManager *windows = IxWindowManager::Get();
    // The pointers are compared, not just the id: another window listed under the same id does not
    // make this tab the host's. Without a window manager the tab is deleted here.
    if (tab && !(windows && windows->FindWindow(Tab::kWindowId) == tab))
        delete tab;
    tab = nullptr;
}

ZTWString Title(IModuleApp *app, int32_t textId) {
    ZTWString text;
    if (app)
        ZTDiscard(app->GetText(textId, text), "a missing title leaves the row empty");
    return text;
}

} // namespace dlg_config

using namespace dlg_config;

// The column is added only when it is missing, so a second call replaces the entries without
// adding the titles twice. Rows are shown last, from the new entries.
int32_t SettingTypesData::SetTabs(const LBArray2 &tabs) {
    int32_t rc = m_entries.CopyFrom(tabs);
    if (rc == 0 && GetColumnPosition(kColumnId) < 0)
        rc = AddColumnWithTextId(kColumnId, 9, kColumnTitleTextId, 60, 0, -1);
    return rc != 0 ? rc : ShowEntriesAsRows();
}

int32_t SettingTypesData::FindRow(int32_t windowId) const {
    return m_entries.FindKey(windowId);
}

// Goes from title to entry index to window id. OnControlEvent takes the 0 of an unknown title as a
// reason to leave the shown tab alone.
int32_t SettingTypesData::FindPanel(const ZTWString &title) const {
    const int32_t at = m_entries.FindText(title);
    return at >= 0 ? m_entries.GetKeyAt(at) : 0;
}

DlgConfig::DlgConfig(IModuleApp *app) : IxDialog(kWindowId, kResourceId, kTitleTextId, 0), m_app(app) {}

DlgConfig::~DlgConfig() {
    // CreateControls can fail after some tabs are made but before the tab control knows them.
    // Ownership is therefore settled for each tab separately, and null members are passed over.
    DropTab(m_general);
    DropTab(m_folder);
    DropTab(m_image);
    DropTab(m_highlight);
    DropTab(m_comps);
    DropTab(m_changes);
    DropTab(m_central);
}

// The record's address is kept for OnOk to write through, so the record must outlive the dialog. A
// null record is refused before any member changes.
int32_t DlgConfig::SetConfigData(ConfigData *record, int32_t singleTabId) {
    if (!record)
        return ZTErr::ERR_SUBSYS;
    m_singleTab = singleTabId;
    m_record = record;
    return m_working.CopyFrom(*record);
}

// Pairs each language's name with its key and sorts by name. Rows of another type are skipped; a
// failure returns at once and may leave the list partly filled.
int32_t DlgConfig::ReadLanguages() {
    ZTObjArr rows;
    if (const int32_t rc = ClientLanMgr(m_app ? m_app->GetDataModelFactory() : nullptr).LoadAll(rows))
        return rc;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (const auto *row = dynamic_cast<const lanData *>(rows.GetAt(i)))
            if (m_languages.Add(row->lanbezc, row->lankeyi) != 0)
                return ZTErr::ALLOCERR;
    return m_languages.SortByText(1);
}

// Takes only the sets of the current user, whose name has to be fetched first because it is the
// key of the query.
int32_t DlgConfig::ReadPaletteSets() {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    ZTWString user;
    DataBaseMgr(factory).GetUserName(user);
    ZTObjArr rows;
    if (const int32_t rc = ClientUicMgr(factory).GetForUserAndType(bnuKeyObj(user), kPaletteSetType, rows))
        return rc;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (const auto *row = dynamic_cast<const uicData *>(rows.GetAt(i)))
            if (m_paletteSets.Add(row->uicbezc, row->uickeyi) != 0)
                return ZTErr::ALLOCERR;
    return m_paletteSets.SortByText(1);
}

// Each step runs only while rc is 0, so the first failure falls through to the one error exit at
// the end. Languages and palette sets are read before any tab exists, since tabs built with a
// reference to this dialog can ask for them.
void DlgConfig::CreateControls() {
    int32_t rc = ReadLanguages();
    if (rc == 0)
        rc = ReadPaletteSets();
    if (rc == 0) {
        m_rider = new (std::nothrow) IxRider(this, view_config::kTabs);
        m_list = new (std::nothrow) IxListBox(this, view_config::kTabList);
        auto *ok = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK);
        auto *cancel = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
        rc = m_rider && m_list && ok && cancel ? AttachControls({m_rider, m_list, ok, cancel}) : ZTErr::ALLOCERR;
    }
    // Every tab gets the working copy before the host builds it; only the shown ones are made.
    if (rc == 0 && Shows(PalConfigGeneral::kWindowId)) {
        m_general = new (std::nothrow) PalConfigGeneral(*this);
        rc = m_general ? m_general->SetConfigData(&m_working) : ZTErr::ALLOCERR;
    }
    if (rc == 0 && Shows(PalConfigFolder::kWindowId)) {
        m_folder = new (std::nothrow) PalConfigFolder;
        rc = m_folder ? m_folder->SetConfigData(&m_working) : ZTErr::ALLOCERR;
    }
    if (rc == 0 && Shows(PalConfigImage::kWindowId)) {
        m_image = new (std::nothrow) PalConfigImage(*this);
        rc = m_image ? m_image->SetConfigData(&m_working) : ZTErr::ALLOCERR;
    }
    if (rc == 0 && Shows(PalConfigHighlight::kWindowId)) {
        m_highlight = new (std::nothrow) PalConfigHighlight;
        rc = m_highlight ? m_highlight->SetConfigData(&m_working) : ZTErr::ALLOCERR;
    }
    if (rc == 0 && Shows(PalConfigComps::kWindowId)) {
        m_comps = new (std::nothrow) PalConfigComps(*this);
        rc = m_comps ? m_comps->SetConfigData(&m_working) : ZTErr::ALLOCERR;
    }
    if (rc == 0 && Shows(PalConfigChangeNotification::kWindowId)) {
        m_changes = new (std::nothrow) PalConfigChangeNotification(m_app);
        rc = m_changes ? m_changes->SetConfigData(&m_working) : ZTErr::ALLOCERR;
    }
    // The central configuration only beside the debug palette, and only for a user with the right
    // to replace it: the INI switch alone opens nothing.
    IxWindowManager *windows = IxWindowManager::Get();
    // With a single-tab id the central tab is not made, even if the id is its own. Unlike the
    // others it is given no working copy.
    if (rc == 0 && m_singleTab == 0 && windows && windows->FindWindow(kDebugPaletteId) &&
        PalCentralConfig::MayEditCentralConfig(m_app)) {
        m_central = new (std::nothrow) PalCentralConfig(m_app, kBlankTabTitle);
        rc = m_central ? 0 : ZTErr::ALLOCERR;
    }
    LBArray2 tabs;
    if (rc == 0) {
        // The order of this table is the order of both the tabs and the list rows. Example: if
        // m_singleTab is the Image id, Image is made but its alone flag is false, so no row is
        // added; if it is the Folder id, the list holds Folder alone.
        const struct {
            int32_t id;
            int32_t title;
            bool made;
            bool alone;
        } order[] = {
            {PalConfigGeneral::kWindowId, 0x700003, m_general != nullptr, true},
            {PalConfigFolder::kWindowId, 0x700011, m_folder != nullptr, true},
            {PalConfigImage::kWindowId, 0x700018, m_image != nullptr, false},
            {PalConfigHighlight::kWindowId, 0x700022, m_highlight != nullptr, false},
            {PalConfigComps::kWindowId, 0x700030, m_comps != nullptr, false},
            {PalConfigChangeNotification::kWindowId, 0x70003A, m_changes != nullptr, false},
            {PalCentralConfig::kWindowId, 0x700040, m_central != nullptr, false},
        };
        // A single tab other than General or Folder is never offered alone.
        for (const auto &tab : order)
            if (tab.made && (m_singleTab == 0 || tab.alone) && rc == 0) {
                // Tab and title row are added in the same pass, so the two sides offer the same
                // ids.
                m_rider->AddTab(tab.id);
                rc = tabs.Add(Title(m_app, tab.title), tab.id);
            }
    }
    if (rc == 0)
        rc = m_types.SetTabs(tabs);
    // Clearing both pointers makes InitControls and OnControlEvent return early if they are still
    // called while the dialog closes.
    if (rc != 0) {
        m_rider = nullptr;
        m_list = nullptr;
        IxErrorAlert(rc);
        EndDialog();
    }
}

void DlgConfig::InitControls() {
    if (!m_list)
        return;
    // The list needs its data before a row can be selected. Row 0 is the right one in both modes:
    // General comes first among all tabs, and a single tab is the only row. An id that was not
    // offered, such as Image alone, gives row -1 and no tab is selected.
    m_list->SetListData(&m_types);
    const int32_t first = m_singleTab != 0 ? m_singleTab : PalConfigGeneral::kWindowId;
    if (m_types.FindRow(first) >= 0)
        m_rider->SelectTab(first);
    m_list->SelectRow(0, 1);
}

void DlgConfig::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (!m_list)
        return;
    if (widgetId == view_config::kTabs) {
        // The tab changed, so the list follows. The old selection is cleared first, or the
        // previous title could stay marked beside the new one.
        const int32_t row = m_types.FindRow(m_rider->GetCurrentTab());
        m_list->SelectAll(0);
        if (row >= 0)
            m_list->SelectRow(row, 1);
    } else if (widgetId == view_config::kTabList) {
        const int32_t row = m_list->GetSelectedRow();
        if (row < 0)
            return;
        // The list changed, so the tab follows, found through the title text of the selected row.
        if (const int32_t tab = m_types.FindPanel(m_types.GetCellText(SettingTypesData::kColumnId, row)))
            m_rider->ShowTab(tab);
    }
    // The Configuration tab wants to hear each time it comes up.
    if (m_central && (widgetId == view_config::kTabs || widgetId == view_config::kTabList) &&
        m_rider->GetCurrentTab() == PalCentralConfig::kWindowId)
        m_central->OnShow();
}

// Gives 0 while there is no tab control, both before CreateControls and after it failed.
int32_t DlgConfig::GetCurrentTab() const {
    return m_rider ? m_rider->GetCurrentTab() : 0;
}

int32_t DlgConfig::GetSelectedTabRow() const {
    return m_list ? m_list->GetSelectedRow() : -1;
}

// The tabs store first, because the check and the copy below read m_working. Each early return
// skips the base OnOk, so the dialog stays open and the user can correct the value or cancel.
void DlgConfig::OnOk() {
    if (m_general)
        m_general->StoreSettings();
    if (m_folder)
        m_folder->StoreSettings();
    if (m_image)
        m_image->StoreSettings();
    if (m_comps)
        m_comps->StoreSettings();
    if (m_changes)
        m_changes->StoreSettings();
    if (m_record) {
        // Only the General tab shows the cycle: a short one read from the INI must not lock the
        // Folder tab alone, whose user could not mend it.
        const int32_t interval = m_working.JobAutoRefresh;
        // Zero and values from 60 up pass; -5 and 30 are refused. The test comes before the copy,
        // so a refused value does not reach the caller's record.
        if (m_general && (interval < 0 || (interval >= 1 && interval <= 59))) {
            IxErrorAlert(kErrorRefreshInterval);
            return;
        }
        if (const int32_t rc = m_record->CopyFrom(m_working)) {
            IxErrorAlert(rc);
            return;
        }
    }
    IxDialog::OnOk();
}

// A refused record, a failed run and a cancel all return 0; only the refused record is reported
// here.
int32_t ShowConfigDialog(IModuleApp &app, ConfigData *settings, int32_t page) {
    DlgConfig dialog(&app);
    if (const int32_t rc = dialog.SetConfigData(settings, page)) {
        IxErrorAlert(rc);
        return 0;
    }
    return dialog.DoModal() == 0 && dialog.GetResult() == dialog.GetOkButtonId() ? 1 : 0;
}

ModVeskLayoutAppUIDialogs SettingsUiDialogs() {
    // Starts from the common table and replaces just two entries, so the other dialogs stay as
    // CommonUiDialogs set them.
    ModVeskLayoutAppUIDialogs dialogs = CommonUiDialogs();
    dialogs.showSettings = &ShowConfigDialog;
    dialogs.showPaletteSets = &ShowPaletteSetsDialog;
    return dialogs;
}
