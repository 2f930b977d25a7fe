// What a test plug-in does when it is loaded: walks the start-up table's rows that its host
// libraries fill, as the system's start-up does, then makes its plug-in object; unloading undoes
// both in reverse order.
#pragma once

#include <cstdint>

#include "base/core/misc/ZTStartup.h"
#include "tests/support/ErrorRecorder.h"

// The rows of the libraries the test plug-ins are built of (generated from the start-up table).
extern const ZTStartupRow kVeskStartupRows[];
extern const int32_t kVeskStartupRowCount;

template <class Plugin> struct TestPlugInBoot {
    TestPlugInBoot() {
        ZTWalkStartup(kVeskStartupRows, kVeskStartupRowCount);
        plugin = new Plugin();
    }
    ~TestPlugInBoot() {
        delete plugin;
        ZTUnwindStartup(kVeskStartupRows, kVeskStartupRowCount);
    }
    TestPlugInBoot(const TestPlugInBoot &) = delete;
    TestPlugInBoot &operator=(const TestPlugInBoot &) = delete;

    testsupport::ErrorRecorder log{testsupport::ErrorRecorder::Catalogue::HexMessages};
    Plugin *plugin = nullptr;
};
