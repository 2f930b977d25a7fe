/*
 * Shows an asset's working plan, status, time plan, dates and assigned users, and saves them. The
 * workflow row belongs to the dialog: popup choices go straight into it, while the two dates are
 * read from their fields only in Save. SetContext has to run before InitControls, because the
 * plans are loaded through its factory and the assigned users are matched against its list of
 * names. After that, ShowValues redraws the controls from the row following the initial load and
 * each handled event. Saving runs through a small adapter that passes the shared rules' requests
 * on to the connector and the managers.
 */
#include "modules/picturesui/dialogs/PalImageWorkflow.h"

#include "data/views/PalImageWorkflow.h"
#include "modules/picturesui/dialogs/DlgZentImage.h"
#include "modules/picturesui/dialogs/ImageDataRules.h"
#include "modules/picturesui/dialogs/ImageWorkflowRules.h"
#include "modules/picturesui/dialogs/PalZentImage.h"

#include "app/ui/AttachControls.h"
#include "app/ui/DlgSelect2Lists.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/abpData.h"
#include "datamodel/bldData.h"
#include "datamodel/bnuData.h"
#include "datamodel/staData.h"
#include "datamodel/wobData.h"
#include "datamodel/zplData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"
#include "managers/proxies/ClientAbpMgr.h"
#include "managers/proxies/ClientBnuMgr.h"
#include "managers/proxies/ClientStaMgr.h"
#include "managers/proxies/ClientWobMgr.h"
#include "managers/proxies/ClientZplMgr.h"
#include "managers/proxies/JobRightsMgr.h"
#include "managers/proxies/WorkflowObjectMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/pictures/ImageStatusSorter.h"
#include "modules/pictures/connectors/ZentPictCon2.h"

#include <memory>
#include <new>
#include <vector>

