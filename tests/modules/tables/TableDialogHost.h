// What the table dialogs' tests share: the headless host with the plug-in's window slots and
// the table dialogs' view resources, the texts the dialogs show, the alerts recorded, and the
// open dialog's widgets read as the user sees them.
#pragma once

#include "ix/core/IxAlert.h"
#include "ix/window/IxControl.h"
#include "ix/window/IxWindow.h"
#include "modules/tables/TableDialogViews.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/host/ui/dialogs/DialogHost.h"

#include <string>
#include <vector>

namespace tabledialoghost {

// The framework's OK and Cancel buttons.
constexpr WidgetID kOkButton = uitesthooks::kOk;
constexpr WidgetID kCancelButton = uitesthooks::kCancel;

struct TableDialogHost : dialoghost::DialogHost {
    TableDialogHost() {
        uitesthooks::Alerts().clear();
        AddViews(TableDialogViewResources());
        for (const auto &[id, text] :
             std::vector<std::pair<int32_t, std::u16string>>{{0x60581, u"wrap"},
                                                             {0x60582, u"join"},
                                                             {0x6057D, u"none"},
                                                             {0x6057E, u"all"},
                                                             {0x60583, u"all without paragraph"},
                                                             {0x60007, u"<none>"},
                                                             {0x60584, u"Columns"},
                                                             {0x606B4, u"Available fields"},
                                                             {0x30006, u"Criterion %d"},
                                                             {0x30007, u"dependent fields"}})
            plugin.texts[id] = text;
    }
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &uitesthooks::RecordAlert};
};

inline bool Enabled(IWindow *window, WidgetID id) {
    IControlView *view = dialoghost::Widget(window, id);
    return view && view->IsEnabled();
}
inline bool Shown(IWindow *window, WidgetID id) {
    IControlView *view = dialoghost::Widget(window, id);
    return view && view->IsVisible(0);
}
inline bool Checked(IWindow *window, WidgetID id) {
    InterfacePtr<ITriStateControlData> box(dialoghost::Widget(window, id), ITriStateControlData::kDefaultIID);
    return box && box->IsSelected();
}
inline std::vector<std::u16string> Entries(IWindow *window, WidgetID id) {
    std::vector<std::u16string> texts;
    InterfacePtr<IStringListControlData> items(dialoghost::Widget(window, id), IStringListControlData::kDefaultIID);
    for (int32_t i = 0; items && i < items->Length(); ++i)
        texts.push_back(items->GetString(i).GetUTF16());
    return texts;
}
// The framework's control of a widget, for what only the dialog knows (a popup's index, a
// picture button's picture).
template <class Control> Control *ControlOf(IxWindow &window, int32_t id) {
    return static_cast<Control *>(window.GetControlManager().FindControl(id));
}

} // namespace tabledialoghost
