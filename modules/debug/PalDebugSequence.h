// The debug palette's edits each run in a command sequence of their own name.
#pragma once

#include <cstdint>
#include <functional>

namespace pal_debug {

// The action inside a sequence of its name unless one is open already: committed on 0, aborted
// otherwise; an open sequence is used and left open.
[[nodiscard]] int32_t InSequence(const char16_t *name, const std::function<int32_t()> &action);

} // namespace pal_debug
