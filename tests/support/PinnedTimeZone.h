// Pins the process's time zone for a scope: sets $TZ and has the date values read the zone anew
// (whatever dates earlier tests made), and on leaving puts $TZ back and has them read it again.
// Tests of written and read date texts pin "Europe/Berlin" this way.
#pragma once

#include "base/core/value/ZTDatum.h"
#include "tests/support/ScopedEnv.h"

#include <optional>
#include <string>

namespace testsupport {

class PinnedTimeZone {
public:
    explicit PinnedTimeZone(const std::string &zone) {
        m_env.emplace("TZ", zone);
        ZTDatumResetZone();
    }
    PinnedTimeZone(const PinnedTimeZone &) = delete;
    PinnedTimeZone &operator=(const PinnedTimeZone &) = delete;
    ~PinnedTimeZone() {
        m_env.reset();
        ZTDatumResetZone();
    }

private:
    std::optional<ScopedEnv> m_env;
};

} // namespace testsupport