namespace vesk::modPict {

namespace pal_image_workflow {

// Pairs of control id and text id; CreateControls makes one static text from each pair.
constexpr int32_t kLabels[6][2] = {
    {view_pal_image_workflow::kWorkingPlan, 0x6C0022}, {view_pal_image_workflow::kStatus, 0x6C0023},
    {view_pal_image_workflow::kTimePlan, 0x6C0024},    {view_pal_image_workflow::kStartDate, 0x6C0025},
    {view_pal_image_workflow::kEndDate, 0x6C0026},     {view_pal_image_workflow::kAssignments, 0x6C0027}};
constexpr int32_t kNoSelectionText = 0x10012, kAssignTitle = 0x10094, kAvailableTitle = 0x10095,
                  kAssignedTitle = 0x10096, kMoreText = 0x20026;

// Gives -1 when there is no popup, nothing is selected or the index lies outside the list. Callers
// take a negative key as nothing chosen, so keys of real entries must not be negative.
int32_t SelectedKey(const IxPopup *popup, const LBArray2 &list) {
    const int32_t at = popup ? popup->GetSelectedIndex() : -1;
    return at >= 0 && at < list.GetCount() ? list.GetKeyAt(at) : -1;
}

// Refills the popup and selects the entry carrying the key. If no entry has the key, no selection
// is set here; if several do, the last one wins. The popup is also enabled every time, so a caller
// that wants it disabled must do so afterwards.
void Select(IxPopup *popup, const LBArray2 &list, int32_t key) {
    popup->SetItems(list, 0);
    popup->Enable(1);
    for (int32_t i = 0; i < list.GetCount(); ++i)
        if (list.GetKeyAt(i) == key)
            popup->SetSelectedIndex(i);
}

// The services of saving over the connector, the workflow web service and the managers.
class Services : public ImageWorkflowServices {
public:
    // Both pointers are only borrowed and must outlive this object; Save creates it on the stack
    // for a single call.
    Services(DataModelFactory *factory, ZentPictCon2 *connector) : m_factory(factory), m_connector(connector) {}
    int32_t SetAssignedUsers(int32_t imageKey, const std::vector<ZTWString> &names) override {
        // Without a connector the users cannot be stored, so this reports an error and does not
        // pass for a successful save.
        if (!m_connector)
            return ZTErr::ALLOCERR;
        ZTWStrArr users;
        for (const ZTWString &name : names)
            if (const int32_t rc = users.Add(name))
                return rc;
        return m_connector->SetPictureUsers(bldKeyObj(imageKey), users);
    }
    int32_t InitWorkflow(const wobData &row) override { return WorkflowObjectMgr(m_factory).InitWorkflow(One(row)); }
    // Only the first row of the list counts. With an empty list, or a first entry of another type,
    // the result is still 0 and found stays false, so callers have to check both.
    int32_t LoadFirstWorkflowObject(int32_t imageKey, wobData &row, bool &found) override {
        found = false;
        ZTObjArr rows;
        if (const int32_t rc = ClientWobMgr(m_factory).LoadByObjectType(imageKey, kAssetObjectType, rows))
            return rc;
        if (rows.GetCount() > 0)
            if (const auto *first = dynamic_cast<const wobData *>(rows.GetAt(0))) {
                // The values are copied out because the loaded list goes away when this method
                // returns.
                row = *first;
                found = true;
            }
        return 0;
    }
    int32_t UpdateWorkflow(const wobData &row, const ZTDatum &due) override {
        return WorkflowObjectMgr(m_factory).UpdateWorkflow(One(row), due);
    }
    int32_t UpdateRow(const wobData &row) override { return ClientWobMgr(m_factory).Update(0, row); }

private:
    // Wraps one row in a list, the form the workflow calls take. The list is a member that each
    // call empties and refills, so the returned reference serves one request and must not be kept
    // across the next.
    ZTObjArr &One(const wobData &row) {
        m_one.Reset(0);
        ZTDiscard(m_one.Add(row), "an empty list updates nothing");
        return m_one;
    }
    DataModelFactory *m_factory;
    ZentPictCon2 *m_connector;
    ZTObjArr m_one;
};

} // namespace pal_image_workflow

namespace piw = pal_image_workflow;

PalImageWorkflow::PalImageWorkflow(DlgZentImage &dialog)
    : IxPallete(kWindowId, kResourceId, DlgZentImage::kWindowId, 3, kTitleText, -1), m_dialog(dialog) {}

PalImageWorkflow::~PalImageWorkflow() = default;

// Takes the context and rebuilds the list of user names. A user's key in this tab is the position
// in that list plus one, so assigned keys from before this call no longer fit until InitControls
// builds them again. If the users cannot be loaded the list stays empty and no error is shown.
void PalImageWorkflow::SetContext(DataModelFactory *factory, ZentPictCon2 *connector, int32_t mode,
                                  int32_t imageKey) {
    m_factory = factory;
    m_connector = connector;
    m_mode = mode;
    m_imageKey = imageKey;
    m_userNames.SetSize(0);
    ZTObjArr users;
    if (!factory || ClientBnuMgr(factory).LoadAll(users) != 0)
        return;
    for (int32_t i = 0; i < users.GetCount(); ++i)
        if (const auto *user = dynamic_cast<const bnuData *>(users.GetAt(i)); user && !user->bnunamc.IsEmpty())
            ZTDiscard(m_userNames.Add(user->bnunamc), "a user left out is not offered");
}

void PalImageWorkflow::CreateControls() {
    std::vector<IxControl *> controls;
    bool complete = true;
    // Records a failed allocation but still adds the null pointer; the complete flag then keeps
    // the attach loop below from touching any control.
    auto keep = [&](IxControl *control) {
        complete = complete && control;
        controls.push_back(control);
    };
    for (const auto &label : piw::kLabels)
        keep(new (std::nothrow) IxStaticText(this, label[0], label[1]));
    keep(m_plan = new (std::nothrow) IxPopup(this, view_pal_image_workflow::kWorkingPlanPopup));
    keep(m_status = new (std::nothrow) IxPopup(this, view_pal_image_workflow::kStatusPopup));
    keep(m_timePlan = new (std::nothrow) IxPopup(this, view_pal_image_workflow::kTimePlanPopup));
    keep(m_start = new (std::nothrow) IxEdit(this, view_pal_image_workflow::kStartDateEdit, 0));
    keep(m_end = new (std::nothrow) IxEdit(this, view_pal_image_workflow::kEndDateEdit, 0));
    keep(m_assigned = new (std::nothrow) IxEdit(this, view_pal_image_workflow::kAssignmentsEdit, 0));
    const int32_t buttons[3] = {view_pal_image_workflow::kButton, view_pal_image_workflow::kEndButton,
                                view_pal_image_workflow::kAssign};
    for (int32_t i = 0; i < 3; ++i)
        keep(m_buttons[i] = new (std::nothrow) IxButton(this, buttons[i], piw::kMoreText));
    int32_t rc = complete ? 0 : ZTErr::ALLOCERR;
    // Controls are attached one at a time, and the first failure stops the rest and keeps its code
    // for the alert.
    for (IxControl *control : controls)
        if (rc == 0)
            rc = AttachControls({control});
    if (rc != 0) {
        m_plan = nullptr;
        IxErrorAlert(rc);
    }
}

// Loads the plans for the asset's type, lets OfferWorkingPlans pick those to show and the current
// one, then reads that plan's statuses and time plans. When no plan is offered it returns 0 early,
// leaving the popups' lists empty and the workflow row as it was.
int32_t PalImageWorkflow::ReadPlans() {
    bldData row;
    m_dialog.GetImageRow(row);
    ZTObjArr keys;
    if (const int32_t rc = ClientAbpMgr(m_factory).LoadByImageType(row.bldbtykeyi, keys))
        return rc;
    std::vector<WorkingPlanRow> read;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const abpKeyObj *>(keys.GetAt(i));
        abpData plan;
        if (!key)
            continue;
        if (const int32_t rc = ClientAbpMgr(m_factory).LoadByKey(*key, plan))
            return rc;
        read.push_back({plan.abpkeyi, plan.abpbezc, plan.abptyps, plan.abpdels});
    }
    wobData &workflow = m_dialog.GetWorkflowRow();
    const OfferedWorkingPlans offered = OfferWorkingPlans(read, m_mode, workflow.wobabpkeyi);
    for (const WorkingPlanRow &plan : offered.plans)
        if (const int32_t rc = m_plans.Add(plan.name, plan.key))
            return rc;
    if (offered.plans.empty())
        return 0;
    // The deleted flag is taken from the plan that becomes current, which need not be the one the
    // row held before.
    for (const WorkingPlanRow &plan : offered.plans)
        if (plan.key == offered.current)
            m_planDeleted = plan.deleted != 0 ? 1 : 0;
    return ReadPlanValues(offered.current);
}

