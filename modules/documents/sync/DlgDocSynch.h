// The synchronisation dialog: which target variants, which switches and which stored
// configuration a run of the documents palette's synchronisation uses, with its General tab.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "data/views/DlgDocSynch.h"
#include "data/views/PalDocSynchConfig.h"
#include "data/views/PalDocSynchGeneral.h"
#include "data/views/PalDocSynchWorkflow.h"
#include "datamodel/synchronizeData.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"
#include "ix/window/IxPallete.h"
#include "modules/documents/sync/DocumentSynchConfig.h"

#include <cstdint>
#include <memory>

class DlgDocSynch;
class IxButton;
class IxCheckBox;
class IxEdit;
class IxPopup;
class IxRider;
class IModuleApp;

// The General tab: the 21 switches in four groups. A group's dependent switches are cleared
// while its masters are off and get their states back when a master comes on again.
class PalDocSynchGeneral : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalDocSynchGeneral;
    static constexpr int32_t kResourceId = view_pal_doc_synch_general::kView;
    static constexpr int32_t kTitleTextId = 0xA50018;
    static constexpr int32_t kBoxCount = 21;

    PalDocSynchGeneral(IModuleApp *application, DlgDocSynch &dialog);
    ~PalDocSynchGeneral() override;

    void SetProjectFlags(int32_t projectFlags, int32_t equivalences);
    void SetData(const synchronizeData &options);
    void ReadControls(synchronizeData &options) const;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    ZTWString GetClassName() override { return ZTWString(u"PalDocSynchGeneral"); }

private:
    struct Group {
        int32_t on = 0;
        int32_t remembered[5] = {};
    };
    IxCheckBox *Box(int32_t widget) const;
    int32_t Checked(int32_t widget) const;
    void SetChecked(int32_t widget, int32_t checked);
    int32_t PickupShown() const { return m_pickupShown; }
    // The group's masters changed: its dependents remembered and cleared, or given back.
    void FollowMasters(Group &group, int32_t on, const int32_t *dependents, int32_t count);

    IModuleApp *m_application;
    DlgDocSynch &m_dialog;
    int32_t m_projectFlags = 0;
    int32_t m_equivalences = 0;
    int32_t m_pickupShown = 1;
    IxCheckBox *m_boxes[kBoxCount] = {};
    Group m_elements, m_components, m_articles;
};

// The Configuration tab: the target variants, the user-defined setting or a stored
// configuration, saving the shown settings under a name and deleting stored ones.
class PalDocSynchConfig : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalDocSynchConfig;
    static constexpr int32_t kResourceId = view_pal_doc_synch_config::kView;
    static constexpr int32_t kTitleTextId = 0xA5001F;
    static constexpr int32_t kMaxNameLength = 20;

    PalDocSynchConfig(IModuleApp *application, DlgDocSynch &dialog);
    ~PalDocSynchConfig() override;

    void SetTargetVariants(const ZTKeyArr &keys);
    int32_t IsValid() const { return m_chosen.GetCount() > 0 ? 1 : 0; }
    using IxPallete::GetResult;
    void GetResult(ZTKeyArr &keys, int32_t &configuration) const;
    void SelectEntry(int32_t key);
    int32_t GetCurrentKey() const;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    ZTWString GetClassName() override { return ZTWString(u"PalDocSynchConfig"); }

private:
    void FillConfigurations();
    [[nodiscard]] int32_t ReadTargetNames();
    void ShowTargets();
    void ChooseTargets();
    void SaveAs();
    void Delete(int32_t key);

    IModuleApp *m_application;
    DlgDocSynch &m_dialog;
    IxEdit *m_targetField = nullptr;
    IxPopup *m_popup = nullptr;
    LBArray2 m_entries;
    LBArray2 m_targetNames;
    ZTKeyArr m_offered, m_chosen;
};

