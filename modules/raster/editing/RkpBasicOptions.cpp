#include "modules/raster/editing/RkpBasicOptions.h"

#include "app/ui/ConvertUnit.h"
#include "base/core/value/ZTTagStream.h"
#include "modules/raster/editing/RasterEditTexts.h"

#include <cstdint>

namespace rkp_basic_options {

constexpr int32_t kTextCategory = 1;
constexpr int32_t kAssetCategory = 3;
constexpr int32_t kCopyTextBoxCategory = 4;
constexpr int32_t kLogoCategory = 5;

bool Has(const rkpData &row, int32_t flag) { return (row.rkpflgi & flag) != 0; }

void Put(rkpData &row, int32_t flag, bool on) { row.rkpflgi = on ? (row.rkpflgi | flag) : (row.rkpflgi & ~flag); }

} // namespace rkp_basic_options

using namespace rkp_basic_options;

int32_t RkpBasicOptions::AlignmentIndex(const rkpData &row) {
    const int32_t right = Has(row, kRightToLeft) ? 2 : 0;
    switch (row.rkpftys) {
    case 1:
        return right + (Has(row, kEdgeBottom) ? 4 : 0);
    case 3:
        return right + (Has(row, kBottomToTop) ? 4 : 0);
    case 2:
        return 1 + (Has(row, kEdgeRight) ? 2 : 0) + (Has(row, kBottomToTop) ? 4 : 0);
    case 4:
        return 1 + right + (Has(row, kBottomToTop) ? 4 : 0);
    default:
        return 0;
    }
}

void RkpBasicOptions::ApplyArrangement(rkpData &row, bool arrange, int32_t index, bool multiline) {
    if (!arrange) {
        row.rkpftys = 0;
        return;
    }
    const bool vertical = (index & 1) != 0;
    row.rkpftys = static_cast<int16_t>((vertical ? 2 : 1) + (multiline ? 2 : 0));
    const bool right = (index & 2) != 0, bottom = (index & 4) != 0;
    Put(row, kRightToLeft, right);
    Put(row, kEdgeRight, right);
    Put(row, kBottomToTop, bottom);
    Put(row, kEdgeBottom, bottom);
}

int32_t RkpBasicOptions::AlignmentPicture(int32_t index, bool multiline, bool selected) {
    return 23700 + index * 5 + (multiline ? 40 : 0) + (selected ? 0 : 145);
}

RkpBasicOptions::BasicState RkpBasicOptions::Show(const rkpData &row, int32_t categoryType, bool copyTextSetting) {
    BasicState s;
    const bool logo = categoryType == kLogoCategory, copyTextBox = categoryType == kCopyTextBoxCategory;
    s.createNew = !Has(row, kNoNewComponent) && copyTextSetting;
    s.alwaysFromTemplate = Has(row, kAlwaysFromTemplate) && !logo && copyTextSetting;
    s.arrange = row.rkpftys != 0;
    s.alignment = AlignmentIndex(row);
    s.multiline = row.rkpftys == 3 || row.rkpftys == 4;
    s.ignoreUnplaced = Has(row, kIgnoreUnplaced);
    s.copyTextCreate = !Has(row, kCopyTextNotCreated) && copyTextBox;
    s.copyTextArrange = !Has(row, kCopyTextNotArranged) && copyTextBox;
    s.forEachArticle = Has(row, kForEachArticle) && copyTextSetting;
    s.stack = Has(row, kStack);
    s.matchingAssets = Has(row, kMatchingAssets) && categoryType == kAssetCategory;
    const bool allowed = (s.matchingAssets || s.arrange)
                             ? (categoryType == kTextCategory || categoryType == kCopyTextBoxCategory)
                             : (categoryType >= 1 && categoryType <= 5);
    s.position = Has(row, kAdaptPosition) && allowed;
    s.size = Has(row, kAdaptSize) && allowed;
    return s;
}

RkpBasicOptions::BasicEnabled RkpBasicOptions::Enable(const BasicState &state, int32_t categoryType,
                                                      bool copyTextSetting) {
    BasicEnabled e;
    const bool asset = categoryType == kAssetCategory;
    e.createNew = copyTextSetting;
    e.forEachArticle = state.createNew && copyTextSetting;
    e.alwaysFromTemplate = state.createNew && categoryType != kLogoCategory && copyTextSetting;
    e.arrange = true;
    e.matchingAssets = state.arrange && asset;
    e.stack = state.arrange;
    e.alignment = state.arrange && !state.stack;
    e.copyText = categoryType == kCopyTextBoxCategory;
    const bool assetsChecked = e.matchingAssets && state.matchingAssets;
    e.adaptability = categoryType == kTextCategory || categoryType == kCopyTextBoxCategory ||
                     (categoryType >= 2 && categoryType <= 5 && !state.arrange && !assetsChecked);
    return e;
}

void RkpBasicOptions::OnCreateNew(rkpData &row, BasicState &state) {
    if (!state.createNew) {
        state.forEachArticle = false;
        state.alwaysFromTemplate = false;
        Put(row, kForEachArticle, false);
        Put(row, kAlwaysFromTemplate, false);
    }
    Put(row, kNoNewComponent, !state.createNew);
}

void RkpBasicOptions::OnArrange(rkpData &row, BasicState &state) {
    if (state.arrange) {
        state.position = false;
        state.size = false;
        Put(row, kAdaptPosition, false);
        Put(row, kAdaptSize, false);
    } else {
        state.stack = false;
        state.matchingAssets = false;
        Put(row, kMatchingAssets, false);
    }
    OnStack(row, state);
}

void RkpBasicOptions::OnStack(rkpData &row, BasicState &state) {
    Put(row, kStack, state.stack);
    state.alignment = 0;
    ApplyArrangement(row, state.arrange, state.alignment, state.multiline);
}

ZTWString RkpBasicOptions::OffsetText(int32_t fixed, int32_t unit) {
    const ZTWString points = RasterEditTexts::WriteNumber(FixedToDouble(fixed), 6);
    return unit == DialogUnits::kPoint ? points : RasterEditTexts::ConvertText(points, DialogUnits::kPoint, unit);
}

bool RkpBasicOptions::ReadOffset(const ZTWString &text, int32_t unit, int32_t &column) {
    return RasterEditTexts::TextToFixed(text, unit, column);
}

bool RkpBasicOptions::AreRelationsAllowed(const rkpData &row) {
    return row.rkpkeyi != 0 && !Has(row, kAdaptPosition) && !Has(row, kAdaptSize);
}
