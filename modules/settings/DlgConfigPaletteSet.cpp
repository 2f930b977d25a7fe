/*
 * Lists the stored palette sets and lets the user create, edit, duplicate and delete them, each
 * change going straight to the database. OnControlEvent picks the action; the action takes names
 * or selected keys from the list data, runs the editor where one is needed, writes through
 * ClientUicMgr and reloads the list. A row key is an index into the rows last loaded and loses its
 * meaning at the next Reload, so whatever must outlast one is held by uickeyi. The key of the set
 * in force lives in the dialog and is passed to the list data with each Reload.
 */
#include "modules/settings/DlgConfigPaletteSet.h"

#include "app/contracts/ConfigData.h"
#include "app/core/ModConfigPtr.h"
#include "app/core/ModContextPtr.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/AttachControls.h"
#include "app/ui/ListBoxSortHelper.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxPlugin.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxListBox.h"
#include "managers/proxies/ClientUicMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/settings/DlgEditPaletteSet.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

namespace dlg_config_palette_set {

// Through the application, as the plug-in's texts are.
ZTWString Text(int32_t textId) {
    ZTWString out;
    if (IxPlugin *plugin = IxPlugin::Get())
        ZTDiscard(plugin->GetText(textId, out), "a missing text leaves the question empty");
    return out;
}

} // namespace dlg_config_palette_set

// --- The list ---

int32_t PaletteSetListBoxData::SetColumns() {
    // Stops at the first column that cannot be added. The mark column has an empty title, as its
    // cells hold only the dot.
    int32_t rc = AddColumnWithTitle(kMark, 0x1B, ZTWString(), 14, -1, -1);
    if (rc == 0)
        rc = AddColumnWithTextId(kName, 0x09, (6 << 16) | 33, 150, -1, -1);
    if (rc == 0)
        rc = AddColumnWithTextId(kDate, 0x09, (6 << 16) | 18, 50, -1, -1);
    return rc;
}

// An index out of range gives null, which callers use as the test for a stale row key. The pointer
// leads into m_rows and must not be kept across a Reload.
const uicData *PaletteSetListBoxData::GetSet(int32_t rowKey) const {
    return rowKey >= 0 && rowKey < m_rows.GetCount() ? static_cast<const uicData *>(m_rows.GetAt(rowKey)) : nullptr;
}

// The order matters. Selected keys are copied out before m_rows is emptied, because finding them
// needs the old rows. Sorting comes before Reselect, which needs the final positions. Example: a
// set with key 3 at row 1 is selected; after the reload it stands at row 0 and is still the
// selected one.
int32_t PaletteSetListBoxData::Reload(const uicKeyObj &current) {
    ZTObjArr selected;
    ZTDiscard(GetSelectedKeys(selected), "no selection is kept when none could be read");
    m_rows.Reset(0);
    m_current.uickeyi = current.uickeyi;
    if (const int32_t rc = ClientUicMgr(m_factory).LoadByType(kPaletteSetType, m_rows))
        return rc;
    ClearRows();
    for (int32_t i = 0; i < m_rows.GetCount(); ++i)
        if (const int32_t rc = AddRow(i))
            return rc;
    // The rows as read, then in the order the list is sorted by.
    Resort();
    Reselect(selected);
    RedrawView();
    return 0;
}

ZTWString PaletteSetListBoxData::GetCellText(int32_t columnId, int32_t rowKey) {
    const uicData *row = GetSet(rowKey);
    if (!row)
        return ZTWString();
    switch (columnId) {
    case kMark: {
        ZTWString dot;
        // A current key of 0 means that no set is in force, so no row gets the dot.
        if (m_current.uickeyi != 0 && row->uickeyi == m_current.uickeyi)
            dot.AppendChar(kDot);
        return dot;
    }
    case kName:
        return row->uicbezc;
    case kDate:
        return ZTStringToWide(row->uicdlad.FormatDate(), 0);
    default:
        return ZTWString();
    }
}

