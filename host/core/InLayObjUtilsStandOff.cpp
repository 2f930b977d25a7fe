// The text wrap of a page item, one host command for each setting.
#include "host/core/InLayObjUtils.h"

#include "host/core/InCmdRunner.h"
#include "host/core/InHostInterface.h"
#include "ix/objects/InErrors.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

namespace in_lay_obj_utils_stand_off {

// Creates the command with its data, lets the caller fill the data and runs it on the item.
template <class Data, class Fill> int32_t RunSetter(ClassID cls, const UIDRef &item, Fill fill) {
    // The item's database goes into the UID list with its UID, so the reference must be complete.
    // Data is the interface type through which the command takes its setting; it has to fit the
    // command class, since the cast below isn't checked.
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
    InterfacePtr<Data> data(cmd ? static_cast<Data *>(QueryHostInterface(cmd.get(), Data::kDefaultIID)) : nullptr);
    // Nothing has run at this point, so the item is unchanged when this error comes back.
    if (!cmd || !data)
        return InErr::UNKNOWN_ERROR;
    // The data has to be filled before the command is processed, as the command carries its
    // setting through it.
    fill(*data);
    UIDList items(item.GetDataBase());
    items.Append(item.GetUID());
    cmd->SetItemList(items);
    return InCmdRunner::Process(cmd.get(), 0);
}

} // namespace in_lay_obj_utils_stand_off

// The value is widened with its sign, so -1 reaches the host as -1. No range is checked here or in
// the other setters.
int32_t InLayObjUtils::SetStandOffMode(const UIDRef &item, int16_t value) {
    return in_lay_obj_utils_stand_off::RunSetter<IWrapModeCmdData>(
        hostid::kClass_3704, item, [&](IWrapModeCmdData &d) { d.Set(static_cast<int32_t>(value)); });
}

int32_t InLayObjUtils::SetStandOffForm(const UIDRef &item, int16_t value) {
    return in_lay_obj_utils_stand_off::RunSetter<IWrapFormCmdData>(
        hostid::kClass_3705, item, [&](IWrapFormCmdData &d) { d.Set(static_cast<int32_t>(value)); });
}

int32_t InLayObjUtils::SetStandOffSetting3(const UIDRef &item, int16_t value) {
    return in_lay_obj_utils_stand_off::RunSetter<IWrapSideCmdData>(
        hostid::kClass_372D, item, [&](IWrapSideCmdData &d) { d.Set(static_cast<int32_t>(value)); });
}

// Differs from its neighbours for negative input: -1 is first turned into 65535 and only then into
// the host's type.
int32_t InLayObjUtils::SetStandOffSetting4(const UIDRef &item, int16_t value) {
    // This one goes to the host widened without its sign.
    return in_lay_obj_utils_stand_off::RunSetter<IBooleanValue>(
        hostid::kClass_372C, item, [&](IBooleanValue &d) { d.Set(static_cast<bool16>(static_cast<uint16_t>(value))); });
}

// The host takes the sides as top, left, bottom, right, whereas rectangles elsewhere in this code
// are built as left, top, right, bottom. Keep the order when touching the call, as swapped doubles
// would still compile.
int32_t InLayObjUtils::SetStandOffOffsets(const UIDRef &item, const PMRect &offsets) {
    return in_lay_obj_utils_stand_off::RunSetter<IWrapOffsetsCmdData>(
        hostid::kClass_3706, item,
        [&](IWrapOffsetsCmdData &d) { d.Set(offsets.Top(), offsets.Left(), offsets.Bottom(), offsets.Right()); });
}
