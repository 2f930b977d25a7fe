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
    "  button 0x602 frame 325 270 405 290 text \"OK\"\n";

} // namespace

const char *TableDialogViewResources() {
    return kViews;
}
