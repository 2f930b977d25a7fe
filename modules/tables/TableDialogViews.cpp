#include "modules/tables/TableDialogViews.h"

namespace {

// OK and Cancel carry the framework's ids 0x602 and 0x603; list boxes are the plug-in's list
// panel (class 0xAD001) with the cell editor panel (class 0xAD0F4) beside them.
constexpr const char kViews[] =
    // Insert table: the column delimiters in their frame, the arrangement with its count and
    // direction, the headline.
    "view 20029\n"
    "dialog 709405 class 0xAD0F0 frame 0 0 420 250 text \"Insert table\"\n"
    "  radiogroup 709909 frame 15 10 405 110 text \"Column delimiters\"\n"
    "  checkbox 709911 frame 25 30 185 50 text \"Tab stops\"\n"
    "  checkbox 709914 frame 200 30 395 50 text \"Vertical lines\"\n"
    "  statictext 709912 frame 25 70 110 90 text \"Delimiter:\"\n"
    "  edit 709913 frame 115 70 185 90\n"
    "  statictext 709915 frame 200 70 285 90 text \"Thickness:\"\n"
    "  edit 709916 frame 290 70 395 90\n"
    "  statictext 709917 frame 15 125 110 145 text \"Arrange\"\n"
    "  popup 709918 frame 115 125 215 145\n"
    "  popup 709919 frame 225 125 365 145\n"
    "  imagebutton 709920 frame 375 125 405 145\n"
    "  statictext 709921 frame 15 160 110 180 text \"Headline\"\n"
    "  popup 709922 frame 115 160 405 180\n"
    "  button 0x603 frame 235 215 315 235 text \"Cancel\"\n"
    "  button 0x602 frame 325 215 405 235 text \"OK\"\n"
    // Table characteristics: the name, the minimum free space with its unit, the format's fields
    // and the fitting settings of the selected one.
    "view 20030\n"
    "dialog 709406 class 0xAD0F0 frame 0 0 420 305 text \"Table characteristics\"\n"
    "  statictext 709909 frame 15 15 130 35 text \"Name\"\n"
    "  edit 709910 frame 140 15 405 35\n"
    "  statictext 709911 frame 15 45 130 65 text \"Min. free space\"\n"
    "  edit 709912 frame 140 45 230 65\n"
    "  popup 709913 frame 240 45 405 65\n"
    "  panel 709915 class 0xAD001 frame 15 80 405 200\n"
    "  panel 0xAD005 class 0xAD0F4 frame 0 0 0 0\n"
    "  checkbox 709916 frame 15 210 200 230 text \"Flexible width\"\n"
    "  checkbox 709917 frame 15 240 130 260 text \"Font scale\"\n"
    "  statictext 709918 frame 140 240 175 260 text \"min.\"\n"
    "  edit 709919 frame 180 240 230 260\n"
    "  statictext 709920 frame 235 240 255 260 text \"%\"\n"
    "  button 0x603 frame 235 270 315 290 text \"Cancel\"\n"
    "  button 0x602 frame 325 270 405 290 text \"OK\"\n"
    // Edit table matrix: the tree (class 0xAD0FA) and the available fields with the move buttons
    // between them, sort and properties below, the split bar, the preview and the switch. The
    // split bar's middle lies 5 above the preview's top, as moving it keeps it.
    "view 20026\n"
    "dialog 0xAD31A class 0xAD0F0 frame 0 0 700 520 text \"Edit table matrix\"\n"
    "  statictext 0xAD565 frame 15 15 60 35 text \"Name\"\n"
    "  edit 0xAD566 frame 65 15 330 35\n"
    "  statictext 0xAD567 frame 350 15 395 35 text \"Rows\"\n"
    "  statictext 0xAD568 frame 400 15 440 35\n"
    "  statictext 0xAD569 frame 460 15 520 35 text \"Columns\"\n"
    "  statictext 0xAD56A frame 525 15 565 35\n"
    "  statictext 0xAD56B frame 15 45 200 65 text \"Matrix\"\n"
    "  statictext 0xAD56C frame 380 45 600 65 text \"Available fields\"\n"
    "  panel 0xAD56D class 0xAD0FA frame 15 70 320 220\n"
    "  button 0xAD56E frame 330 80 370 100 text \">>\"\n"
    "  button 0xAD56F frame 330 110 370 130 text \"<<\"\n"
    "  button 0xAD570 frame 330 150 370 170 text \"/\\\\\"\n"
    "  button 0xAD571 frame 330 180 370 200 text \"\\\\/\"\n"
    "  panel 0xAD572 class 0xAD001 frame 380 70 685 220\n"
    "  statictext 0xAD573 frame 15 230 80 250 text \"Sort by\"\n"
    "  popup 0xAD574 frame 85 230 320 250\n"
    "  checkbox 0xAD575 frame 15 255 200 275 text \"New line\"\n"
    "  statictext 0xAD57E frame 15 285 80 305 text \"Criterion\"\n"
    "  popup 0xAD57F frame 85 285 260 305\n"
    "  button 0xAD580 frame 265 285 320 305 text \"Apply\"\n"
    "  radiogroup 0xAD576 frame 380 228 685 315 text \"Properties\"\n"
    "  checkbox 0xAD578 frame 390 245 520 262 text \"Vertical\"\n"
    "  checkbox 0xAD579 frame 530 245 680 262 text \"Extra rows\"\n"
    "  checkbox 0xAD57A frame 390 267 520 284 text \"Sub table\"\n"
    "  checkbox 0xAD57B frame 530 267 680 284 text \"Show\"\n"
    "  checkbox 0xAD57C frame 390 289 520 306 text \"Repeat\"\n"
    "  checkbox 0xAD57D frame 530 289 680 306 text \"Behind\"\n"
    "  splitbar 0xAD583 frame 15 320 685 326\n"
    "  panel 0xAD581 class 0xAD001 frame 15 328 685 475\n"
    "  panel 0xAD005 class 0xAD0F4 frame 0 0 0 0\n"
    "  checkbox 0xAD582 frame 15 485 300 505 text \"Automatic update on open\"\n"
    "  button 0x603 frame 505 485 585 505 text \"Cancel\"\n"
    "  button 0x602 frame 595 485 675 505 text \"OK\"\n"
    // The tables palette: the button row at the top (its entry of the palette set lays it out),
    // the four popups with their labels below, the table kind last; the palette hides the
    // box-property button.
    "view 30053\n"
    "panel 709885 class 0xAD003 frame 0 0 207 185 text \"Tables\"\n"
    "  imagebutton 709917 frame 5 5 27 27\n"
    "  imagebutton 709928 frame 27 5 49 27\n"
    "  imagebutton 709918 frame 53 5 75 27\n"
    "  imagebutton 709919 frame 75 5 97 27\n"
    "  imagebutton 709920 frame 101 5 123 27\n"
    "  imagebutton 709921 frame 123 5 145 27\n"
    "  imagebutton 709922 frame 149 5 171 27\n"
    "  imagebutton 709923 frame 171 5 193 27\n"
    "  imagebutton 709929 frame 5 29 27 51\n"
    "  imagebutton 709927 frame 27 29 49 51\n"
    "  statictext 709909 frame 5 59 55 77 text \"Group\"\n"
    "  popup 709910 frame 60 59 202 77\n"
    "  statictext 709911 frame 5 82 55 100 text \"Select\"\n"
    "  popup 709912 frame 60 82 202 100\n"
    "  statictext 709913 frame 5 105 55 123 text \"Matrix\"\n"
    "  popup 709914 frame 60 105 202 123\n"
    "  statictext 709915 frame 5 128 55 146 text \"Format\"\n"
    "  popup 709916 frame 60 128 202 146\n"
    "  radiobutton 709925 frame 5 154 100 172 text \"Text table\"\n"
    "  radiobutton 709926 frame 105 154 202 172 text \"Object table\"\n";

} // namespace

const char *TableDialogViewResources() {
    return kViews;
}
