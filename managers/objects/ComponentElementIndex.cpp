/*
 * Groups component pointers in one list per element key, while each attached component points back
 * to its index. The list entry and the back pointer are set and cleared together, so a component
 * belongs to at most one index. The components are not owned and are never deleted here.
 */
#include "managers/objects/ComponentElementIndex.h"

#include "managers/objects/LComponent.h"

#include <algorithm>

ComponentElementIndex::~ComponentElementIndex() {
    // Components that outlive the index must not report to it any more.
    for (auto &entry : m_byElement)
        for (LComponent *component : entry.second)
            component->m_elementIndex = nullptr;
}

void ComponentElementIndex::Add(LComponent *component) {
    if (!component || component->m_elementIndex == this)
        return;
    if (component->m_elementIndex)
        component->m_elementIndex->Remove(component);
    m_byElement[component->GetData().komprokeyi].push_back(component);
    component->m_elementIndex = this;
}

void ComponentElementIndex::Remove(LComponent *component) {
    if (!component || component->m_elementIndex != this)
        return;
    // The entry is looked for under the current element key, so a key change must have gone
    // through Move first, or the pointer would stay in the old list.
    Drop(component, component->GetData().komprokeyi);
    component->m_elementIndex = nullptr;
}

const std::vector<LComponent *> *ComponentElementIndex::Find(int32_t elementKey) const {
    const auto found = m_byElement.find(elementKey);
    return found == m_byElement.end() || found->second.empty() ? nullptr : &found->second;
}

// Only the list changes; the component stays attached to this index.
void ComponentElementIndex::Move(LComponent *component, int32_t from, int32_t to) {
    if (from == to)
        return;
    Drop(component, from);
    m_byElement[to].push_back(component);
}

void ComponentElementIndex::Drop(LComponent *component, int32_t elementKey) {
    const auto found = m_byElement.find(elementKey);
    if (found == m_byElement.end())
        return;
    std::vector<LComponent *> &list = found->second;
    list.erase(std::remove(list.begin(), list.end(), component), list.end());
    // Empty lists are erased, so a pointer obtained from Find is no longer valid once the last
    // component of that element leaves.
    if (list.empty())
        m_byElement.erase(found);
}
