#pragma once

#include "base/core/misc/ZTState.h"
#include "datamodel/rozData.h"
#include "managers/values/EditingValueObject.h"

#include <cstdint>

class PlacementRuleAssignment : public EditingValueObject<PlacementRuleAssignment, 4595, rozKeyObj, rozData> {
public:
    static constexpr int32_t kReadOnlyStore = 4716;
    static constexpr int32_t kEditingStore = 4717;

    using EditingValueObject::EditingValueObject;
    // The remembered state is not copied.
    PlacementRuleAssignment(const PlacementRuleAssignment &other) : EditingValueObject(other) {}

    int32_t HashValue() const override { return m_row.rozprukeyi; }

    // 0 without change for an equal row; otherwise the row is copied in and an object with
    // content becomes modified (0), one without content gives the copy's result.
    int32_t SetRow(const rozData &row) { return ReplaceRow(row); }
    void SetNumber(int16_t number);
    // True marks the assignment deleted from any state, remembering the state it had; false
    // brings the remembered state back.
    void SetDeleted(int32_t deleted);

private:
    ZTState m_remembered;
};
