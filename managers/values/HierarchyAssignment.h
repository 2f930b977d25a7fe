#pragma once

#include "base/core/misc/ZTState.h"
#include "datamodel/ohzData.h"
#include "managers/values/EditingValueObject.h"

#include <cstdint>

class HierarchyAssignment : public EditingValueObject<HierarchyAssignment, 4541, ohzKeyObj, ohzData> {
public:
    static constexpr int32_t kReadOnlyStore = 4670;
    static constexpr int32_t kEditingStore = 4671;

    using EditingValueObject::EditingValueObject;
    HierarchyAssignment(const HierarchyAssignment &other) : EditingValueObject(other) {}

    int32_t HashValue() const override { return m_row.ohzhirkeyi; }
    // As PlacementRuleAssignment::SetRow.
    int32_t SetRow(const ohzData &row) { return ReplaceRow(row); }
    // The state a deletion keeps for its undo, as the hierarchy manager marks it.
    ZTState &GetSavedState() { return m_remembered; }

private:
    ZTState m_remembered; // kept for the hierarchy manager; not copied
};
