#include "modules/compcmds/CompCommandViews.h"

namespace {

// OK and Cancel carry the framework's ids 0x602 and 0x603.
constexpr const char kViews[] =
    // The defaults for creating copy texts and copy-text boxes in other variants; the lower three
    // are the copy-text box options, 120 high with their gaps, and the buttons stand beside the
    // upper two, so the dialog without the options still has them.
    "view 20102\n"
    "dialog 0xAD36A class 0xAD0F0 frame 0 0 440 205 text \"Definition of defaults for the creation of components\"\n"
    "  checkbox 0xAD515 frame 15 15 325 35 text \"Also copy in other variants\"\n"
    "  checkbox 0xAD516 frame 15 40 325 60 text \"Place in other variants\"\n"
    "  checkbox 0xAD517 frame 15 75 325 95 text \"Copy text box local\"\n"
    "  checkbox 0xAD518 frame 35 100 325 120 text \"Create in all variants\"\n"
    "  checkbox 0xAD519 frame 35 125 325 145 text \"Place in all variants\"\n"
    "  button 0x602 frame 345 15 425 35 text \"OK\"\n"
    "  button 0x603 frame 345 40 425 60 text \"Cancel\"\n";

} // namespace

const char *CompCommandViewResources() {
    return kViews;
}
