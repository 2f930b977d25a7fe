// The web-template palette made by the headless host: its buttons by the login, the listed
// templates and the context's current elements, and the preview asked of the stand-in server's
// preview service for the first selected template.
#include "modules/browser/PalWebPreviewList.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/proData.h"
#include "host/ui/dialogs/InPaletteUtilsRoutines.h"
#include "host/ui/listbox/IInListBoxDataProvider.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/core/IxSessionData.h"
#include "ix/window/IxControl.h"
#include "ix/window/IxPalleteUtils.h"
#include "modules/browser/ElementDialogViews.h"
#include "modules/browser/ModElement.h"
#include "modules/context/ModContext.h"
#include "platform/hostsim/ui/WidgetTree.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/managers/domain/WorkflowSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pal_web_preview_list_test {

using P = PalWebPreviewList;

// Runs the palette inside a headless dialog host: the fixture joins an element module, a context
// module and the palette to the host's app, and each test changes login, rows or current elements
// before reading button states or recorded service calls. Code that asks the session for its
// module manager gets this pointer, so SetUp fills it before building the palette and TearDown
// empties it. The tests rely on Calls() handing over the recorded calls and starting afresh.
IxModuleManager *g_previewModules = nullptr;

// Copies the session data already in the slot, so its other hooks stay, and replaces just the
// manager's. The lambda reads the global when called, which lets the slot be filled while the
// pointer is still null.
IxSessionData PreviewSession() {
    IxSessionData data = IxSessionDataSlot.Get();
    data.moduleManager = [] { return g_previewModules; };
    return data;
}

class PalWebPreviewListTest : public workflowsession::WorkflowSession {
protected:
    void SetUp() override {
        WorkflowSession::SetUp();
        // An ASSERT that fails in the base SetUp leaves only that function, so the failure has to
        // be asked for here.
        if (HasFatalFailure())
            return;
        g_previewModules = &modules;
        element.SetApp(&ui.app);
        context.SetApp(&ui.app);
        // Both modules are fixture members, so TearDown takes them out of the manager before they
        // are destroyed.
        modules.Add(&element);
        modules.Add(&context);
        palette = std::make_unique<PalWebPreviewList>(ui.app);
        ASSERT_NE(palette->GetImpl(), nullptr);
        palette->GetImpl()->CreateControls();
        palette->GetImpl()->InitControls();
        IxPaletteSetConfig set;
        ASSERT_EQ(IxPalleteUtils::CreatePalettes(set), 0);
        panel = ui.host.Panel(P::kWindowId);
        ASSERT_NE(panel, nullptr) << ui.host.DumpPanels();
        ui.host.ShowPanel(P::kWindowId);
    }
    void TearDown() override {
        // The palette goes first, while the modules and the app it was built on are still in
        // place; the base session ends last.
        palette.reset();
        modules.Remove(&context);
        modules.Remove(&element);
        element.SetApp(nullptr);
        context.SetApp(nullptr);
        g_previewModules = nullptr;
        WorkflowSession::TearDown();
    }
    // Answers refresh first, then preview. A control that is not found gives -1, so a missing
    // button cannot pass for a disabled one (0).
    std::pair<int32_t, int32_t> Enabled() {
        palette->UpdateControls();
        IxControl *refresh = palette->GetControlManager().FindControl(view_pal_web_preview_list::kImagebutton);
        IxControl *preview = palette->GetControlManager().FindControl(view_pal_web_preview_list::kPreview);
        return {refresh ? refresh->IsEnabled() : -1, preview ? preview->IsEnabled() : -1};
    }
    void Current(std::initializer_list<std::pair<int32_t, int32_t>> elements) {
        ZTObjArr keys;
        for (const auto &[key, variant] : elements)
            ASSERT_EQ(keys.Add(proKeyObj(key, variant)), 0);
        context.SetProducts(keys);
    }
    // The old selection is cleared first, so the given rows are the whole selection and an empty
    // list leaves none. A failing ASSERT leaves only this helper, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void SelectRows(std::initializer_list<int32_t> rows) {
        InterfacePtr<IInListBoxDataProvider> provider(hostsim::ui::FindInTree(panel, view_pal_web_preview_list::kPanel),
                                                      IInListBoxDataProvider::kDefaultIID);
        ASSERT_TRUE(provider);
        provider->ClearSelection(0);
        for (int32_t row : rows)
            provider->SelectRow(row, 0, 1, 0);
    }

    // Members are destroyed in reverse order: the host and the slots must be declared before the
    // modules and the palette to outlive them.
    uidialoghost::AppDialogHost ui{std::initializer_list<const char *>{ElementDialogViewResources()}};
    testsupport::ScopedSlot<IxPalleteUtilsHost> paletteUtils{IxPalleteUtilsHostSlot, InPaletteUtilsRoutines()};
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, PreviewSession()};
    IxModuleManager modules;
    ModElement element;
    ModContext context;
    std::unique_ptr<PalWebPreviewList> palette;
    IControlView *panel = nullptr;
};

