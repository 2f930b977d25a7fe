#pragma once

#include "base/core/object/ZTUnknown.h"
#include "managers/values/ValueObject.h"
#include "managers/values/ValueObjectOf.h"

#include <cstdint>

// A value object made for a read-only (0) or an editing (1) store; Assign and copies take the
// flag along.
template <class Self, int32_t ClassId, class Key, class Row>
class EditingValueObject : public ValueObjectOf<Self, ClassId, Key, Row> {
public:
    EditingValueObject(ZTUnknown *context, const Row &row, int32_t editing)
        : ValueObjectOf<Self, ClassId, Key, Row>(context, row), m_editing(editing) {}
    EditingValueObject(const EditingValueObject &other)
        : ValueObjectOf<Self, ClassId, Key, Row>(other), m_editing(other.m_editing) {}

    // Key, row, content flag, state value and editing flag.
    void Assign(const EditingValueObject &other) {
        if (&other == this)
            return;
        ValueObject<Key, Row>::Assign(other);
        m_editing = other.m_editing;
    }
    int32_t SelectedEditingFlag() const override { return m_editing; }
    int32_t GetEditing() const { return m_editing; }
    void SetEditing(int32_t editing) { m_editing = editing; }

private:
    int32_t m_editing;
};
