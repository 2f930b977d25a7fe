/*
 * Holds the layout of the settings dialog and three of its tab pages as one text, which
 * SettingsViewResources hands out. Each "view" line opens a resource: 20010 is the dialog, 30011
 * to 30013 are the General, Folder and Asset pages. The line after it gives the dialog or panel
 * itself, and the lines indented by two spaces are the controls inside it. The four frame numbers
 * are left, top, right and bottom, so the OK button at 540 425 620 445 is 80 wide and 20 high.
 */
#include "modules/settings/SettingsViews.h"

namespace settings_views {

// OK and Cancel carry the framework's ids 0x602 and 0x603; list boxes are the plug-in's list
// panels (class 0xAD001), tab pages palette panels (class 0xAD003).
constexpr const char kViews[] =
    // The dialog: the tab titles on the left, the tab control beside them.
    "view 20010\n"
    "dialog 0xAD30A class 0xAD0F0 frame 0 0 640 460 text \"Configuration\"\n"
    "  panel 0xAD591 class 0xAD001 frame 10 10 150 410\n"
    "  tabs 0xAD515 frame 160 10 630 410\n"
    "  button 0x603 frame 450 425 530 445 text \"Cancel\"\n"
    "  button 0x602 frame 540 425 620 445 text \"OK\"\n"
    "view 30011\n"
    "panel 0xAD4D3 class 0xAD003 frame 0 0 460 390 text \"General\"\n"
    "  statictext 0xAD541 frame 10 10 200 28 text \"Configuration service URL\"\n"
    "  edit 0xAD542 frame 205 10 450 28\n"
    "  statictext 0xAD524 frame 10 38 450 56 text \"General settings\"\n"
    "  checkbox 0xAD525 frame 20 60 450 78 text \"Automatic placement on opening\"\n"
    "  checkbox 0xAD526 frame 20 82 450 100 text \"Show variants in the logo tree\"\n"
    "  checkbox 0xAD527 frame 20 104 450 122 text \"Show overflow boxes\"\n"
    "  checkbox 0xAD528 frame 20 126 450 144 text \"Unified display of language settings for all texts\"\n"
    "  checkbox 0xAD529 frame 20 148 250 166 text \"Refresh job list automatically\"\n"
    "  statictext 0xAD52A frame 255 148 390 166 text \"Cycle in seconds (min. 60):\"\n"
    "  edit 0xAD52B frame 395 148 450 166\n"
    "  checkbox 0xAD52C frame 20 170 450 188 text \"No expansion of table placeholders\"\n"
    "  checkbox 0xAD52F frame 20 192 450 210 text \"Save settings of the actual document\"\n"
    "  checkbox 0xAD530 frame 20 214 450 232 text \"Save print settings of the actual document\"\n"
    "  checkbox 0xAD53B frame 20 236 450 254 text \"Delete local settings\"\n"
    "  checkbox 0xAD53C frame 20 258 450 276 text \"Show script calculation in palettes\"\n"
    "  statictext 0xAD53D frame 10 290 200 308 text \"Language for fields\"\n"
    "  popup 0xAD53E frame 205 290 450 308\n"
    "  statictext 0xAD53F frame 10 315 200 333 text \"Perspective\"\n"
    "  popup 0xAD540 frame 205 315 450 333\n"
    "view 30012\n"
    "panel 0xAD4D4 class 0xAD003 frame 0 0 460 390 text \"Folder\"\n"
    "  statictext 0xAD550 frame 10 10 450 28 text \"Cache for documents and assets\"\n"
    "  statictext 0xAD551 frame 20 35 140 53 text \"Configuration\"\n"
    "  popup 0xAD552 frame 145 35 450 53\n"
    "  edit 0xAD553 frame 20 60 340 78\n"
    "  button 0xAD554 frame 350 60 450 78 text \"Folder...\"\n"
    "  statictext 0xAD54C frame 10 100 450 118 text \"Checkin/checkout assets\"\n"
    "  statictext 0xAD555 frame 20 125 450 143 text \"Folder for checked out assets\"\n"
    "  edit 0xAD54D frame 20 150 340 168\n"
    "  button 0xAD54E frame 350 150 450 168 text \"Folder...\"\n"
    "view 30013\n"
    "panel 0xAD4D5 class 0xAD003 frame 0 0 460 390 text \"Asset\"\n"
    "  statictext 0xAD510 frame 10 10 450 28 text \"Print\"\n"
    "  checkbox 0xAD51D frame 20 32 450 50 text \"Update assets before print dialog\"\n"
    "  checkbox 0xAD511 frame 20 54 450 72 text \"Print with original assets\"\n"
    "  checkbox 0xAD512 frame 40 76 450 94 text \"Adjust asset size\"\n"
    "  statictext 0xAD514 frame 10 105 450 123 text \"Show thumbnails\"\n"
    "  statictext 0xAD515 frame 20 128 200 146 text \"Size of thumbnails\"\n"
    "  edit 0xAD516 frame 205 128 265 146\n"
    "  statictext 0xAD517 frame 270 128 330 146 text \"Pixels\"\n"
    "  statictext 0xAD518 frame 20 151 200 169 text \"Size of thumbnails in lists\"\n"
    "  edit 0xAD519 frame 205 151 265 169\n"
    "  statictext 0xAD51A frame 270 151 330 169 text \"Pixels\"\n"
    "  statictext 0xAD51B frame 20 180 200 198 text \"Language for keywords\"\n"
    "  popup 0xAD51C frame 205 180 450 198\n"
    "  checkbox 0xAD51E frame 20 210 200 228 text \"Max. size of picture boxes\"\n"
    "  edit 0xAD51F frame 205 210 300 228\n"
    "  popup 0xAD520 frame 305 210 380 228\n"
    "  checkbox 0xAD521 frame 20 240 450 258 text \"Reduce load\"\n";

} // namespace settings_views

// Adjacent literals are joined into a single string at compile time, so a line added to the text
// needs its own "\n", or it runs into the next one. Quotes around a caption must be escaped.
// Control ids repeat between views: 0xAD515 is the tab control in view 20010 and a static text in
// view 30013, so an id identifies a control only together with its view. The pages measure 460 by
// 390 and the tab control 470 by 400, so a larger page needs a larger tab control and dialog too.
const char *SettingsViewResources() {
    // The array has static storage: the pointer stays valid for the whole run, and the caller must
    // not free or change the text.
    return settings_views::kViews;
}
