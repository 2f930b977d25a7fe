/*
 * Runs the synchronisation dialog around one working configuration, m_userConfig, and a list of
 * stored ones, m_configs. SetInput keeps the caller's data until CreateControls builds the three
 * tabs and hands it to them, so it has to be called before the dialog is shown. Choosing a stored
 * configuration copies it into m_userConfig, and ShowUserConfig passes that copy to the General
 * and Workflow tabs. m_selectedKey remembers which stored configuration the copy came from and
 * m_modified whether it has been changed since. GetResult and SaveSettings then go by the key the
 * Configuration tab shows, where 0 stands for the settings on the tabs.
 */
#include "modules/documents/sync/DlgDocSynch.h"

#include "app/contracts/IModuleApp.h"
#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxRider.h"
#include "ix/window/IxWindowManager.h"
#include "managers/registry/DataModelFactory.h"

#include <new>

namespace dlg_doc_synch {

// A tab the host embedded belongs to the window manager, which deletes it with the dialog.
template <class Tab> void DropTab(Tab *&tab) {
    IxWindowManager *windows = IxWindowManager::Get();
    // Without a window manager, or when it lists another window or none under this id, nobody else
    // owns the tab and it is deleted here. That covers tabs left over when CreateControls gave up
    // before adding them to the rider.
    if (tab && !(windows && windows->FindWindow(Tab::kWindowId) == tab))
        delete tab;
    tab = nullptr;
}

} // namespace dlg_doc_synch

using namespace dlg_doc_synch;

DlgDocSynch::DlgDocSynch(IModuleApp *application)
    : IxDialog(kWindowId, kResourceId, kTitleTextId, 0), m_application(application),
      m_configs(application ? application->GetDataModelFactory() : nullptr),
      m_userConfig(0, ZTWString(u"USER_CONFIG")) {
    // A failed load is tolerated: names inserted before the error stay selectable, and the
    // user-defined setting needs no stored row.
    ZTDiscard(m_configs.Load(), "the set holds what could be loaded");
}

DlgDocSynch::~DlgDocSynch() {
    DropTab(m_config);
    DropTab(m_general);
    DropTab(m_workflow);
}

void DlgDocSynch::SetInput(const ZTKeyArr &targets, const LBArray2 &workPlans, int32_t workPlan, int32_t timePlan,
                           int32_t statusRight, int32_t workflowRight, int32_t projectFlags, int32_t equivalences) {
    ZTDiscard(m_offeredTargets.AssignKeys(targets), "only a failed allocation offers fewer variants");
    ZTDiscard(m_workPlans.Reset(0), "an empty list");
    // The list was emptied first, so a second call replaces the plans instead of appending to
    // them.
    for (int32_t i = 0; i < workPlans.GetCount(); ++i)
        ZTDiscard(m_workPlans.Add(*workPlans.GetTextAt(i), workPlans.GetKeyAt(i)), "only a failed allocation offers fewer plans");
    m_workPlan = workPlan;
    m_timePlan = timePlan;
    m_statusRight = statusRight;
    m_workflowRight = workflowRight;
    m_projectFlags = projectFlags;
    m_equivalences = equivalences;
}

int32_t DlgDocSynch::GetShownKey() const {
    // Before the Configuration tab exists there is no popup to ask, so the remembered key answers
    // instead.
    return m_config ? m_config->GetCurrentKey() : m_selectedKey;
}

void DlgDocSynch::CreateControls() {
    m_ok = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK);
    auto *cancel = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    m_reset = new (std::nothrow) IxButton(this, view_dlg_doc_synch::kResetId, 0xA50002);
    m_rider = new (std::nothrow) IxRider(this, view_dlg_doc_synch::kRiderId);
    m_config = new (std::nothrow) PalDocSynchConfig(m_application, *this);
    m_general = new (std::nothrow) PalDocSynchGeneral(m_application, *this);
    m_workflow = new (std::nothrow) PalDocSynchWorkflow(m_application, *this);
    // The allocations are checked together, so on failure some of the tabs may exist and others be
    // null.
    int32_t rc = m_ok && cancel && m_reset && m_rider && m_config && m_general && m_workflow ? 0 : ZTErr::ALLOCERR;
    if (rc == 0)
        rc = AttachControls({m_ok, cancel, m_reset, m_rider});
    if (rc != 0) {
        // These pointers are cleared so that the null checks in UpdateControls and OnControlEvent
        // skip the controls. The tab pointers are kept because the destructor still has to drop
        // them.
        m_rider = nullptr;
        m_ok = m_reset = nullptr;
        IxErrorAlert(rc);
        EndDialog();
        return;
    }
    // The tabs get their input before the rider takes them. LoadSettings later reads the shared
    // plans back from the Workflow tab, so this input must be in place by then.
    m_config->SetTargetVariants(m_offeredTargets);
    m_general->SetProjectFlags(m_projectFlags, m_equivalences);
    m_workflow->SetInput(m_workPlans, m_workPlan, m_timePlan, m_statusRight, m_workflowRight);
    m_rider->AddTab(PalDocSynchConfig::kWindowId);
    m_rider->AddTab(PalDocSynchGeneral::kWindowId);
    m_rider->AddTab(PalDocSynchWorkflow::kWindowId);
    m_rider->SelectTab(PalDocSynchGeneral::kWindowId);
}

