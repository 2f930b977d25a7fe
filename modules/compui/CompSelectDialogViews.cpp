#include "modules/compui/CompSelectDialogViews.h"

#include "modules/compui/DlgComponentHistory.h"

#include <string>

namespace {

// OK and Cancel carry the framework's ids 0x602 and 0x603.
constexpr const char kSelectDialogViews[] =
    // All components or those of chosen categories: the list below the two choices.
    "view 20091\n"
    "dialog 0xAD35B class 0xAD0F0 frame 0 0 360 330 text \"Select components\"\n"
    "  radiogroup 0xAD514 frame 15 10 345 70\n"
    "    radiobutton 0xAD515 frame 5 5 325 25 text \"All components in the document\"\n"
    "    radiobutton 0xAD516 frame 5 35 325 55 text \"Selected categories only\"\n"
    "  panel 0xAD517 class 0xAD001 frame 15 80 345 285\n"
    "  panel 0xAD005 class 0xAD0F4 frame 0 0 0 0\n"
    "  button 0x603 frame 175 295 255 315 text \"Cancel\"\n"
    "  button 0x602 frame 265 295 345 315 text \"OK\"\n"
    // The target elements of a synchronisation by category.
    // The common UI's working page number dialog holds 20110 in the plug-in's one resource table.
    "view 20112\n"
    "dialog 0xAD36E class 0xAD0F0 frame 0 0 400 350 text \"Select target elements\"\n"
    "  panel 0xAD514 class 0xAD001 frame 15 15 385 275\n"
    "  panel 0xAD005 class 0xAD0F4 frame 0 0 0 0\n"
    "  checkbox 0xAD516 frame 15 285 385 305 text \"Create missing components\"\n"
    "  button 0xAD515 frame 15 315 115 335 text \"Select all\"\n"
    "  button 0x603 frame 210 315 290 335 text \"Cancel\"\n"
    "  button 0x602 frame 300 315 380 335 text \"OK\"\n"
    // A mother component's text beside its child's.
    "view 20071\n"
    "dialog 0xAD347 class 0xAD0F0 frame 0 0 700 420 text \"Update from Original\"\n"
    "  statictext 0xAD516 frame 15 10 315 28 text \"Original\"\n"
    "  statictext 0xAD517 frame 15 30 315 48\n"
    "  edit 0xAD518 frame 15 50 330 320\n"
    "  statictext 0xAD519 frame 370 10 670 28 text \"Copy\"\n"
    "  statictext 0xAD51A frame 370 30 670 48\n"
    "  edit 0xAD51B frame 370 50 685 320\n"
    "  checkbox 0xAD51C frame 15 355 300 375 text \"Update core text only\"\n"
    "  button 0xAD51D frame 15 385 215 405 text \"Acknowledge, no update\"\n"
    "  button 0x603 frame 475 385 555 405 text \"Cancel\"\n"
    "  button 0x602 frame 585 385 665 405 text \"OK\"\n"
    // The component article assignments palette: the list fills it.
    "view 20093\n"
    "panel 0xAD53D class 0xAD003 frame 0 0 300 200 text \"Component article assignments\"\n"
    "  panel 0xAD515 class 0xAD001 frame 0 0 300 200\n"
    // The edit component dialog's article page: the two lists with the buttons between them.
    "view 20094\n"
    "panel 0xAD43E class 0xAD003 frame 0 0 460 300 text \"Article assignments\"\n"
    "  statictext 0xAD564 frame 10 5 200 23 text \"available\"\n"
    "  statictext 0xAD565 frame 260 5 450 23 text \"selected\"\n"
    "  panel 0xAD566 class 0xAD001 frame 10 25 200 290\n"
    "  panel 0xAD567 class 0xAD001 frame 260 25 450 290\n"
    "  button 0xAD568 frame 210 60 250 80 text \" >> \"\n"
    "  button 0xAD569 frame 210 90 250 110 text \" << \"\n"
    "  button 0xAD56A frame 205 140 255 160 text \"Select all\"\n"
    "  button 0xAD56B frame 205 170 255 190 text \"Remove all\"\n"
    // The edit component dialog: the tab control over its pages, OK and Cancel.
    "view 20009\n"
    "dialog 0xAD309 class 0xAD0F0 frame 0 0 480 400 text \"Edit component\"\n"
    "  tabs 0xAD501 frame 10 10 470 350\n"
    "  button 0x603 frame 290 365 370 385 text \"Cancel\"\n"
    "  button 0x602 frame 380 365 460 385 text \"OK\"\n"
    // Its general page: the kinds, the name, category, template and channel rows, the variant
    // boxes, the information and the assignment.
    "view 20095\n"
    "panel 0xAD4D1 class 0xAD003 frame 0 0 460 330 text \"General properties\"\n"
    "  radiogroup 0xAD51C frame 10 5 450 60 text \"Component type\"\n"
    "  radiobutton 0xAD515 frame 15 25 155 40 text \"Copy text\"\n"
    "  radiobutton 0xAD516 frame 160 25 300 40 text \"Text with box\"\n"
    "  radiobutton 0xAD517 frame 305 25 445 40 text \"Layout object\"\n"
    "  radiobutton 0xAD518 frame 15 43 155 58 text \"Asset\"\n"
    "  radiobutton 0xAD519 frame 160 43 300 58 text \"Copy text box\"\n"
    "  radiobutton 0xAD51A frame 305 43 445 58 text \"Logo\"\n"
    "  statictext 0xAD51E frame 10 70 100 88 text \"Name\"\n"
    "  edit 0xAD51F frame 105 70 450 88\n"
    "  statictext 0xAD520 frame 10 95 100 113 text \"Category\"\n"
    "  popup 0xAD521 frame 105 95 450 113\n"
    "  statictext 0xAD522 frame 10 120 100 138 text \"Template\"\n"
    "  popup 0xAD523 frame 105 120 450 138\n"
    "  statictext 0xAD524 frame 10 145 100 163 text \"Channel\"\n"
    "  popup 0xAD525 frame 105 145 450 163\n"
    "  checkbox 0xAD526 frame 10 172 220 188 text \"Local component\"\n"
    "  checkbox 0xAD527 frame 10 192 220 208 text \"Create in all variants\"\n"
    "  checkbox 0xAD528 frame 10 212 220 228 text \"Place in all variants\"\n"
    "  checkbox 0xAD56C frame 230 172 450 188 text \"Copy text box local\"\n"
    "  checkbox 0xAD56D frame 230 192 450 208 text \"Create in all variants\"\n"
    "  checkbox 0xAD56E frame 230 212 450 228 text \"Place in all variants\"\n"
    "  statictext 0xAD529 frame 10 238 100 256 text \"Info\"\n"
    "  edit 0xAD52A frame 105 238 450 290\n"
    "  statictext 0xAD52B frame 10 300 100 318 text \"Assign\"\n"
    "  popup 0xAD52C frame 105 300 450 318\n";

} // namespace

const char *CompSelectDialogViewResources() {
    // The history dialog's view goes with them: the element list opens it.
    static const std::string joined = std::string(kSelectDialogViews) + CompHistoryViewResources();
    return joined.c_str();
}
