/*
 * Shows the job queue as a filtered list under six tool buttons and turns presses into database
 * changes or calls to the automation engine. Reload reads the queue, narrows it by user, cluster
 * and job type, and passes keys and rows to m_model, from which the list box draws; RefreshRows
 * only renews the rows already listed. OnControlEvent dispatches the presses, reports a nonzero
 * return code and ends in UpdateControls, which derives what is enabled from login, selection and
 * the started flag. CreateControls has to succeed first, as the later methods test its pointers
 * and do little or nothing without them.
 */
#include "modules/automationui/PalEditAutomatJobs.h"

#include "app/contracts/IModuleApp.h"
#include "base/io/config/ZTWConfig.h"
#include "app/ui/AttachControls.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "datamodel/aquData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"
#include "managers/objects/AutomatJobTexts.h"
#include "managers/proxies/ClientAquMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/JobRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/automation/AutomatJobTypeList.h"
#include "app/contracts/IModAutomatOld.h"
#include "modules/automationui/AutomatPaletteLayout.h"
#include "modules/automationui/ModAutomatJobs.h"
#include "modules/automationui/SelectJobListData.h"
#include "app/ui/ListLayoutConfig.h"

#include <new>

namespace pal_edit_automat_jobs {

// Puts 6 in the upper 16 bits, so Label(530) is 393216 + 530 = 393746.
constexpr int32_t Label(int32_t id) {
    return (6 << 16) | id;
}

struct ButtonSpec {
    int32_t id;
    int32_t icon;
    int32_t tooltip;
    int32_t action; // the palette-set item that shows the button
};
// Other code relies on these positions: ShowStarted changes the icon of entry 2, InitControls
// hides entry 5, and m_buttons uses the same indexes. Moving an entry means changing those places
// too.
constexpr ButtonSpec kButtons[] = {
    {view_pal_edit_automat_jobs::kUnlock, 23235, Label(530), 10109},
    {view_pal_edit_automat_jobs::kReload, 23230, Label(531), 10110},
    {view_pal_edit_automat_jobs::kStartStop, PalEditAutomatJobs::kIconStopped, Label(1912), 10111},
    {view_pal_edit_automat_jobs::kExecute, 23970, Label(1913), 10112},
    {view_pal_edit_automat_jobs::kDelete, 20005, Label(532), 10113},
    {view_pal_edit_automat_jobs::kDeleteAll, 23600, Label(533), 10114},
};
constexpr int32_t kTextJobType = Label(1805);
constexpr int32_t kTextOneQueueRow = Label(534);
constexpr int32_t kTextQueueRows = Label(535);
constexpr int32_t kTextAll = Label(5);
constexpr int32_t kTextSelectedTypes = (5 << 16) | 317;
constexpr int32_t kAskDeleteSelected = Label(545);
constexpr int32_t kAskDeleteAll = Label(546);
constexpr int32_t kAskUnlock = Label(547);
constexpr int16_t kQuestion = 1;
constexpr int16_t kYesNo = IxAlertYes | IxAlertNo;
// The proof type 16 also handles the proofs of type 1.
constexpr int32_t kProofType = 16;
constexpr int32_t kFirstProofType = 1;
constexpr int16_t kTriesAfterUnlock = 3;

// Blocks until the user answers; whatever is not an explicit Yes counts as a refusal.
bool Ask(int32_t textId) {
    return IxModalAlert(GetTextById(textId), kYesNo, kQuestion, IxAlertYes) == IxAlertYes;
}

} // namespace pal_edit_automat_jobs

using namespace pal_edit_automat_jobs;

PalEditAutomatJobs::PalEditAutomatJobs(IModuleApp &app)
    : PalBasePalette(app, kWindowId, kResourceId, kParentWindowId, kTitleTextId, kConfigId) {}

// m_model is a member and is released after this body has run, so the list box is detached while
// the model still exists.
PalEditAutomatJobs::~PalEditAutomatJobs() {
    // The list box must not reach the model after it.
    if (m_list)
        m_list->SetListData(nullptr);
}

// Asked for on each call instead of being kept, so a method works with the factory the application
// has at that moment. The methods that read or change the queue test it for null.
DataModelFactory *PalEditAutomatJobs::Factory() const {
    return GetApp().GetDataModelFactory();
}

