// The in-memory form of one table row that the domain managers keep in their object stores:
// a key record, the row, a content flag and a change state, with the reference counting of
// ZTUnknown. Selectors read stored objects through SelectableObject, so that any class that
// keeps a row (value object or business object) can be selected.
#pragma once

#include "base/core/misc/ZTState.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "base/core/value/ZTDataSet2.h"
#include "managers/values/InterfaceQuery.h"
#include "managers/values/SelectableObject.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class ZTObjArr;

// The row of the given class held by a selectable object, or null.
template <class Row> const Row *SelectedRowOf(const ZTObject *object) {
    const auto *selectable = dynamic_cast<const SelectableObject *>(object);
    return selectable ? dynamic_cast<const Row *>(selectable->SelectedRow()) : nullptr;
}

// The key columns of a row of the same table go into the key record, in column order.
void ValueObjectKeyFromRow(ZTDataSet2 &key, const ZTDataSet2 &row);
// The key record's columns go into the row's key columns.
void ValueObjectKeyToRow(ZTDataSet2 &row, const ZTDataSet2 &key);

template <class Key, class Row> class ValueObject : public ZTUnknown, public SelectableObject {
public:
    using KeyType = Key;
    using RowType = Row;

    // From a row read from the database: content 1, state 1 (unchanged).
    ValueObject(ZTUnknown *context, const Row &row) : m_context(context), m_content(1), m_state(1) {
        m_row = row;
        ValueObjectKeyFromRow(m_key, m_row);
    }
    // From a key for a row still to be filled: the row holds only the key, content 0, state 0.
    ValueObject(ZTUnknown *context, const Key &key) : m_context(context), m_content(0), m_state(0) {
        m_key = key;
        m_row.Clear();
        ValueObjectKeyToRow(m_row, m_key);
    }
    // A copy starts with count 0 and takes everything else from the other object.
    ValueObject(const ValueObject &other)
        : ZTUnknown(), SelectableObject(), m_context(other.m_context), m_content(0), m_state(0) {
        m_key.Clear();
        m_row.Clear();
        Assign(other);
    }
    ValueObject &operator=(const ValueObject &) = delete;
    ~ValueObject() override = default;

    // Objects come from the library allocator, so that running out of memory is a null result.
    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    // Copies key, row, content flag and state; the context and the count stay.
    void Assign(const ValueObject &other) {
        if (&other == this)
            return;
        m_key = other.m_key;
        m_row = other.m_row;
        m_content = other.m_content;
        m_state.SetState(other.m_state.GetState());
    }

    // Objects are equal only to themselves; ZTObject::Compare orders by address.
    int32_t HashValue() const override { return m_key.HashValue(); }
    ZTUnknown *QueryInterface(int32_t id) override { return QueryValueInterface(*this, GetClassId(), m_context, id); }

    const ZTDataSet2 *SelectedRow() const override { return &m_row; }
    const ZTState *SelectedState() const override { return &m_state; }

    ZTUnknown *GetContext() const { return m_context; }
    const Key &GetKey() const { return m_key; }
    const Row &GetRow() const { return m_row; }
    int32_t HasContent() const { return m_content; }
    // Content given later by the object's manager.
    void SetContent(int32_t content) { m_content = content; }
    const ZTState &GetState() const { return m_state; }
    ZTState &GetState() { return m_state; }
    // A setter that changed the row of an object with content marks it modified.
    void RowChanged() {
        if (m_content == 1)
            m_state.Change(2);
    }

protected:
    Row &MutableRow() { return m_row; }
    // The row's setter of the value classes: 0 without change for an equal row; otherwise the
    // row is copied in and an object with content becomes modified (0), while one without
    // content gives the copy's result.
    int32_t ReplaceRow(const Row &row) {
        if (m_row.IsEqual(static_cast<const ZTDataSet2 &>(row)))
            return 0;
        const int32_t rc = (m_row = row);
        if (m_content != 1)
            return rc;
        m_state.Change(2);
        return 0;
    }

    ZTUnknown *m_context; // not owned
    Key m_key;
    Row m_row;
    int32_t m_content;
    ZTState m_state;
};
