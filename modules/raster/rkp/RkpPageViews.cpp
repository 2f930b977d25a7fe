#include "modules/raster/rkp/RkpPageViews.h"

namespace {

// "Distribution": the three options one below the other.
constexpr const char kRkpPageViews[] =
    "view 30148\n"
    "panel 0xAD55C class 0xAD003 frame 0 0 560 420 text \"Distribution\"\n"
    "  checkbox 0xAD59F frame 15 15 545 35 text \"Repeat on every page\"\n"
    "  checkbox 0xAD5A0 frame 15 45 545 65 text \"Allow distribution across multiple pages\"\n"
    "  checkbox 0xAD5A1 frame 35 75 545 95 text \"Allow to decrease height of text box\"\n";

} // namespace

const char *RkpPageViewResources() {
    return kRkpPageViews;
}
