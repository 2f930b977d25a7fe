// The element-layout command against the stand-in server's layout service on the demo page grids:
// the server moves the element's components to the layout's raster positions and adds the missing
// ones, and the command then has the components module lay the element's components out again
// (the module a double that records what it is asked). An element document keeps its element's
// layout key.
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/rafData.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxSessionData.h"
#include "managers/domain/components/ComponentMgrImpl.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientWebServiceConnectMgr.h"
#include "modules/compcmds/CmdApplyElementLayout.h"
#include "platform/sys/Settings.h"
#include "tests/managers/domain/DocumentServices.h"
#include "tests/managers/domain/RasterSession.h"
#include "tests/support/CompModuleDouble.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace apply_layout_standin_test {

using namespace rastersession;

constexpr int32_t kElement = 14700951, kVariant = 14700960, kPlaced = 14700961;
constexpr const char *kNs = "http://layout.vesk.test/xsd";

// The components module: each element update is recorded with what the layout left in the caches.
class ElementUpdates : public IxModule, public testsupport::CompModuleDouble {
public:
    explicit ElementUpdates(ComponentMgrImpl *components) : IxModule(1004), m_components(components) {}
    // Looks the component up during the call, not afterwards, so the recorded position proves the
    // order of the steps. A component missing from the cache is recorded as "-", and " counted"
    // shows that the caller passed a count pointer.
    int32_t UpdateElementComponents(const IxUIDRef &, Document &, const proKeyObj &element, int32_t, int32_t,
                                    int32_t *count) override {
        const LComponent *placed = m_components->FindComponent(komKeyObj(kPlaced, kVariant), 1);
        updates.push_back("element " + std::to_string(element.prokeyi) + " placed at " +
                          (placed ? std::to_string(placed->GetData().kompoxi) + "," +
                                        std::to_string(placed->GetData().kompoyi)
                                  : std::string("-")) +
                          (count ? " counted" : ""));
        // The count pointer may be null; when it is given, zero is reported back.
        if (count)
            *count = 0;
        return 0;
    }
    std::vector<std::string> updates;

private:
    // Borrowed from the fixture and not deleted here.
    ComponentMgrImpl *m_components;
};

// The session callbacks capture nothing, so they reach the current fixture through these pointers.
// They are null outside a running test.
IxModuleManager *g_modules = nullptr;
IxMsgEventManager *g_messages = nullptr;
// The callbacks read the globals when they are called. The slot can therefore be filled while the
// fixture is being constructed, before SetUp has set the pointers.
IxSessionData Session() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    data.msgEventManager = [] { return g_messages; };
    return data;
}

// Hands the command the same data model factory that the session's managers were made with, so
// both work on the same data.
class App : public VeskLayoutAppImpl {
public:
    explicit App(DataModelFactory *factory) : m_factory(factory) {}
    DataModelFactory *GetDataModelFactory() override { return m_factory; }

private:
    DataModelFactory *m_factory;
};

