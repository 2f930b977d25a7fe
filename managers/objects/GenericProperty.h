// One value of a generic property type (table pfl) attached to an object, with its own edit
// state so that its owner can tell new, changed and deleted values apart when it saves.
#pragma once

#include "base/core/container/ZTHashTable.h"
#include "base/core/misc/ZTEditState.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/pflData.h"
#include "datamodel/ptyData.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class GenericProperty : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4597;

    // A new value is in state 3, a stored one in state 1.
    GenericProperty(ZTUnknown *context, const pflData &row, int32_t isNew);
    // A copy is always in state 1.
    GenericProperty(const GenericProperty &other);
    GenericProperty &operator=(const GenericProperty &) = delete;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_row.pflptykeyi; }
    ZTObject *Clone() const override { return new GenericProperty(*this); }
    ZTUnknown *QueryInterface(int32_t id) override;

    const pflData &GetData() const { return m_row; }
    // With reload the stored row is read again by the key and taken on success; the caller's
    // row then gets the held one. A failed read is returned and changes nothing.
    [[nodiscard]] int32_t GetData(pflData &row, int32_t reload);
    pflKeyObj GetKey() const;
    ZTWString GetValue() const { return m_row.pflfldc; }
    ptyKeyObj GetPropertyTypeKey() const { return ptyKeyObj(m_row.pflptykeyi); }
    // A different value marks the property modified.
    void SetValue(const ZTWString &value);
    // Set marks it deleted, clear takes the deletion back.
    void SetDeleted(int32_t flag);
    // The change date of the stored value; a null date changes nothing.
    void SetChangeDate(const ZTDatum &date);
    // After the owner stored it: the date (unless null) and state 1, or 0 for a deleted value.
    void MarkStored(const ZTDatum &date);
    ZTEditState &State() { return m_state; }
    int32_t GetState() const { return m_state.GetState(); }

private:
    ZTUnknown *m_context; // not owned
    pflData m_row;
    ZTEditState m_state;
};

// A stored value handed to an owner's property table (owning, keyed by property type): a held
// property of its type takes the value; otherwise a value that belongs to the owner is added
// as a new property (new or stored by the flag) and any other is ignored (0).
[[nodiscard]] int32_t AddPropertyValue(ZTHashTable &properties, ZTUnknown *context, const pflData &row,
                                       bool belongsToOwner, int32_t isNew);
