// The rules of the image detail dialog and its General tab that need no window: the technical
// information lines, the name rules and how "Visible for all" is stored.
#pragma once

#include "base/core/string/ZTWString.h"

#include <array>
#include <cstdint>

class bldData;

namespace vesk::modPict {

// The dialog's modes.
enum ImageDialogMode : int32_t { kModeImport = 0, kModeEdit = 1, kModeCopy = 2, kModeArchiveCopy = 3, kModeView = 5 };

// The five information lines in the order of their texts: pixels, millimetres, resolution and
// bits, size in KB, format. Without a row all five are empty.
struct ImageInfoLines {
    static constexpr int32_t kCount = 5;
    std::array<ZTWString, kCount> lines;
};
ImageInfoLines MakeImageInfoLines(const bldData *row);

// The eleven characters an OPI file name cannot take.
constexpr const char16_t kOpiForbiddenCharacters[] = u".:/\\*?<>|%\"";
// 1 when the name may be stored. The check applies to every mode that writes a name (import,
// edit and both copies), under "NamesForOPI" 1 or 4; an empty name passes here.
[[nodiscard]] int32_t NameCharactersAllowed(const ZTWString &name, int32_t mode, int32_t namesForOpi);
// 1 when the name is acceptable: in edit mode 1 to 250 characters and the asset type editable.
[[nodiscard]] int32_t NameLengthValid(const ZTWString &name, int32_t mode, int32_t mayEditType);

// "Visible for all": the popup's entry for bldhids (1 "No" 0, 0 "Yes" 1, anything else 2), and
// bldhids stored from the entry ("Yes" 0, "No" 1, no entry 2). A hidden popup keeps the row's
// value, so that an edit by someone who may not see it never unhides an asset.
[[nodiscard]] int32_t VisibleForAllEntry(int16_t hidden);
int16_t StoredHiddenFlag(int16_t rowValue, int32_t popupShown, int32_t entry);

} // namespace vesk::modPict
