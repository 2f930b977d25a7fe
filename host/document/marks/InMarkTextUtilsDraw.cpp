#include <atomic>

#include "host/document/marks/InMarkTextUtils.h"

namespace in_mark_text_utils_draw {

// Drawing happens on the main thread; atomic all the same, the switch is process-wide.
std::atomic<int32_t> g_drawMarks{1};

} // namespace in_mark_text_utils_draw

void InMarkTextUtils::SetDrawMarks(int32_t on) {
    in_mark_text_utils_draw::g_drawMarks = on != 0 ? 1 : 0;
}

int32_t InMarkTextUtils::IsDrawingMarks() {
    return in_mark_text_utils_draw::g_drawMarks.load();
}
