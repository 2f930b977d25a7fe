// What the element data dialog tests share: the headless host for dialogs without a plug-in
// object of their own (the dialog runs in the demo session's) and the attribute categories.
#pragma once

#include "modules/elementdata/ElementDataViews.h"

#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/host/ui/dialogs/DialogHost.h"
#include "tests/modules/elementlists/ElementListsDemoSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace elementdatatest {

// Categories of the shop's catalogue type: "Dimensions" with "Heavy" below it, and an empty
// "Care"; the load goes under both "Dimensions" and "Heavy", the length nowhere.
// The shop's attribute categories: "Dimensions" with "Heavy" below it and an empty "Care"; the
// load filed under "Dimensions" and "Heavy".
inline constexpr const char *kAttributeCategorySql[] = {
    "INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) VALUES "
    "(15200090, 0, 0, 'Dimensions', 15200001, 3, 7, 0), (15200091, 0, 15200090, 'Heavy', 15200001, 3, 7, 0), "
    "(15200092, 0, 0, 'Care', 15200001, 3, 7, 0)",
    "INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES "
    "(15200090, 0, 15200051, 7, 1, 0), (15200091, 0, 15200051, 7, 1, 0)"};

inline bool OkEnabled(IWindow *window) {
    IControlView *view = dialoghost::Widget(window, uitesthooks::kOk);
    return view && view->IsEnabled();
}

struct DialogHost {
    DialogHost() {
        std::string error;
        EXPECT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, ElementDataViewResources());
    }
    void Step(hostsim::HostUI::DialogStep step) { hostsim::HostUI::Get().QueueDialogStep(std::move(step)); }
    dialoghost::UseUI ui;
    testsupport::HostDriver host;
    hosttest::HostSlots slots;
    hosttest::SessionSlots sessionSlots;
    testsupport::ScopedSlot<IxWindowHost> windowSlot{IxWindowHostSlot, IxWindowImplRoutines};
    testsupport::ScopedSlot<IxControlHost> controlSlot{IxControlHostSlot, IxControlImplRoutines};
};

} // namespace elementdatatest
