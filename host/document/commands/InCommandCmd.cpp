/*
 * Runs a framework command inside a host command and settles who keeps it afterwards. Do runs the
 * implementation held in the command data, then gives the framework command to the document's
 * inval handler or deletes it. DoNotify comes after Do and reads the same data to report the
 * change to the document's subject. Do clears the data before a deletion, so DoNotify cannot
 * follow a pointer to a command that is gone.
 */
#include "host/document/commands/InCommandCmd.h"

#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "host/core/IInCommandCmdData.h"
#include "host/core/InCommandHandover.h"
#include "host/document/commands/InCommandCmdData.h"
#include "host/document/inval/InInvalHandler.h"
#include "host/document/observers/InDocumentObserver.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxCommand.h"
#include "ix/core/IxCommandImpl.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/LazyNotificationData.h"
#include "platform/hostsim/sdk/ListLazyNotificationData.h"

namespace in_command_cmd {

// The format needs exactly one string placeholder, because the text is the one argument passed.
void Log(SubErrHand *handler, const char *format, const ZTString &text) {
    ZTString line;
    line.Format(format, text.GetText());
    handler->WriteLogA(line);
}

// The document observer's inval handler of the database's document, or null.
InInvalHandler *FindInvalHandler(IDataBase *db) {
    if (!db)
        return nullptr;
    InterfacePtr<IObserver> observer(
        static_cast<IObserver *>(db->Instantiate(db->GetRootUID(), hostid::kInterface_AD00A)));
    // Every observer under this id is the document observer.
    return observer ? static_cast<InDocumentObserver *>(observer.get())->GetInvalHandler() : nullptr;
}

} // namespace in_command_cmd

// Without the item data no target is set here; DoNotify returns early when the command has none.
void InCommandCmd::SetUpTarget() {
    InterfacePtr<ICmdItemRefData> uidData(this, ICmdItemRefData::kDefaultIID);
    if (uidData)
        SetTarget(uidData->GetRef().GetDataBase());
}

void InCommandCmd::Do() {
    using namespace in_command_cmd;
    const int32_t trace = IxCmdUtils::IsCommandLogOn();
    InterfacePtr<IInCommandCmdData> data(this, IInCommandCmdData::kDefaultIID);
    IxCommandImpl *impl = data ? data->Get() : nullptr;
    if (!impl)
        return;

    // The handler stays null while the trace is off, so the later tests of it cover both that case
    // and a missing log instance.
    SubErrHand *handler = trace ? SubErrHand::GetInstance() : nullptr;
    ZTString name;
    if (handler) {
        // The name is read once before the run and kept, so the start and end lines carry the same
        // text.
        name = ZTWideToString(impl->GetName(), ZTCodePageMerged);
        if (IxCommand *command = impl->GetCommand()) {
            const ZTString details = command->GetLogDetails();
            if (!details.IsEmpty())
                handler->WriteLogA(details);
        }
        Log(handler, "START COMMAND: %s", name);
    }

    const int32_t result = impl->Do();
    // Asked for after the run, so the pointer is the one the implementation holds once it has
    // finished.
    IxCommand *command = impl->GetCommand();
    if (command)
        InCommandHandover::NoteDone(command, result);

    if (handler) {
        // Zero is success. A result of 3, for example, writes "COMMAND error: 3" between the start
        // and end lines; the command is still handed on below.
        if (result != 0) {
            ZTString line;
            line.Format("    COMMAND error: %d", static_cast<int>(result));
            handler->WriteLogA(line);
        }
        Log(handler, "END COMMAND: %s", name);
    }

    if (!command)
        return;
    InterfacePtr<ICmdItemRefData> uidData(this, ICmdItemRefData::kDefaultIID);
    IDataBase *db = uidData ? uidData->GetRef().GetDataBase() : nullptr;
    // With a handler the command now belongs to the undo record, so the return must skip the
    // deletion below. The command data stays set, which lets DoNotify find the command.
    if (InInvalHandler *inval = FindInvalHandler(db)) {
        inval->RecordCommand(db, command);
        return;
    }
    // No undo record takes it and nothing else would: it goes now that it has run.
    data->Set(nullptr);
    // Noted before the deletion, while the pointer still refers to a live command.
    InCommandHandover::NoteGone(command);
    delete command;
}

void InCommandCmd::DoNotify() {
    IDataBase *target = GetTarget();
    if (!target)
        return;
    InterfacePtr<ISubject> subject(
        static_cast<ISubject *>(target->Instantiate(target->GetRootUID(), ISubject::kDefaultIID)));
    InterfacePtr<IInCommandCmdData> data(this, IInCommandCmdData::kDefaultIID);
    if (!subject || !data)
        return;
    // Created after the checks above, so their early return has nothing to free. The list is sent
    // even when empty, which is the case once Do has cleared the command data.
    auto *changes = new ListLazyNotificationData();
    if (IxCommandImpl *impl = data->Get()) {
        if (IxCommand *command = impl->GetCommand()) {
            // The host reports the run done; its undo and redo go through the step's undo record.
            command->SetUndoState(IxCommand::Done);
            command->SetNotified(1);
            changes->ItemChanged(command->GetUndoCookie());
        }
    }
    subject->ModelChange(hostid::kChangeClass_AD028, hostid::kProtocol_AD02B, this, changes);
}

PMString InCommandCmd::CreateName() {
    return PMString("0xAD000kCommandCmdKey", PMString::kNoTranslate);
}
