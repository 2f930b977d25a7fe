// What the debug palette's text actions take from the layout selection.
#pragma once

#include <cstdint>

class IxUIDRef;

namespace pal_debug {

// The text tool among the active tool kinds.
constexpr int16_t kTextToolKind = 2;

// The one selected item's story and the range the frame shows; false without exactly one item or
// without a story. The host-class test of the layout-object utilities is the graphic-frame test on
// this host, so it is not asked: it would refuse every text frame.
[[nodiscard]] bool SelectedFrameStory(IxUIDRef &story, int32_t &start, int32_t &end, int32_t &length);

} // namespace pal_debug
