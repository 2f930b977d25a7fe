/*
 * Runs or schedules a host command and turns the host's outcome into one error code. Process and
 * Schedule share Run, which clears the host's global error, hands the command over, maps the
 * result and, when the host left an error behind, passes its explanation to the error handler and
 * the log. The global error is shared with the host, so the order of clearing, running and reading
 * it matters.
 */
#include "host/core/InCmdRunner.h"

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "ix/objects/InErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTWString.h"
#include "ix/core/IxCmdUtils.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/Session.h"

namespace in_cmd_runner {

ZTString ToNarrow(const PMString &text) {
    return ZTWideToString(ZTWString(text.GrabUTF16Buffer()), ZTCodePageMerged);
}

// The format must take exactly one string. These lines depend on the command log switch; the
// failure line in Run is written without asking it.
void LogCommandLine(const char *format, const ZTString &name) {
    SubErrHand *handler = SubErrHand::GetInstance();
    if (!handler || !IxCmdUtils::IsCommandLogOn())
        return;
    ZTString line;
    line.Format(format, name.GetText());
    handler->WriteLogA(line);
}

int32_t Run(ICommand *command, int32_t failureCode, bool schedule) {
    const ZTString className = command ? InCmdRunner::GetCommandClassName(command) : ZTString("???");
    ZTString logText("Command ");
    logText.Append(className);
    LogCommandLine("START COMMAND: %s", className);
    // An error left from earlier work would otherwise be reported below as this command's.
    if (ErrorUtils::PMGetGlobalErrorCode() != kSuccess)
        ErrorUtils::PMSetGlobalErrorCode(kSuccess);

    // The start value counts as a failure, so a null command falls into the failed branch without
    // being run.
    ErrorCode hostResult = 1;
    if (command) {
        if (schedule) {
            CmdUtils::ScheduleCommand(command, 1);
            hostResult = kSuccess;
        } else {
            hostResult = CmdUtils::ProcessCommand(command);
        }
    }

    int32_t result = 0;
    if (hostResult != kSuccess) {
        if (hostResult == kCancel) {
            logText.Append(" cancelled");
            // Clearing the global error here also skips the report below: a cancelled command
            // gives its code but no error text.
            ErrorUtils::PMSetGlobalErrorCode(kSuccess);
            result = ZTErr::CMDCANC;
        } else {
            logText.Append(" failed");
            // The caller's nonzero code wins; the two defaults tell a command that failed from one
            // that was never made.
            result = failureCode != 0 ? failureCode : (command ? InErr::COMMAND_FAILED : ZTErr::ALLOCERR);
        }
    }

    SubErrHand *handler = SubErrHand::GetInstance();
    if (ErrorUtils::PMGetGlobalErrorCode() != kSuccess && handler) {
        // The host's own words first, then which command it was.
        ZTString explanation = ToNarrow(ErrorUtils::PMGetGlobalErrorString());
        explanation.Append("[");
        explanation.Append(logText);
        explanation.Append("]");
        handler->SetErrorText(explanation, result);
        // The log line carries the message and the detail; the detail stays the explanation alone,
        // or a receiver that shows message and detail would say both twice.
        ZTString line, detail;
        handler->GetMessage(result, line, &detail);
        line.Append(": ");
        line.Append(explanation);
        // Set again after GetMessage, so that the handler holds the bare explanation on return.
        handler->SetErrorText(explanation, result);
        handler->WriteLogA(line);
        // For a scheduled command the global error is left standing.
        if (!schedule)
            ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    }
    LogCommandLine("END COMMAND: %s", className);
    return result;
}

} // namespace in_cmd_runner

int32_t InCmdRunner::Process(ICommand *command, int32_t failureCode) {
    return in_cmd_runner::Run(command, failureCode, false);
}

int32_t InCmdRunner::Schedule(ICommand *command, int32_t failureCode) {
    return in_cmd_runner::Run(command, failureCode, true);
}

ZTString InCmdRunner::GetCommandClassName(ICommand *command) {
    if (!command)
        return ZTString();
    InterfacePtr<IPlugInFactoryRegistry> registry(GetExecutionContextSession(), IPlugInFactoryRegistry::kDefaultIID);
    PMString name;
    // The static_cast is unchecked, so the command must really be a Command object.
    if (!registry || registry->GetCommandClassName(::GetClass(static_cast<Command *>(command)->GetBoss()), name) == 0)
        return ZTString();
    return in_cmd_runner::ToNarrow(name);
}
