#include "modules/components/dialogs/CompDialogViews.h"

namespace comp_dialog_views {

// OK and Cancel carry the framework's ids 0x602 and 0x603.
constexpr const char kViews[] =
    // The crop formats: a popup of the formats, the size and its kind, and the three actions.
    "view 20056\n"
    "dialog 0xAD338 class 0xAD0F0 frame 0 0 340 200 text \"Edit crop rectangles\"\n"
    "  popup 710010 frame 15 15 325 35\n"
    "  edit 710012 frame 15 50 95 70\n"
    "  statictext 710011 frame 100 50 110 70 text \":\"\n"
    "  edit 710013 frame 115 50 195 70\n"
    "  radiogroup 710017 frame 15 80 195 130\n"
    "    radiobutton 710018 frame 5 5 175 20 text \"Fixed size\"\n"
    "    radiobutton 710019 frame 5 25 175 40 text \"Aspect ratio\"\n"
    "  button 710014 frame 215 50 325 70 text \"New\"\n"
    "  button 710015 frame 215 80 325 100 text \"Change\"\n"
    "  button 710016 frame 215 110 325 130 text \"Delete\"\n"
    "  button 0x603 frame 155 165 235 185 text \"Cancel\"\n"
    "  button 0x602 frame 245 165 325 185 text \"OK\"\n"
    // The image crops: the crop list beside the image (the plug-in's image-view panel, class
    // 0xAD0FC), the popups and actions above them.
    "view 20053\n"
    "dialog 0xAD335 class 0xAD0F0 frame 0 0 670 420 text \"Edit image crops\"\n"
    "  statictext 709909 frame 15 10 55 30 text \"Zoom\"\n"
    "  popup 709910 frame 60 10 160 30\n"
    "  statictext 709911 frame 270 10 360 30 text \"Crop rectangle\"\n"
    "  popup 709912 frame 365 10 655 30\n"
    "  button 709916 frame 165 10 260 30 text \"Settings\"\n"
    "  button 709913 frame 405 40 465 60 text \"Select area\"\n"
    "  button 709914 frame 470 40 530 60 text \"Rotate\"\n"
    "  button 709915 frame 535 40 595 60 text \"Zoom\"\n"
    "  button 709917 frame 15 40 75 60 text \"Flip horizontal\"\n"
    "  button 709918 frame 80 40 140 60 text \"Flip vertical\"\n"
    "  button 709919 frame 145 40 205 60 text \"Undo rotate\"\n"
    "  button 709920 frame 210 40 270 60 text \"Duplicate frame\"\n"
    "  button 709921 frame 275 40 335 60 text \"Delete frame\"\n"
    "  button 709922 frame 340 40 400 60 text \"Delete component\"\n"
    "  panel 709923 class 0xAD001 frame 15 70 215 375\n"
    "  panel 0xAD005 class 0xAD0F4 frame 0 0 0 0\n"
    "  panel 709924 class 0xAD0FC frame 225 70 655 375\n"
    "  statictext 709925 frame 15 385 420 405 text \"Width\"\n"
    "  button 0x603 frame 485 385 565 405 text \"Cancel\"\n"
    "  button 0x602 frame 575 385 655 405 text \"OK\"\n"
    // Copying components: the From variant and the mode above the source tree, the To variants
    // above the copy list's tree, the move buttons between them.
    "view 20064\n"
    "dialog 709440 class 0xAD0F0 frame 0 0 750 520 text \"Copy components\"\n"
    "  statictext 710009 frame 15 15 60 35 text \"From\"\n"
    "  popup 710010 frame 65 15 343 35\n"
    "  statictext 710011 frame 410 15 585 35 text \"Displayed components\"\n"
    "  popup 710012 frame 595 15 735 35\n"
    "  statictext 710013 frame 15 45 60 65 text \"To\"\n"
    "  edit 710014 frame 65 45 685 65\n"
    "  button 710015 frame 685 45 735 65 text \"...\"\n"
    "  panel 710016 class 0xAD0FA frame 15 75 343 365\n"
    "  panel 710017 class 0xAD0FA frame 407 75 735 365\n"
    "  button 710019 frame 350 187 400 207 text \" >> \"\n"
    "  button 710018 frame 350 217 400 237 text \" << \"\n"
    "  panel 710020 class 0xAD0FC frame 15 375 115 475\n"
    "  checkbox 710021 frame 125 375 225 395 text \"Preview\"\n"
    "  panel 710022 class 0xAD0FC frame 407 375 507 475\n"
    "  checkbox 710023 frame 517 375 617 395 text \"Preview\"\n"
    "  button 710024 frame 223 485 343 505 text \"Select all\"\n"
    "  panel 0xAD005 class 0xAD0F4 frame 0 0 0 0\n"
    "  button 0x603 frame 635 485 735 505 text \"Cancel\"\n"
    "  button 0x602 frame 525 485 625 505 text \"OK\"\n";

} // namespace comp_dialog_views

const char *CompDialogViewResources() {
    return comp_dialog_views::kViews;
}
