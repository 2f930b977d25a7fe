#pragma once

#include "base/core/misc/ZTState.h"
#include "base/core/object/ZTUnknown.h"
#include "datamodel/ppzData.h"
#include "managers/values/ValueObjectOf.h"

#include <cstdint>

class ElementAssignment : public ValueObjectOf<ElementAssignment, 4555, ppzKeyObj, ppzData> {
public:
    static constexpr int32_t kStore = 4681;

    // Content 1, state 1, remembered state 1.
    ElementAssignment(ZTUnknown *context, const ppzData &row);
    // Key, row, content flag and state value; the remembered state starts at 0.
    ElementAssignment(const ElementAssignment &other);

    int32_t HashValue() const override { return m_row.ppzprokeyi; }
    int32_t SetRow(const ppzData &row) { return ReplaceRow(row); }
    // True marks a live assignment deleted, remembering its state; false brings a deleted one
    // back to that state. Otherwise nothing happens.
    void SetDeleted(int32_t deleted);
    int32_t GetRememberedState() const { return m_remembered.GetState(); }

private:
    ZTState m_remembered;
};
