// The Workflow tab of the asset dialog: the working plan, its status and time plan with their
// dates, and the users assigned to the asset, over the dialog's workflow row. Only editing an
// existing asset saves here; a new asset or a copy takes the row through the connector.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "data/views/PalImageWorkflow.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxPallete.h"

#include <cstdint>

class IxButton;
class IxEdit;
class IxPopup;
class ZentPictCon2;
class DataModelFactory;

namespace vesk::modPict {

class DlgZentImage;

class PalImageWorkflow : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalImageWorkflow;
    static constexpr int32_t kResourceId = view_pal_image_workflow::kView;
    static constexpr int32_t kTitleText = 0x6C002A;

    explicit PalImageWorkflow(DlgZentImage &dialog);
    ~PalImageWorkflow() override;
    PalImageWorkflow(const PalImageWorkflow &) = delete;
    PalImageWorkflow &operator=(const PalImageWorkflow &) = delete;

    // Also reads the names of all users; a failed read leaves none.
    void SetContext(DataModelFactory *factory, ZentPictCon2 *connector, int32_t mode, int32_t imageKey);

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    ZTWString GetClassName() override { return ZTWString(u"PalImageWorkflow"); }

    // 1 unless the chosen working plan is marked deleted.
    [[nodiscard]] int32_t IsValid() const { return m_planDeleted ? 0 : 1; }
    // The dialog's workflow row from the tab; editing an existing asset also saves its users and
    // its workflow object. The first failure.
    [[nodiscard]] int32_t Save();
    // The users chosen on the tab, for a copy to take once it exists; changed is 0 while the
    // user did not confirm a choice.
    [[nodiscard]] int32_t GetChosenUsers(int32_t &changed, ZTWStrArr &names) const;
    bool Ready() const { return m_plan != nullptr; }

private:
    [[nodiscard]] int32_t ReadPlans();
    // The plan's statuses and time plans listed; the current ones kept when listed, else the
    // first of each.
    [[nodiscard]] int32_t ReadPlanValues(int32_t planKey);
    void ShowValues();
    [[nodiscard]] int32_t ChooseUsers();
    std::vector<ZTWString> AssignedNames() const;

    DlgZentImage &m_dialog;
    DataModelFactory *m_factory = nullptr;
    ZentPictCon2 *m_connector = nullptr;
    int32_t m_mode = 1;
    int32_t m_imageKey = 0;
    int32_t m_jobRight = 0, m_planRight = 0;
    LBArray2 m_plans, m_statuses, m_timePlans;
    int32_t m_planDeleted = 0;
    ZTWStrArr m_userNames;
    ZTKeyArr m_assignedUsers; // positions in the user names, from 1
    int32_t m_assignmentsChanged = 0;
    IxPopup *m_plan = nullptr;
    IxPopup *m_status = nullptr;
    IxPopup *m_timePlan = nullptr;
    IxEdit *m_start = nullptr;
    IxEdit *m_end = nullptr;
    IxEdit *m_assigned = nullptr;
    IxButton *m_buttons[3] = {};
};

} // namespace vesk::modPict
