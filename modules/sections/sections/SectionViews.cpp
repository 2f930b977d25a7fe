#include "modules/sections/sections/SectionViews.h"

namespace {

// The button row, then the spread list that fills the rest.
constexpr const char kSectionViews[] =
    "view 30126\n"
    "panel 0xAD446 class 0xAD003 frame 0 0 300 200 text \"Section Document\"\n"
    "  imagebutton 0xAD501 frame 5 5 27 27\n"
    "  imagebutton 0xAD502 frame 27 5 49 27\n"
    "  imagebutton 0xAD503 frame 49 5 71 27\n"
    "  imagebutton 0xAD504 frame 75 5 97 27\n"
    "  imagebutton 0xAD505 frame 97 5 119 27\n"
    "  panel 0xAD506 class 0xAD001 frame 0 30 300 200\n";

} // namespace

const char *SectionViewResources() {
    return kSectionViews;
}
