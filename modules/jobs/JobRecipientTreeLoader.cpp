/*
 * Keeps the chosen users and groups as nodes in one flat list, sorted by name, and hands them to
 * the tree as children of its root. AddUser and AddGroup skip a name already present in the same
 * kind. The tree gets copies of the entries through LoadChildren, which has to run again before a
 * change to the list shows there.
 */
#include "modules/jobs/JobRecipientTreeLoader.h"

#include "base/core/container/LBArray2.h"
#include "base/core/list/ZTNodeDataSet.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/value/LBObjArr.h"
#include "modules/jobs/JobRecipientKinds.h"

using namespace jobrecipients;

namespace job_recipient_tree_loader {
const ZTNodeDataSet *At(const ZTObjArr &list, int32_t i) {
    return static_cast<const ZTNodeDataSet *>(list.GetAt(i));
}
} // namespace job_recipient_tree_loader

using job_recipient_tree_loader::At;

bool JobRecipientTreeLoader::Contains(const ZTWString &name, int32_t kind) const {
    for (int32_t i = m_list.GetCount() - 1; i >= 0; --i)
        if (At(m_list, i)->GetClassId() == kind && At(m_list, i)->aName == name)
            return true;
    return false;
}

// With "Anna" and "Bert" in the list, "ANNA" goes to index 1, behind its equal.
int32_t JobRecipientTreeLoader::Insert(int32_t key, const ZTWString &name, int32_t kind) {
    int32_t at = 0;
    // After every name that does not sort behind it, so equal names keep their order.
    while (at < m_list.GetCount() && At(m_list, at)->aName.CompareNoCase(name) <= 0)
        ++at;
    return m_list.InsertAt(at, ZTNodeDataSet(key, name, kind));
}

// Users get running numbers as node keys, which serve only to tell the entries apart;
// GetRecipients does not pass them on.
int32_t JobRecipientTreeLoader::AddUser(const ZTWString &name) {
    if (Contains(name, kUser))
        return 0;
    return Insert(++m_counter, name, kUser);
}

int32_t JobRecipientTreeLoader::AddGroup(const ZTWString &name, int32_t groupKey) {
    if (Contains(name, kGroup))
        return 0;
    return Insert(groupKey, name, kGroup);
}

// Key and kind must both match, since a user's running number can equal a group's key.
void JobRecipientTreeLoader::Remove(const ZTWString &name, int32_t nodeKey, int32_t kind) {
    (void)name;
    for (int32_t i = 0; i < m_list.GetCount(); ++i)
        if (At(m_list, i)->GetClassId() == kind && At(m_list, i)->nNodekey == nodeKey) {
            m_list.DeleteAt(i);
            return;
        }
}

int32_t JobRecipientTreeLoader::GetRecipients(LBArray2 &users, LBArray2 &groups) const {
    users.Clear();
    groups.Clear();
    for (int32_t i = 0; i < m_list.GetCount(); ++i) {
        const ZTNodeDataSet *entry = At(m_list, i);
        // Groups go out with their key, users by name with 0. An error ends the loop with the
        // lists partly filled.
        const int32_t rc =
            entry->GetClassId() == kGroup ? groups.Add(entry->aName, entry->nNodekey) : users.Add(entry->aName, 0);
        if (rc != 0)
            return rc;
    }
    return 0;
}

int32_t JobRecipientTreeLoader::LoadChildren(ZTObjGroup &group) {
    if (group.GetClassId() != kRoot)
        return 0;
    group.Clear();
    for (int32_t i = 0; i < m_list.GetCount(); ++i) {
        const ZTNodeDataSet &node = *At(m_list, i);
        if (const int32_t rc = AddNode(group.GetChildren(), node.aName, node))
            return rc;
    }
    return 0;
}

// The root answers 1 even while the list is empty; users and groups are leaves.
int32_t JobRecipientTreeLoader::HasChildren(ZTObjGroup &group) {
    return group.GetClassId() == kRoot ? 1 : 0;
}
