// The options of a text frame read back into their value, leaving out what its object style
// gives anyway.
#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "host/core/InLayObjUtils.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/values/layout/InTextFrame.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/PMRect.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

namespace in_lay_obj_utils_read_text_frame {

// The category of an object style's text-frame options.
constexpr ClassID kTextFrameCategory = 0x1B93E;
// Bit in the flags of ReadTextFrame. Set, it keeps the style from being queried, so the options
// are written out even when they equal it. It counts only when the style offers a category set;
// without one the comparison is made whatever the flags say.
constexpr int32_t kNoStyleComparison = 2;

// The options as the host reports them.
struct HostOptions {
    // The initial values here are what a caller sees when the host object lacks the interface that
    // would supply them, because ReadHostOptions skips a whole group in that case.
    int32_t firstLineOffsetMethod = 0;
    double minFirstLineOffset = 0.0;
    int32_t verticalJustification = 0;
    double maxVJSpacing = 0.0;
    int32_t columnCount = 0;
    // Without a column layout the gutter stays at 12 while the column count stays at 0.
    double gutter = 12.0;
    int16_t fixedColumn = 0;
    double fixedWidth = 0.0;
    double inset = 0.0;
    PMRect insetRect;
    int16_t ignoreWrap = 0;
    int16_t gridUse = 0;
    double gridStart = 0.0;
    int16_t gridReference = 0;
    double gridIncrement = 0.0;
    UID gridColor = kInvalidUID;
};

// Takes two references because the options are spread over two objects: the insets hang on the
// frame, the columns, wrap and baseline grid on its child item. The text content comes in by
// reference, so the caller must have tested it already. An interface that is missing is no error;
// its group keeps the defaults.
HostOptions ReadHostOptions(const UIDRef &frame, const UIDRef &item, ITextFrameContent &text) {
    HostOptions o;
    o.firstLineOffsetMethod = text.GetFirstLineOffsetMethod();
    text.GetMinFirstLineOffset(o.minFirstLineOffset);
    o.verticalJustification = text.GetVerticalJustification();
    text.GetMaxVJSpacing(o.maxVJSpacing);
    if (HostInterfacePtr<ITextFrameColumnLayout> columns(
            InstantiateInterface(item, ITextFrameColumnLayout::kDefaultIID));
        columns) {
        o.columnCount = columns->GetColumnCount();
        o.gutter = columns->GetGutter();
        o.fixedColumn = columns->IsFixedColumn();
        o.fixedWidth = columns->GetFixedWidth();
    }
    // The one group read through the frame itself. Asking the child item here would query a
    // different object.
    if (HostInterfacePtr<IFrameInsetValues> inset(InstantiateInterface(frame, IFrameInsetValues::kDefaultIID)); inset) {
        o.inset = inset->GetInset();
        o.insetRect = inset->GetInsetRect();
    }
    if (HostInterfacePtr<IFrameIgnoreWrap> wrap(InstantiateInterface(item, IFrameIgnoreWrap::kDefaultIID)); wrap)
        o.ignoreWrap = wrap->GetIgnoreWrap();
    if (HostInterfacePtr<IFrameBaselineGrid> grid(InstantiateInterface(item, IFrameBaselineGrid::kDefaultIID)); grid) {
        o.gridUse = grid->GetUseGrid();
        o.gridStart = grid->GetStartOffset();
        o.gridReference = grid->GetReference();
        o.gridIncrement = grid->GetIncrement();
        o.gridColor = grid->GetColor();
    }
    return o;
}

// Whether the options are those the style gives; reals exactly, the fixed column width and the
// uniform inset left out.
bool EqualsStyle(const HostOptions &o, IStyleTextFrameOptions &style) {
    // The style hands its reals out through parameters, so they are collected before the single
    // comparison below.
    double minOffset = 0.0, maxSpacing = 0.0, gutter = 0.0, gridStart = 0.0, gridIncrement = 0.0;
    style.GetMinFirstLineOffset(minOffset);
    style.GetMaxSpacing(maxSpacing);
    style.GetGutter(gutter);
    style.GetGridStartOffset(gridStart);
    style.GetGridIncrement(gridIncrement);
    // One difference is enough to answer false, and the caller then writes the whole set of
    // options, not just the one that differs.
    return o.firstLineOffsetMethod == style.GetFirstLineMethod() && o.minFirstLineOffset == minOffset &&
           o.verticalJustification == style.GetVerticalJustification() && o.maxVJSpacing == maxSpacing &&
           o.ignoreWrap == style.GetIgnoreWrap() && o.columnCount == style.GetColumnCount() && o.gutter == gutter &&
           o.fixedColumn == style.GetFixedColumn() && o.insetRect == style.GetInset() &&
           o.gridUse == style.GetGridUseCustom() && o.gridReference == style.GetGridOffsetReference() &&
           o.gridStart == gridStart && o.gridIncrement == gridIncrement && o.gridColor == style.GetGridColor();
}

// The name under which the host lists the grid colour; empty when it lists it nowhere.
ZTWString GridColorName(IDataBase *db, UID color) {
    if (color == kInvalidUID)
        return ZTWString();
    HostInterfacePtr<IUIColorRoutines> colors(UtilsBoss::QueryUtils(IUIColorRoutines::kDefaultIID));
    // A missing colour service and a colour the host doesn't list both end as -1. The test below
    // therefore also guards the use of the service pointer in GetColorName.
    const int32_t index = colors ? colors->GetColorIndex(color, db) : -1;
    if (index == -1)
        return ZTWString();
    PMString name;
    colors->GetColorName(name, index);
    return InTextUtils::ToWString(name);
}

} // namespace in_lay_obj_utils_read_text_frame

