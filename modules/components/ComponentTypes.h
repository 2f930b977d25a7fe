// The component types of the slugs and rows (komtyps) as the components module reads them.
#pragma once

#include <cstdint>

namespace CompType {

constexpr int16_t TEXT = 1;
constexpr int16_t LAYOUT_OBJECT = 2;
constexpr int16_t ASSET = 3;
constexpr int16_t COPY_TEXT_BOX = 4;
constexpr int16_t LOGO = 5;

} // namespace CompType
