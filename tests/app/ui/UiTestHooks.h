// What the dialogs' tests put in the host's hooks: the alerts recorded as their texts, and the
// INI the settings hook hands out; with the framework's OK and Cancel buttons.
#pragma once

#include "base/io/config/ZTWConfig.h"
#include "ix/core/IxAlert.h"
#include "platform/hostsim/sdk/PMTypes.h"
#include "tests/support/TestText.h"

#include <cstdint>
#include <string>
#include <vector>

namespace uitesthooks {

constexpr WidgetID kOk = 0x602;
constexpr WidgetID kCancel = 0x603;

// Each test clears them in its set-up.
inline std::vector<std::string> &Alerts() {
    static std::vector<std::string> alerts;
    return alerts;
}
inline int32_t RecordAlert(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    Alerts().push_back(testsupport::Narrow(text));
    return IxAlertOk;
}

// Set in a test's set-up, back to none in its tear-down.
inline ZTWConfig *&SettingsInUse() {
    static ZTWConfig *settings = nullptr;
    return settings;
}
inline ZTWConfig *Settings() {
    return SettingsInUse();
}

} // namespace uitesthooks
