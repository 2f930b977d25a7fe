// One value of a generic property type (table pfl) attached to an object, with its own edit
// state so that its owner can tell new, changed and deleted values apart when it saves.
#pragma once

#include "base/core/misc/ZTEditState.h"
#include "base/core/object/ZTObject.h"
#include "datamodel/pflData.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class GenericProperty : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4597;

    // A new value is in state 3, a stored one in state 1.
    GenericProperty(ZTUnknown *context, const pflData &row, int32_t isNew);

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_row.pflptykeyi; }
    ZTObject *Clone() const override;
    ZTUnknown *QueryInterface(int32_t id) override;

    const pflData &GetData() const { return m_row; }
    ZTWString GetValue() const { return m_row.pflfldc; }
    // A different value marks the property modified.
    void SetValue(const ZTWString &value);
    ZTEditState &State() { return m_state; }
    int32_t GetState() const { return m_state.GetState(); }

private:
    ZTUnknown *m_context; // not owned
    pflData m_row;
    ZTEditState m_state;
};
