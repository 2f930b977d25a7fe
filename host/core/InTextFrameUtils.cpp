/*
 * Writes text frame options into a host document, one host command per option or group of options.
 * The overload for a whole frame is the entry: it converts the item when needed, finds the child
 * that carries the options, compares the host's values with the wanted ones and passes columns,
 * inset and baseline grid on to the other overloads. Command results are dropped in the shared
 * helper, so a failed conversion is the only error that reaches the caller.
 */
#include "host/core/InTextFrameUtils.h"

#include <cmath>

#include "base/core/misc/ZTDiscard.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InHostInterface.h"
#include "host/core/InLayObjUtils.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/values/layout/InTextFrame.h"
#include "host/values/scheme/InBaselineFrameGridData.h"
#include "host/values/scheme/InTextColumnSizer.h"
#include "host/values/scheme/InTextInset.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/PMRect.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

namespace in_text_frame_put {

// Two reals closer than this are the same option.
constexpr double kRealTolerance = 1e-8;

// Makes the command, hands its value interface to fill and runs it on the items. A command or
// value interface that cannot be had skips the option; a refused command is logged by the runner
// and not passed on.
template <class Data, class Fill> void RunOptionCommand(ClassID cls, const UIDList &items, Fill fill) {
    HostInterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
    HostInterfacePtr<Data> data(QueryHostInterface(cmd.Get(), Data::kDefaultIID));
    if (!cmd || !data)
        return;
    // The items and values must be on the command before Process. Both fill and Process run before
    // this helper returns, which is why callers may capture locals by reference and hand over
    // their addresses.
    cmd->SetItemList(items);
    fill(*data.Get());
    ZTDiscard(InCmdRunner::Process(cmd.Get(), 0),
              "this helper reports nothing; a failed command leaves the items as they were");
}

// The frame's first child, its text item; kInvalidUID without one.
UID FirstChild(const UIDRef &frame) {
    HostInterfacePtr<IPageItemTree> tree(InstantiateInterface(frame, IPageItemTree::kDefaultIID));
    if (!tree || tree->GetChildCount() < 1)
        return kInvalidUID;
    UID child = kInvalidUID;
    tree->GetChildUID(child, 0);
    return child;
}

// The document's interface colour of that name; kInvalidUID when the name is none of them.
UID FindInterfaceColor(IDataBase *db, const ZTWString &name) {
    HostInterfacePtr<IUIColorRoutines> colors(UtilsBoss::QueryUtils(IUIColorRoutines::kDefaultIID));
    if (!colors)
        return kInvalidUID;
    const PMString wanted = InTextUtils::ToPMString(name);
    UID found = kInvalidUID;
    const int32_t count = colors->CountColors();
    // The search stops at the first colour with the right name and a valid UID. A colour that
    // matches by name but yields kInvalidUID does not end it.
    for (int32_t i = 0; found == kInvalidUID && i < count; ++i) {
        PMString colorName;
        colors->GetColorName(colorName, i);
        if (colorName == wanted) {
            UIDRef ref;
            colors->GetColorRef(ref, i, db);
            found = ref.GetUID();
        }
    }
    return found;
}

} // namespace in_text_frame_put

