// A dialog whose host panel is an open window's panel, its widgets added in code from the headless
// host's widget classes, with the control and window slots filled as start-up fills them. Controls are set up as the
// window's host observer does it (Init, then attached); a widget change is handed to the control the way the observer
// dispatches it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/IxWindowImpl.h"
#include "host/ui/controls/IxControlImpl.h"
#include "host/ui/controls/IxControlImplRoutines.h"
#include "host/ui/controls/IxDispatchParam.h"
#include "host/ui/dialogs/IxDialogImpl.h"
#include "ix/window/IxControl.h"
#include "ix/window/IxControlManager.h"
#include "ix/window/IxDialog.h"
#include "ix/window/IxWindow.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"

namespace controlshost {

// The headless host's widget classes.
constexpr ClassID kPanel = 0x7F0021;
constexpr ClassID kDialogPanel = 0x7F0022;
constexpr ClassID kButton = 0x7F0023;
constexpr ClassID kCheckBox = 0x7F0024;
constexpr ClassID kRadioButton = 0x7F0025;
constexpr ClassID kRadioGroup = 0x7F0026;
constexpr ClassID kEdit = 0x7F0027;
constexpr ClassID kStaticText = 0x7F0028;
constexpr ClassID kPopup = 0x7F0029;
constexpr ClassID kImageButton = 0x7F002A;
constexpr ClassID kSplitBar = 0x7F002B;
constexpr ClassID kTabSelector = 0x7F002C;

// A dialog that logs its control events as "widget:event".
class Dialog : public IxDialog {
public:
    explicit Dialog(int32_t windowId = 0xAD7F0) : IxDialog(windowId, 20001, -1, 0) {}
    void OnControlEvent(int32_t widgetId, int32_t event) override {
        events.push_back(std::to_string(widgetId) + ":" + std::to_string(event));
    }
    std::vector<std::string> events;
};

class ControlsHost {
public:
    ControlsHost() {
        std::string error;
        EXPECT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
        // A bare dialog window of the host's own panel class: nothing of the plug-in observes it.
        host.AddViewResource(IxPlugin::PluginId, "view 30001\ndialog 1 frame 0 0 400 300\n");
        window = host.OpenDialog(IxPlugin::PluginId, 30001);
        EXPECT_NE(window, nullptr) << ::testing::PrintToString(host.UIErrors());
        if (window) {
            panel = Counted(window->GetDialogPanel());
        }
        dialog = new Dialog();
        if (dialog->GetImpl())
            dialog->GetImpl()->SetHostObject(panel.get());
    }
    ~ControlsHost() {
        if (dialog && dialog->GetImpl())
            dialog->GetImpl()->SetHostObject(nullptr);
        delete dialog;
        if (window && window->IsOpen())
            window->Close();
    }
    ControlsHost(const ControlsHost &) = delete;
    ControlsHost &operator=(const ControlsHost &) = delete;

    static InterfacePtr<IControlView> Counted(IControlView *view) {
        if (view)
            view->AddRef();
        return InterfacePtr<IControlView>(view);
    }
    static InterfacePtr<IControlView> MakeWidget(ClassID cls, WidgetID id, const PMRect &frame) {
        InterfacePtr<IControlView> view(static_cast<IControlView *>(CreateObject(cls, IControlView::kDefaultIID)));
        if (view)
            view->Init(id, frame, 0);
        return view;
    }
    // A widget added to a panel (the dialog's by default); the panel holds it.
    IControlView *Add(ClassID cls, WidgetID id, const PMRect &frame, IControlView *parent = nullptr) {
        InterfacePtr<IControlView> view = MakeWidget(cls, id, frame);
        InterfacePtr<IPanelControlData> children(parent ? parent : panel.get(), IPanelControlData::kDefaultIID);
        if (!view || !children) {
            ADD_FAILURE() << "widget class " << cls << " or its panel is missing";
            return nullptr;
        }
        children->AddWidget(view.get(), -1, 0);
        return view.get();
    }
    // As the window's host observer sets a control up once the widgets exist.
    static void Connect(IxControl *control) {
        IxControlImpl *impl = control->GetImpl();
        ASSERT_NE(impl, nullptr);
        ASSERT_EQ(control->Attach(), 0);
        impl->Init();
        impl->SetAttached(1);
    }
    // A page made in code shown on the dialog's panel: its controls made (it must make
    // controlCount and report no failure), then set up as the host observer sets them up.
    template <class Page> void ShowPage(Page &page, int32_t controlCount) {
        ASSERT_NE(page.GetImpl(), nullptr);
        page.GetImpl()->SetHostObject(panel.get());
        page.CreateControls();
        ASSERT_EQ(page.GetCreateResult(), 0);
        IxControlManager &pageControls = page.GetControlManager();
        ASSERT_EQ(pageControls.GetCount(), controlCount);
        for (int32_t i = 0; i < pageControls.GetCount(); ++i) {
            pageControls.GetAt(i)->GetImpl()->Init();
            pageControls.GetAt(i)->GetImpl()->SetAttached(1);
        }
    }
    // The page off the panel before it goes.
    static void HidePage(IxWindow *page) {
        if (page && page->GetImpl())
            page->GetImpl()->SetHostObject(nullptr);
    }
    // The observer's dispatch of one widget message to one control: 1 when it handled it.
    static int32_t Dispatch(IxControl *control, int32_t widgetId, int32_t protocol, int32_t change) {
        IxControlImpl *impl = control->GetImpl();
        if (!impl || !impl->OwnsWidget(widgetId))
            return 0;
        return impl->HandleChange(IxDispatchParam(widgetId, protocol, change));
    }
    template <class I> static InterfacePtr<I> Face(IControlView *widget) {
        return InterfacePtr<I>(widget, I::kDefaultIID);
    }
    static std::string Text(IControlView *widget) {
        InterfacePtr<ITextControlData> text = Face<ITextControlData>(widget);
        return text ? text->GetString().GetUTF8String() : std::string("<no text>");
    }

    testsupport::HostDriver host;
    hosttest::SessionSlots session;
    testsupport::ScopedSlot<IxControlHost> controls{IxControlHostSlot, IxControlImplRoutines};
    testsupport::ScopedSlot<IxWindowHost> windows{IxWindowHostSlot, IxWindowImplRoutines};
    IWindow *window = nullptr;
    InterfacePtr<IControlView> panel;
    Dialog *dialog = nullptr;
};

} // namespace controlshost
