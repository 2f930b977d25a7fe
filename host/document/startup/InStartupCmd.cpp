#include "host/document/startup/InStartupCmd.h"

#include "base/core/misc/ZTDiscard.h"
#include "host/core/IxPluginImpl.h"
#include "ix/core/IxPlugin.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/IDatabaseObserver.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/Session.h"

void InStartupCmd::Do() {
    // The session observer 0xAD013 and the plug-in's database observer (0xAD030 on the session
    // database's root) are attached here once their classes exist; a missing one is skipped.
    InterfacePtr<ISessionDatabaseSource> workspace(GetExecutionContextSession(), ISessionDatabaseSource::kDefaultIID);
    if (IDataBase *db = workspace ? workspace->GetDataBase() : nullptr) {
        InterfacePtr<IDatabaseObserver> observer(
            static_cast<IDatabaseObserver *>(db->Instantiate(db->GetRootUID(), hostid::kInterface_AD030)));
        if (observer)
            db->AttachObserver(observer.get());
    }
    IxPlugin *plugin = IxPlugin::Get();
    if (IxPluginImpl *impl = plugin ? plugin->GetImpl() : nullptr)
        ZTDiscard(impl->InitVersion(), "start-up reports nothing; a version not read stays unknown");
}

PMString InStartupCmd::CreateName() {
    return PMString("0xAD000kStartupCmdKey", PMString::kNoTranslate);
}

void InStartupCmd::SetUpTarget() {
    // The host's predefined session target: no document, so the command leaves no undo step.
    SetTarget(nullptr);
}
