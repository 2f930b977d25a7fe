#include "modules/jobs/JobUserGroupTreeLoader.h"

#include "app/contracts/IModuleApp.h"
#include "managers/registry/DataModelFactory.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/ZTNodeDataSet.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/LBObjArr.h"
#include "datamodel/bnuData.h"
#include "managers/proxies/ClientAgrMgr.h"
#include "managers/proxies/ClientBnuMgr.h"
#include "modules/jobs/JobRecipientKinds.h"
#include "modules/jobs/JobRecipientNodes.h"

#include <new>

namespace job_user_group_tree_loader {
constexpr int32_t kUsersText = 0x60027, kGroupsText = 0x60028;
} // namespace job_user_group_tree_loader

using namespace jobrecipients;

int32_t JobUserGroupTreeLoader::AddNode(LBObjArr &children, int32_t key, const ZTWString &name, int32_t kind) {
    const ZTNodeDataSet node(key, name, kind);
    if (m_nodes && !m_nodes->Find(node)) {
        auto *group = new (std::nothrow) ZTObjGroup(node);
        if (!group || !group->GetKey()) {
            delete group;
            return ZTErr::ALLOCERR;
        }
        if (const int32_t rc = m_nodes->Add(node, group)) {
            delete group;
            return rc;
        }
    }
    return children.Add(name, node);
}

int32_t JobUserGroupTreeLoader::LoadFolders(LBObjArr &children) {
    int32_t rc = AddNode(children, ++m_counter, GetTextById(job_user_group_tree_loader::kUsersText), kUserFolder);
    if (rc == 0)
        rc = AddNode(children, ++m_counter, GetTextById(job_user_group_tree_loader::kGroupsText), kGroupFolder);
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
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i)
        if (const auto *user = dynamic_cast<const bnuData *>(rows.GetAt(i)))
            rc = AddNode(children, ++m_counter, user->bnunamc, kUser);
    children.SortByName(1);
    return rc;
}

int32_t JobUserGroupTreeLoader::LoadGroups(LBObjArr &children) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    LBArray2 groups;
    ZTDiscard(ClientAgrMgr(factory).KeyNameList(groups), "an unreadable group list shows what was read");
    ZTDiscard(groups.SortByText(1), "unsorted groups are still all there");
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < groups.GetCount(); ++i)
        rc = AddNode(children, groups.GetKeyAt(i), *groups.GetTextAt(i), kGroup);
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
    group.Clear();
    ZTDiscard(group.GetChildren().AdoptFrom(children), "adopting always answers 0");
    return rc;
}

int32_t JobUserGroupTreeLoader::ReleaseGroup(ZTObjGroup &group) {
    return jobrecipients::ReleaseLoadedGroup(m_nodes, group);
}

int32_t JobUserGroupTreeLoader::HasChildren(ZTObjGroup &group) {
    const int32_t kind = group.GetClassId();
    return kind == kRoot || kind == kUserFolder || kind == kGroupFolder ? 1 : 0;
}