int32_t InTextFrameUtils::PutIntoDoc(InTextFrame &value, const IxUIDRef &frame) {
    using namespace in_text_frame_put;
    const UIDRef ref = IxUIDRefToUIDRef(frame);
    // The frame is tested again after the conversion because a result of 0 does not prove that a
    // text frame came out of it. In that case the call ends with 0 and the value's text frame
    // reference is left alone.
    if (!InLayoutUtils::IsTextFrame(ref)) {
        const int32_t rc = InLayObjUtils::ConvertToTextFrame(ref);
        if (rc != 0)
            return rc;
        if (!InLayoutUtils::IsTextFrame(ref))
            return 0;
    }
    // Two targets are in play from here on: the single options go to this child item, while the
    // columns and the inset are written to the frame itself. The baseline grid overload gets the
    // frame and looks the child up again.
    const UIDRef item(ref.GetDataBase(), FirstChild(ref));
    HostInterfacePtr<ITextFrameContent> options(InstantiateInterface(item, ITextFrameContent::kDefaultIID));
    if (!options)
        return 0;
    // An unmodified value runs no commands at all, but its text frame reference is still set at
    // the end.
    if (value.IsModified()) {
        const UIDList items(item);
        if (options->GetFirstLineOffsetMethod() != value.firstLineOffsetMethod)
            RunOptionCommand<IInt32Value>(hostid::kCommand_28F, items,
                                          [&value](IInt32Value &data) { data.Set(value.firstLineOffsetMethod); });
        double current = 0.0;
        options->GetMinFirstLineOffset(current);
        // Reals are compared with a tolerance so that rounding alone runs no command: 12.0 against
        // 12.000000001 differs by 1e-9 and is skipped, 12.0 against 12.5 is written.
        if (std::abs(current - value.minFirstLineOffset) >= kRealTolerance)
            RunOptionCommand<IFrameOptionValue>(hostid::kCommand_2BC, items, [&value](IFrameOptionValue &data) {
                data.Set(&value.minFirstLineOffset);
            });
        if (options->GetVerticalJustification() != value.verticalJustification)
            RunOptionCommand<IInt32Value>(hostid::kCommand_299, items,
                                          [&value](IInt32Value &data) { data.Set(value.verticalJustification); });
        current = 0.0;
        options->GetMaxVJSpacing(current);
        if (std::abs(current - value.maxVerticalJustificationSpacing) >= kRealTolerance)
            RunOptionCommand<IFrameOptionValue>(hostid::kCommand_29B, items, [&value](IFrameOptionValue &data) {
                data.Set(&value.maxVerticalJustificationSpacing);
            });
        HostInterfacePtr<IFrameIgnoreWrap> wrap(InstantiateInterface(item, IFrameIgnoreWrap::kDefaultIID));
        // The interface is read on the child here and filled on the command in the lambda; the
        // child itself changes only when the command runs. A child without the interface skips
        // this option.
        if (wrap && wrap->GetIgnoreWrap() != value.ignoreTextWrap)
            RunOptionCommand<IFrameIgnoreWrap>(hostid::kCommand_3716, items, [&value](IFrameIgnoreWrap &data) {
                data.SetIgnoreWrap(value.ignoreTextWrap);
            });
        int32_t rc = 0;
        // Columns and grid are compared with a default value, not with the host's state. Default
        // columns are therefore not written, and the frame keeps those it has; the inset below is
        // written without a comparison.
        if (value.columns != InTextColumnSizer())
            rc = InTextFrameUtils::PutIntoDoc(value.columns, frame);
        if (rc == 0)
            rc = InTextFrameUtils::PutIntoDoc(value.inset, frame);
        if (rc == 0 && value.baselineGrid != InBaselineFrameGridData())
            rc = InTextFrameUtils::PutIntoDoc(value.baselineGrid, frame);
        if (rc != 0)
            return rc;
    }
    value.SetTextFrameRef(UIDRefToIxUIDRef(item));
    return 0;
}

int32_t InTextFrameUtils::PutIntoDoc(const InTextColumnSizer &value, const IxUIDRef &frame) {
    using namespace in_text_frame_put;
    // All four column values travel in one command, and its target is the frame, not its text
    // child. The width goes in by address, which holds because value outlives the call.
    RunOptionCommand<IColumnSizerCmdData>(hostid::kCommand_267, UIDList(IxUIDRefToUIDRef(frame)),
                                          [&value](IColumnSizerCmdData &data) {
                                              data.SetColumnCount(value.columnCount);
                                              data.SetGutter(value.gutterWidth);
                                              data.SetFixedColumn(value.fixedColumnWidth);
                                              data.SetFixedWidth(&value.columnWidth);
                                          });
    return 0;
}

int32_t InTextFrameUtils::PutIntoDoc(const InTextInset &value, const IxUIDRef &item) {
    using namespace in_text_frame_put;
    // The sides go in as left, top, right, bottom. The command data gets the rectangle's address,
    // so it has to be a local that lives until the helper returns.
    const PMRect rect(value.sides.left, value.sides.top, value.sides.right, value.sides.bottom);
    RunOptionCommand<IFrameInsetValues>(hostid::kCommand_370E, UIDList(IxUIDRefToUIDRef(item)),
                                        [&](IFrameInsetValues &data) {
                                            data.SetInset(value.inset);
                                            data.SetInsetRect(&rect);
                                        });
    return 0;
}

int32_t InTextFrameUtils::PutIntoDoc(const InBaselineFrameGridData &value, const IxUIDRef &frame) {
    using namespace in_text_frame_put;
    const UIDRef ref = IxUIDRefToUIDRef(frame);
    const UID item = FirstChild(ref);
    // The grid belongs to the text child, so a frame without one is left as it is and the result
    // is still 0.
    if (item == kInvalidUID || !ref.GetDataBase())
        return 0;
    const UID color = FindInterfaceColor(ref.GetDataBase(), value.colorName);
    // The setters take addresses, so the reference and the flags need locals that last until the
    // command has run.
    const int32_t reference = value.offsetReference;
    // 0x1F is 0xF with bit 0x10 added. That bit has to go together with the SetColor call below:
    // both happen only when the colour name was found, so an unknown name still writes the other
    // four values.
    const int32_t flags = color != kInvalidUID ? 0x1F : 0xF;
    RunOptionCommand<IFrameBaselineGrid>(hostid::kCommand_CA0F, UIDList(UIDRef(ref.GetDataBase(), item)),
                                         [&](IFrameBaselineGrid &data) {
                                             data.SetUseGrid(&value.useCustomGrid);
                                             data.SetReference(&reference);
                                             data.SetStartOffset(&value.startOffset);
                                             data.SetIncrement(&value.increment);
                                             if (color != kInvalidUID)
                                                 data.SetColor(&color);
                                             data.SetValidFlags(&flags);
                                         });
    return 0;
}
