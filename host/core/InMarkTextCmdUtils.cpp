/*
 * Builds and runs the host commands that create, delete, copy, fill, insert and pair items and
 * that work on ranges of a story's text. Each method makes one command, fills its data interfaces,
 * then processes it at once or, where the caller may choose, schedules it. The command is a raw
 * counted pointer, so every path after its creation must release it exactly once. Failures come
 * back as an error code, or as a null reference from the methods that return an item.
 */
#include "host/core/InMarkTextCmdUtils.h"

#include "host/core/IInSingleStorageData.h"
#include "host/core/InCmdRunner.h"
#include "ix/objects/InErrors.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

namespace in_mark_text_cmd_utils {

// The utility's kind of text command.
constexpr int32_t kTextCommandValue = 565;

// The command of the class, counted; null when the host has none.
ICommand *Make(ClassID cls) {
    return CmdUtils::CreateCommand(cls);
}

// Runs the command with the item list and undoability 0, then releases it.
int32_t Finish(ICommand *command, const UIDRef &target, bool schedule, bool setUndoability = true) {
    command->SetItemList(UIDList(target));
    if (setUndoability)
        command->SetUndoability(0);
    const int32_t rc = schedule ? InCmdRunner::Schedule(command, 0) : InCmdRunner::Process(command, 0);
    command->Release();
    return rc;
}

} // namespace in_mark_text_cmd_utils

using namespace in_mark_text_cmd_utils;

// Makes an object of the class in the database and returns its reference, or a null one when the
// command is missing, fails or reports no item.
UIDRef InMarkTextCmdUtils::CreateItem(ClassID cls, IDataBase *db) {
    ICommand *command = Make(hostid::kClass_1019);
    if (!command)
        return UIDRef();
    {
        // The inner block lets go of the data interface before the command is run and released.
        InterfacePtr<INewUIDCmdData> data(command, INewUIDCmdData::kDefaultIID);
        if (!data) {
            command->Release();
            return UIDRef();
        }
        data->Set(db, cls);
    }
    command->SetUndoability(0);
    UIDRef made;
    if (InCmdRunner::Process(command, 0) == 0) {
        // This refers to the list inside the command, so the reference wanted is copied out before
        // the release below.
        const UIDList &items = command->GetItemListReference(0);
        if (items.Length() > 0)
            made = items.GetRef(0);
    }
    command->Release();
    return made;
}

int32_t InMarkTextCmdUtils::DeleteItem(const UIDRef &item) {
    ICommand *command = Make(hostid::kClass_1021);
    return command ? Finish(command, item, false) : InErr::COMMAND_FAILED;
}

// Hands the buffer to the command as the item's data. A command without the storage interface is
// released here, as Finish is never reached.
int32_t InMarkTextCmdUtils::SetItemData(const UIDRef &item, const ZTBuffer &buffer) {
    ICommand *command = Make(hostid::kClass_AD109);
    if (!command)
        return InErr::COMMAND_FAILED;
    {
        InterfacePtr<IInSingleStorageData> data(command, IInSingleStorageData::kDefaultIID);
        if (!data) {
            command->Release();
            return InErr::COMMAND_FAILED;
        }
        data->Set(buffer);
    }
    return Finish(command, item, false);
}

// The item to copy travels in the command's data, the target in its item list.
UIDRef InMarkTextCmdUtils::CopyItem(const UIDRef &reference, const UIDRef &target) {
    ICommand *command = Make(hostid::kClass_AD10E);
    if (!command)
        return UIDRef();
    InterfacePtr<ICmdItemRefData> data(command, ICmdItemRefData::kDefaultIID);
    if (!data) {
        command->Release();
        return UIDRef();
    }
    data->Set(reference);
    command->SetItemList(UIDList(target));
    command->SetUndoability(0);
    // The same data interface carries the source in and the new item's reference out, so GetRef
    // means the copy only after the command has succeeded.
    const UIDRef made = InCmdRunner::Process(command, 0) == 0 ? data->GetRef() : UIDRef();
    command->Release();
    return made;
}

