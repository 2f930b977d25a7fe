/*
 * Searches for the width by trial: each trial sets a size and asks whether the text is overset. An
 * overset box is enlarged first, a fitting one halved first; both then share the bisection between
 * lo and hi.
 */
#include "modules/pictures/InfoBoxFit.h"

int32_t InfoBoxFit::Fit(double width, double height, Frame &frame) {
    double lo = 0, hi = 0;
    bool overset = false;
    if (const int32_t rc = frame.IsOverset(overset))
        return rc;
    auto resize = [&frame, &overset](double w, double h) {
        if (const int32_t rc = frame.Resize(w, h))
            return rc;
        return frame.IsOverset(overset);
    };
    if (overset) {
        // Wider first, to 1.5 and 2.25 times the first width at most.
        hi = width;
        const double limit = 2 * width;
        // 100 becomes 150, then 225, which exceeds the limit of 200 and ends the widening.
        while (overset && hi <= limit) {
            hi = width * 3 / 2;
            width = hi;
            if (const int32_t rc = resize(width, height))
                return rc;
        }
        const double heightLimit = 5 * height;
        while (overset && height <= heightLimit) {
            height += 3;
            if (const int32_t rc = resize(width, height))
                return rc;
            if (!overset)
                height += 2;
        }
    } else {
        hi = width;
        // A text that fits any width (an empty one) must not halve the box forever.
        while (!overset && width > kNarrowest) {
            // lo follows the halved width while hi stays at the first one: 100 that fits at 50 but
            // not at 25 leaves 25 to 100 for the bisection.
            lo = width / 2;
            width = lo;
            if (const int32_t rc = resize(width, height))
                return rc;
        }
    }
    while (hi - lo > 30) {
        const double mid = (hi + lo) / 2;
        if (const int32_t rc = resize(mid, height))
            return rc;
        if (overset)
            lo = mid;
        else
            hi = mid;
    }
    // After a last trial that was too narrow the frame goes back to hi.
    if (overset)
        return frame.Resize(hi, height);
    return 0;
}
