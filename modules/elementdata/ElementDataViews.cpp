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
    "  button 0x602 frame 250 260 330 280 text \"OK\"\n"
    // The article editor: the tab control over its one page, at the dialog's smallest size.
    "view 20043\n"
    "dialog 0xAD22B class 0xAD0F0 frame 0 0 650 450 text \"Edit article\"\n"
    "  tabs 0xAD515 frame 15 15 635 405\n"
    "  button 0x603 frame 460 415 540 435 text \"Cancel\"\n"
    "  button 0x602 frame 550 415 630 435 text \"OK\"\n"
    // Its page: the in-place list filling it, the cell editor panel beside it with its editors
    // (text, choice, check box, button), which the list moves over the edited cell.
    "view 30056\n"
    "panel 0xAD500 class 0xAD003 frame 0 0 620 360 text \"Article properties\"\n"
    "  panel 0xAD51F class 0xAD001 frame 0 0 620 360\n"
    "  panel 0xAD005 class 0xAD0F4 frame 0 0 0 0 hidden\n"
    "    edit 0xAD006 class 0xAD0F5 frame 0 0 0 0\n"
    "    popup 0xAD007 class 0xAD01B frame 0 0 0 0\n"
    "    checkbox 0xAD008 class 0xAD01D frame 0 0 0 0\n"
    "    button 0xAD009 class 0x7F0023 frame 0 0 0 0\n"
    // The price editor and its page, built as the article editor's.
    "view 20044\n"
    "dialog 0xAD22C class 0xAD0F0 frame 0 0 650 450 text \"Edit price\"\n"
    "  tabs 0xAD515 frame 15 15 635 405\n"
    "  button 0x603 frame 460 415 540 435 text \"Cancel\"\n"
    "  button 0x602 frame 550 415 630 435 text \"OK\"\n"
    "view 30057\n"
    "panel 0xAD501 class 0xAD003 frame 0 0 620 360 text \"Price properties\"\n"
    "  panel 0xAD51F class 0xAD001 frame 0 0 620 360\n"
    "  panel 0xAD005 class 0xAD0F4 frame 0 0 0 0 hidden\n"
    "    edit 0xAD006 class 0xAD0F5 frame 0 0 0 0\n"
    "    popup 0xAD007 class 0xAD01B frame 0 0 0 0\n"
    "    checkbox 0xAD008 class 0xAD01D frame 0 0 0 0\n"
    "    button 0xAD009 class 0x7F0023 frame 0 0 0 0\n"
    // The article attribute editor and its page, built alike.
    "view 20050\n"
    "dialog 0xAD232 class 0xAD0F0 frame 0 0 650 450 text \"Edit article attributes\"\n"
    "  tabs 0xAD515 frame 15 15 635 405\n"
    "  button 0x603 frame 460 415 540 435 text \"Cancel\"\n"
    "  button 0x602 frame 550 415 630 435 text \"OK\"\n"
    "view 30081\n"
    "panel 0xAD519 class 0xAD003 frame 0 0 620 360 text \"Article attribute properties\"\n"
    "  panel 0xAD51F class 0xAD001 frame 0 0 620 360\n"
    "  panel 0xAD005 class 0xAD0F4 frame 0 0 0 0 hidden\n"
    "    edit 0xAD006 class 0xAD0F5 frame 0 0 0 0\n"
    "    popup 0xAD007 class 0xAD01B frame 0 0 0 0\n"
    "    checkbox 0xAD008 class 0xAD01D frame 0 0 0 0\n"
    "    button 0xAD009 class 0x7F0023 frame 0 0 0 0\n"
    // The element editor and its general page: the list above the group element switch and the
    // line of the chosen variant types.
    "view 20008\n"
    "dialog 0xAD208 class 0xAD0F0 frame 0 0 650 450 text \"Edit element\"\n"
    "  tabs 0xAD515 frame 15 15 635 405\n"
    "  button 0x603 frame 460 415 540 435 text \"Cancel\"\n"
    "  button 0x602 frame 550 415 630 435 text \"OK\"\n"
    "view 30008\n"
    "panel 0xAD4D0 class 0xAD003 frame 0 0 620 360 text \"General properties\"\n"
    "  panel 0xAD51F class 0xAD001 frame 0 0 620 300\n"
    "  checkbox 0xAD520 frame 0 308 200 326 text \"Group element\"\n"
    "  statictext 0xAD521 frame 0 336 80 354 text \"Variants:\"\n"
    "  edit 0xAD522 frame 85 336 570 354\n"
    "  button 0xAD523 frame 580 336 615 354 text \"...\"\n"
    "  panel 0xAD005 class 0xAD0F4 frame 0 0 0 0 hidden\n"
    "    edit 0xAD006 class 0xAD0F5 frame 0 0 0 0\n"
    "    popup 0xAD007 class 0xAD01B frame 0 0 0 0\n"
    "    checkbox 0xAD008 class 0xAD01D frame 0 0 0 0\n"
    "    button 0xAD009 class 0x7F0023 frame 0 0 0 0\n"
    // The group page: the information line over the available elements and the members, the
    // move buttons between them and the order buttons beside the members.
    "view 30054\n"
    "panel 0xAD4FE class 0xAD003 frame 0 0 620 360 text \"Group properties\"\n"
    "  statictext 0xAD53D frame 0 0 620 30\n"
    "  panel 0xAD536 class 0xAD001 frame 0 40 270 360\n"
    "  button 0xAD539 frame 280 150 320 170 text \">>\"\n"
    "  button 0xAD53A frame 280 180 320 200 text \"<<\"\n"
    "  panel 0xAD538 class 0xAD001 frame 330 40 590 360\n"
    "  imagebutton 0xAD53B frame 595 150 615 170\n"
    "  imagebutton 0xAD53C frame 595 180 615 200\n"
    // The element variants: "All variants" over the list of variant types.
    "view 20105\n"
    "dialog 0xAD369 class 0xAD0F0 frame 0 0 650 450 text \"Variants\"\n"
    "  checkbox 0xAD584 frame 15 15 300 33 text \"All variants\"\n"
    "  panel 0xAD583 class 0xAD001 frame 15 40 635 400\n"
    "  panel 0xAD005 class 0xAD0F4 frame 0 0 0 0\n"
    "  button 0x603 frame 460 415 540 435 text \"Cancel\"\n"
    "  button 0x602 frame 550 415 630 435 text \"OK\"\n";

} // namespace

const char *ElementDataViewResources() {
    return kViews;
}
