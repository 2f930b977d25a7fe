// What the host libraries' tests share: a framework plug-in object that records the hooks the host
// calls and answers scripted results, and the start-up table's host rows filled for a test's scope.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/core/IxNotifyImpl.h"
#include "host/core/IxPluginImpl.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxPlugin.h"
#include "tests/support/ScopedSlot.h"

namespace hosttest {

class RecordingPlugin : public IxPlugin {
public:
    RecordingPlugin() : IxPlugin(IxPlugin::PluginId, ZTWString(u"VESK CS"), ZTWString(u"CS")) {}

    std::vector<std::string> calls;
    // A hook's result when scripted, else 0.
    std::map<std::string, int32_t> results;
    std::vector<std::pair<int32_t, int32_t>> languages;

    int32_t Startup() override { return Note("Startup"); }
    int32_t InitVersion() override { return Note("InitVersion"); }
    int32_t PrepareQuit() override { return Note("PrepareQuit"); }
    int32_t Shutdown() override { return Note("Shutdown"); }
    int32_t CreatePalettes() override { return Note("CreatePalettes"); }
    int32_t StartHook() override { return Note("StartHook"); }
    int32_t SetLanguage(int32_t ui, int32_t data, int32_t &a, int32_t &b, int32_t &c) override {
        a = b = c = 0;
        languages.emplace_back(ui, data);
        return Note("SetLanguage");
    }
    int32_t LoadModuleStates() override { return Note("LoadModuleStates"); }
    int32_t SaveModuleStates() override { return Note("SaveModuleStates"); }

private:
    int32_t Note(const std::string &name) {
        calls.push_back(name);
        auto it = results.find(name);
        return it == results.end() ? 0 : it->second;
    }
};

// The plug-in object's and the notifier's host implementations, as the start-up table gives them.
struct HostSlots {
    testsupport::ScopedSlot<IxPluginHost> plugin{IxPluginHostSlot, IxPluginImplRoutines};
    testsupport::ScopedSlot<IxNotifyHost> notify{IxNotifyHostSlot, IxNotifyImplRoutines};
};

// Records the questions asked through the alert hook and answers them from a script.
struct AlertHookRecorder {
    struct Question {
        std::string text;
        int16_t buttons;
        int16_t icon;
        int16_t defaultButton;
        std::string detail;
    };
    static std::vector<Question> &Questions() {
        static std::vector<Question> questions;
        return questions;
    }
    static int32_t &Answer() {
        static int32_t answer = IxAlertOk;
        return answer;
    }
    static int32_t Hook(const ZTWString &text, const ZTWString &detail, int16_t buttons, int16_t icon, int16_t def) {
        std::string utf8, detail8;
        for (int32_t i = 0; i < text.GetLength(); ++i)
            utf8.push_back(static_cast<char>(text.GetText()[i]));
        for (int32_t i = 0; i < detail.GetLength(); ++i)
            detail8.push_back(static_cast<char>(detail.GetText()[i]));
        Questions().push_back({utf8, buttons, icon, def, detail8});
        return Answer();
    }
    AlertHookRecorder() {
        Questions().clear();
        Answer() = IxAlertOk;
    }
    testsupport::ScopedSlot<IxAlertHook> slot{IxAlertHookSlot, &AlertHookRecorder::Hook};
};

} // namespace hosttest

#include "host/document/startup/InLibServiceData.h"
#include "host/ui/registry/InFactoryRecord.h"
#include "host/ui/registry/InPlugInRegistry.h"
#include "platform/hostsim/runtime/HostRuntime.h"

namespace hosttest {

// Puts the plug-in's implementations and classes into the host's tables as loading the plug-in
// does, without a shared object: the session made afterwards carries the plug-in's session data.
inline bool InstallPlugInClasses(std::string &error) {
    hostsim::HostRuntime &rt = hostsim::HostRuntime::Get();
    for (const InFactoryRecord *head : {InFactoryRecord::GetHead(), InFactoryRecord::GetBeyondTableHead()}) {
        for (const InFactoryRecord *r = head; r; r = r->GetNext()) {
            if (!rt.Implementations().Add(r->GetRecord(), IxPlugin::PluginId)) {
                error = std::string("implementation refused: ") + r->GetRecord().name;
                return false;
            }
        }
    }
    std::vector<hostsim::ClassEdit> edits;
    if (!hostsim::ParseClassResource(InPlugInClassResource(), edits, error))
        return false;
    for (const hostsim::ClassEdit &edit : edits)
        rt.Classes().Apply(edit, IxPlugin::PluginId);
    return true;
}

// The slots the session's managers are reached through, as the start-up table fills them.
struct SessionSlots {
    testsupport::ScopedSlot<IxSessionData> data{IxSessionDataSlot, InLibSessionData};
};

} // namespace hosttest
