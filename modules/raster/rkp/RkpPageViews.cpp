#include "modules/raster/rkp/RkpPageViews.h"

namespace {

// "Distribution": the three options one below the other.
constexpr const char kRkpPageViews[] =
    "view 30148\n"
    "panel 0xAD55C class 0xAD003 frame 0 0 560 420 text \"Distribution\"\n"
    "  checkbox 0xAD59F frame 15 15 545 35 text \"Repeat on every page\"\n"
    "  checkbox 0xAD5A0 frame 15 45 545 65 text \"Allow distribution across multiple pages\"\n"
    "  checkbox 0xAD5A1 frame 35 75 545 95 text \"Allow to decrease height of text box\"\n"
    // "Relations": a popup per side, or the two lines saying why there are none.
    "view 30140\n"
    "panel 0xAD554 class 0xAD003 frame 0 0 560 420 text \"Relations\"\n"
    "  statictext 0xAD57D frame 15 15 95 35 text \"Left\"\n"
    "  statictext 0xAD57F frame 15 45 95 65 text \"Right\"\n"
    "  statictext 0xAD579 frame 15 75 95 95 text \"Top\"\n"
    "  statictext 0xAD57B frame 15 105 95 125 text \"Bottom\"\n"
    "  popup 0xAD57E frame 100 15 545 35\n"
    "  popup 0xAD580 frame 100 45 545 65\n"
    "  popup 0xAD57A frame 100 75 545 95\n"
    "  popup 0xAD57C frame 100 105 545 125\n"
    "  statictext 0xAD581 frame 15 15 545 35 text \"If either of the options Size or Position is\"\n"
    "  statictext 0xAD582 frame 15 40 545 60 text \"activated it is not possible to define layout relations.\"\n";

} // namespace

const char *RkpPageViewResources() {
    return kRkpPageViews;
}
