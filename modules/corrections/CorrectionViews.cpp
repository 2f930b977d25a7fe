#include "modules/corrections/CorrectionViews.h"

namespace {

// The correction dialog: title and description with their labels, who created it, the done and
// global switches over the button row. OK and Cancel carry the framework's ids 0x602 and 0x603.
constexpr const char kViews[] =
    "view 20025\n"
    "dialog 0xAD319 class 0xAD0F0 frame 0 0 400 260 text \"Edit correction mark\"\n"
    "  statictext 0xAD515 frame 15 15 125 35 text \"Title\"\n"
    "  edit 0xAD516 frame 130 15 385 35\n"
    "  statictext 0xAD517 frame 15 45 125 65 text \"Description\"\n"
    "  edit 0xAD518 frame 130 45 385 120\n"
    "  statictext 0xAD519 frame 15 130 125 150 text \"Created by\"\n"
    "  edit 0xAD51A frame 130 130 385 150\n"
    "  checkbox 0xAD51B frame 15 165 115 180 text \"Completed\"\n"
    "  checkbox 0xAD51C frame 15 195 115 210 text \"Global\"\n"
    "  button 0x602 frame 200 225 290 245 text \"OK\"\n"
    "  button 0x603 frame 295 225 385 245 text \"Cancel\"\n";

} // namespace

const char *CorrectionViewResources() {
    return kViews;
}
