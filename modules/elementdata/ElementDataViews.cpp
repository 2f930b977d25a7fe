#include "modules/elementdata/ElementDataViews.h"

namespace {

// OK and Cancel carry the framework's ids 0x602 and 0x603; the tree is the plug-in's tree panel
// (class 0xAD0FA) with the cell editor panel (class 0xAD0F4) beside it. The sizes are the
// dialog's smallest, which its resizing grows from.
constexpr const char kViews[] =
    // Select attributes: the attribute tree above the buttons.
    "view 20041\n"
    "dialog 0xAD329 class 0xAD0F0 frame 0 0 346 300 text \"Select attributes\"\n"
    "  panel 0xAD515 class 0xAD0FA frame 15 15 331 240\n"
    "  panel 0xAD005 class 0xAD0F4 frame 0 0 0 0\n"
    "  button 0x603 frame 160 260 240 280 text \"Cancel\"\n"
    "  button 0x602 frame 250 260 330 280 text \"OK\"\n";

} // namespace

const char *ElementDataViewResources() {
    return kViews;
}
