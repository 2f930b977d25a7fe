// The change state of a business object: 0 created and deleted again, 1 unchanged,
// 2 modified, 3 created, 4 deleted.
#pragma once

#include <cstdint>

class ZTState {
public:
    explicit ZTState(int32_t state = 0) : m_state(state) {}
    virtual ~ZTState() = default;
    // Stores the value without rules.
    virtual void SetState(int32_t state) { m_state = state; }

    // Moves the state by the rules: 2 and 3 only from 1; 4 turns 3 into 0, keeps 0 and
    // otherwise gives 4; any other value is stored.
    void Change(int32_t state);
    int32_t GetState() const { return m_state; }

private:
    int32_t m_state;
};
