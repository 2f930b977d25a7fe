// The component vocabulary every component command speaks: the kinds of `komtyps`, the values of
// `komplas`, and the object kind of components in assignments and correction marks.
#pragma once

#include <cstdint>

namespace CompKind {
constexpr int32_t Text = 1; // komlf1i 0: a copy text inside a frame; else a text with its own box
constexpr int32_t Layout = 2;
constexpr int32_t Asset = 3; // komlf1i the image key, komlf3i the fit action
constexpr int32_t CopyTextBox = 4;
constexpr int32_t Logo = 5;
} // namespace CompKind

namespace CompPlacement {
constexpr int32_t NeverPlaced = 0;
constexpr int32_t Placed = 1; // komdokkeyi names the document
constexpr int32_t Removed = 2;
} // namespace CompPlacement

// Components in component assignments and correction marks.
constexpr int32_t CompObjectKind = 180;
