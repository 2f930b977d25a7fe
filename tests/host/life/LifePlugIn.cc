// The test plug-in whose life the host life tests follow: the framework and host libraries with a
// small plug-in object of the tests and one module's receivers. It fills the framework's host slots
// itself, as the start-up table does in the system's plug-in. What the framework does is noted in
// the process environment (LIFE_EVENTS), which outlives the plug-in's unloading; the tests script it
// through LIFE_FAIL (the hook that fails with 0x90005) and LIFE_REFUSE_QUIT, and drive the module
// through the functions exported below.
#include <cstdlib>
#include <string>

#include "base/core/misc/ZTHookSlotAccess.h"
#include "host/core/InPlugInUtils.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InHostAlerts.h"
#include "host/core/IxNotifyImpl.h"
#include "host/core/IxPluginImpl.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InDocUtils.h"
#include "host/document/observers/InDocWchResponder.h"
#include "host/document/startup/InLibServiceData.h"
#include "host/ui/registry/InPlugInRegistry.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxCommand.h"
#include "ix/core/IxIdleMsgEventReceiver.h"
#include "ix/core/IxLayoutEventReceiver.h"
#include "ix/core/IxMsgEventReceiver.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/core/IxPlugin.h"
#include "ix/storage/IxStorageData.h"
#include "tests/host/TestPlugInBoot.h"
#include "tests/support/ErrorRecorder.h"

namespace {

void Note(const std::string &event) {
    const char *before = std::getenv("LIFE_EVENTS");
    setenv("LIFE_EVENTS", ((before ? before : "") + event + ";").c_str(), 1);
}

bool Fails(const char *hook) {
    const char *failing = std::getenv("LIFE_FAIL");
    return failing && std::string(failing) == hook;
}

class LifeLayout : public IxLayoutEventReceiver {
public:
    int32_t MayQuit() override {
        Note("MayQuit");
        return std::getenv("LIFE_REFUSE_QUIT") ? 0 : 1;
    }
};

constexpr int32_t kLifeMessage = 0x4C01;

class LifeMessages : public IxMsgEventReceiver {
public:
    LifeMessages() : IxMsgEventReceiver(0) { (void)Subscribe(kLifeMessage); }
    int32_t OnMessage(int32_t id, IxStorageReader &) override {
        Note("message " + std::to_string(id));
        return 0;
    }
};

// A module's framework command: its own undo and redo are noted.
class LifeCommand : public IxCommand {
public:
    LifeCommand() : IxCommand(ZTWString(u"Life step"), 1) {}
    ZTString GetLogDetails() override { return ZTString("life details"); }
    int32_t Do() override { return Step("Do"); }
    int32_t Undo() override { return Step("Undo"); }
    int32_t Redo() override { return Step("Redo"); }

private:
    int32_t Step(const char *what) {
        Note(std::string("command ") + what);
        return 0;
    }
};

class LifePlugin : public IxPlugin {
public:
    LifePlugin() : IxPlugin(IxPlugin::PluginId, ZTWString(u"VESK CS"), ZTWString(u"CS")) {}
    ~LifePlugin() override { Note("~plugin"); }

    int32_t Startup() override {
        if (const int32_t err = Hook("Startup"))
            return err;
        // The module's receivers; the session's managers own them from here on.
        new IxIdleMsgEventReceiver();
        new LifeLayout();
        new LifeMessages();
        return 0;
    }
    int32_t InitVersion() override { return Hook("InitVersion"); }
    int32_t PrepareQuit() override { return Hook("PrepareQuit"); }
    int32_t Shutdown() override { return Hook("Shutdown"); }
    int32_t CreatePalettes() override { return Hook("CreatePalettes"); }
    int32_t StartHook() override { return Hook("StartHook"); }
    int32_t SetLanguage(int32_t ui, int32_t data, int32_t &a, int32_t &b, int32_t &c) override {
        a = b = c = 0;
        Note("language " + std::to_string(ui) + " " + std::to_string(data));
        return Hook("SetLanguage");
    }
    int32_t LoadModuleStates() override { return Hook("LoadModuleStates"); }
    int32_t SaveModuleStates() override { return Hook("SaveModuleStates"); }

private:
    int32_t Hook(const char *name) {
        Note(name);
        return Fails(name) ? 0x90005 : 0;
    }
};

TestPlugInBoot<LifePlugin> gBoot;

} // namespace

// What the tests drive the module with while the plug-in is loaded.
extern "C" {

// The module of the plug-in's resources as the plug-in finds it.
void *LifeTestResourceHandle() {
    return InPlugInUtils::GetResourceHandle();
}

// The plug-in's own log lines so far, each ended by a newline.
const char *LifeTestLog() {
    static std::string all;
    all = gBoot.log.All();
    return all.c_str();
}

void LifeTestSetCommandLog(int32_t on) {
    IxCmdUtils::SetCommandLog(on);
}

// What the host's new-document signal brings to the plug-in: the document's observers and its
// command manager (the headless host sends no document signals yet).
void LifeTestNewDocument(IDataBase *document, UID root) {
    InDocWchResponder::Respond(hostid::kSignal_E0B, UIDRef(document, root));
}

// Runs the module's framework command on the document; the framework's result.
int32_t LifeTestRunCommand(IDataBase *document, UID root) {
    return IxCmdUtils::ProcessCommand(UIDRefToIxUIDRef(UIDRef(document, root)), new LifeCommand());
}

// Posts the module's message for the document (null: without target).
int32_t LifeTestPost(IDataBase *document, UID root) {
    IxStorageData data;
    if (!document)
        return IxMsgUtils::PostDataMessage(kLifeMessage, data, ZTWString(u"life"));
    return IxMsgUtils::PostTargetMessage(kLifeMessage, data, UIDRefToIxUIDRef(UIDRef(document, root)),
                                         ZTWString(u"life"));
}
}