void PalEditAutomatJobs::CreateControls() {
    int32_t rc = 0;
    // A failed allocation is only noted here, and the cleanup at the end of the method deals with
    // every kind of failure in one place.
    for (int32_t i = 0; i < 6; ++i) {
        m_buttons[i] = new (std::nothrow) IxImageButton(this, kButtons[i].id, kButtons[i].tooltip, kButtons[i].action);
        if (!m_buttons[i])
            rc = ZTErr::ALLOCERR;
    }
    auto *label = new (std::nothrow) IxStaticText(this, view_pal_edit_automat_jobs::kTypeLabel, kTextJobType);
    m_popup = new (std::nothrow) IxPopup(this, view_pal_edit_automat_jobs::kTypeFilter);
    m_list = new (std::nothrow) IxListBox(this, view_pal_edit_automat_jobs::kList);
    m_model.reset(new (std::nothrow) SelectJobListData(Factory()));
    if (!label || !m_popup || !m_list || !m_model)
        rc = ZTErr::ALLOCERR;
    if (rc == 0)
        rc = AttachControls({m_buttons[0], m_buttons[1], m_buttons[2], m_buttons[3], m_buttons[4], m_buttons[5], label,
                             m_popup, m_list});
    // The columns are defined before the model is bound, so the list box does not get a model
    // without columns.
    if (rc == 0)
        rc = m_model->AddColumns();
    if (rc == 0) {
        m_list->SetDisplayParams(kTextOneQueueRow, kTextQueueRows);
        m_list->SetListData(m_model.get());
        return;
    }
    // With these pointers null, InitControls, FillJobTypes, ShowStarted and UpdateControls do
    // nothing after a failed creation.
    m_list = nullptr;
    m_popup = nullptr;
    for (auto *&button : m_buttons)
        button = nullptr;
    IxErrorAlert(rc);
}

void PalEditAutomatJobs::InitControls() {
    if (!m_list)
        return;
    m_list->SetListData(m_model.get());
    for (int32_t i = 0; i < 6; ++i)
        m_buttons[i]->SetValue(kButtons[i].icon);
    // Entry 5 is the button that deletes all listed rows; it starts hidden.
    m_buttons[5]->Show(0);
    if (const int32_t rc = FillJobTypes(); rc != 0)
        IxErrorAlert(rc);
}

void PalEditAutomatJobs::GetSizeLimits() {
    m_minWidth = 200;
    m_minHeight = 100;
    m_maxWidth = 2500;
    m_maxHeight = 1000;
}