void PaletteSetListBoxData::SortRows(ZTKeyArr &rows) {
    if (GetColumnCount() == 0 || GetSortColumn() < 0)
        return;
    // The sort column is a position and is turned into a column id before it is compared. Any
    // column other than name and date leaves the rows as they are.
    const int32_t column = GetColumnIdAt(GetSortColumn());
    if (column != kName && column != kDate)
        return;
    const ListBoxSortHelper names(*this, {}, {});
    std::vector<int32_t> order;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        order.push_back(rows.GetAt(i));
    // Rows that compare equal keep their order as read, in both directions. The comparisons must
    // stay strict: with >= two equal rows would each come before the other, which std::stable_sort
    // does not allow.
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
        const uicData *first = GetSet(a), *second = GetSet(b);
        if (!first || !second)
            return false;
        const int32_t difference =
            column == kName ? names.CompareCells(kName, a, b) : first->uicdlad.Compare(second->uicdlad);
        return m_sortDescending ? difference > 0 : difference < 0;
    });
    // The new order is built aside, so running out of memory halfway cannot leave rows with keys
    // lost or doubled.
    ZTKeyArr sorted;
    for (const int32_t key : order)
        if (sorted.Add(key) != 0)
            return;
    // Memory short: the rows stay in the order read.
    ZTDiscard(rows.CopyFrom(sorted), "the rows stay in the order read");
}

// The control reports display positions, which differ from row keys once the list is sorted.
// Example: rows read as A, C, B have keys 0, 1, 2; sorted by name, position 1 shows B, and
// GetRowKey turns it into key 2.
void PaletteSetListBoxData::SelectedRowKeys(ZTKeyArr &rows) const {
    MCListBas2 *control = GetListControl();
    ZTKeyArr indexes;
    if (!control || control->GetSelection(indexes) != 0)
        return;
    for (int32_t i = 0; i < indexes.GetCount(); ++i) {
        const int32_t index = indexes.GetAt(i);
        // Both positions and row keys run from 0 to the row count less one, so a position outside
        // m_rows is dropped.
        if (index >= 0 && index < m_rows.GetCount())
            ZTDiscard(rows.Add(const_cast<PaletteSetListBoxData *>(this)->GetRowKey(index)),
                      "a shorter selection acts on fewer sets");
    }
}

// Hands out database keys, not row keys, so the result stays usable after a Reload. If memory runs
// out, the keys gathered so far are returned.
int32_t PaletteSetListBoxData::GetSelectedKeys(ZTObjArr &keys) const {
    keys.Reset(0);
    ZTKeyArr rows;
    SelectedRowKeys(rows);
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (const uicData *row = GetSet(rows.GetAt(i)))
            if (keys.Add(uicKeyObj(row->uickeyi)) != 0)
                break;
    return keys.GetCount() > 0 ? 1 : 0;
}

// The count covers the whole selection although only its first row is copied; UpdateControls needs
// the number, EditSet the row.
int32_t PaletteSetListBoxData::GetSelectedRow(uicData &row) const {
    ZTKeyArr rows;
    SelectedRowKeys(rows);
    if (rows.GetCount() > 0)
        if (const uicData *first = GetSet(rows.GetAt(0)))
            ZTDiscard(row = *first, "a row that cannot be copied is edited empty");
    return rows.GetCount();
}

int32_t PaletteSetListBoxData::GetNames(LBArray2 &names) const {
    names.Clear();
    for (int32_t i = 0; i < m_rows.GetCount(); ++i) {
        // The index is within m_rows, so GetSet cannot return null here. The names come in the
        // order read, whatever the list is sorted by.
        const uicData &row = *GetSet(i);
        if (const int32_t rc = names.Add(row.uicbezc, row.uickeyi))
            return rc;
    }
    return 0;
}

// Matches old keys against the rows now loaded, so sets deleted meanwhile simply drop out. Leaving
// the inner loop at the first match keeps a row from being added twice.
void PaletteSetListBoxData::Reselect(const ZTObjArr &keys) {
    MCListBas2 *control = GetListControl();
    if (!control)
        return;
    ZTKeyArr rows;
    for (int32_t i = 0; i < m_rows.GetCount(); ++i) {
        const int32_t key = GetSet(i)->uickeyi;
        for (int32_t k = 0; k < keys.GetCount(); ++k)
            if (static_cast<const uicKeyObj *>(keys.GetAt(k))->uickeyi == key) {
                ZTDiscard(rows.Add(i), "a shorter selection is kept");
                break;
            }
    }
    // The control wants display positions, so the row keys are translated back, the reverse of
    // SelectedRowKeys.
    ZTKeyArr indexes;
    if (KeysToIndexes(rows, indexes) == 0)
        ZTDiscard(control->SetSelection(indexes), "the list keeps no selection then");
}

// --- The dialog ---

