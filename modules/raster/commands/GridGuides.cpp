/*
 * Positions turns a column count or width into one step width, works out how many steps fit
 * between the margins and walks them from the leading one. OnPage decides by page side whether a
 * line is drawn. Neither keeps any state.
 */
#include "modules/raster/commands/GridGuides.h"

#include <cmath>

namespace GridGuides {

std::vector<double> Positions(double extent, bool byCount, double value, double gap, double lead, double trail,
                              bool *noRoom) {
    std::vector<double> out;
    if (noRoom)
        *noRoom = false;
    // A value of zero or less means no grid, not a lack of room, so noRoom stays false.
    if (value <= 0.0)
        return out;
    const double available = extent - (lead + trail);
    double width = value;
    if (byCount)
        width = value <= 1.0 ? available : (available - (value - 1.0) * gap) / value;
    // A zero width would make the count infinite (or NaN), a huge count one guide per step.
    const double count = available > 0.0 && width > 0.0 ? std::floor(available / width) : -1.0;
    if (!(count >= 0.0) || count > kMaxSteps) {
        if (noRoom)
            *noRoom = true;
        return out;
    }
    int32_t steps = static_cast<int32_t>(count);
    // With a gap the loop takes two edges at a time. Extent 210, three columns, gap 5 and margins
    // of 10 give width 60, count 3, steps 6 and guides at 10, 70, 75, 135, 140 and 200, the last
    // from the trailing margin.
    if (gap > 0.0)
        steps = 2 * steps - 1;
    if (trail != 0.0 || gap > 0.0)
        ++steps;
    const double limit = extent - trail;
    const auto whole = [](double x) { return std::floor(x + 0.5); };
    if (lead > 0.0)
        out.push_back(lead);
    for (int32_t i = 1; i <= steps;) {
        if (gap <= 0.0) {
            const double x = i * width + lead;
            if (x < extent)
                out.push_back(x);
            ++i;
        } else {
            const double left = (i / 2) * (width + gap) + lead + width;
            if (whole(left) < limit)
                out.push_back(left);
            const double right = (i + 1) / 2.0 * (width + gap) + lead;
            if (whole(right) < limit && i + 1 < steps - 1)
                out.push_back(right);
            i += 2;
        }
        if (i > steps && trail > 0.0 && limit < extent)
            out.push_back(limit);
    }
    return out;
}

bool OnPage(int32_t flags, bool leftPage) {
    // The 1 counts only as the whole value, not as a bit: 5 goes on left pages alone.
    if (flags == 1)
        return true;
    return leftPage ? (flags & 4) != 0 : (flags & (2 | 8)) != 0;
}

} // namespace GridGuides
