// Records what the progress display would show, as (text, value) pairs; cancels when told. The
// display shows at most three notifications a second: with passAll every one is let through, so
// that a test sees each Update its code made.
#pragma once

#include "base/core/object/ZTNotify.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

class RecordingNotifier : public ZTNotify {
public:
    int32_t Notify(const char *text, int16_t value) override {
        shown.emplace_back(text, value);
        if (passAll)
            m_lastTick = 0;
        return cancelAfter >= 0 && static_cast<int>(shown.size()) > cancelAfter ? 1 : 0;
    }
    int16_t GetShowLevel() override { return 10; }
    void Show(int32_t) override {}
    void Hide() override {}
    void SetHostBarFlag(int32_t) override {}
    int32_t WasCancelled() override { return 0; }

    std::vector<std::pair<std::string, int16_t>> shown;
    int cancelAfter = -1;
    bool passAll = false;
};

} // namespace testsupport
