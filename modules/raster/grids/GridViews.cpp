/*
 * Holds the layouts of the guide-grid dialog and palette as one text, which GridViewResources
 * hands out. A view line opens a layout; the lines under it describe one widget each by kind, id
 * and frame. Frames run left, top, right, bottom, and a nested radio button counts from its group:
 * Width at 20 in the Columns group at 185 lies at 205, level with its edit. The ids must agree
 * with the constants by which the classes attach their controls. The literals join into one
 * string, so each needs its own line end.
 */
#include "modules/raster/grids/GridViews.h"

namespace {

// The guide-grid dialog: the name, the four margins in their frame, columns and rows each by
// size or by number with a gap, the bleeding-edge guide and the guide-line flag above OK.
constexpr const char kGridViews[] =
    "view 20037\n"
    "dialog 0xAD325 class 0xAD0F0 frame 0 0 420 430 text \"Specify guide grid\"\n"
    "  statictext 0xAD533 frame 15 15 110 35 text \"Name\"\n"
    "  edit 0xAD534 frame 115 15 405 35\n"
    "  radiogroup 0xAD543 frame 15 45 405 175 text \"Margin\"\n"
    "  checkbox 0xAD535 frame 25 65 395 85 text \"All sides equal\"\n"
    "  statictext 0xAD536 frame 25 95 110 115 text \"Top\"\n"
    "  edit 0xAD537 frame 115 95 195 115\n"
    "  popup 0xAD538 frame 200 95 280 115\n"
    "  statictext 0xAD539 frame 25 120 110 140 text \"Bottom\"\n"
    "  edit 0xAD53A frame 115 120 195 140\n"
    "  popup 0xAD53B frame 200 120 280 140\n"
    "  statictext 0xAD53C frame 25 145 70 165 text \"Outer\"\n"
    "  edit 0xAD53D frame 75 145 135 165\n"
    "  popup 0xAD53E frame 140 145 200 165\n"
    "  statictext 0xAD53F frame 210 145 255 165 text \"Inner\"\n"
    "  edit 0xAD540 frame 260 145 320 165\n"
    "  popup 0xAD541 frame 325 145 395 165\n"
    "  radiogroup 0xAD54D frame 15 185 405 260 text \"Columns\"\n"
    "    radiobutton 0xAD544 frame 10 20 100 40 text \"Width\"\n"
    "    radiobutton 0xAD545 frame 10 45 100 65 text \"Number\"\n"
    "  edit 0xAD546 frame 115 205 195 225\n"
    "  popup 0xAD547 frame 200 205 280 225\n"
    "  edit 0xAD548 frame 115 230 195 250\n"
    "  statictext 0xAD549 frame 290 205 320 225 text \"Gap\"\n"
    "  edit 0xAD54A frame 290 230 340 250\n"
    "  popup 0xAD54B frame 345 230 400 250\n"
    "  radiogroup 0xAD557 frame 15 270 405 345 text \"Rows\"\n"
    "    radiobutton 0xAD54E frame 10 20 100 40 text \"Height\"\n"
    "    radiobutton 0xAD54F frame 10 45 100 65 text \"Number\"\n"
    "  edit 0xAD550 frame 115 290 195 310\n"
    "  popup 0xAD551 frame 200 290 280 310\n"
    "  edit 0xAD552 frame 115 315 195 335\n"
    "  statictext 0xAD553 frame 290 290 320 310 text \"Gap\"\n"
    "  edit 0xAD554 frame 290 315 340 335\n"
    "  popup 0xAD555 frame 345 315 400 335\n"
    "  statictext 0xAD558 frame 15 355 150 375 text \"Bleeding edge guide\"\n"
    "  edit 0xAD559 frame 155 355 235 375\n"
    "  popup 0xAD55A frame 240 355 320 375\n"
    "  checkbox 0xAD55B frame 15 380 405 400 text \"Read user defined guide lines\"\n"
    "  button 0x603 frame 235 400 315 420 text \"Cancel\"\n"
    "  button 0x602 frame 325 400 405 420 text \"OK\"\n"
    // The guide-grid palette: four actions, the range below them, then the list.
    "view 30063\n"
    "panel 0xAD507 class 0xAD003 frame 0 0 300 260 text \"Grids\"\n"
    "  imagebutton 0xAD515 frame 0 0 22 22\n"
    "  imagebutton 0xAD516 frame 23 0 45 22\n"
    "  imagebutton 0xAD517 frame 46 0 68 22\n"
    "  imagebutton 0xAD518 frame 69 0 91 22\n"
    "  statictext 0xAD51B frame 100 2 160 20 text \"Apply to\"\n"
    "  popup 0xAD51A frame 165 1 295 21\n"
    "  panel 0xAD519 class 0xAD001 frame 0 24 300 260\n";

} // namespace

// The text has static storage: the pointer stays valid for the whole run and must not be freed.
// Both layouts come in one call, told apart by their view lines, 20037 for the dialog and 30063
// for the palette.
const char *GridViewResources() {
    return kGridViews;
}