DlgConfigPaletteSet::DlgConfigPaletteSet(IModuleApp *app)
    : IxDialog(kWindowId, kResourceId, kTitleTextId, 0), m_app(app) {
    // A return of 0 has two meanings, told apart by rc: 0 for a cancel, anything else for a
    // failure. The row is overwritten only after OK. Both default functions capture this dialog,
    // and SetEditor and SetInForceRecord can replace them.
    m_editor = [this](const uicKeyObj &current, const LBArray2 &names, uicData &row, int32_t &rc) {
        DlgEditPaletteSet editor(m_app);
        rc = editor.Setup(current, row, names, -1);
        if (rc != 0)
            return 0;
        if ((rc = editor.DoModal()) != 0 || editor.GetResult() != editor.GetOkButtonId())
            return 0;
        rc = (row = editor.GetRow());
        return rc == 0 ? 1 : 0;
    };
    m_record = [this](const uicKeyObj &key) { return RecordPaletteSetInForce(m_app, key); };
}

DlgConfigPaletteSet::~DlgConfigPaletteSet() {
    // The list still points at m_data, which this dialog owns, so it is detached before the data
    // is deleted.
    if (m_list)
        m_list->SetListData(nullptr);
    delete m_data;
}

void DlgConfigPaletteSet::CreateControls() {
    m_list = new (std::nothrow) IxListBox(this, view_config_palette_set::kList);
    m_data = new (std::nothrow) PaletteSetListBoxData(m_app ? m_app->GetDataModelFactory() : nullptr);
    auto *ok = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK);
    auto *cancel = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    auto *make = new (std::nothrow) IxButton(this, view_config_palette_set::kNew, IxMsg::NEW);
    auto *edit = new (std::nothrow) IxButton(this, view_config_palette_set::kEdit, IxMsg::EDIT);
    auto *duplicate = new (std::nothrow) IxButton(this, view_config_palette_set::kDuplicate, IxMsg::DUPLICATE);
    auto *remove = new (std::nothrow) IxButton(this, view_config_palette_set::kDelete, IxMsg::DELETE);
    // One test covers all the allocations, since the non-throwing new returns null on failure.
    int32_t rc = m_list && m_data && ok && cancel && make && edit && duplicate && remove ? 0 : ZTErr::ALLOCERR;
    if (rc == 0)
        rc = AttachControls({m_list, ok, cancel, make, edit, duplicate, remove});
    if (rc != 0) {
        // Only m_list is cleared, as the sign that set-up failed; m_data stays for the destructor
        // to delete.
        m_list = nullptr;
        IxErrorAlert(rc);
        EndDialog();
    }
}

void DlgConfigPaletteSet::InitControls() {
    if (!m_list)
        return;
    // Columns come first, then the data is attached, then the rows are read: Reload sorts, selects
    // and redraws, and Reselect does nothing without a control.
    int32_t rc = m_data->SetColumns();
    if (rc == 0) {
        m_list->SetListData(m_data);
        rc = m_data->Reload(m_current);
    }
    if (rc != 0) {
        IxErrorAlert(rc);
        EndDialog();
        return;
    }
    UpdateControls();
}

bool DlgConfigPaletteSet::Confirmed(int32_t textId) const {
    // Any answer other than Yes counts as a refusal.
    return IxModalAlert(dlg_config_palette_set::Text(textId), IxAlertYes | IxAlertNo, 1, IxAlertNo) == IxAlertYes;
}

// The editor gets the names of all loaded sets. Key 0 marks the row as not yet stored. On a cancel
// rc is 0, so nothing is written, reloaded or reported.
int32_t DlgConfigPaletteSet::NewSet() {
    LBArray2 names;
    int32_t rc = m_data->GetNames(names);
    if (rc != 0)
        return rc;
    uicData row;
    row.uickeyi = 0;
    if (!m_editor(m_current, names, row, rc))
        return rc;
    if ((rc = ClientUicMgr(m_app->GetDataModelFactory()).Insert(row)) != 0)
        return rc;
    // The set is already stored at this point, so the list is reloaded even if recording it
    // failed. The recording error is returned ahead of one from the reload.
    rc = KeepInForce(row);
    const int32_t reloaded = m_data->Reload(m_current);
    return rc != 0 ? rc : reloaded;
}

int32_t DlgConfigPaletteSet::KeepInForce(const uicData &stored) {
    // The editor applies a set whose key equals the current one: with none in force that is
    // every new set, whose key the insert gives only afterwards.
    if (m_current.uickeyi != 0 || stored.uickeyi == 0)
        return 0;
    m_current.uickeyi = stored.uickeyi;
    return m_record ? m_record(m_current) : 0;
}

