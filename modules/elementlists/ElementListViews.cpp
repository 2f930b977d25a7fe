/*
 * Keeps the views of the palettes as text and hands it out through functions that take no
 * arguments and change no state. Adjacent literals join into one string per function, so the
 * newline at the end of each literal is all that separates one entry from the next. A view line
 * with a number opens a view, the panel line after it gives the outer frame, and the indented
 * lines are the controls inside. Frames read left, top, right, bottom: 0 24 200 300 is 200 wide
 * and 276 high.
 */
#include "modules/elementlists/ElementListViews.h"

namespace element_list_views {

// The element list palette: the element buttons above the tree, the detail list and the property
// list (split bars between them), the component buttons above the component list and the
// thumbnails, and the three show/hide buttons at the top right. The palette set and the
// palette's own layout move them from here.
constexpr const char kViews[] =
    "view 30001\n"
    "panel 0xAD4C9 class 0xAD003 frame 0 0 600 600 text \"Elements and components\"\n"
    "  imagebutton 0xAD529 frame 1 0 23 22\n"
    "  imagebutton 0xAD52A frame 24 0 46 22\n"
    "  imagebutton 0xAD52B frame 47 0 69 22\n"
    "  imagebutton 0xAD52C frame 70 0 92 22\n"
    "  imagebutton 0xAD52D frame 93 0 115 22\n"
    "  imagebutton 0xAD52E frame 116 0 138 22\n"
    "  imagebutton 0xAD52F frame 139 0 161 22\n"
    "  imagebutton 0xAD536 frame 162 0 184 22\n"
    "  imagebutton 0xAD55E frame 185 0 207 22\n"
    "  imagebutton 0xAD537 frame 208 0 230 22\n"
    "  imagebutton 0xAD539 frame 231 0 253 22\n"
    "  imagebutton 0xAD538 frame 254 0 276 22\n"
    "  imagebutton 0xAD53A frame 277 0 299 22\n"
    "  imagebutton 0xAD53B frame 300 0 322 22\n"
    "  imagebutton 0xAD55D frame 323 0 345 22\n"
    "  imagebutton 0xAD55F frame 346 0 368 22\n"
    "  imagebutton 0xAD560 frame 369 0 391 22\n"
    "  imagebutton 0xAD55A frame 392 0 414 22\n"
    "  imagebutton 0xAD55B frame 415 0 437 22\n"
    "  imagebutton 0xAD561 frame 438 0 460 22\n"
    "  imagebutton 0xAD530 frame 461 0 483 22\n"
    "  panel 0xAD531 class 0xAD0FA frame 0 24 200 300\n"
    "  splitbar 0xAD533 frame 200 24 205 300\n"
    "  panel 0xAD532 class 0xAD001 frame 205 24 440 300\n"
    "  splitbar 0xAD535 frame 440 24 445 300\n"
    "  panel 0xAD534 class 0xAD001 frame 445 24 600 300\n"
    "  splitbar 0xAD53F frame 0 300 600 305\n"
    "  imagebutton 0xAD540 frame 1 305 23 327\n"
    "  imagebutton 0xAD541 frame 24 305 46 327\n"
    "  imagebutton 0xAD54F frame 47 305 69 327\n"
    "  imagebutton 0xAD543 frame 70 305 92 327\n"
    "  imagebutton 0xAD544 frame 93 305 115 327\n"
    "  imagebutton 0xAD556 frame 116 305 138 327\n"
    "  imagebutton 0xAD542 frame 139 305 161 327\n"
    "  imagebutton 0xAD548 frame 162 305 184 327\n"
    "  imagebutton 0xAD546 frame 185 305 207 327\n"
    "  imagebutton 0xAD547 frame 208 305 230 327\n"
    "  imagebutton 0xAD54C frame 231 305 253 327\n"
    "  imagebutton 0xAD54D frame 254 305 276 327\n"
    "  imagebutton 0xAD549 frame 277 305 299 327\n"
    "  imagebutton 0xAD54E frame 300 305 322 327\n"
    "  imagebutton 0xAD54A frame 323 305 345 327\n"
    "  imagebutton 0xAD54B frame 346 305 368 327\n"
    "  imagebutton 0xAD553 frame 369 305 391 327\n"
    "  imagebutton 0xAD550 frame 392 305 414 327\n"
    "  imagebutton 0xAD554 frame 415 305 437 327\n"
    "  imagebutton 0xAD551 frame 438 305 460 327\n"
    "  imagebutton 0xAD552 frame 461 305 483 327\n"
    "  imagebutton 0xAD555 frame 484 305 506 327\n"
    "  imagebutton 0xAD55C frame 507 305 529 327\n"
    "  imagebutton 0xAD545 frame 530 305 552 327\n"
    "  panel 0xAD557 class 0xAD001 frame 0 328 600 450\n"
    "  splitbar 0xAD558 frame 0 450 600 455\n"
    "  panel 0xAD559 class 0xAD0FB frame 0 455 600 576\n"
    "  imagebutton 0xAD53C frame 529 0 551 22\n"
    "  imagebutton 0xAD53D frame 551 0 573 22\n"
    "  imagebutton 0xAD53E frame 573 0 595 22\n";

} // namespace element_list_views

// The text holds the single view 30001. Neighbours share their edges: the first list ends at 200,
// its split bar covers 200 to 205 and the next list begins at 205, so moving one edge means
// changing both entries that touch it. Buttons in the two long rows are 22 wide and start every 23
// units, as in 1 to 23 and 24 to 46, while the three at the top right, from 529 on, touch each
// other.
const char *ElementListViewResources() {
    // The array has static storage, so the pointer stays valid for the whole run and the caller
    // must not free it.
    return element_list_views::kViews;
}

namespace element_list_views {

// The child ids repeat between these views: 0xAD515 is the list panel in all four and 0xAD516 a
// button in three of them. A child id is therefore unique only within its view, while the view
// numbers and outer panel ids differ. The list starts at 23, one unit below the buttons, and fills
// the rest of the 300 by 240 frame.
constexpr const char kListPaletteViews[] =
    "view 30021\n"
    "panel 0xAD4DD class 0xAD003 frame 0 0 300 240 text \"Articles\"\n"
    "  imagebutton 0xAD516 frame 0 0 22 22\n"
    "  panel 0xAD515 class 0xAD001 frame 0 23 300 240\n"
    "view 30020\n"
    "panel 0xAD4DC class 0xAD003 frame 0 0 300 240 text \"Article attributes\"\n"
    "  imagebutton 0xAD516 frame 0 0 22 22\n"
    "  imagebutton 0xAD517 frame 23 0 45 22\n"
    "  imagebutton 0xAD518 frame 46 0 68 22\n"
    "  panel 0xAD515 class 0xAD001 frame 0 23 300 240\n"
    "view 30019\n"
    "panel 0xAD4DB class 0xAD003 frame 0 0 300 240 text \"Prices\"\n"
    "  imagebutton 0xAD516 frame 0 0 22 22\n"
    "  panel 0xAD515 class 0xAD001 frame 0 23 300 240\n"
    "view 30083\n"
    "panel 0xAD51B class 0xAD003 frame 0 0 300 240 text \"Index assignments list\"\n"
    "  imagebutton 0xAD517 frame 0 0 22 22\n"
    "  panel 0xAD515 class 0xAD001 frame 0 23 300 240\n";

} // namespace element_list_views

// All four views come back in one string, so a reader has to go on past view 30021 to reach 30020,
// 30019 and 30083.
const char *ListPaletteViewResources() {
    return element_list_views::kListPaletteViews;
}
