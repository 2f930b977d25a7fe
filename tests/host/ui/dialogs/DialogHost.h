// What the dialog tests share: the headless host with its widgets, the plug-in's implementations
// and classes, the framework's window and control slots filled as start-up fills them, a plug-in
// object whose texts a test sets, and small helpers that act on a dialog's widgets as a user does.
#pragma once

#include <map>
#include <string>

#include "host/ui/controls/IxControlImplRoutines.h"
#include "host/ui/dialogs/IxDialogImpl.h"
#include "ix/window/IxControl.h"
#include "ix/window/IxDialog.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/ui/HostUI.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"

namespace dialoghost {

// The plug-in object, with texts by id.
class TextPlugin : public hosttest::RecordingPlugin {
public:
    std::map<int32_t, std::u16string> texts;
    int32_t GetText(int32_t textId, ZTWString &out) override {
        auto it = texts.find(textId);
        out = it == texts.end() ? ZTWString() : ZTWString(it->second.c_str());
        return 0;
    }
};

struct UseUI {
    UseUI() { hostsim::UseHostUI(); }
};

struct DialogHost {
    DialogHost() {
        std::string error;
        EXPECT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
    }

    void AddViews(const std::string &text) { hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, text); }
    void Step(hostsim::HostUI::DialogStep step) { hostsim::HostUI::Get().QueueDialogStep(std::move(step)); }

    UseUI ui;
    testsupport::HostDriver host;
    hosttest::HostSlots slots;
    hosttest::SessionSlots sessionSlots;
    testsupport::ScopedSlot<IxWindowHost> windowSlot{IxWindowHostSlot, IxWindowImplRoutines};
    testsupport::ScopedSlot<IxControlHost> controlSlot{IxControlHostSlot, IxControlImplRoutines};
    TextPlugin plugin;
};

// The widget of a dialog window's panel, 9999 levels deep (not counted), or null.
inline IControlView *Widget(IWindow *window, WidgetID id) {
    IControlView *panel = window ? window->GetDialogPanel() : nullptr;
    InterfacePtr<IPanelControlData> data(panel, IPanelControlData::kDefaultIID);
    if (!data)
        return nullptr;
    return panel->GetWidgetID() == id ? panel : data->FindWidget(id, 9999);
}

// The tag the widget holds; -1 without the widget.
inline int32_t TagOf(IWindow *window, WidgetID id) {
    IControlView *view = Widget(window, id);
    return view ? view->GetTag() : -1;
}

// The text style of a static text widget; -1 without the widget or its text attributes.
inline int32_t TextStyleOf(IWindow *window, WidgetID id) {
    InterfacePtr<IStaticTextAttributes> attributes(Widget(window, id), IStaticTextAttributes::kDefaultIID);
    return attributes ? attributes->GetStyle() : -1;
}

// A change of the widget, as the host sends it when the user acts on it.
inline void Send(IWindow *window, WidgetID id, ClassID change, PMIID protocol) {
    InterfacePtr<ISubject> subject(Widget(window, id), ISubject::kDefaultIID);
    ASSERT_TRUE(subject) << "no widget " << id;
    subject->Change(change, protocol, nullptr);
}

inline void Click(IWindow *window, WidgetID id) {
    Send(window, id, 0x768, 0x602);
}

// The close box of the dialog window.
inline void CloseBox(IWindow *window) {
    InterfacePtr<ISubject> subject(window, ISubject::kDefaultIID);
    ASSERT_TRUE(subject);
    subject->Change(0x119, 0x112, nullptr);
}

} // namespace dialoghost
