// The selector of hierarchy assignments (ohz rows held as HierarchyAssignment objects in the
// stores 4670 and 4671): the assignments of one node, of one element layout, page layout or
// attribute type, or of one type.
// A key criterion of 0 and a type of -1 take no part; deleted assignments only when asked for.
// Ordered by the assignments' hash values.
#pragma once

#include "managers/values/HashOrderedSelector.h"
#include "managers/values/ValueSelectors.h"

#include <cstdint>

class ftyKeyObj;
class hirKeyObj;
class rafKeyObj;
class rasKeyObj;

class HierarchyAssignSelector : public HashOrderedSelector {
public:
    static constexpr int16_t kElementLayoutAssignment = 4;
    static constexpr int16_t kAttributeTypeAssignment = 7;
    static constexpr int16_t kPageLayoutAssignment = 10;

    // Every assignment of the type.
    explicit HierarchyAssignSelector(int32_t type) : m_type(type) {}
    // The hierarchy placements of an element layout, in every hierarchy.
    explicit HierarchyAssignSelector(const rafKeyObj &elementLayout);
    // The hierarchy placements of a page layout, in every hierarchy.
    explicit HierarchyAssignSelector(const rasKeyObj &pageLayout);
    // The hierarchy placements of an attribute type, in every hierarchy.
    explicit HierarchyAssignSelector(const ftyKeyObj &attributeType);
    // Every assignment of a node in the variant (0: in every variant), whatever its type.
    HierarchyAssignSelector(const hirKeyObj &node, int32_t variant);

    int32_t Match(const ZTObject *obj) const override;

    void SetIncludeDeleted(int32_t flag) { m_includeDeleted = flag; }

private:
    int32_t m_hierarchy = 0;
    int32_t m_variant = 0;
    int32_t m_object = 0;
    int32_t m_type = -1;
    int32_t m_includeDeleted = 0;
};
