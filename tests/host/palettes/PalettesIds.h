// The ids of the palette tests' plug-in: its palettes, their views, widgets, texts and menu items.
#pragma once

#include <cstdint>

namespace palettesids {

constexpr int32_t kComponents = 0xAD4E0;
constexpr int32_t kElements = 0xAD4E1;
constexpr int32_t kPictures = 0xAD4E2;
constexpr int32_t kDebug = 0xAD4E3;
constexpr int32_t kPlaceButton = 0xAD4F0;
constexpr int32_t kEntriesList = 0xAD4F1;
// The pictures palette's caption, a static text of text id kCaptionText.
constexpr int32_t kCaption = 0xAD4F2;
constexpr int32_t kCaptionText = 6;
// A group whose first palette has no view resource, so that neither gets a panel.
constexpr int32_t kNoView = 0xAD4E4;
constexpr int32_t kAfterNoView = 0xAD4E5;
// Palettes made after the plug-in started: two of one group, and one the set hides.
constexpr int32_t kLateFirst = 0xAD4E6;
constexpr int32_t kLateSecond = 0xAD4E7;
constexpr int32_t kLateHidden = 0xAD4E8;

constexpr int32_t kComponentsView = 20201;
constexpr int32_t kElementsView = 20202;
constexpr int32_t kPicturesView = 20203;
constexpr int32_t kDebugView = 20204;

// Flyout items of the components palette; 103 needs feature 99, which no module enables.
constexpr int32_t kRefresh = 101;
constexpr int32_t kDelete = 102;
constexpr int32_t kExport = 103;
constexpr int32_t kInfo = 104;

} // namespace palettesids
