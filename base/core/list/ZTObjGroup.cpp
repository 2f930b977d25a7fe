/*
 * Implements a tree node that owns clones of its own key and its parent's key, and that hashes and
 * compares by its own key so a map can find it by a bare key. The static functions keep map and
 * child lists in step: a child's group is registered before the child is listed, and a release
 * follows the listed keys.
 */
#include "base/core/list/ZTObjGroup.h"

#include "base/core/container/ZTObjHashTable.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDataSet2.h"

#include <new>

ZTObjGroup::ZTObjGroup(const ZTDataSet2 &key) : m_key(key.Clone()) {}

ZTObjGroup::ZTObjGroup(const ZTObjGroup &other)
    : ZTObject(other), m_value(other.m_value), m_children(other.m_children),
      m_key(other.m_key ? other.m_key->Clone() : nullptr),
      m_parentKey(other.m_parentKey ? other.m_parentKey->Clone() : nullptr) {}

ZTObjGroup::~ZTObjGroup() {
    delete m_key;
    delete m_parentKey;
}

int32_t ZTObjGroup::GetClassId() const {
    return m_key ? m_key->GetClassId() : 0;
}

int32_t ZTObjGroup::HashValue() const {
    return m_key ? m_key->HashValue() : 0;
}

int32_t ZTObjGroup::Compare(const ZTObject &other) const {
    const auto *group = dynamic_cast<const ZTObjGroup *>(&other);
    const ZTObject *otherKey = group ? group->m_key : &other;
    // A missing key sorts before a present one, and two missing keys are equal.
    if (!m_key || !otherKey)
        return m_key ? 1 : otherKey ? -1 : 0;
    return m_key->Compare(*otherKey);
}

ZTObjGroup *ZTObjGroup::Clone() const {
    auto *copy = new (std::nothrow) ZTObjGroup(*this);
    // The copy constructor cannot report a failed allocation, so missing keys or a shorter child
    // list are detected here.
    if (copy && ((m_key && !copy->m_key) || (m_parentKey && !copy->m_parentKey) ||
                 copy->m_children.GetCount() != m_children.GetCount())) {
        delete copy;
        return nullptr;
    }
    return copy;
}

int32_t ZTObjGroup::SetParentKey(const ZTDataSet2 *key) {
    ZTDataSet2 *clone = nullptr;
    if (key && !(clone = key->Clone()))
        return ZTErr::ALLOCERR;
    // Deleting after cloning keeps the old key on failure and lets the caller pass the current
    // parent key itself.
    delete m_parentKey;
    m_parentKey = clone;
    return 0;
}

int32_t ZTObjGroup::RegisterNode(ZTObjHashTable *nodes, const ZTDataSet2 &key) {
    if (!nodes || nodes->Find(key))
        return 0;
    auto *node = new (std::nothrow) ZTObjGroup(key);
    if (!node || !node->GetKey()) {
        delete node;
        return ZTErr::ALLOCERR;
    }
    const int32_t rc = nodes->Add(key, node);
    if (rc != 0)
        delete node;
    return rc;
}

int32_t ZTObjGroup::AddChildNode(ZTObjHashTable *nodes, LBObjArr &children, const ZTWString &name,
                                 const ZTDataSet2 &key) {
    if (const int32_t rc = RegisterNode(nodes, key))
        return rc;
    return children.Add(name, key);
}

int32_t ZTObjGroup::ReleaseChildNodes(ZTObjHashTable *nodes, ZTObjGroup &group) {
    LBObjArr &children = group.GetChildren();
    for (int32_t i = 0; i < children.GetCount(); ++i) {
        const ZTDataSet2 *key = children.GetDataSet(i);
        if (!key || !nodes)
            continue;
        // A node listed below itself stays for the group to clear.
        if (auto *child = static_cast<ZTObjGroup *>(nodes->Find(*key)); child && child != &group) {
            if (const int32_t rc = ReleaseChildNodes(nodes, *child))
                return rc;
            nodes->Remove(*key);
        }
    }
    // The list is emptied last because its keys are what the loop uses to find the groups.
    group.Clear();
    return 0;
}
