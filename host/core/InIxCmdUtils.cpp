#include "host/core/InIxCmdUtils.h"
#include "ix/core/IxCmdUtils.h"

#include "base/core/object/ZTErrors.h"
#include "host/core/IInCommandCmdData.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InCommandHandover.h"
#include "ix/objects/InErrors.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/core/IxCommand.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

namespace ix_cmd_utils_host {

// The interface of the object a host reference names, counted, or null.
template <class T> InterfacePtr<T> Instantiate(const UIDRef &ref) {
    IDataBase *db = ref.GetDataBase();
    if (!db || ref.GetUID() == kInvalidUID)
        return InterfacePtr<T>();
    return InterfacePtr<T>(static_cast<T *>(db->Instantiate(ref.GetUID(), T::kDefaultIID)));
}

// A command that never reached the host command goes here: nothing else will delete it.
int32_t Refuse(IxCommand *command, int32_t code) {
    delete command;
    return code;
}

} // namespace ix_cmd_utils_host

int32_t InIxCmdUtils::ProcessIxCommand(const IxUIDRef &target, IxCommand *command, int16_t plain) {
    using namespace ix_cmd_utils_host;
    if (!command)
        return ZTErr::ALLOCERR;
    const UIDRef ref = IxUIDRefToUIDRef(target);
    InterfacePtr<IDocumentState> document = Instantiate<IDocumentState>(ref);
    if (!document)
        return Refuse(command, InErr::COMMAND_FAILED);
    command->SetTarget(target);
    if (!command->GetImpl())
        return Refuse(command, InErr::COMMAND_FAILED);

    InterfacePtr<ICommand> hostCommand(CmdUtils::CreateCommand(hostid::kCommand_AD028));
    if (!hostCommand)
        return Refuse(command, ZTErr::ALLOCERR);
    InterfacePtr<ICmdItemRefData> uidData(hostCommand.get(), ICmdItemRefData::kDefaultIID);
    InterfacePtr<IInCommandCmdData> cmdData(hostCommand.get(), IInCommandCmdData::kDefaultIID);
    if (!uidData || !cmdData)
        return Refuse(command, InErr::COMMAND_FAILED);

    const ZTWString name = command->GetName();
    hostCommand->SetName(PMString(std::u16string_view(name.GetText()), PMString::kNoTranslate));
    if (command->IsUndoable() == 0)
        hostCommand->SetUndoability(Command::kNotUndoable);
    uidData->Set(document->GetDocumentRef());
    cmdData->Set(command->GetImpl());
    command->SetUndoState(IxCommand::Processed);
    command->SetNotified(1);

    // A document without the switch could not bracket the run; callers expect a command that
    // came back without error to have run, so it is refused like every other missing interface.
    InterfacePtr<IDocUpdateBracket> bracket = Instantiate<IDocUpdateBracket>(ref);
    if (!bracket) {
        cmdData->Set(nullptr);
        return Refuse(command, InErr::COMMAND_FAILED);
    }

    IDataBase *db = ref.GetDataBase();
    if (plain == 0) {
        db->BeginTransaction();
        bracket->SetUpdatesOn(0);
    }
    int32_t result;
    {
        InCommandHandover handover(command);
        result = InCmdRunner::Process(hostCommand.get(), 0);
        if (result == 0)
            result = handover.IsGone() ? handover.GetResult() : command->GetError();
        cmdData->Set(nullptr);
        // Not run, or run without any record taking it: it would stay behind.
        if (!handover.IsGone() && !handover.WasTaken())
            delete command;
    }
    if (plain == 0) {
        bracket->SetUpdatesOn(1);
        db->EndTransaction();
    }
    return result;
}

IxProcessCommandFn IxCmdUtilsHostProcess() {
    return &InIxCmdUtils::ProcessIxCommand;
}
