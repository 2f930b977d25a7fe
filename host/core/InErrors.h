// The host binding's result codes (text block 9).
#pragma once

#include <cstdint>

namespace InErr {

constexpr int32_t BLOCK = 9;

// "Command failed."
constexpr int32_t COMMAND_FAILED = 0x90005;
// "Creation of snapshot failed."
constexpr int32_t SNAPSHOT_FAILED = 0x90007;

} // namespace InErr