void DlgDocSynch::ShowUserConfig() {
    synchronizeData options;
    // Both tabs are filled from one copy of the row, so they can't show different states of the
    // working configuration.
    m_userConfig.GetOptions(options);
    if (m_general)
        m_general->SetData(options);
    if (m_workflow) {
        ZTObjArr users, groups;
        m_userConfig.GetAssignments(users, groups);
        m_workflow->SetData(options, users, groups);
    }
}

void DlgDocSynch::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    // For an event that doesn't come from the rider, tab stays 0 and the chain falls through to
    // the check for the reset button.
    const int32_t tab = widgetId == view_dlg_doc_synch::kRiderId && m_rider ? m_rider->GetCurrentTab() : 0;
    // Entering either tab shows m_userConfig again, so an edit must have reached that copy before
    // the user changes tabs.
    if (tab == PalDocSynchGeneral::kWindowId || tab == PalDocSynchWorkflow::kWindowId)
        ShowUserConfig();
    else if (tab == PalDocSynchConfig::kWindowId && m_config)
        m_config->SelectEntry(m_modified ? 0 : m_selectedKey);
    else if (widgetId == view_dlg_doc_synch::kResetId)
        Reset();
}

void DlgDocSynch::SelectConfiguration(int32_t key) {
    m_selectedKey = key;
    if (m_config)
        m_config->SelectEntry(key);
    // Key 0 loads nothing: the working copy stays as it is and becomes the starting point of the
    // user-defined setting.
    if (key != 0) {
        synchronizeData options;
        ZTObjArr users, groups;
        m_configs.GetConfiguration(key, options, users, groups);
        m_userConfig.SetOptions(options, 1);
        m_userConfig.SetAssignments(users, groups);
        ShowUserConfig();
    }
    // Cleared after the tabs are filled, so the flag ends at 0 whatever the filling did to it.
    m_modified = 0;
    UpdateControls();
}

void DlgDocSynch::MarkModified() {
    // The user-defined setting has no stored state to differ from, so only a stored configuration
    // can become modified.
    if (m_selectedKey > 0) {
        m_modified = 1;
        // Only the popup moves to the user-defined setting. m_selectedKey keeps the stored key,
        // which Reset needs to find its way back.
        if (m_config)
            m_config->SelectEntry(0);
        UpdateControls();
    }
}

void DlgDocSynch::Reset() {
    // Selecting the same key again overwrites the working copy with the stored settings, which
    // discards the edits. For the user-defined setting there is nothing to go back to, and just
    // the flag is cleared.
    if (m_selectedKey > 0) {
        SelectConfiguration(m_selectedKey);
        if (m_config)
            m_config->SelectEntry(m_selectedKey);
    }
    m_modified = 0;
    UpdateControls();
}

void DlgDocSynch::UpdateControls() {
    // OK needs at least one chosen target variant and a valid Workflow tab. A missing Workflow tab
    // doesn't block OK, a missing Configuration tab does.
    const bool valid = m_config && m_config->IsValid() && (!m_workflow || m_workflow->IsValid());
    if (m_ok)
        m_ok->Enable(valid ? 1 : 0);
    if (m_ok && valid)
        SetDefaultButton(GetOkButtonId());
    if (m_reset)
        m_reset->Enable(m_modified ? 1 : 0);
}

void DlgDocSynch::GetResult(ZTKeyArr &targets, synchronizeData &options, ZTObjArr &users, ZTObjArr &groups) {
    int32_t key = 0;
    if (m_config)
        m_config->GetResult(targets, key);
    else
        ZTDiscard(targets.AssignKeys(ZTKeyArr()), "no tab chooses no variant");
    // A stored configuration is returned as m_configs holds it, without reading the tabs. This
    // relies on MarkModified having moved the popup to 0 once something was changed.
    if (key != 0) {
        m_configs.GetConfiguration(key, options, users, groups);
        return;
    }
    ReadShownSettings(options, users, groups);
}