int32_t InMarkTextCmdUtils::DeleteMarkRange(const UIDRef &story, int32_t start, int32_t length, int32_t kind,
                                            bool schedule) {
    ICommand *command = Make(hostid::kClass_AD10C);
    if (!command)
        return InErr::COMMAND_FAILED;
    {
        InterfacePtr<ITextSpanValue> range(command, ITextSpanValue::kDefaultIID);
        InterfacePtr<IInt32Value> type(command, IInt32Value::kDefaultIID);
        // Both interfaces are required. If either is missing the command is dropped unrun, so it
        // never works with a range but no kind.
        if (!range || !type) {
            command->Release();
            return InErr::COMMAND_FAILED;
        }
        // The host takes a start and an end, not a length: start 10 with length 5 becomes the
        // range 10 to 15. The kind is cut to 16 bits.
        range->Set(start, start + length, 0);
        type->Set(static_cast<int16_t>(kind));
    }
    // The host's own undoability stays on this one.
    return Finish(command, story, schedule, false);
}

// The story is the command's target; the position, the item and its class each go into an
// interface of their own, and all three must be there.
int32_t InMarkTextCmdUtils::InsertItem(const UIDRef &story, int32_t position, ClassID value, const UIDRef &item,
                                       bool schedule) {
    ICommand *command = Make(hostid::kClass_AD10A);
    if (!command)
        return InErr::COMMAND_FAILED;
    {
        InterfacePtr<IInt32Value> index(command, IInt32Value::kDefaultIID);
        InterfacePtr<ICmdItemRefData> ref(command, ICmdItemRefData::kDefaultIID);
        InterfacePtr<IClassIdValue> cls(command, IClassIdValue::kDefaultIID);
        if (!index || !ref || !cls) {
            command->Release();
            return InErr::COMMAND_FAILED;
        }
        index->Set(position);
        ref->Set(item);
        cls->Set(value);
    }
    return Finish(command, story, schedule);
}

// Only item is the command's target; partner is passed as data. The call names one direction, from
// item to partner.
int32_t InMarkTextCmdUtils::SetPartner(const UIDRef &item, const UIDRef &partner, bool schedule) {
    ICommand *command = Make(hostid::kClass_AD10D);
    if (!command)
        return InErr::COMMAND_FAILED;
    {
        InterfacePtr<ICmdItemRefData> ref(command, ICmdItemRefData::kDefaultIID);
        if (!ref) {
            command->Release();
            return InErr::COMMAND_FAILED;
        }
        ref->Set(partner);
    }
    return Finish(command, item, schedule);
}

int32_t InMarkTextCmdUtils::RunTextCmd(const UIDRef &item, int32_t start, int32_t length, ClassID argument,
                                       bool schedule) {
    // An empty range or an item without a database is refused before the database is used below.
    if (length == 0 || !item.GetDataBase())
        return InErr::COMMAND_FAILED;
    InterfacePtr<IStoryTextStore> model(
        static_cast<IStoryTextStore *>(item.GetDataBase()->Instantiate(item.GetUID(), IStoryTextStore::kDefaultIID)));
    InterfacePtr<ITextCmdRoutines> utils(
        static_cast<ITextCmdRoutines *>(UtilsBoss::QueryUtils(ITextCmdRoutines::kDefaultIID)));
    if (!model || !utils)
        return InErr::COMMAND_FAILED;
    // Here the host's utility builds the command from the text model and range, which is why
    // neither Make nor Finish is used: Finish would set the item list again.
    ICommand *command = utils->CreateTextCommand(model.get(), start, length, argument, kTextCommandValue);
    if (!command)
        return InErr::COMMAND_FAILED;
    // The utility has set the item list; undoability as the other builders.
    command->SetUndoability(0);
    const int32_t rc = schedule ? InCmdRunner::Schedule(command, 0) : InCmdRunner::Process(command, 0);
    // As in Finish, the count is released whether or not the command succeeded.
    command->Release();
    return rc;
}
