// The component-area calculation's own result codes.
#pragma once

#include <cstdint>

namespace ZerederErr {
// Stays inside the calculator: the polygon lies outside every page and is dropped.
constexpr int32_t POLYGON_OUTSIDE_PAGES = 0x100021; // "Zereder polygon outside of page area (internal error)"
} // namespace ZerederErr