// Fills the status and time plan lists for one plan and then fits the row to them. The row is
// written only after both loads have succeeded, so an error leaves its plan key unchanged,
// although the lists may already be cleared or partly filled.
int32_t PalImageWorkflow::ReadPlanValues(int32_t planKey) {
    m_statuses.Clear();
    m_timePlans.Clear();
    wobData &workflow = m_dialog.GetWorkflowRow();
    ZTObjArr statuses;
    if (const int32_t rc = ClientStaMgr(m_factory).LoadByAbp(abpKeyObj(planKey), statuses))
        return rc;
    ImageStatusSorter sorter;
    // Sorting has to come before the loop: the popup's order and the key order handed to
    // KeptOrFirst both follow it.
    statuses.Sort(&sorter);
    std::vector<int32_t> statusKeys;
    for (int32_t i = 0; i < statuses.GetCount(); ++i)
        if (const auto *status = dynamic_cast<const staData *>(statuses.GetAt(i))) {
            if (const int32_t rc = m_statuses.Add(status->stabezc, status->stakeys))
                return rc;
            statusKeys.push_back(status->stakeys);
        }
    // The entry without a time plan goes in first, with key 0. ShowValues relies on this when it
    // takes an index above 0 to mean a real time plan.
    if (const int32_t rc = m_timePlans.Add(GetTextById(piw::kNoSelectionText), 0))
        return rc;
    ZTObjArr timePlans;
    if (const int32_t rc = ClientZplMgr(m_factory).LoadByAbp(abpKeyObj(planKey), timePlans))
        return rc;
    std::vector<int32_t> timePlanKeys;
    for (int32_t i = 0; i < timePlans.GetCount(); ++i)
        if (const auto *timePlan = dynamic_cast<const zplData *>(timePlans.GetAt(i))) {
            if (const int32_t rc = m_timePlans.Add(timePlan->zplbezc, timePlan->zplkeyi))
                return rc;
            timePlanKeys.push_back(timePlan->zplkeyi);
        }
    workflow.wobabpkeyi = planKey;
    workflow.wobstakeys = int16_t(KeptOrFirst(statusKeys, workflow.wobstakeys));
    // "<No selection>" is kept when the row has no time plan.
    if (workflow.wobzplkeyi != 0)
        workflow.wobzplkeyi = KeptOrFirst(timePlanKeys, workflow.wobzplkeyi);
    workflow.wobtyps = kAssetObjectType;
    return 0;
}