void PalEditAutomatJobs::ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) {
    ZTKeyArr row;
    for (const ButtonSpec &button : kButtons)
        if (row.Add(button.id) != 0)
            return;
    // The list fills the palette below the tool row and the filter.
    if (const int32_t rc = PlaceListBelowPaletteMenu(this, row, config, m_list, width, height); rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    if (!m_list)
        return;
    UpdateControls();
}

// Rebuilds the choices of the filter popup and keeps the current filter if it is still offered.
// The popup is emptied and disabled first, so a failure on the way leaves it without stale
// entries.
int32_t PalEditAutomatJobs::FillJobTypes() {
    jobTypes.Clear();
    if (!m_popup)
        return 0;
    m_popup->Clear();
    m_popup->Enable(0);
    IModAutomatOld *engine = ModAutomatJobs::Engine();
    int32_t rc = AutomatJobTypeList::Fill(jobTypes, 1, 0, Factory(), engine ? engine->GetJobSettings() : nullptr);
    // Key 0 stands for all types, which is why a filter of 0 lets every row through in Reload.
    if (rc == 0)
        rc = jobTypes.InsertAt(0, GetTextById(kTextAll), 0);
    IModuleApp &app = GetApp();
    // The choice with key 99 exists only in automation mode and takes the second place, right
    // after "all".
    if (rc == 0 && app.GetAutomationMode())
        rc = jobTypes.InsertAt(1, GetTextById(kTextSelectedTypes), kFilterSelectedTypes);
    if (rc != 0 || jobTypes.GetCount() == 0) {
        jobTypes.Clear();
        return rc;
    }
    // If filter is 99 and automation mode has ended, the key is no longer found: the popup shows
    // entry 0 and filter returns to 0, so that the list and the popup agree.
    const int32_t at = jobTypes.FindKey(filter);
    m_popup->SetItems(jobTypes, at >= 0 ? at : 0);
    if (at < 0)
        filter = 0;
    m_popup->Enable(1);
    return 0;
}

int32_t PalEditAutomatJobs::Refresh(int32_t applyHook) {
    if (applyHook) {
        // The job types come first because filling them can reset filter, and the Reload at the
        // end must work with the final value.
        if (const int32_t rc = FillJobTypes(); rc != 0)
            return rc;
        // Logged out, the listed rows are dropped instead of being read again.
        if (IsShown() && !GetApp().IsLoggedIn() && m_model)
            m_model->ClearRows();
        else if (IsShown())
            if (const int32_t rc = RefreshRows(); rc != 0)
                return rc;
        UpdateControls();
    }
    return IsShown() ? Reload() : 0;
}

// Reads the queue from scratch, unlike RefreshRows, so new rows appear and rows that are gone or
// no longer pass the filter disappear.
int32_t PalEditAutomatJobs::Reload() {
    if (!IsShown() || !m_model)
        return 0;
    // The operator's selection outlives the emptied list: rows still queued stay selected.
    ZTKeyArr selected;
    if (const int32_t rc = m_model->GetSelectedKeys(selected); rc != 0)
        return rc;
    // From here on an early return leaves the list empty instead of showing outdated rows.
    m_model->ClearRows();
    IModuleApp &app = GetApp();
    DataModelFactory *factory = Factory();
    if (!app.IsLoggedIn() || !factory) {
        UpdateControls();
        return 0;
    }
    ZTWString user;
    DataBaseMgr(factory).GetUserName(user);
    // The cache is emptied before the load below, so that the rows come from the database.
    ZTDiscard(ClientAquMgr(factory).DropCached(nullptr), "emptying a cache cannot fail");
    // The chosen types are read from the settings on each Reload, so a changed setting takes
    // effect with the next one. Without a configuration the array stays empty and filter 99 lets
    // no row through.
    selectedTypes.FreeBlock();
    if (ConfigW *ini = app.GetConfig()) {
        ZTString types;
        ini->m_section = "Automat Settings";
        ini->GetString("JobType", types, "");
        if (const int32_t rc = ModAutomatJobs::ParseKeyList(ZTStringToWide(types, 0), selectedTypes); rc != 0)
            return rc;
        // A setting with 16 but not 1 ends up with both; one that already names 1 is left alone,
        // so the key is not added twice.
        if (selectedTypes.Find(kProofType) >= 0 && selectedTypes.Find(kFirstProofType) < 0)
            if (const int32_t rc = selectedTypes.Add(kFirstProofType); rc != 0)
                return rc;
    }
    ZTObjArr rows;
    // A user with the right to all jobs is passed as null, so no name narrows the read; otherwise
    // the user's own name goes along.
    const int32_t all = JobRightsMgr(factory).MaySeeAllJobs();
    if (const int32_t rc = ClientAquMgr(factory).LoadByTextAndKind(rows, all ? nullptr : &user, 0); rc != 0)
        return rc;
    // With "UseCluster" only the rows of the user's clusters.
    ZTObjArr inClusters;
    if (const int32_t rc = FilterAutomatJobsByCluster(factory, rows, user, inClusters); rc != 0)
        return rc;
    ZTKeyArr keys;
    for (int32_t i = 0; i < inClusters.GetCount(); ++i) {
        const auto *row = static_cast<const aquData *>(inClusters.GetAt(i));
        // Filter 0 passes every row, and a type passes only its own rows. With filter 99 and the
        // chosen types 16 and 1, a row of type 1 passes and one of type 5 does not.
        const bool passes = filter == 0 || row->aqujobs == filter ||
                            (filter == kFilterSelectedTypes && selectedTypes.Find(row->aqujobs) >= 0);
        if (passes)
            if (const int32_t rc = keys.Add(row->aqukeyi); rc != 0)
                return rc;
    }
    // SetJobs lists nothing without a factory, so the current one has to be set first.
    m_model->SetFactory(factory);
    // The rows were read a moment ago: they are listed as read.
    const int32_t rc = m_model->SetJobs(keys, selected, &inClusters);
    // Runs even if SetJobs failed, since the buttons depend on the rows and the selection that are
    // there now.
    UpdateControls();
    return rc;
}

// Renews the content of the listed rows without applying the filter or adding keys. Keys and
// selection are both taken before SetJobs, which empties the list. Without a factory the list ends
// up empty.
int32_t PalEditAutomatJobs::RefreshRows() {
    if (!m_model)
        return 0;
    ZTKeyArr keys;
    if (const int32_t rc = m_model->GetAllKeys(keys); rc != 0)
        return rc;
    DataModelFactory *factory = Factory();
    m_model->SetFactory(factory);
    // One read of the queue the user may see gives the listed rows as they are now; a listed key
    // it lacks is read on its own, and without it every key is.
    ZTObjArr current;
    if (factory && keys.GetCount() > 0 && GetApp().IsLoggedIn()) {
        ZTWString user;
        DataBaseMgr(factory).GetUserName(user);
        const int32_t all = JobRightsMgr(factory).MaySeeAllJobs();
        // A failed read is not reported: the partial result is discarded, and SetJobs then loads
        // the keys one at a time.
        if (ClientAquMgr(factory).LoadByTextAndKind(current, all ? nullptr : &user, 0) != 0)
            current.Reset(0);
    }
    ZTKeyArr selected;
    if (const int32_t rc = m_model->GetSelectedKeys(selected); rc != 0)
        return rc;
    return m_model->SetJobs(keys, selected, &current);
}

int32_t PalEditAutomatJobs::UnlockSelected() {
    DataModelFactory *factory = Factory();
    ZTKeyArr keys;
    // Without a selection the method ends before the question is put.
    if (!m_model || !factory || m_model->GetSelectedKeys(keys) != 0 || keys.GetCount() == 0)
        return 0;
    if (!Ask(kAskUnlock))
        return 0;
    ClientAquMgr queue(factory);
    int32_t rc = 0;
    // Stops at the first failure; rows updated before it stay unlocked.
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        // The row is loaded afresh and not taken from the list, so the fields not set below go
        // back with their current database values.
        aquData row;
        if (rc = queue.LoadByKey(aquKeyObj(keys.GetAt(i)), row); rc != 0)
            break;
        row.aquspes = 0;
        row.aqutrys = kTriesAfterUnlock;
        row.aquerrc = ZTWString();
        row.aquwrkc = ZTWString();
        rc = queue.Update(0, row);
    }
    // The refresh follows a failure too, to show the rows that did go through. The first error
    // takes precedence over one from the refresh.
    const int32_t refreshed = RefreshRows();
    UpdateControls();
    return rc != 0 ? rc : refreshed;
}