class ApplyLayoutStandinTest : public RasterSession {
protected:
    void SetUp() override {
        RasterSession::SetUp();
        // A fatal assertion in the base SetUp leaves just that function, so it has to be checked
        // here before the managers are requested.
        if (HasFatalFailure())
            return;
        elements = MadeManager<ElementMgrImpl>(IElementMgr::kInterfaceId);
        components = MadeManager<ComponentMgrImpl>(IComponentMgr::kInterfaceId);
        ASSERT_NE(elements, nullptr);
        ASSERT_NE(components, nullptr);
        templatecaches::TemplateCaches rows(model, DataBaseMgr(factory).GetSessionSQLAccess());
        // The filter names the element key alone, so a row of any variant of the element is
        // registered. The literal has to stay equal to kElement.
        for (const proData &row : rows.Rows<proData>("prokeyi = 14700951"))
            ASSERT_EQ(elements->RegisterElement(row), 0);
        // Component rows are collected first and registered in one call, unlike the element rows
        // above.
        ZTObjArr parts;
        for (const komData &row : rows.Rows<komData>("komprokeyi = 14700951"))
            ASSERT_EQ(parts.Add(row), 0);
        ASSERT_EQ(components->RegisterComponentObjects(parts), 0);
        ASSERT_TRUE(documentservices::Start(server, services, *factory, m_dir, m_file, kNs));
        psys::SetSettingOverride("WS_NAMESPACE_EleLayoutService", kNs);
        // The server lays out for the user of a web-service session.
        ASSERT_EQ(ClientWebServiceConnectMgr(factory).Login(), 0) << log.All();
        // Takes the calls recorded so far, such as those of the login, off the server before the
        // test looks at its own.
        server.TakeSoapCalls();
        app = std::make_unique<App>(factory);
        g_modules = &modules;
        g_messages = &messages;
    }
    // GoogleTest runs this even after a fatal failure in SetUp, so each step may meet a setup that
    // stopped halfway. The globals are reset first, while the members they point to still exist.
    void TearDown() override {
        g_modules = nullptr;
        g_messages = nullptr;
        psys::ClearSettingOverride("WS_NAMESPACE_EleLayoutService");
        documentservices::ClearSettings();
        RasterSession::TearDown();
        server.Stop();
    }

    ElementMgrImpl *elements = nullptr;
    ComponentMgrImpl *components = nullptr;
    servicestest::StandinServer server;
    servicestest::ServicesAt services;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    IxModuleManager modules;
    IxMsgEventManager messages;
    std::unique_ptr<App> app;
};

TEST_F(ApplyLayoutStandinTest, TheServerMovesTheComponentsToTheRasterAndTheElementIsLaidOutAgain) {
    ElementUpdates module(components);
    Element *element = elements->FindElement(proKeyObj(kElement, kVariant), 1);
    ASSERT_NE(element, nullptr);
    const int32_t layoutBefore = element->GetData().prorafkeyi;
    const int16_t placedBefore = element->GetData().propfgs;
    // If the element already had the requested layout, the check at the end could not tell a kept
    // key from an overwritten one.
    ASSERT_NE(layoutBefore, kZebra);
    // Giving the document an element key besides the template is what makes it an element
    // document, the case in which the element's own layout key is kept.
    Document stand(model, vgbKeyObj(kTemplate), proKeyObj(kElement, kVariant));
    ASSERT_TRUE(stand.IsElementDocument());
    CmdApplyElementLayout command(app.get());
    command.SetDocument(&stand);
    command.SetElement(proKeyObj(kElement, kVariant));
    command.SetLayout(rafKeyObj(kZebra));
    command.SetResolveOverflow(1);
    ASSERT_EQ(command.Do(), 0) << log.All();
    // Resolving overflow is switched on, but the double reports a count of zero, and the command
    // ends after a single pass.
    EXPECT_EQ(command.GetPasses(), 1);
    std::vector<std::string> calls;
    // Keeps calls whose text starts with the service name and cuts each at its attachment part; a
    // call without one is kept whole, since substr then gets npos.
    for (const std::string &call : server.TakeSoapCalls())
        if (call.rfind("EleLayoutService.", 0) == 0)
            calls.push_back(call.substr(0, call.find("[attachment")));
    // Comparing the whole list also fixes the number of requests: a second layout call would fail
    // here.
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "EleLayoutService.applyElementLayout(attachmentId=8650158750002030483895161215936,"
                         "vgbKey=14700100,elementKey=14700951,variantKey=14700960,username=EDITOR,applyGlobal=false,"
                         "addMissingComponents=true)"}));
    // The update saw the component where the raster puts it.
    EXPECT_EQ(module.updates, (std::vector<std::string>{"element 14700951 placed at 65536,131072 counted"}));
    // The element document's element keeps its layout and placement state.
    EXPECT_EQ(element->GetData().prorafkeyi, layoutBefore);
    EXPECT_EQ(element->GetData().propfgs, placedBefore);
}

} // namespace apply_layout_standin_test