// Reloads everything the tab shows. Each step runs only while rc is 0, but ShowValues is called in
// any case, so after a failure the controls show whatever was loaded before the alert appears.
void PalImageWorkflow::InitControls() {
    if (!Ready())
        return;
    m_plans.Clear();
    m_statuses.Clear();
    m_timePlans.Clear();
    m_planDeleted = 0;
    int32_t rc = m_factory ? 0 : ZTErr::ALLOCERR;
    if (rc == 0) {
        JobRightsMgr rights(m_factory);
        m_jobRight = rights.MayEditWorkPlan() != 0 ? 1 : 0;
        m_planRight = rights.MayCreateWorkPlan() != 0 ? 1 : 0;
        rc = ReadPlans();
    }
    m_assignedUsers.FreeBlock();
    ZTWStrArr assigned;
    // An image key of 0 has no stored users to ask for, so the assignment starts empty.
    if (rc == 0 && m_connector && m_imageKey != 0)
        rc = m_connector->GetPictureUsers(bldKeyObj(m_imageKey), assigned);
    for (int32_t i = 0; rc == 0 && i < assigned.GetCount(); ++i) {
        // Turns a stored name into its key: a name found at position 4 gets key 5. A name that is
        // not in m_userNames gets no key and does not appear among the assigned users.
        const int32_t at = m_userNames.Find(assigned.GetAt(i));
        if (at >= 0)
            rc = m_assignedUsers.Add(at + 1);
    }
    ShowValues();
    if (rc != 0)
        IxErrorAlert(rc);
}

void PalImageWorkflow::ShowValues() {
    if (!Ready())
        return;
    const wobData &workflow = m_dialog.GetWorkflowRow();
    piw::Select(m_plan, m_plans, workflow.wobabpkeyi);
    piw::Select(m_status, m_statuses, workflow.wobstakeys);
    piw::Select(m_timePlan, m_timePlans, workflow.wobzplkeyi);
    m_start->SetText(DateFieldText(workflow.wobdstd));
    m_end->SetText(DateFieldText(workflow.wobdfsd));
    // Dates can be edited only with a real time plan: index 0 (no selection) and -1 (nothing
    // selected) both lock the fields, index 2 opens them. The popup must already be filled and
    // selected at this point.
    const int32_t dated = m_timePlan->GetSelectedIndex() > 0 ? 1 : 0;
    m_start->SetEditable(dated);
    m_end->SetEditable(dated);
    ZTWString names;
    for (const ZTWString &name : AssignedNames()) {
        if (!names.IsEmpty())
            names.Append(ZTWString(u", "));
        names.Append(name);
    }
    m_assigned->SetText(names);
    m_buttons[0]->Show(0);
    m_buttons[1]->Show(0);
    // This must stay after the Select calls, since Select enables the status popup again on each
    // redraw.
    if (!StatusChangeAllowed(m_jobRight, m_planRight))
        m_status->Enable(0);
}

// Reverses the key scheme, so key 5 reads position 4. Keys outside the present list are skipped,
// which keeps a stale key from reading past its end.
std::vector<ZTWString> PalImageWorkflow::AssignedNames() const {
    std::vector<ZTWString> names;
    for (int32_t i = 0; i < m_assignedUsers.GetCount(); ++i) {
        const int32_t at = m_assignedUsers.GetAt(i) - 1;
        if (at >= 0 && at < m_userNames.GetCount())
            names.push_back(m_userNames.GetAt(at));
    }
    return names;
}

