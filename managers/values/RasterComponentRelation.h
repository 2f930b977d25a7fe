#pragma once

#include "datamodel/rkrData.h"
#include "managers/values/EditingValueObject.h"

#include <cstdint>

class RasterComponentRelation : public EditingValueObject<RasterComponentRelation, 4547, rkrKeyObj, rkrData> {
public:
    static constexpr int32_t kReadOnlyStore = 4718;
    static constexpr int32_t kEditingStore = 4719;

    using EditingValueObject::EditingValueObject;

    int32_t HashValue() const override { return m_key.rkrrkpkeyi; }

    // The copy's result.
    int32_t CopyRowTo(rkrData &row) const;
    // A new key equal to the object's (the caller owns it); null when memory runs out.
    rkrKeyObj *GetKey() const;
    int16_t GetType() const { return m_row.rkrtyps; }
    int32_t GetState() const { return m_state.GetState(); }
    // The value as it is, without the rules of the change state.
    void SetState(int32_t state) { m_state.SetState(state); }
    void ChangeState(int32_t state) { m_state.Change(state); }
    // A different value is taken and the relation marked modified (a new one stays new).
    void SetReference(int32_t reference);
};