void DlgDocSynch::ReadShownSettings(synchronizeData &options, ZTObjArr &users, ZTObjArr &groups) {
    // The row is cleared once, then the General tab and the Workflow tab fill it in turn. Clearing
    // it between the two would lose the switches.
    options.Clear();
    if (m_general)
        m_general->ReadControls(options);
    if (m_workflow) {
        m_workflow->GetData(options, users, groups);
        return;
    }
    synchronizeData working;
    m_userConfig.GetOptions(working);
    // Without a Workflow tab its five columns come from the working copy. They are copied singly
    // because assigning the whole row would overwrite the switches just read from the General tab.
    options.abpkeyi = working.abpkeyi;
    options.zplkeyi = working.zplkeyi;
    options.stakeys = working.stakeys;
    options.startDate = working.startDate;
    options.endDate = working.endDate;
    m_userConfig.GetAssignments(users, groups);
}

void DlgDocSynch::LoadSettings(ZTWConfig &config) {
    int32_t key = 0;
    ZTDiscard(config.GetLong("SelectedConfiguKey", key, 0), "a missing key is the user-defined setting");
    ZTWString name, text;
    ZTDiscard(config.GetString("SelectedConfiguration", name, u""), "a missing name chooses nothing");
    ZTDiscard(config.GetString("UserDefinedSettings", text, u""), "missing settings are all off");
    // The name counts only when no key was saved. With key 0 and a saved name that the list holds
    // under key 12, key becomes 12; a name not in the list leaves 0 and the user-defined text is
    // used.
    if (key == 0 && name.GetLength() > 0) {
        LBArray2 names;
        m_configs.FillList(names);
        for (int32_t i = 0; i < names.GetCount(); ++i)
            if (*names.GetTextAt(i) == name) {
                key = names.GetKeyAt(i);
                break;
            }
    }
    // A configuration deleted meanwhile keeps its key and fetches nothing: the popup falls back to
    // the user-defined setting and every option is off.
    m_selectedKey = key;
    // The popup is what the close writes back: it shows the chosen configuration from the start.
    if (m_config)
        m_config->SelectEntry(key);
    if (key != 0) {
        synchronizeData options;
        ZTObjArr users, groups;
        m_configs.GetConfiguration(key, options, users, groups);
        m_userConfig.SetOptions(options, 1);
        m_userConfig.SetAssignments(users, groups);
    } else {
        m_userConfig.SetOptionsFromText(text, 1);
        // The plans the selected documents share stand where the user's setting names none.
        synchronizeData options, shared;
        m_userConfig.GetOptions(options);
        ZTObjArr users, groups;
        // This has to happen before ShowUserConfig below, which replaces the tab's content with
        // the working copy.
        if (m_workflow)
            m_workflow->GetData(shared, users, groups);
        // Plan and time plan are filled in separately: a saved plan 3 stays 3 even if the
        // documents share plan 5, while a saved 0 becomes 5.
        if (options.abpkeyi == 0)
            options.abpkeyi = shared.abpkeyi;
        if (options.zplkeyi == 0)
            options.zplkeyi = shared.zplkeyi;
        m_userConfig.SetOptions(options, 1);
        // The saved text holds the option columns but no users or groups, so the user-defined
        // setting starts without assignments.
        m_userConfig.SetAssignments(ZTObjArr(), ZTObjArr());
    }
    ShowUserConfig();
    m_modified = 0;
    UpdateControls();
}

void DlgDocSynch::SaveSettings(ZTWConfig &config) {
    const int32_t key = GetShownKey();
    ZTDiscard(config.SetLong(ZTWString(u"SelectedConfiguKey"), key), "settings that cannot be written are chosen again next time");
    // With a stored configuration shown, the text of the user-defined setting is left as it was
    // and is still there when the user returns to it.
    if (key != 0)
        return;
    synchronizeData options;
    ZTObjArr users, groups;
    ReadShownSettings(options, users, groups);
    // The shown row goes through m_userConfig because OptionsToText writes that object's own
    // options. The users and groups read along with it are not saved.
    m_userConfig.SetOptions(options, 1);
    ZTDiscard(config.SetString(ZTWString(u"UserDefinedSettings"), m_userConfig.OptionsToText()),
              "settings that cannot be written are chosen again next time");
}
