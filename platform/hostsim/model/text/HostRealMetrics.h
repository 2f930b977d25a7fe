// The composer's real-font mode (the host program's): a character advances its face's own advance
// (FontResolver, no hinting) × size × horizontal scale, plus tracking × size; the soft hyphen and
// line ends advance nothing. A line breaks after white space; a word wider than the line is broken
// where it stops fitting. Lines start at the paragraph's left indent (plus the first-line indent
// on a paragraph's first line) and end at its right indent; centred and right-aligned lines move by
// the room left, justified lines (but the last of their paragraph) widen their spaces to fill it.
// A tab reaches the paragraph's next stop (0x1B29, from the column's left edge) or a default stop,
// aligned as the stop says, as the attribute-aware fixed metrics do. A line is as high as the
// largest line height of its characters (their leading, else 120 % of their size).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/sdk/IDataBase.h"

namespace hostsim {

class HostRealMetrics {
public:
    // Whether the session composes with the real fonts.
    static bool Active();
    // One line of the text from start (before end) in a column width wide from left; the position
    // after it, the line's height in height.
    static int32_t ComposeLine(IDataBase *db, UID story, const std::u16string &text, int32_t start, int32_t end,
                               double left, double width, std::vector<ComposedRunData> &runs, double &height,
                               const std::function<bool(int32_t)> &isBreak);
    // The advance of the character at the position as the composer measures it (without
    // justification or tabs).
    static double Advance(IDataBase *db, UID story, const std::u16string &text, int32_t position);
};

} // namespace hostsim
