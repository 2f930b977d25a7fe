// The composer's attribute-aware fixed metrics, for tests that fit text to a width by hand.
//
// Switched on, a character advances size × w(c) × horizontal scale / 100, w(c) from a small table
// in hundredths of the point size and size (0x1B03) and scale (0x1B06) the character's own or its
// style's (10 and 1 without); no kerning, no hyphenation. A tab reaches the paragraph's next stop
// (0x1B29) after its start, or a default stop every kDefaultTabStep after the last one, aligned as
// the stop says: its field (up to the next tab or line end) starts there (left, 0), is centred on
// it (1), ends there (2) or has its alignment character there (3; ends there without one). A line
// breaks only before the character that would pass its column's right edge, or after a line end.
// Off, the composer keeps its plain fixed widths.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/sdk/IDataBase.h"

namespace hostsim {

class HostTabMetrics {
public:
    static constexpr double kDefaultTabStep = 36.0;

    struct Stop {
        double position = 0;
        int32_t alignment = 0;
        int32_t alignChar = 0;
    };
    // The paragraph's own tab stops at p, else its style's or those of the styles it is based on,
    // by position; the real-font composer reads them the same way.
    static std::vector<Stop> ParagraphStops(IDataBase *db, UID story, int32_t p);
    // The first stop after x, else a default stop every kDefaultTabStep after the last one.
    static Stop NextStop(const std::vector<Stop> &stops, double x);
    // Where a tab's field starts so that the stop aligns it: field is the field's width, before the
    // width up to its alignment character (negative: none).
    static double FieldStart(const Stop &stop, double field, double before);

    // The switch; tests set it for their own documents and clear it after.
    static bool &Enabled();
    // w(c): hundredths of the point size.
    static double WidthUnits(char16_t c);
    // One line as HostText::ComposeRuns does it, with the metrics above; the position after it.
    static int32_t ComposeRuns(IDataBase *db, UID story, const std::u16string &text, int32_t start, int32_t end,
                               double left, double width, std::vector<ComposedRunData> &runs,
                               const std::function<bool(int32_t)> &isBreak);
};

} // namespace hostsim
