/*
 * Keeps the session's flag for ignoring text limits and looks up which host actions are limited.
 * The scope object saves the flag when it opens and writes it back when it closes; the lookup
 * scans a fixed table and shares no state with it.
 */
#include "host/core/InLimitUtils.h"

#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/Session.h"

namespace in_limit_utils {

// The session's text-limit service keeps the flag as 16-bit data: operation 3 sets, 4 reads.
using LimitState = HostInterfacePtr<IInt32Value>;

LimitState QueryLimitState() {
    return LimitState(QueryHostInterface(GetExecutionContextSession(), hostid::kInterface_AD106));
}

// One run of consecutive action IDs that share a component class and enabling flags; a single
// action has first equal to last.
struct LimitedAction {
    ActionID first;
    ActionID last;
    ClassID component;
    uint16_t flags;
};

// Ranges inclusive; 0x2C17 to 0x2C1A stay out.
constexpr LimitedAction kLimitedActions[] = {
    {0x10F, 0x10F, 0x10F, 0x181},       {0x111, 0x112, 0x10F, 0x281},      {0x1803, 0x1803, 0x180A, 0x85},
    {0x1805, 0x1806, 0x180A, 0x85},     {0x1815, 0x1815, 0x180A, 0x85},    {0x1820, 0x1820, 0x180A, 0x85},
    {0x2C13, 0x2C16, 0x1D08D, 9},       {0x2C1B, 0x2C21, 0x1D093, 1},      {0x5D01, 0x5D01, 0x5D02, 0x85},
    {0x5D0A, 0x5D0A, 0x5D02, 0x85},     {0x5F1A, 0x5F1A, 0x5F0C, 0x281},   {0xEFDD, 0xEFDE, 0xE115, 9},
    {0x10515, 0x10515, 0x10504, 0x281}, {0x1BB01, 0x1BB01, 0x1BB07, 0x85}, {0x1D37D, 0x1D381, 0x1D322, 9},
};

} // namespace in_limit_utils

// The flag is read before the scope's user changes it. If an outer scope found 0 and set 1, an
// inner one saves 1 and puts back 1, and the outer then restores 0.
InLimitUtils::IgnoreTextLimit::IgnoreTextLimit(int32_t active) : m_active(active), m_saved(0) {
    if (m_active)
        m_saved = GetIgnore();
}

InLimitUtils::IgnoreTextLimit::~IgnoreTextLimit() {
    if (m_active)
        SetIgnore(m_saved);
}

int32_t InLimitUtils::IgnoreTextLimit::GetIgnore() {
    in_limit_utils::LimitState state = in_limit_utils::QueryLimitState();
    // The cast keeps the low 16 bits with their sign, so a stored 0xFFFF reads as -1.
    return state ? static_cast<int16_t>(state->Get()) : 0;
}

void InLimitUtils::IgnoreTextLimit::SetIgnore(int32_t value) {
    in_limit_utils::LimitState state = in_limit_utils::QueryLimitState();
    if (state)
        state->Set(static_cast<int16_t>(value));
}

int32_t InLimitUtils::LookupLimitedAction(ActionID action, ClassID &componentClass, uint16_t &enablingFlags) {
    for (const in_limit_utils::LimitedAction &entry : in_limit_utils::kLimitedActions) {
        // Both ends count: 0x2C16 matches the row starting at 0x2C13, while 0x2C18 falls between
        // two rows and is not found. The ranges do not overlap, so row order does not affect the
        // result.
        if (action >= entry.first && action <= entry.last) {
            componentClass = entry.component;
            enablingFlags = entry.flags;
            return 1;
        }
    }
    componentClass = kInvalidClass;
    enablingFlags = 0;
    return 0;
}
