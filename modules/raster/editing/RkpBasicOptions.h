// The basic placement options of a raster component as the Basic page of the element-layout
// editor shows and changes them: the arrangement (rkpftys with the direction and edge flags)
// behind the eight alignment buttons, and which check boxes are checked and enabled.
#pragma once

#include "base/core/string/ZTWString.h"
#include "datamodel/rkpData.h"

#include <cstdint>

namespace RkpBasicOptions {
// rkpflgi bits of the page.
constexpr int32_t kNoNewComponent = 1;
constexpr int32_t kRightToLeft = 2;
constexpr int32_t kBottomToTop = 4;
constexpr int32_t kEdgeRight = 8;
constexpr int32_t kEdgeBottom = 16;
constexpr int32_t kAlwaysFromTemplate = 32;
constexpr int32_t kCopyTextNotArranged = 64;
constexpr int32_t kCopyTextNotCreated = 128;
constexpr int32_t kForEachArticle = 256;
constexpr int32_t kStack = 512;
constexpr int32_t kAdaptPosition = 1024;
constexpr int32_t kAdaptSize = 2048;
constexpr int32_t kMatchingAssets = 4096;
constexpr int32_t kIgnoreUnplaced = 8192;

constexpr int32_t kAlignmentButtons = 8;

// The alignment button a stored arrangement selects (0 for none or an unknown type).
[[nodiscard]] int32_t AlignmentIndex(const rkpData &row);
// Writes the arrangement: none when not arranged, otherwise the type of button index and
// "Multiline", with the direction and edge flags of its start corner.
void ApplyArrangement(rkpData &row, bool arrange, int32_t index, bool multiline);
// The picture of alignment button index; that of a button not selected is 145 further on.
[[nodiscard]] int32_t AlignmentPicture(int32_t index, bool multiline, bool selected);

// The relations page offers its choices for a component with a key that adapts neither its
// position nor its size.
bool AreRelationsAllowed(const rkpData &row);

// An offset (rkphgai, rkpvgai) as its edit shows it: points with six decimals, another unit with
// three.
ZTWString OffsetText(int32_t fixed, int32_t unit);
// A typed offset into the column; false, and the column left alone, when it has no 16.16 form.
[[nodiscard]] bool ReadOffset(const ZTWString &text, int32_t unit, int32_t &column);

// The page's check boxes.
struct BasicState {
    bool createNew = false, alwaysFromTemplate = false, arrange = false, multiline = false;
    bool ignoreUnplaced = false, copyTextCreate = false, copyTextArrange = false, forEachArticle = false;
    bool stack = false, matchingAssets = false, position = false, size = false;
    int32_t alignment = 0;
};
struct BasicEnabled {
    bool createNew = false, forEachArticle = false, alwaysFromTemplate = false, arrange = true;
    bool matchingAssets = false, stack = false, alignment = false, copyText = false, adaptability = false;
};

// The check boxes for a component of the category type (1 text ... 5 logo); copyTextSetting is
// false only for a copy-text-box category while "CopytextBoxesAtEveryElement" is off.
BasicState Show(const rkpData &row, int32_t categoryType, bool copyTextSetting);
BasicEnabled Enable(const BasicState &state, int32_t categoryType, bool copyTextSetting);

// The clicks that change more than their own flag; state holds the box after the click.
void OnCreateNew(rkpData &row, BasicState &state);
void OnArrange(rkpData &row, BasicState &state);
void OnStack(rkpData &row, BasicState &state);
} // namespace RkpBasicOptions
