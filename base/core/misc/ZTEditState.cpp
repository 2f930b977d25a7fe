/*
 * Drives the edit state through lookup tables: each transition picks its table, and Apply replaces
 * the state by the entry at its index.
 */
#include "base/core/misc/ZTEditState.h"

namespace {

// Indexed by the current state 0 to 6.
constexpr int32_t kLoaded[7] = {1, 1, 1, 1, 1, 1, 6};
// Starting from 1, Modified gives 2, Deleted then 5, Undeleted 2 again and Saved 1.
constexpr int32_t kModified[7] = {3, 2, 2, 3, 6, 6, 6};
constexpr int32_t kCreated[7] = {3, 6, 6, 3, 1, 2, 6};
// Deleting a created object (3) gives 0, as there is nothing stored to remove; deleting again
// keeps 4 or 5.
constexpr int32_t kDeleted[7] = {6, 4, 5, 0, 4, 5, 6};
constexpr int32_t kUndeleted[7] = {6, 6, 6, 6, 1, 2, 6};
constexpr int32_t kSaved[7] = {6, 1, 1, 1, 0, 0, 6};

} // namespace

int32_t ZTEditState::Apply(const int32_t (&table)[7]) {
    // A value outside the table was never reached through the transitions.
    m_state = m_state >= 0 && m_state <= 6 ? table[m_state] : Invalid;
    return m_state;
}

int32_t ZTEditState::Loaded() {
    return Apply(kLoaded);
}

int32_t ZTEditState::Modified() {
    return Apply(kModified);
}

int32_t ZTEditState::Created() {
    return Apply(kCreated);
}

int32_t ZTEditState::Deleted() {
    return Apply(kDeleted);
}

int32_t ZTEditState::Undeleted() {
    return Apply(kUndeleted);
}

int32_t ZTEditState::Saved() {
    return Apply(kSaved);
}
