// What the common dialogs' tests share: the headless host with the plug-in's classes and window
// slots (tests/host/ui/dialogs/DialogHost.h), the common dialogs' view resources, the framework's
// button texts, and the open dialog's widgets read as the user sees them.
#pragma once

#include "app/ui/UiViewResources.h"
#include "ix/core/IxTexts.h"
#include "tests/host/ui/dialogs/DialogHost.h"

#include <string>

namespace uidialoghost {

struct UiDialogHost : dialoghost::DialogHost {
    UiDialogHost() {
        AddViews(UiViewResources());
        plugin.texts[IxMsg::YES] = u"Yes";
        plugin.texts[IxMsg::NO] = u"No";
        plugin.texts[IxMsg::OK] = u"OK";
        plugin.texts[IxMsg::CANCEL] = u"Cancel";
        plugin.texts[(188 << 16) | 3] = u"<< Details";
    }
};

// A click as the user makes it: a hidden or disabled widget cannot be clicked (the host reports
// the attempt as a fault of the test).
inline bool Click(IWindow *window, WidgetID id) {
    return hostsim::user::Click(window, id);
}

inline PMRect Frame(IWindow *window, WidgetID id) {
    IControlView *view = dialoghost::Widget(window, id);
    return view ? view->GetFrame() : PMRect();
}
inline bool Shown(IWindow *window, WidgetID id) {
    IControlView *view = dialoghost::Widget(window, id);
    return view && view->IsVisible(0);
}
inline bool Enabled(IWindow *window, WidgetID id) {
    IControlView *view = dialoghost::Widget(window, id);
    return view && view->IsEnabled();
}
inline std::u16string TextOf(IWindow *window, WidgetID id) {
    return hostsim::user::ShownText(window, id);
}
inline PMRect WindowFrame(IWindow *window) {
    return window->GetDialogPanel()->GetFrame();
}

} // namespace uidialoghost

#include "app/core/AppErrHand.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "managers/registry/DataModelFactory.h"

#include <initializer_list>
#include <map>

namespace uidialoghost {

// The application object as the dialogs reach it: the test's manager factory and INI, and the
// framework's button texts.
class TestApp : public VeskLayoutAppImpl {
public:
    DataModelFactory *GetDataModelFactory() override { return factory ? *factory : nullptr; }
    AppErrHand *GetErrorHandler() override { return errorHandler; }
    int32_t GetText(int32_t textId, ZTWString &out) override {
        auto it = texts.find(textId);
        out = it == texts.end() ? ZTWString() : ZTWString(it->second.c_str());
        return 0;
    }
    // Where the test keeps its factory (made in its SetUp).
    DataModelFactory *const *factory = nullptr;
    // The log the support lines go to; not owned.
    AppErrHand *errorHandler = nullptr;
    std::map<int32_t, std::u16string> texts{
        {IxMsg::YES, u"Yes"}, {IxMsg::NO, u"No"}, {IxMsg::OK, u"OK"}, {IxMsg::CANCEL, u"Cancel"}};
};

// The host as in DialogHost, with the application object as the plug-in object (the host keeps
// one) and the view resources of the dialogs under test added before the common ones.
template <class App>
struct AppDialogHostOf {
    AppDialogHostOf() : AppDialogHostOf(std::initializer_list<const char *>{}) {}
    explicit AppDialogHostOf(std::initializer_list<const char *> views) {
        std::string error;
        EXPECT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
        for (const char *view : views)
            hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, view);
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, UiViewResources());
    }
    void Step(hostsim::HostUI::DialogStep step) { hostsim::HostUI::Get().QueueDialogStep(std::move(step)); }

    dialoghost::UseUI ui;
    testsupport::HostDriver host;
    hosttest::HostSlots slots;
    hosttest::SessionSlots sessionSlots;
    testsupport::ScopedSlot<IxWindowHost> windowSlot{IxWindowHostSlot, IxWindowImplRoutines};
    testsupport::ScopedSlot<IxControlHost> controlSlot{IxControlHostSlot, IxControlImplRoutines};
    App app;
};
using AppDialogHost = AppDialogHostOf<TestApp>;

} // namespace uidialoghost