void PalImageWorkflow::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (!Ready())
        return;
    wobData &workflow = m_dialog.GetWorkflowRow();
    int32_t rc = 0;
    if (widgetId == view_pal_image_workflow::kWorkingPlanPopup) {
        const int32_t key = piw::SelectedKey(m_plan, m_plans);
        if (key < 0)
            return;
        abpData plan;
        // If the plan cannot be loaded the row keeps its old plan, and the redraw below puts the
        // popup back to it.
        rc = ClientAbpMgr(m_factory).LoadByKey(abpKeyObj(key), plan);
        if (rc == 0) {
            m_planDeleted = plan.abpdels != 0 ? 1 : 0;
            // A newly chosen plan starts at its first status and first time plan.
            workflow.wobstakeys = 0;
            // The -1 is a temporary marker. ReadPlanValues leaves a 0 alone as a deliberate choice
            // of no time plan, so a nonzero value is needed to make it pick one from the new plan.
            workflow.wobzplkeyi = -1;
            rc = ReadPlanValues(key);
            // The marker can survive when loading fails before the row is written. It is turned
            // into 0 here so that neither the redraw nor a later save meets a negative key.
            if (workflow.wobzplkeyi < 0)
                workflow.wobzplkeyi = 0;
        }
        m_dialog.UpdateControls();
    } else if (widgetId == view_pal_image_workflow::kTimePlanPopup) {
        const int32_t key = piw::SelectedKey(m_timePlan, m_timePlans);
        if (key < 0)
            return;
        workflow.wobzplkeyi = key;
    } else if (widgetId == view_pal_image_workflow::kStatusPopup) {
        const int32_t key = piw::SelectedKey(m_status, m_statuses);
        if (key < 0)
            return;
        workflow.wobstakeys = int16_t(key);
    } else if (widgetId == view_pal_image_workflow::kAssign) {
        rc = ChooseUsers();
    } else {
        // Events from other controls, the date fields among them, leave without a redraw.
        return;
    }
    ShowValues();
    // Cancelling the user dialog comes back as CMDCANC and is not reported as an error.
    if (rc != 0 && rc != ZTErr::CMDCANC)
        IxErrorAlert(rc);
}

// Offers all users in two lists. With three names and key 2 assigned, the entries are 1, 2 and 3
// and the available keys are 1 and 3. Cancelling returns before m_assignedUsers or the changed
// flag is touched.
int32_t PalImageWorkflow::ChooseUsers() {
    LBArray2 entries;
    ZTKeyArr available;
    for (int32_t i = 0; i < m_userNames.GetCount(); ++i) {
        if (const int32_t rc = entries.Add(m_userNames.GetAt(i), i + 1))
            return rc;
        if (m_assignedUsers.Find(i + 1) < 0)
            if (const int32_t rc = available.Add(i + 1))
                return rc;
    }
    DlgSelect2Lists dialog(piw::kAssignTitle);
    if (const int32_t rc = dialog.Setup(entries, available, m_assignedUsers, piw::kAvailableTitle, piw::kAssignedTitle, 1))
        return rc;
    if (const int32_t rc = dialog.DoModal())
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return ZTErr::CMDCANC;
    // Confirming the dialog counts as a change even if the selection is the same as before.
    m_assignmentsChanged = 1;
    return dialog.GetSelectedKeys(m_assignedUsers);
}

// Collects plan, status and time plan from the row and the dates from the fields, prepares the row
// and then saves it. A tab that is not ready returns 0, so it does not hold up the caller.
int32_t PalImageWorkflow::Save() {
    if (!Ready())
        return 0;
    wobData &workflow = m_dialog.GetWorkflowRow();
    WorkflowChoice choice;
    choice.plan = workflow.wobabpkeyi;
    choice.status = workflow.wobstakeys;
    choice.timePlan = workflow.wobzplkeyi;
    ZTWString text;
    m_start->GetText(text);
    choice.start = ParsedDateField(text);
    m_end->GetText(text);
    choice.due = ParsedDateField(text);
    PrepareWorkflowRow(workflow, m_mode, m_imageKey, choice);
    piw::Services services(m_factory, m_connector);
    return SaveImageWorkflow(workflow, m_mode, m_imageKey, m_assignmentsChanged, AssignedNames(), services);
}

// Hands out the names and whether the user dialog was confirmed. The output list is emptied first;
// if an Add fails, it holds only the names before that one.
int32_t PalImageWorkflow::GetChosenUsers(int32_t &changed, ZTWStrArr &names) const {
    changed = m_assignmentsChanged;
    names.SetSize(0);
    for (const ZTWString &name : AssignedNames())
        if (const int32_t rc = names.Add(name))
            return rc;
    return 0;
}

} // namespace vesk::modPict