// With several rows selected only the first is edited; with none the call ends quietly.
int32_t DlgConfigPaletteSet::EditSet() {
    uicData row;
    if (m_data->GetSelectedRow(row) == 0)
        return 0;
    LBArray2 all, names;
    int32_t rc = m_data->GetNames(all);
    // The set's own name is left out of the list, because the editor expects the names of the
    // other sets and would otherwise meet the row's unchanged name among them.
    for (int32_t i = 0; rc == 0 && i < all.GetCount(); ++i)
        if (all.GetTextAt(i)->Compare(row.uicbezc) != 0)
            rc = names.Add(*all.GetTextAt(i), all.GetKeyAt(i));
    if (rc != 0)
        return rc;
    if (!m_editor(m_current, names, row, rc))
        return rc;
    if ((rc = ClientUicMgr(m_app->GetDataModelFactory()).Update(0, row)) != 0)
        return rc;
    return m_data->Reload(m_current);
}

int32_t DlgConfigPaletteSet::DuplicateSets() {
    if (!Confirmed(kDuplicateQuestion))
        return 0;
    ZTObjArr keys;
    if (!m_data->GetSelectedKeys(keys))
        return 0;
    LBArray2 names;
    int32_t rc = m_data->GetNames(names);
    ClientUicMgr uic(m_app->GetDataModelFactory());
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        uicData row;
        // The source is read afresh from the database by key, not taken from the loaded rows.
        if ((rc = uic.LoadByKey(*static_cast<const uicKeyObj *>(keys.GetAt(i)), row)) != 0)
            break;
        // The loaded row carries the key of its source; 0 turns it into a new set before the
        // editor and the insert see it.
        row.uickeyi = 0;
        if (!m_editor(m_current, names, row, rc))
            // A cancelled copy ends the run; those made before it stay.
            return rc != 0 ? rc : m_data->Reload(m_current);
        if ((rc = uic.Insert(row)) == 0)
            rc = KeepInForce(row);
    }
    if (rc != 0)
        return rc;
    return m_data->Reload(m_current);
}

// The keys go to the database in a single call. After the reload they match no row, so the deleted
// sets leave the selection.
int32_t DlgConfigPaletteSet::DeleteSets() {
    if (!Confirmed(kDeleteQuestion))
        return 0;
    ZTObjArr keys;
    if (!m_data->GetSelectedKeys(keys))
        return 0;
    if (const int32_t rc = ClientUicMgr(m_app->GetDataModelFactory()).DeleteMany(keys))
        return rc;
    return m_data->Reload(m_current);
}

void DlgConfigPaletteSet::OnControlEvent(int32_t widgetId, int32_t event) {
    if (!m_list)
        return;
    int32_t rc = 0;
    // Event 5 of the list does the same as the Edit button; other list events start no action.
    if ((widgetId == view_config_palette_set::kList && event == 5) || widgetId == view_config_palette_set::kEdit)
        rc = EditSet();
    else if (widgetId == view_config_palette_set::kNew)
        rc = NewSet();
    else if (widgetId == view_config_palette_set::kDuplicate)
        rc = DuplicateSets();
    else if (widgetId == view_config_palette_set::kDelete)
        rc = DeleteSets();
    // Actions return their error and leave the reporting to this place. The buttons are refreshed
    // after every event, since a changed selection arrives here too.
    if (rc != 0)
        IxErrorAlert(rc);
    UpdateControls();
}

void DlgConfigPaletteSet::UpdateControls() {
    if (!m_list)
        return;
    uicData row;
    const int32_t selected = m_data->GetSelectedRow(row);
    // Edit and Delete need at least one selected row, Duplicate exactly one: with three rows
    // selected, Duplicate is disabled and the other two are enabled.
    EnableControl(view_config_palette_set::kEdit, selected > 0 ? 1 : 0);
    EnableControl(view_config_palette_set::kDelete, selected > 0 ? 1 : 0);
    EnableControl(view_config_palette_set::kDuplicate, selected == 1 ? 1 : 0);
}

// The settings record is changed and saved first, the current context second, so a failed save
// returns before the context is switched. Without an application or settings module the saving is
// skipped and only the context is set.
int32_t RecordPaletteSetInForce(IModuleApp *app, const uicKeyObj &key) {
    ModConfigPtr config;
    if (ConfigData *settings = app && config ? config->GetConfigData() : nullptr) {
        settings->PaletteSet = key.uickeyi;
        // Written as saving the module states writes it: the file manager is left as it is.
        if (const int32_t rc = config->SaveSettings(app->GetConfig(), nullptr))
            return rc;
    }
    ModContextPtr context;
    return context ? context->SetPaletteSet(key, 1) : 0;
}

int32_t ShowPaletteSetsDialog(IModuleApp &app, const uicKeyObj &current) {
    DlgConfigPaletteSet dialog(&app);
    // The key must be set before the modal run, because InitControls passes it to the first
    // Reload, which places the dot.
    dialog.SetCurrentKey(current);
    return dialog.DoModal();
}