TEST_F(PalWebPreviewListTest, TheButtonsFollowTheLoginTheTemplatesAndTheCurrentElements) {
    EXPECT_EQ(palette->GetClassName(), ZTWString(u"PalWebPreviewList"));
    palette->GetSizeLimits();
    int32_t minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
    palette->GetLimits(minWidth, minHeight, maxWidth, maxHeight);
    EXPECT_EQ(std::vector<int32_t>({minWidth, minHeight, maxWidth, maxHeight}),
              std::vector<int32_t>({207, 112, 2500, 1000}));
    // Nobody logged in: neither button.
    Current({{11, 100}});
    // An element is already current, so an empty context is not what keeps the preview off.
    EXPECT_EQ(Enabled(), std::make_pair(0, 0));

    // Up to here the app had no factory, which is the logged-out state.
    ui.app.factory = &factory;
    StartServer();
    // Logged in, nothing listed yet: only the refresh.
    EXPECT_EQ(Enabled(), std::make_pair(1, 0));
    ASSERT_TRUE(ui.host.ClickInPanel(P::kWindowId, view_pal_web_preview_list::kImagebutton)) << log.All();
    ASSERT_EQ(palette->GetListData().GetRowCount(), 2) << log.All();
    // Element 11/100, set before the login, is still current; with two templates listed the
    // preview has all it needs.
    EXPECT_EQ(Enabled(), std::make_pair(1, 1));
    // Without a current element there is nothing to preview.
    Current({});
    EXPECT_EQ(Enabled(), std::make_pair(1, 0));
}

TEST_F(PalWebPreviewListTest, ThePreviewTakesTheFirstSelectedTemplateAndTheCurrentElements) {
    ui.app.factory = &factory;
    StartServer();
    ASSERT_EQ(palette->RefreshTemplates(), 0) << log.All();
    // Row 1 is "Print", so a preview that simply took the top row would show up as "Shop".
    ASSERT_NO_FATAL_FAILURE(SelectRows({1}));
    // Throws away the calls made by login and refresh, so the next check sees the double click
    // alone.
    Calls();
    // No current element: a double click asks nothing.
    Current({});
    palette->OnControlEvent(view_pal_web_preview_list::kPanel, P::kDoubleClick);
    EXPECT_TRUE(Calls().empty());

    Current({{11, 100}, {12, 100}});
    palette->OnControlEvent(view_pal_web_preview_list::kPanel, P::kDoubleClick);
    // Keys and variants travel as two parallel lists matched by position: 11/100 and 12/100 become
    // proKeys 11, 12 and proKavKeys 100, 100.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"WebPreviewService.getPreviewURL(templateName=Print,proKeys=11,"
                                                 "proKeys=12,proKavKeys=100,proKavKeys=100)"}));
    // A plain click on the list previews nothing; with both templates chosen the first is taken.
    palette->OnControlEvent(view_pal_web_preview_list::kPanel, 0);
    EXPECT_TRUE(Calls().empty());
    ASSERT_NO_FATAL_FAILURE(SelectRows({0, 1}));
    ASSERT_TRUE(ui.host.ClickInPanel(P::kWindowId, view_pal_web_preview_list::kPreview));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"WebPreviewService.getPreviewURL(templateName=Shop,proKeys=11,"
                                                 "proKeys=12,proKavKeys=100,proKavKeys=100)"}));
    // No template chosen: nothing.
    ASSERT_NO_FATAL_FAILURE(SelectRows({}));
    // Two elements are still current, so the missing template alone stops the request, and that
    // counts as success.
    EXPECT_EQ(palette->ShowWebPreview(), 0);
    EXPECT_TRUE(Calls().empty());
}

} // namespace pal_web_preview_list_test
