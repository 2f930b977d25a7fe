#pragma once

#include "base/core/object/ZTUnknown.h"
#include "managers/objects/TrackedObject.h"

#include <cstdint>

// Tracked objects that exist in a read-only set (0) and an editing set (1), each set with its
// own cache; the set number chooses the cache in which related objects are looked up. A copy
// takes key, row, set, tracking and state but not the state kept by a deletion.
template <class Self, class Key, class Row, int32_t ClassId>
class SetTrackedObject : public TrackedObject<Self, Key, Row, ClassId> {
    using Base = TrackedObject<Self, Key, Row, ClassId>;

public:
    int32_t GetSetNumber() const { return m_set; }
    // The set moves with the object when it is copied into the other set's cache.
    void SetSetNumber(int32_t set) { m_set = set; }
    // The editing set (1) looks related objects up in the editing caches.
    int32_t SelectedEditingFlag() const override { return m_set; }
    void SetData(const Row &row) { this->SetRowTracked(row); }

    Self &Assign(const Self &other) {
        this->AssignTracked(other);
        m_set = other.m_set;
        return static_cast<Self &>(*this);
    }

protected:
    SetTrackedObject(ZTUnknown *context, const Key &key, const Row &row, int32_t set)
        : Base(context, key, row), m_set(set) {}
    SetTrackedObject(const SetTrackedObject &other) : Base(other), m_set(other.m_set) {}

    int32_t m_set;
};
