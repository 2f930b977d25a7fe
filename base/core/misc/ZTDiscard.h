// The one way to drop a result that is [[nodiscard]]: the reason is a string literal that says
// why the caller has nothing to do with the value, so a reader (and scripts/check-results.py)
// can tell a deliberate discard from a forgotten one.
#pragma once

#include <cstddef>

template <class T, std::size_t N> constexpr void ZTDiscard(T &&, const char (&reason)[N]) noexcept {
    static_assert(N > 1, "a discard says why");
    (void)reason;
}
