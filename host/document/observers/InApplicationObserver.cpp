#include "host/document/observers/InApplicationObserver.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/io/config/ZTWConfig.h"
#include "host/core/IxPluginImpl.h"
#include "host/ui/dialogs/InUIConfig.h"
#include "ix/core/IxEventHostRoutines.h"
#include "ix/core/IxLayoutEventManager.h"
#include "ix/core/IxLayoutEventReceiver.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxPlugin.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/window/IxWindow.h"
#include "ix/window/IxWindowManager.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/IDatabaseObserver.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/Session.h"

namespace in_application_observer {

constexpr PMIID kApplicationProtocol = 0x103;
constexpr ClassID kQuitChange = 0x133;
// The host's global error code that cancels the quit.
constexpr ErrorCode kCancelQuit = 2;

// Every layout receiver may refuse the quit; the first no stops the asking.
bool MayQuit() {
    IxLayoutEventManager *layout = IxLayoutEventManager::Get();
    if (!layout)
        return true;
    for (int32_t i = 0; i < layout->GetCount(); ++i) {
        IxLayoutEventReceiver *receiver = layout->GetAt(i);
        if (receiver && receiver->MayQuit() == 0)
            return false;
    }
    return true;
}

// The database observer that the start-up registered with the session database goes back to that
// database, which stops telling it of new objects once the plug-in is on its way out.
void HandBackDatabaseObserver() {
    InterfacePtr<ISessionDatabaseSource> workspace(GetExecutionContextSession(), ISessionDatabaseSource::kDefaultIID);
    IDataBase *db = workspace ? workspace->GetDataBase() : nullptr;
    if (!db)
        return;
    InterfacePtr<IDatabaseObserver> observer(
        static_cast<IDatabaseObserver *>(db->Instantiate(db->GetRootUID(), hostid::kInterface_AD030)));
    if (observer)
        db->DetachObserver(observer.get());
}

// Each framework window with a class name keeps, in the section of that name, whether its
// palette was shown at the quit; a shown palette also saves its settings there.
void SavePalettes() {
    IxWindowManager *windows = IxWindowManager::Get();
    ZTWConfig *config = windows ? InUIConfig::Get() : nullptr;
    if (!config)
        return;
    InterfacePtr<ISession> session(GetExecutionContextSession(), ISession::kDefaultIID);
    InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
    InterfacePtr<IPanelMgr> panels(application ? application->QueryPanelMgr() : nullptr);
    for (int32_t i = 0; i < windows->GetCount(); ++i) {
        IxWindow *window = windows->GetAt(i);
        const ZTWString className = window ? window->GetClassName() : ZTWString();
        if (className.IsEmpty())
            continue;
        ZTDiscard(config->SetSection(className), "a section that cannot be chosen loses only this window's state");
        const WidgetID id = static_cast<WidgetID>(window->GetWindowId());
        const bool shown = panels && panels->IsPanelRegistered(id) && panels->IsPanelShown(id);
        if (shown)
            window->SaveSettings(*config);
        ZTDiscard(config->SetLong(ZTWString(u"Open"), shown ? 1 : 0), "a state not written opens as the default");
    }
}

} // namespace in_application_observer

InApplicationObserver::InApplicationObserver(IPMUnknown *boss) : CObserver(boss, IObserver::kDefaultIID) {}

void InApplicationObserver::AutoAttach() {
    if (InterfacePtr<ISubject> subject{GetExecutionContextSession(), ISubject::kDefaultIID})
        subject->AttachObserver(static_cast<IObserver *>(this), in_application_observer::kApplicationProtocol,
                                GetAttachIID());
}

void InApplicationObserver::AutoDetach() {
    if (InterfacePtr<ISubject> subject{GetExecutionContextSession(), ISubject::kDefaultIID})
        subject->DetachObserver(static_cast<IObserver *>(this), in_application_observer::kApplicationProtocol,
                                GetAttachIID());
}

void InApplicationObserver::Update(ClassID theChange, ISubject *, PMIID protocol, void *) {
    using namespace in_application_observer;
    if (protocol != kApplicationProtocol || theChange != kQuitChange)
        return;
    if (!MayQuit()) {
        ErrorUtils::PMSetGlobalErrorCode(kCancelQuit);
        return;
    }
    // The queue is empty afterwards: for the front document when there is one, else the messages
    // without target.
    if (IxMsgEventManager *messages = IxMsgEventManager::Get()) {
        IxUIDRef front;
        auto frontDocument = IxEventHostRoutinesSlot.Get().getFrontDocument;
        if (frontDocument && frontDocument(front))
            ZTDiscard(messages->DeliverQueuedFor(front, nullptr),
                      "messages not delivered stay queued for the next time");
        else
            ZTDiscard(messages->DeliverQueued(nullptr), "messages not delivered stay queued for the next time");
    }
    HandBackDatabaseObserver();
    SavePalettes();
    IxPlugin *plugin = IxPlugin::Get();
    if (!plugin)
        return;
    ZTDiscard(plugin->SaveModuleStates(), "quitting goes on; a module state not saved is lost either way");
    if (IxPluginImpl *impl = plugin->GetImpl())
        ZTDiscard(impl->PrepareQuit(), "quitting goes on whatever the plug-in answers");
}
