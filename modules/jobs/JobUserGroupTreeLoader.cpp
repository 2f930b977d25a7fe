/*
 * Fills the tree one level at a time: LoadChildren picks a loader by the class id of the opened
 * node, gathers the children in a local array and hands that array, with the result code, to
 * TakeChildren. The root gives two fixed folders, and each folder reads its users or groups
 * through a client manager. Folders and users take their keys from one running counter, while
 * groups keep the key that came with their name.
 */
#include "modules/jobs/JobUserGroupTreeLoader.h"

#include "app/contracts/IModuleApp.h"
#include "managers/registry/DataModelFactory.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/ZTNodeDataSet.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/value/LBObjArr.h"
#include "datamodel/bnuData.h"
#include "managers/proxies/ClientAgrMgr.h"
#include "managers/proxies/ClientBnuMgr.h"
#include "modules/jobs/JobRecipientKinds.h"

namespace job_user_group_tree_loader {
constexpr int32_t kUsersText = 0x60027, kGroupsText = 0x60028;
} // namespace job_user_group_tree_loader

using namespace jobrecipients;

int32_t JobUserGroupTreeLoader::AddEntry(LBObjArr &children, int32_t key, const ZTWString &name, int32_t kind) {
    return AddNode(children, name, ZTNodeDataSet(key, name, kind));
}

int32_t JobUserGroupTreeLoader::LoadFolders(LBObjArr &children) {
    int32_t rc = AddEntry(children, ++m_counter, GetTextById(job_user_group_tree_loader::kUsersText), kUserFolder);
    if (rc == 0)
        rc = AddEntry(children, ++m_counter, GetTextById(job_user_group_tree_loader::kGroupsText), kGroupFolder);
    return rc;
}

int32_t JobUserGroupTreeLoader::LoadUsers(LBObjArr &children) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    ZTObjArr rows;
    // A failed read leaves the folder empty; it is not reported.
    ZTDiscard(ClientBnuMgr(factory).LoadAll(rows), "an unreadable user list shows no users");
    int32_t rc = 0;
    // Rows of another type are passed over and use up no key. The counter is not set back here, so
    // loading again gives new keys: after folders 1 and 2, three users get 3 to 5, and 6 to 8 the
    // next time.
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i)
        if (const auto *user = dynamic_cast<const bnuData *>(rows.GetAt(i)))
            rc = AddEntry(children, ++m_counter, user->bnunamc, kUser);
    // Also runs after a failed AddEntry, because LoadChildren keeps the nodes added so far.
    children.SortByName(1);
    return rc;
}

int32_t JobUserGroupTreeLoader::LoadGroups(LBObjArr &children) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    LBArray2 groups;
    ZTDiscard(ClientAgrMgr(factory).KeyNameList(groups), "an unreadable group list shows what was read");
    // Groups are sorted before their nodes are made, so the loop must keep this order.
    ZTDiscard(groups.SortByText(1), "unsorted groups are still all there");
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < groups.GetCount(); ++i)
        rc = AddEntry(children, groups.GetKeyAt(i), *groups.GetTextAt(i), kGroup);
    return rc;
}

int32_t JobUserGroupTreeLoader::LoadChildren(ZTObjGroup &group) {
    LBObjArr children;
    int32_t rc = 0;
    switch (group.GetClassId()) {
    case kRoot:
        rc = LoadFolders(children);
        break;
    case kUserFolder:
        rc = LoadUsers(children);
        break;
    case kGroupFolder:
        rc = LoadGroups(children);
        break;
    default:
        break;
    }
    // What was loaded stays, also after a failure part way.
    return TakeChildren(group, children, rc);
}

// Answers from the kind alone without reading the database, so a folder that turns out empty also
// says 1.
int32_t JobUserGroupTreeLoader::HasChildren(ZTObjGroup &group) {
    const int32_t kind = group.GetClassId();
    return kind == kRoot || kind == kUserFolder || kind == kGroupFolder ? 1 : 0;
}
