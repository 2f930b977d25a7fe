/*
 * Brings the plug-in up when the host starts and takes it down at the end. Startup first runs a
 * checked chain, in which an error code skips the remaining steps and is reported once. An
 * unchecked part follows, where an observer, idle task or command that cannot be had is passed
 * over. Shutdown detaches in the reverse order of that second part and stops the plug-in last.
 */
#include "host/document/startup/InStartupShutdown.h"

#include "base/core/misc/ZTDiscard.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InUIUtils.h"
#include "host/core/IxPluginImpl.h"
#include "host/ui/registry/IInLibUIServiceData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxPlugin.h"
#include "ix/core/IxToolEventManager.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMLocaleId.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/WLocaleSetting.h"

namespace in_startup_shutdown {

// Every tool receiver declares its tools, in list order, until one fails.
int32_t DeclareTools() {
    InterfacePtr<IInLibUIServiceData> ui(IInLibUIServiceData::QueryFromSession());
    IxToolEventManager *tools = ui ? ui->GetToolEventManager() : nullptr;
    // No UI service data or no tool manager counts as success, so start-up goes on without tools.
    if (!tools)
        return 0;
    for (int32_t i = 0; i < tools->GetCount(); ++i) {
        IxToolEventReceiver *receiver = tools->GetAt(i);
        if (!receiver)
            continue;
        if (const int32_t err = receiver->RegisterTools())
            return err;
    }
    return 0;
}

// Null both without a plug-in object and when that object gives no implementation.
IxPluginImpl *PluginImpl() {
    IxPlugin *plugin = IxPlugin::Get();
    return plugin ? plugin->GetImpl() : nullptr;
}

} // namespace in_startup_shutdown

void InStartupShutdown::Startup() {
    IxPlugin *plugin = IxPlugin::Get();
    IxPluginImpl *impl = in_startup_shutdown::PluginImpl();
    // Without these two Startup ends silently: no alert is shown and no global error is set.
    if (!plugin || !impl)
        return;
    int32_t err = impl->Start();
    if (!err)
        err = impl->StartHook();
    // The language is in place before InitWindows and DeclareTools run. The one value derived from
    // the host's user-interface locale serves as both arguments.
    if (!err) {
        const int32_t language = IxPluginImpl::LanguageOfLocale(WLocaleSetting::GetLocale().GetUserInterfaceId());
        err = impl->SetLanguage(language, language);
    }
    if (!err)
        err = impl->InitWindows();
    if (!err)
        err = in_startup_shutdown::DeclareTools();
    // Holds the first non-zero code, because each later step runs only while err is 0. If
    // SetLanguage gave 5, InitWindows and DeclareTools would be skipped, and 5 would go to the
    // alert and to the global error.
    if (err) {
        IxErrorAlert(err);
        // The host hears of the failed start through its global error: a host program ends the run.
        ErrorUtils::PMSetGlobalErrorCode(err);
        return;
    }
    // From here on nothing is checked. The text-limit service is attached by its own class once it
    // exists; the session's selection observer (0xAD013) and tool observer (0xAD022) here.
    IPMUnknown *session = GetExecutionContextSession();
    // Reached only after the whole chain succeeded, so a failed start installs no idle task.
    if (InterfacePtr<IIdleTask> idle{session})
        idle->InstallTask(0);
    // This observer is on the service's own object; the two below are asked of the session by
    // their interface ids.
    if (InterfacePtr<IObserver> observer{this, IObserver::kDefaultIID})
        observer->AutoAttach();
    if (InterfacePtr<IObserver> tools{
            session ? static_cast<IObserver *>(session->QueryInterface(hostid::kInterface_AD022)) : nullptr})
        tools->AutoAttach();
    if (InterfacePtr<IObserver> selection{
            session ? static_cast<IObserver *>(session->QueryInterface(hostid::kInterface_AD013)) : nullptr})
        selection->AutoAttach();
    // Scheduled, not run here: the command does its part once the host gets to it.
    if (InterfacePtr<ICommand> command{CmdUtils::CreateCommand(hostid::kClass_AD029)})
        (void)InCmdRunner::Schedule(command.get(), 0);
    ZTDiscard(plugin->LoadModuleStates(), "start-up reports nothing; modules without saved states start fresh");
}

// Startup keeps no pointers to what it attached, so each interface is queried again here.
void InStartupShutdown::Shutdown() {
    IPMUnknown *session = GetExecutionContextSession();
    if (InterfacePtr<IObserver> selection{
            session ? static_cast<IObserver *>(session->QueryInterface(hostid::kInterface_AD013)) : nullptr})
        selection->AutoDetach();
    if (InterfacePtr<IObserver> tools{
            session ? static_cast<IObserver *>(session->QueryInterface(hostid::kInterface_AD022)) : nullptr})
        tools->AutoDetach();
    if (InterfacePtr<IObserver> observer{this, IObserver::kDefaultIID})
        observer->AutoDetach();
    if (InterfacePtr<IIdleTask> idle{GetExecutionContextSession()})
        idle->UninstallTask();
    ZTDiscard(InUIUtils::SetWaitCursor(0), "shut-down goes on whether or not the cursor changes");
    // Comes last, when the observers and the idle task are already off.
    if (IxPluginImpl *impl = in_startup_shutdown::PluginImpl())
        (void)impl->Stop();
}
