/*
 * Supplies the editor pages' layouts as one constant text, handed out whole by a single function.
 * Each "view" line opens a page by its resource number, the panel line below it is the page's
 * root, and the indented lines are its controls with frames given as left, top, right, bottom. The
 * pieces are adjacent string literals that the compiler joins, so each line needs its own \n or it
 * would run into the next. Controls that stand in for one another share an area: the notices on
 * "Rules" are marked hidden, while those on "Relations" carry no such mark.
 */
#include "modules/raster/rkp/RkpPageViews.h"

namespace {

// "Distribution": the three options one below the other.
constexpr const char kRkpPageViews[] =
    // "Basic": creation, arrangement with the eight alignment buttons, copy text, adaptability.
    "view 30137\n"
    "panel 0xAD551 class 0xAD003 frame 0 0 560 470 text \"Basic\"\n"
    "  checkbox 0xAD547 frame 15 10 545 30 text \"Create new component if needed (logos require logo rules)\"\n"
    "  checkbox 0xAD559 frame 35 35 545 55 text \"Create component for each article\"\n"
    "  checkbox 0xAD548 frame 35 60 545 80 text \"Always create new from component template\"\n"
    "  splitbar 0xAD590 frame 8 88 552 89\n"
    "  checkbox 0xAD549 frame 15 95 545 115 text \"Arrange matching components\"\n"
    "  checkbox 0xAD561 frame 35 120 545 140 text \"Create and arrange for matching assets\"\n"
    "  checkbox 0xAD55A frame 35 145 545 165 text \"Stack components\"\n"
    "  checkbox 0xAD54C frame 35 170 545 190 text \"Multiline\"\n"
    "  imagebutton 0xAD594 frame 35 195 67 227\n"
    "  imagebutton 0xAD595 frame 72 195 104 227\n"
    "  imagebutton 0xAD596 frame 109 195 141 227\n"
    "  imagebutton 0xAD597 frame 146 195 178 227\n"
    "  imagebutton 0xAD598 frame 183 195 215 227\n"
    "  imagebutton 0xAD599 frame 220 195 252 227\n"
    "  imagebutton 0xAD59A frame 257 195 289 227\n"
    "  imagebutton 0xAD59B frame 294 195 326 227\n"
    "  statictext 0xAD54D frame 35 235 175 255 text \"Horizontal offset\"\n"
    "  edit 0xAD54E frame 180 235 280 255\n"
    "  popup 0xAD54F frame 285 235 380 255\n"
    "  statictext 0xAD550 frame 35 260 175 280 text \"Vertical offset\"\n"
    "  edit 0xAD583 frame 180 260 280 280\n"
    "  popup 0xAD552 frame 285 260 380 280\n"
    "  splitbar 0xAD591 frame 8 288 552 289\n"
    "  statictext 0xAD554 frame 15 295 545 315 text \"Copy text handling\"\n"
    "  checkbox 0xAD555 frame 35 320 290 340 text \"Create if needed\"\n"
    "  checkbox 0xAD556 frame 295 320 545 340 text \"Arrange matching\"\n"
    "  splitbar 0xAD592 frame 8 348 552 349\n"
    "  statictext 0xAD55E frame 15 355 545 375 text \"Adaptability\"\n"
    "  checkbox 0xAD55F frame 35 380 290 400 text \"Position\"\n"
    "  checkbox 0xAD560 frame 295 380 545 400 text \"Size\"\n"
    "  splitbar 0xAD593 frame 8 408 552 409\n"
    "  checkbox 0xAD59D frame 15 415 545 435 text \"Ignore unplaced components\"\n"
    // "Rules": the rules list, the template tree beside it, the buttons below; the notice in
    // their place when rules are not allowed.
    "view 30138\n"
    "panel 0xAD552 class 0xAD003 frame 0 0 560 470 text \"Rules\"\n"
    "  checkbox 0xAD59E frame 15 10 545 30 text \"Check component template version upon application\"\n"
    "  statictext 0xAD563 frame 15 40 270 60 text \"Rules\"\n"
    "  panel 0xAD564 class 0xAD001 frame 15 65 270 420\n"
    "  splitbar 0xAD584 frame 270 65 276 420\n"
    "  statictext 0xAD565 frame 276 40 545 60 text \"Templates\"\n"
    "  panel 0xAD566 class 0xAD0FA frame 276 65 545 450\n"
    "  button 0xAD567 frame 15 430 45 450 text \"+\"\n"
    "  button 0xAD568 frame 55 430 85 450 text \"-\"\n"
    "  button 0xAD569 frame 105 430 135 450 text \"^\"\n"
    "  button 0xAD56A frame 145 430 175 450 text \"v\"\n"
    "  statictext 0xAD56B frame 15 40 545 60 text \"More than one raster of the same\" hidden\n"
    "  statictext 0xAD56C frame 15 65 545 85 text \"category in the element layout.\" hidden\n"
    "  statictext 0xAD56D frame 15 90 545 110 text \"No rules are allowed.\" hidden\n"
    // The text-rule, asset-rule and logo pages: their panels only so far.
    "view 30139\n"
    "panel 0xAD553 class 0xAD003 frame 0 0 560 470 text \"Text rules\"\n"
    "view 30141\n"
    "panel 0xAD555 class 0xAD003 frame 0 0 560 470 text \"Asset rules\"\n"
    "view 30142\n"
    "panel 0xAD556 class 0xAD003 frame 0 0 560 470 text \"Logos\"\n"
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

// The text has static storage, so the pointer stays valid for the whole run and must not be freed
// or written to. Ids are unique within a view but not across views: 0xAD556 is a checkbox on
// "Basic" and also the "Logos" panel, so a control has to be looked up through its own page. View
// 30142 and panel 0xAD556 repeat PalRkpLogoIdent's constants and must change together with them.
// On "Rules" the panes are 255 and 269 wide beside a bar of 6, which with the 30 that SplitPanes
// subtracts makes the panel's 560.
const char *RkpPageViewResources() {
    return kRkpPageViews;
}
