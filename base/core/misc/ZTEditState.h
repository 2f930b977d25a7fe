// The edit state of a business object that keeps its own deletion: 0 nothing to write (a new
// object deleted again, or a saved deletion), 1 unchanged, 2 modified, 3 created, 4 deleted,
// 5 modified then deleted, 6 invalid. It moves only through six table-driven transitions; a
// forbidden transition gives 6, which every later transition keeps.
#pragma once

#include <cstdint>

class ZTEditState {
public:
    enum : int32_t {
        None = 0,
        Unchanged = 1,
        Changed = 2,
        New = 3,
        Removed = 4,
        ChangedRemoved = 5,
        Invalid = 6,
    };

    explicit ZTEditState(int32_t state = None) : m_state(state) {}

    int32_t GetState() const { return m_state; }
    void SetState(int32_t state) { m_state = state; }

    // Each replaces the state by its table entry and returns the new state.
    // The object was constructed from stored data.
    int32_t Loaded();
    // A member changed.
    int32_t Modified();
    // The object was constructed as new.
    int32_t Created();
    int32_t Deleted();
    int32_t Undeleted();
    // The stored data was written or read back.
    int32_t Saved();

private:
    int32_t Apply(const int32_t (&table)[7]);

    int32_t m_state;
};
