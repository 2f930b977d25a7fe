#pragma once
// What the automation UI tests share: the module manager the session answers with while a test
// runs, and the editor's session with the automation modules over a copy of the demo database.
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "modules/automation/ModAutomatOld.h"
#include "modules/automationui/AutomatJobViews.h"
#include "modules/automationui/ModAutomatJobs.h"
#include "platform/hostsim/ui/HostUI.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/managers/support/ShippedTexts.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"

#include <memory>

namespace automatuisession {

inline IxModuleManager *g_modules = nullptr;

// The test's module manager in the session slot from Install (after the login, which fills the
// slot) to Remove. The modules register themselves with the manager, which deletes them.
class SessionModules {
public:
    SessionModules() = default;
    SessionModules(const SessionModules &) = delete;
    SessionModules &operator=(const SessionModules &) = delete;
    ~SessionModules() { Remove(); }
    void Install() {
        IxSessionData withModules = IxSessionDataSlot.Get();
        withModules.moduleManager = [] { return g_modules; };
        m_slot = std::make_unique<testsupport::ScopedSlot<IxSessionData>>(IxSessionDataSlot, withModules);
        g_modules = &m_modules;
    }
    void Remove() {
        g_modules = nullptr;
        m_slot.reset();
    }

private:
    IxModuleManager m_modules;
    std::unique_ptr<testsupport::ScopedSlot<IxSessionData>> m_slot;
};

// The editor logged in to the demo with the jobs module (and the engine when asked, PDF
// generation on or off), an empty queue and the automation views on the host.
class JobsSession : public demosession::EditorSession {
protected:
    enum class Engine { kNone, kPlain, kPdf };
    void StartModules(Engine withEngine) {
        modules.Install();
        ui.app.factory = &factory;
        ui.app.SetLoggedIn(1);
        if (withEngine != Engine::kNone) {
            engine = new ModAutomatOld;
            engine->SetApp(&ui.app);
            engine->GetSettings().PdfGenerationEnabled = withEngine == Engine::kPdf ? 1 : 0;
        }
        jobs = new ModAutomatJobs;
        jobs->SetApp(&ui.app);
        Sql("DELETE FROM aqu");
    }
    static void AddJobViews() { hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, AutomatJobViewResources()); }
    void TearDown() override {
        modules.Remove();
        EditorSession::TearDown();
    }

    uidialoghost::AppDialogHost ui;
    shippedtexts::ShippedMessages labels{3, 30005};
    SessionModules modules;
    ModAutomatOld *engine = nullptr;
    ModAutomatJobs *jobs = nullptr;
};

} // namespace automatuisession
