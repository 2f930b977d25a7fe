// What a test plug-in does when it is loaded: fills the start-up table's rows that its host
// libraries own, as the system's dynamic initialisation does, then makes its plug-in object;
// unloading undoes both in reverse order.
#pragma once

#include "base/core/misc/ZTHookSlotAccess.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InHostAlerts.h"
#include "host/core/IxNotifyImpl.h"
#include "host/core/IxPluginImpl.h"
#include "host/document/documents/InDocUtils.h"
#include "host/document/startup/InLibServiceData.h"
#include "host/ui/registry/InPlugInRegistry.h"
#include "tests/support/ErrorRecorder.h"

template <class Plugin> struct TestPlugInBoot {
    TestPlugInBoot() {
        ZTHookSlotAccess::Fill(IxPluginHostSlot, IxPluginImplRoutines);
        ZTHookSlotAccess::Fill(IxNotifyHostSlot, IxNotifyImplRoutines);
        ZTHookSlotAccess::Fill(InPlugInResourcesSlot, InPlugInRegistry);
        ZTHookSlotAccess::Fill(IxSessionDataSlot, InLibSessionData);
        ZTHookSlotAccess::Fill(IxProcessCommandSlot, IxCmdUtilsHostProcess);
        ZTHookSlotAccess::Fill(IxEventHostRoutinesSlot, InDocEventHostRoutines);
        ZTHookSlotAccess::Fill(IxHostAlertSlot, InHostAlerts);
        plugin = new Plugin();
    }
    ~TestPlugInBoot() {
        delete plugin;
        ZTHookSlotAccess::Clear(IxHostAlertSlot);
        ZTHookSlotAccess::Clear(IxEventHostRoutinesSlot);
        ZTHookSlotAccess::Clear(IxProcessCommandSlot);
        ZTHookSlotAccess::Clear(IxSessionDataSlot);
        ZTHookSlotAccess::Clear(InPlugInResourcesSlot);
        ZTHookSlotAccess::Clear(IxNotifyHostSlot);
        ZTHookSlotAccess::Clear(IxPluginHostSlot);
    }
    TestPlugInBoot(const TestPlugInBoot &) = delete;
    TestPlugInBoot &operator=(const TestPlugInBoot &) = delete;

    testsupport::ErrorRecorder log{testsupport::ErrorRecorder::Catalogue::HexMessages};
    Plugin *plugin = nullptr;
};