// The key objects are all built before the single delete call, so running out of memory on the way
// deletes nothing. No keys is a success.
int32_t PalEditAutomatJobs::Delete(const ZTKeyArr &keys) {
    DataModelFactory *factory = Factory();
    if (!factory || keys.GetCount() == 0)
        return 0;
    ZTObjArr objects;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const int32_t rc = objects.Add(aquKeyObj(keys.GetAt(i))); rc != 0)
            return rc;
    return ClientAquMgr(factory).DeleteMany(objects);
}

int32_t PalEditAutomatJobs::DeleteSelected() {
    ZTKeyArr keys;
    int32_t rc = m_model ? m_model->GetSelectedKeys(keys) : 0;
    // The question is put only if the selection could be read and is not empty.
    if (rc == 0 && keys.GetCount() > 0 && Ask(kAskDeleteSelected))
        rc = Delete(keys);
    // Reload runs after a refusal or an error as well, so the list matches the queue either way.
    // An error from the delete is the one returned.
    const int32_t reloaded = Reload();
    return rc != 0 ? rc : reloaded;
}

int32_t PalEditAutomatJobs::DeleteAll() {
    // The keys are collected before the question, so a job queued while it is open is not deleted.
    ZTKeyArr keys;
    int32_t rc = m_model ? m_model->GetAllKeys(keys) : 0;
    // Rows the filter hides are not listed and stay.
    if (rc == 0 && Ask(kAskDeleteAll))
        rc = Delete(keys);
    const int32_t reloaded = Reload();
    return rc != 0 ? rc : reloaded;
}

void PalEditAutomatJobs::ExecuteSelected() {
    IModAutomatOld *engine = ModAutomatJobs::Engine();
    ZTKeyArr keys;
    if (!engine || !m_model || m_model->GetSelectedKeys(keys) != 0)
        return;
    // A selected key for which the model holds no row is left out; if a key cannot be added, no
    // job is run.
    ZTKeyArr jobKeys;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const aquData *row = m_model->RowOf(keys.GetAt(i)))
            if (jobKeys.Add(row->aqukeyi) != 0)
                return;
    engine->RunJobsNow(jobKeys);
}

void PalEditAutomatJobs::LoadSettings(ZTWConfig &config) {
    if (!m_model)
        return;
    ListLayoutConfig layout(config);
    ZTDiscard(m_model->LoadLayout(layout), "a missing layout keeps the defined one");
}

