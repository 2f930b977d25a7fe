// The cached components grouped by their element key (komprokeyi), kept by the component
// manager beside its table so that an element's components are found without walking all of
// them. A component attached to it reports every change of its element key and its end.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

class LComponent;

class ComponentElementIndex {
public:
    ComponentElementIndex() = default;
    ~ComponentElementIndex();
    ComponentElementIndex(const ComponentElementIndex &) = delete;
    ComponentElementIndex &operator=(const ComponentElementIndex &) = delete;

    // Attaches the component under its current element key (once).
    void Add(LComponent *component);
    // Detaches it; nothing when it is not attached here.
    void Remove(LComponent *component);
    // The components of one element, in no particular order; null when there are none.
    const std::vector<LComponent *> *Find(int32_t elementKey) const;

private:
    friend class LComponent;
    void Move(LComponent *component, int32_t from, int32_t to);
    void Drop(LComponent *component, int32_t elementKey);

    std::unordered_map<int32_t, std::vector<LComponent *>> m_byElement;
};
