// The one test that no unattended work (automation, export, batch printing) is running, asked
// before anything shows a question or an error.
#pragma once

#include <cstdint>

// 1 when no unattended work runs. A module that is not installed counts as idle.
[[nodiscard]] int32_t NoBatchWorkRunning(int32_t flag);