void PalEditAutomatJobs::SaveSettings(ZTWConfig &config) {
    if (!m_model)
        return;
    ListLayoutConfig layout(config);
    ZTDiscard(m_model->SaveLayout(layout), "a layout not kept is defined anew");
}

// Shows the flag only; the engine's real state is compared with it in UpdateControls.
void PalEditAutomatJobs::ShowStarted() {
    if (m_buttons[2])
        m_buttons[2]->SetValue(started ? kIconStarted : kIconStopped);
}

void PalEditAutomatJobs::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    int32_t rc = 0;
    switch (widgetId) {
    case view_pal_edit_automat_jobs::kUnlock:
        rc = UnlockSelected();
        break;
    case view_pal_edit_automat_jobs::kReload:
        rc = Reload();
        break;
    case view_pal_edit_automat_jobs::kExecute:
        ExecuteSelected();
        break;
    case view_pal_edit_automat_jobs::kDelete:
        rc = DeleteSelected();
        break;
    case view_pal_edit_automat_jobs::kDeleteAll:
        rc = DeleteAll();
        break;
    case view_pal_edit_automat_jobs::kStartStop:
        if (IModAutomatOld *engine = ModAutomatJobs::Engine()) {
            // A run of chosen jobs stops the automation without telling the palette: the press
            // acts on the state the automation has now, not on the palette's copy.
            started = engine->AutomatIsActive() ? 1 : 0;
            rc = started ? engine->Stop() : engine->Start();
            // With an active automation started is 1, Stop is called and started becomes 0. The
            // flag flips even if the call failed; UpdateControls below then compares it with the
            // engine and corrects the icon.
            started = started ? 0 : 1;
            ShowStarted();
        }
        break;
    case view_pal_edit_automat_jobs::kTypeFilter:
        // The index is checked against both ends before it is used, as nothing may be selected.
        // The filter takes the entry's key, not its position.
        if (m_popup && m_popup->GetSelectedIndex() >= 0 && m_popup->GetSelectedIndex() < jobTypes.GetCount()) {
            filter = jobTypes.GetKeyAt(m_popup->GetSelectedIndex());
            rc = Reload();
        }
        break;
    default:
        break;
    }
    if (rc != 0)
        IxErrorAlert(rc);
    UpdateControls();
}

void PalEditAutomatJobs::UpdateControls() {
    if (!m_list || !m_model)
        return;
    // Picks up a start or stop that happened outside this palette, before started decides on the
    // execute button below.
    if (IModAutomatOld *engine = ModAutomatJobs::Engine(); engine && engine->AutomatIsActive() != started) {
        started = engine->AutomatIsActive();
        ShowStarted();
    }
    ZTKeyArr selected;
    ZTDiscard(m_model->GetSelectedKeys(selected), "without a selection nothing is enabled for it");
    // A row that shows "Yes" under "Locked" or names a user may be unlocked.
    int32_t locked = 0;
    // One locked row among the selected is enough, so the search ends with the first.
    for (int32_t i = 0; !locked && i < selected.GetCount(); ++i)
        if (const aquData *row = m_model->RowOf(selected.GetAt(i)))
            locked = row->aquspes != 0 || row->aqutf1c.GetLength() > 0 ? 1 : 0;
    const int32_t loggedIn = GetApp().IsLoggedIn() ? 1 : 0;
    const int32_t any = selected.GetCount() > 0 ? 1 : 0;
    EnableControl(view_pal_edit_automat_jobs::kUnlock, loggedIn && locked);
    EnableControl(view_pal_edit_automat_jobs::kReload, loggedIn);
    EnableControl(view_pal_edit_automat_jobs::kStartStop, loggedIn);
    // Running chosen jobs needs a login, a selection and a stopped automation.
    EnableControl(view_pal_edit_automat_jobs::kExecute, loggedIn && !started && any);
    EnableControl(view_pal_edit_automat_jobs::kDelete, loggedIn && any);
    EnableControl(view_pal_edit_automat_jobs::kDeleteAll, loggedIn && m_model->GetRowCount() > 0);
    EnableControl(view_pal_edit_automat_jobs::kTypeLabel, loggedIn);
    // FillJobTypes enables the popup without regard to the login; this line adds that condition.
    EnableControl(view_pal_edit_automat_jobs::kTypeFilter, loggedIn && jobTypes.GetCount() > 0);
}

int32_t CreateEditAutomatJobsPalette(IModuleApp &app) {
    // The window manager owns the palette from here on.
    return new (std::nothrow) PalEditAutomatJobs(app) ? 0 : ZTErr::ALLOCERR;
}
