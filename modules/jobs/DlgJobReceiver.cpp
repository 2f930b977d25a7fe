/*
 * Lets the user move users and groups between a tree of candidates and a tree of chosen
 * recipients. InitControls calls Build, which makes a node table, a loader and a tree data object
 * for each side and feeds the right loader from the lists kept by SetRecipients; a later
 * SetRecipients would not reach the trees. From then on the right loader holds the choice: adding
 * and removing change it first and then rebuild the right tree from it, and GetRecipients reads it
 * back.
 */
#include "modules/jobs/DlgJobReceiver.h"

#include "app/ui/AttachControls.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxTreeCtrl.h"
#include "modules/jobs/JobRecipientKinds.h"
#include "modules/jobs/JobRecipientTreeCtrlData.h"
#include "modules/jobs/JobRecipientTreeLoader.h"
#include "modules/jobs/JobUserGroupTreeLoader.h"

#include <new>

using namespace jobrecipients;

namespace dlg_job_receiver {
constexpr int32_t kAddText = 0x7C0021, kRemoveText = 0x7C0022;
} // namespace dlg_job_receiver

DlgJobReceiver::DlgJobReceiver(IModuleApp *app) : IxDialog(kWindowId, kResourceId, kTitleText, 0), m_app(app) {}

// The trees let go of their data objects before those are deleted. Data, loaders and node tables
// then go in the reverse of the order in Build, because each was constructed with pointers to the
// ones deleted after it. Members Build never reached are null, which delete accepts.
DlgJobReceiver::~DlgJobReceiver() {
    if (m_left)
        m_left->SetController(nullptr);
    if (m_right)
        m_right->SetController(nullptr);
    delete m_leftData;
    delete m_rightData;
    delete m_leftLoader;
    delete m_rightLoader;
    delete m_leftNodes;
    delete m_rightNodes;
    m_users.Clear();
    m_groups.Clear();
}

void DlgJobReceiver::SetRecipients(const LBArray2 &users, const LBArray2 &groups) {
    m_users.Clear();
    m_groups.Clear();
    for (int32_t i = 0; i < users.GetCount(); ++i)
        ZTDiscard(m_users.Add(*users.GetTextAt(i), users.GetKeyAt(i)), "out of memory fewer recipients are shown");
    for (int32_t i = 0; i < groups.GetCount(); ++i)
        ZTDiscard(m_groups.Add(*groups.GetTextAt(i), groups.GetKeyAt(i)), "out of memory fewer recipients are shown");
}

int32_t DlgJobReceiver::GetRecipients(LBArray2 &users, LBArray2 &groups) const {
    // Without a loader both lists stay as the caller passed them and the result is 0.
    if (!m_rightLoader)
        return 0;
    return m_rightLoader->GetRecipients(users, groups);
}

void DlgJobReceiver::CreateControls() {
    m_left = new (std::nothrow) IxTreeCtrl(this, view_job_receiver::kPanel);
    m_right = new (std::nothrow) IxTreeCtrl(this, view_job_receiver::kRightTree);
    auto *add = new (std::nothrow) IxButton(this, view_job_receiver::kButton, dlg_job_receiver::kAddText);
    auto *remove = new (std::nothrow) IxButton(this, view_job_receiver::kRemove, dlg_job_receiver::kRemoveText);
    auto *ok = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK);
    auto *cancel = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    if (!m_left || !m_right || !add || !remove || !ok || !cancel) {
        IxErrorAlert(ZTErr::ALLOCERR);
        // The null pointers make InitControls return before Build and keep the destructor off
        // these trees.
        m_left = m_right = nullptr;
        EndDialog();
        return;
    }
    if (AttachControls({m_left, m_right, add, remove, ok, cancel}) != 0) {
        m_left = m_right = nullptr;
        EndDialog();
    }
}

