// What the change-tracked business objects share: the data-model context, the key, a copy of
// the row, the tracking switch, the change state and the state kept by a deletion. Lookups of
// other ids go to the context; the reference count never decides the lifetime. The selectors of
// the object model read their row and state.
#pragma once

#include "base/core/misc/ZTState.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "base/core/value/ZTDataSet2.h"
#include "managers/objects/BusinessObject.h"
#include "managers/values/SelectableObject.h"
#include "managers/values/ValueObject.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

template <class Self, class Key, class Row, int32_t ClassId>
class TrackedObject : public ZTUnknown, public SelectableObject {
public:
    static constexpr int32_t kClassId = ClassId;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return ClassId; }
    int32_t HashValue() const override { return m_key.HashValue(); }
    ZTObject *Clone() const override { return new Self(static_cast<const Self &>(*this)); }
    ZTUnknown *QueryInterface(int32_t id) override { return QueryValueInterface(*this, ClassId, m_context, id); }

    const Key &GetKey() const { return m_key; }
    const Row &GetData() const { return m_row; }
    const ZTDataSet2 *SelectedRow() const override { return &m_row; }
    const ZTState *SelectedState() const override { return &m_state; }
    ZTState &State() { return m_state; }
    int32_t GetState() const { return m_state.GetState(); }
    // Off, setters change the row without marking the object modified.
    int32_t GetTracking() const { return m_tracking; }
    void SetTracking(int32_t on) { m_tracking = on; }

    // The deletion rule of every change-tracked object (ApplyDeletion).
    void SetDeleted(int32_t flag) { ApplyDeletion(m_state, m_saved, flag); }

protected:
    // From a row: tracking on, unchanged.
    TrackedObject(ZTUnknown *context, const Key &key, const Row &row)
        : m_context(context), m_key(key), m_tracking(1), m_state(1) {
        m_row = row;
    }
    // A copy takes key, row, tracking and state; the state kept by a deletion belongs to the
    // original's undo and starts at 0.
    TrackedObject(const TrackedObject &other) : ZTUnknown(other), m_context(other.m_context), m_key(other.m_key) {
        m_row = other.m_row;
        m_tracking = other.m_tracking;
        m_state.SetState(other.m_state.GetState());
    }

    // A row that differs column by column replaces the held one and marks the object modified.
    void SetRowTracked(const Row &row) {
        if (!static_cast<const ZTDataSet2 &>(m_row).IsEqual(static_cast<const ZTDataSet2 &>(row))) {
            m_row = row;
            Touch();
        }
    }

    // What Assign takes over: key, row, tracking switch and state value.
    void AssignTracked(const TrackedObject &other) {
        if (&other == this)
            return;
        m_key = other.m_key;
        m_row = other.m_row;
        m_tracking = other.m_tracking;
        m_state.SetState(other.m_state.GetState());
    }

    // A changed member of a tracked object marks it modified.
    void Touch() {
        if (m_tracking)
            m_state.Change(2);
    }

    ZTUnknown *m_context; // not owned
    Key m_key;
    Row m_row;
    int32_t m_tracking = 0;
    ZTState m_state;
    ZTState m_saved;
};
