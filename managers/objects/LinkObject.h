// What the link objects of elements share (overlay links, multimedia links): the data-model
// context, one row without a separate key object, the change state and the state kept by a
// deletion, both 1 for an object made from a row. They have no tracking switch: every
// effective change marks them modified. The hash is the row's own hash value.
#pragma once

#include "base/core/misc/ZTState.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "base/core/value/ZTDataSet2.h"
#include "managers/objects/BusinessObject.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

template <class Self, class Row, int32_t ClassId> class LinkObject : public ZTUnknown {
public:
    static constexpr int32_t kClassId = ClassId;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return ClassId; }
    int32_t HashValue() const override { return m_row.HashValue(); }
    ZTObject *Clone() const override { return new Self(static_cast<const Self &>(*this)); }
    ZTUnknown *QueryInterface(int32_t id) override { return QueryValueInterface(*this, ClassId, m_context, id); }

    const Row &GetData() const { return m_row; }
    // Copies the row out; 0.
    [[nodiscard]] int32_t GetData(Row &out) const {
        out = m_row;
        return 0;
    }
    // A row that differs in any column, the key included, replaces the own one and marks the
    // object modified; an equal row changes nothing.
    void SetData(const Row &row) {
        if (static_cast<const ZTDataSet2 &>(row).IsEqual(static_cast<const ZTDataSet2 &>(m_row)))
            return;
        m_row = row;
        m_state.Change(2);
    }
    void SetDeleted(int32_t flag) { ApplyDeletion(m_state, m_saved, flag); }

    ZTState &State() { return m_state; }
    int32_t GetState() const { return m_state.GetState(); }
    int32_t GetSavedState() const { return m_saved.GetState(); }
    ZTUnknown *GetContext() const { return m_context; }

protected:
    LinkObject(ZTUnknown *context, const Row &row) : m_context(context), m_state(1), m_saved(1) { m_row = row; }
    // The other's context, row and both state values; the count starts at 0.
    LinkObject(const LinkObject &other)
        : ZTUnknown(other), m_context(other.m_context), m_state(other.m_state.GetState()),
          m_saved(other.m_saved.GetState()) {
        m_row = other.m_row;
    }
    void AssignFrom(const LinkObject &other) {
        m_context = other.m_context;
        m_row = other.m_row;
        m_state.SetState(other.m_state.GetState());
        m_saved.SetState(other.m_saved.GetState());
    }

    ZTUnknown *m_context; // not owned
    Row m_row;
    ZTState m_state;
    ZTState m_saved;
};