int32_t DlgJobReceiver::Build() {
    m_leftNodes = new (std::nothrow) ZTObjHashTable(kTableBuckets);
    // The second allocation is tried only after the first succeeded, so one test of the right
    // pointer covers both. The loaders below follow the same pattern.
    m_rightNodes = m_leftNodes ? new (std::nothrow) ZTObjHashTable(kTableBuckets) : nullptr;
    if (!m_rightNodes)
        return ZTErr::ALLOCERR;
    m_leftLoader = new (std::nothrow) JobUserGroupTreeLoader(m_app, m_leftNodes);
    m_rightLoader = m_leftLoader ? new (std::nothrow) JobRecipientTreeLoader(m_rightNodes) : nullptr;
    if (!m_rightLoader)
        return ZTErr::ALLOCERR;
    // Users go in by name alone, and their keys from SetRecipients are not used; groups need name
    // and key.
    for (int32_t i = 0; i < m_users.GetCount(); ++i)
        if (const int32_t rc = m_rightLoader->AddUser(*m_users.GetTextAt(i)))
            return rc;
    for (int32_t i = 0; i < m_groups.GetCount(); ++i)
        if (const int32_t rc = m_rightLoader->AddGroup(*m_groups.GetTextAt(i), m_groups.GetKeyAt(i)))
            return rc;
    m_leftData = new (std::nothrow) JobRecipientTreeCtrlData(m_leftNodes, m_leftLoader);
    if (!m_leftData)
        return ZTErr::ALLOCERR;
    // The left tree also shows folders and so needs icons for four kinds; the right one holds
    // plain users and groups and needs two.
    int32_t rc = m_leftData->AddNodeIcon(kUser, kUserIcon);
    if (rc == 0)
        rc = m_leftData->AddNodeIcon(kUserFolder, kUserIcon);
    if (rc == 0)
        rc = m_leftData->AddNodeIcon(kGroup, kGroupIcon);
    if (rc == 0)
        rc = m_leftData->AddNodeIcon(kGroupFolder, kGroupIcon);
    if (rc != 0)
        return rc;
    m_rightData = new (std::nothrow) JobRecipientTreeCtrlData(m_rightNodes, m_rightLoader);
    if (!m_rightData)
        return ZTErr::ALLOCERR;
    rc = m_rightData->AddNodeIcon(kUser, kUserIcon);
    if (rc == 0)
        rc = m_rightData->AddNodeIcon(kGroup, kGroupIcon);
    return rc;
}

void DlgJobReceiver::InitControls() {
    if (!m_left || !m_right)
        return;
    const int32_t rc = Build();
    // The trees get what was built, also after a failure.
    m_left->SetController(m_leftData);
    m_right->SetController(m_rightData);
    // Whatever Build made before failing stays in the members, and the destructor frees it.
    if (rc != 0) {
        IxErrorAlert(rc);
        EndDialog();
        return;
    }
    UpdateControls();
}

void DlgJobReceiver::AddSelected() {
    ZTWString name;
    int32_t key = -1, kind = 0;
    if (!m_leftData || !m_rightLoader || !m_leftData->GetSelectedNode(name, key, kind))
        return;
    int32_t rc = 0;
    if (kind == kUser)
        rc = m_rightLoader->AddUser(name);
    else if (kind == kGroup)
        rc = m_rightLoader->AddGroup(name, key);
    // The tree is rebuilt only after the loader took the entry, since it draws its nodes from
    // there.
    if (rc == 0 && m_rightData)
        rc = m_rightData->Rebuild(0, 1);
    m_changed = 1;
    if (rc != 0)
        IxErrorAlert(rc);
}

void DlgJobReceiver::RemoveSelected() {
    ZTWString name;
    int32_t key = -1, kind = 0;
    if (!m_rightData || !m_rightLoader || !m_rightData->GetSelectedNode(name, key, kind))
        return;
    m_rightLoader->Remove(name, key, kind);
    if (const int32_t rc = m_rightData->Rebuild(0, 1))
        IxErrorAlert(rc);
    m_changed = 1;
}

// The two buttons act on any event, but the trees only on kNodeOpened. A plain selection change
// therefore moves nothing and just refreshes the buttons below.
void DlgJobReceiver::OnControlEvent(int32_t widgetId, int32_t event) {
    if (widgetId == view_job_receiver::kRemove || (widgetId == view_job_receiver::kRightTree && event == kNodeOpened))
        RemoveSelected();
    else if (widgetId == view_job_receiver::kButton || (widgetId == view_job_receiver::kPanel && event == kNodeOpened))
        AddSelected();
    UpdateControls();
}

void DlgJobReceiver::UpdateControls() {
    ZTWString name;
    int32_t key = -1, kind = 0;
    const bool one = m_leftData && m_leftData->GetSelectedNode(name, key, kind);
    // Adding needs a selected user or group that is not yet on the right. With a group folder
    // selected the kind test fails; with a user already chosen Contains is true; both leave the
    // button disabled.
    const bool add = one && (kind == kUser || kind == kGroup) && m_rightLoader && !m_rightLoader->Contains(name, kind);
    EnableControl(view_job_receiver::kButton, add ? 1 : 0);
    EnableControl(view_job_receiver::kRemove, m_rightData && m_rightData->GetSelectedCount() > 0 ? 1 : 0);
    // The flag is never set back to 0, so adding a user and removing the same one again still
    // leaves OK enabled.
    EnableControl(GetOkButtonId(), m_changed);
}