// Answers 0 on each path, so the result doesn't tell whether options were written. The caller has
// to look at the value: untouched when the item is no text frame, only the frame reference set
// when the style already gives the options, filled otherwise.
int32_t InLayObjUtils::ReadTextFrame(const IxUIDRef &frame, InTextFrame &value, int32_t flags) {
    using namespace in_lay_obj_utils_read_text_frame;
    const UIDRef ref = IxUIDRefToUIDRef(frame);
    IDataBase *db = ref.GetDataBase();
    HostInterfacePtr<IAppliedObjectStyle> applied(InstantiateInterface(ref, IAppliedObjectStyle::kDefaultIID));
    // Without an applied-style interface there is no style to compare with, so such an item is
    // treated like one that is no text frame.
    if (!InLayoutUtils::IsTextFrame(ref) || !applied)
        return 0;
    HostInterfacePtr<IPageItemTree> tree(InstantiateInterface(ref, IPageItemTree::kDefaultIID));
    UID child = kInvalidUID;
    // Child 0 is the same child whose class IsTextFrame has just tested, and it carries the text
    // content.
    if (tree)
        tree->GetChildUID(child, 0);
    const UIDRef item(db, child);
    HostInterfacePtr<ITextFrameContent> text(InstantiateInterface(item, ITextFrameContent::kDefaultIID));
    if (!text)
        return 0;
    // Stored before the style comparison, so the value names its item even when the options are
    // left out. The reference is that of the child item, not of the frame passed in.
    value.SetFrameRef(UIDRefToIxUIDRef(item));
    const HostOptions o = ReadHostOptions(ref, item, *text.Get());

    const UID styleUID = applied->GetAppliedStyle();
    HostInterfacePtr<IStyleCategorySet> categories(QueryInterfaceIntoPtr(db, styleUID, IStyleCategorySet::kDefaultIID));
    // With a category set, flags 0 and the category enabled give true; flags 2, or a disabled
    // category, give false. A disabled category means the style doesn't govern these options, so
    // they have to be written out.
    const bool compare =
        !categories || ((flags & kNoStyleComparison) == 0 && categories->IsCategoryEnabled(kTextFrameCategory) != 0);
    HostInterfacePtr<IStyleTextFrameOptions> style(
        compare ? QueryInterfaceIntoPtr(db, styleUID, IStyleTextFrameOptions::kDefaultIID) : nullptr);
    // A null style, whether not asked for or not available, falls through to the writing below. On
    // equality the option fields keep what the caller put there.
    if (style && EqualsStyle(o, *style.Get()))
        return 0;

    value.firstLineOffsetMethod = o.firstLineOffsetMethod;
    value.minFirstLineOffset = o.minFirstLineOffset;
    value.verticalJustification = o.verticalJustification;
    value.maxVerticalJustificationSpacing = o.maxVJSpacing;
    value.columns.columnCount = o.columnCount;
    value.columns.gutterWidth = o.gutter;
    // This member receives the host's yes-or-no setting; the width itself goes into columnWidth.
    value.columns.fixedColumnWidth = o.fixedColumn;
    value.columns.columnWidth = o.fixedWidth;
    // The uniform inset wins when it isn't zero, otherwise the top side stands in. Uniform 4 with
    // a top of 6 gives 4; uniform 0 with a top of 6 gives 6.
    value.inset.inset = o.inset != 0.0 ? o.inset : o.insetRect.Top();
    value.inset.sides = ZTRealRect(o.insetRect.Left(), o.insetRect.Top(), o.insetRect.Right(), o.insetRect.Bottom());
    value.ignoreTextWrap = o.ignoreWrap;
    value.baselineGrid.useCustomGrid = o.gridUse;
    value.baselineGrid.startOffset = o.gridStart;
    value.baselineGrid.offsetReference = o.gridReference;
    value.baselineGrid.increment = o.gridIncrement;
    // Stored by name, not by UID, and empty for an invalid UID or a colour missing from the host's
    // list.
    value.baselineGrid.colorName = GridColorName(db, o.gridColor);
    return 0;
}
