/*
 * Supplies one text with four views: 20084 is the dialog with its tabs and buttons, and 30099 to
 * 30101 are the article, logo and symbol panels. The tabs line names none of the panels, so the
 * link between them is not made in this text. Nor does the text mark the value field as hidden.
 * The pieces join into a single string, so a line added without its closing \n would run into the
 * next one.
 */
#include "modules/picturesui/dialogs/SearchImageDunkaViews.h"

namespace {

// OK and Cancel carry the framework's ids 0x602 and 0x603; the value field and its label stay
// hidden until an attribute is chosen.
constexpr const char kSearchImageDunkaViews[] =
    "view 20084\n"
    "dialog 0xAD354 class 0xAD0F0 frame 0 0 460 250 text \"Search assets\"\n"
    "  tabs 0xAD501 frame 10 10 450 200\n"
    "  button 0xAD502 frame 10 215 90 235 text \"Reset\"\n"
    "  button 0x603 frame 270 215 350 235 text \"Cancel\"\n"
    "  button 0x602 frame 365 215 445 235 text \"OK\"\n"
    "view 30099\n"
    "panel 0xAFA73 class 0xAD003 frame 0 0 430 170 text \"Article\"\n"
    "  statictext 0xAD514 frame 10 10 110 28 text \"Article No.\"\n"
    "  edit 0xAD515 frame 115 10 420 28\n"
    "  statictext 0xAD516 frame 10 36 110 54 text \"Name\"\n"
    "  edit 0xAD517 frame 115 36 300 54\n"
    "  checkbox 0xAD518 frame 310 36 420 54 text \"Starts with\"\n"
    "  statictext 0xAD519 frame 10 62 110 80 text \"Attribute\"\n"
    "  popup 0xAD51A frame 115 62 420 80\n"
    "  statictext 0xAD51B frame 10 88 110 106 text \"Value\"\n"
    "  edit 0xAD51C frame 115 88 420 106\n"
    "view 30100\n"
    "panel 0xAFA74 class 0xAD003 frame 0 0 430 170 text \"Logo\"\n"
    "  statictext 0xAD51D frame 10 10 110 28 text \"Name\"\n"
    "  edit 0xAD51E frame 115 10 300 28\n"
    "  checkbox 0xAD51F frame 310 10 420 28 text \"Starts with\"\n"
    "view 30101\n"
    "panel 0xAFA75 class 0xAD003 frame 0 0 430 170 text \"Symbol\"\n"
    "  statictext 0xAD520 frame 10 10 110 28 text \"Name\"\n"
    "  edit 0xAD521 frame 115 10 300 28\n"
    "  checkbox 0xAD522 frame 310 10 420 28 text \"Starts with\"\n";

} // namespace

const char *SearchImageDunkaViewResources() {
    // The string has static storage: the pointer stays valid for the whole run, and the caller
    // must not free it.
    return kSearchImageDunkaViews;
}