// The Workflow Settings tab: the working plan, its time plan and status, the two dates and the
// users and workgroups the copied documents are assigned to.
class PalDocSynchWorkflow : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalDocSynchWorkflow;
    static constexpr int32_t kResourceId = view_pal_doc_synch_workflow::kView;
    static constexpr int32_t kTitleTextId = 0xA50019;

    PalDocSynchWorkflow(IModuleApp *application, DlgDocSynch &dialog);
    ~PalDocSynchWorkflow() override;

    void SetInput(const LBArray2 &workPlans, int32_t workPlan, int32_t timePlan, int32_t statusRight,
                  int32_t workflowRight);
    void SetData(const synchronizeData &options, const ZTObjArr &users, const ZTObjArr &groups);
    void GetData(synchronizeData &options, ZTObjArr &users, ZTObjArr &groups) const;
    int32_t IsValid() const;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    ZTWString GetClassName() override { return ZTWString(u"PalDocSynchWorkflow"); }

private:
    [[nodiscard]] int32_t FillTimePlans();
    [[nodiscard]] int32_t FillStatuses();
    void ShowAssignments();
    // The recipients dialog of the jobs module; its choice replaces the assignments.
    [[nodiscard]] int32_t ChooseAssignments();
    void PassOn();
    int32_t IsCustomer() const;

    IModuleApp *m_application;
    DlgDocSynch &m_dialog;
    IxPopup *m_plans = nullptr;
    IxPopup *m_timePlans = nullptr;
    IxPopup *m_statuses = nullptr;
    IxEdit *m_start = nullptr;
    IxEdit *m_due = nullptr;
    IxEdit *m_assignments = nullptr;
    LBArray2 m_planList, m_timePlanList, m_statusList;
    int32_t m_plan = 0, m_timePlan = 0, m_status = 0;
    LBArray2 m_users, m_groups;
    int32_t m_statusRight = 0, m_workflowRight = 0;
    // Set while the tab shows a row: the fields' own change events are not the user's.
    int32_t m_showing = 0;
};

class DlgDocSynch : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgDocSynch;
    static constexpr int32_t kResourceId = view_dlg_doc_synch::kView;
    static constexpr int32_t kTitleTextId = 0xA50001;

    explicit DlgDocSynch(IModuleApp *application);
    ~DlgDocSynch() override;

    void SetInput(const ZTKeyArr &targets, const LBArray2 &workPlans, int32_t workPlan, int32_t timePlan,
                  int32_t statusRight, int32_t workflowRight, int32_t projectFlags, int32_t equivalences);
    // What to synchronise, once the user pressed OK.
    using IxDialog::GetResult;
    void GetResult(ZTKeyArr &targets, synchronizeData &options, ZTObjArr &users, ZTObjArr &groups);
    void SelectConfiguration(int32_t key);
    void MarkModified();
    void Reset();

    DocumentSynchConfig &GetUserConfig() { return m_userConfig; }
    DocumentSynchConfigList &GetConfigurations() { return m_configs; }
    int32_t GetSelectedKey() const { return m_selectedKey; }
    int32_t IsModified() const { return m_modified; }
    // The key the configuration choice shows: the user-defined setting (0) once a stored one
    // was changed.
    int32_t GetShownKey() const;
    // The General tab's switches over the working configuration's workflow settings.
    void ReadShownSettings(synchronizeData &options, ZTObjArr &users, ZTObjArr &groups);

    void CreateControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"DlgDocSynch"); }

private:
    void ShowUserConfig();

    IModuleApp *m_application;
    IxRider *m_rider = nullptr;
    IxButton *m_ok = nullptr;
    IxButton *m_reset = nullptr;
    PalDocSynchGeneral *m_general = nullptr;
    PalDocSynchConfig *m_config = nullptr;
    PalDocSynchWorkflow *m_workflow = nullptr;
    ZTKeyArr m_offeredTargets;
    LBArray2 m_workPlans;
    int32_t m_workPlan = 0, m_timePlan = 0, m_statusRight = 0, m_workflowRight = 0;
    int32_t m_projectFlags = 0, m_equivalences = 0;
    DocumentSynchConfigList m_configs;
    DocumentSynchConfig m_userConfig;
    int32_t m_selectedKey = 0;
    int32_t m_modified = 0;
};

const char *DocSynchDialogViewResources();
