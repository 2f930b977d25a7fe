#include "modules/docpalette/dialogs/DocDialogViews.h"

namespace doc_dialog_views {

// OK and Cancel carry the framework's ids 0x602 and 0x603.
constexpr const char kViews[] =
    // A new layout variant: its template (chosen with "...") and its name.
    "view 20012\n"
    "dialog 0xAD30C class 0xAD0F0 frame 0 0 400 120 text \"New layout variant\"\n"
    "  statictext 0xAD515 frame 15 15 100 35 text \"Template\"\n"
    "  edit 0xAD519 frame 110 15 345 35\n"
    "  button 0xAD51A frame 355 15 385 35 text \"...\"\n"
    "  statictext 0xAD517 frame 15 45 100 65 text \"Name\"\n"
    "  edit 0xAD518 frame 110 45 385 65\n"
    "  button 0x603 frame 215 85 295 105 text \"Cancel\"\n"
    "  button 0x602 frame 305 85 385 105 text \"OK\"\n"
    // The statistics: the list (the plug-in's list panel), the close button and the hidden
    // print button.
    "view 20066\n"
    "dialog 709442 class 0xAD0F0 frame 0 0 520 300 text \"Document statistic\"\n"
    "  panel 709911 class 0xAD001 frame 15 15 505 250\n"
    "  button 709912 frame 305 265 395 285 text \"Print\"\n"
    "  button 0x602 frame 405 265 505 285 text \"Close\"\n"
    // A new document: the tab control with the General and the Document fields pages, which
    // are palette panels (class 0xAD003) embedded by their parent window id.
    "view 20004\n"
    "dialog 709380 class 0xAD0F0 frame 0 0 600 440 text \"New document\"\n"
    "  tabs 709889 frame 15 15 585 395\n"
    "  button 0x603 frame 405 405 485 425 text \"Cancel\"\n"
    "  button 0x602 frame 495 405 575 425 text \"OK\"\n"
    // The General page; the free page ranges are the plug-in's list panel (class 0xAD001) with
    // the cell editor panel (class 0xAD0F4) beside it.
    "view 30131\n"
    "panel 709963 class 0xAD003 frame 0 0 570 350 text \"General\"\n"
    "  statictext 709909 frame 10 10 130 30 text \"Template\"\n"
    "  edit 709910 frame 135 10 510 30\n"
    "  button 709911 frame 515 10 545 30 text \"...\"\n"
    "  statictext 709912 frame 10 40 130 60 text \"Active variant\"\n"
    "  popup 709913 frame 135 40 545 60\n"
    "  statictext 709914 frame 10 70 130 90 text \"Work plan\"\n"
    "  popup 709915 frame 135 70 545 90\n"
    "  statictext 709916 frame 10 100 130 120 text \"Position number\"\n"
    "  popup 709917 frame 135 100 545 120\n"
    "  statictext 709918 frame 10 130 130 150 text \"Page from\"\n"
    "  edit 709919 frame 135 130 215 150\n"
    "  statictext 709920 frame 225 130 250 150 text \"to\"\n"
    "  edit 709921 frame 255 130 335 150\n"
    "  panel 709922 class 0xAD001 frame 135 160 545 250\n"
    "  panel 0xAD005 class 0xAD0F4 frame 0 0 0 0\n"
    "  checkbox 709923 frame 10 260 130 280 text \"Section\"\n"
    "  popup 709924 frame 135 260 545 280\n"
    "  statictext 709925 frame 10 290 130 310 text \"Import file\"\n"
    "  edit 709926 frame 135 290 510 310\n"
    "  button 709927 frame 515 290 545 310 text \"...\"\n"
    // The Document fields page: a label, an edit, a popup and a "..." button per free field, then
    // the document info.
    "view 30132\n"
    "panel 709964 class 0xAD003 frame 0 0 570 350 text \"Document fields\"\n"
    "  statictext 709988 frame 10 10 150 30\n"
    "  edit 709998 frame 155 10 510 30\n"
    "  popup 710008 frame 155 10 545 30\n"
    "  button 710018 frame 515 10 545 30 text \"...\"\n"
    "  statictext 709989 frame 10 38 150 58\n"
    "  edit 709999 frame 155 38 510 58\n"
    "  popup 710009 frame 155 38 545 58\n"
    "  button 710019 frame 515 38 545 58 text \"...\"\n"
    "  statictext 709990 frame 10 66 150 86\n"
    "  edit 710000 frame 155 66 510 86\n"
    "  popup 710010 frame 155 66 545 86\n"
    "  button 710020 frame 515 66 545 86 text \"...\"\n"
    "  statictext 709991 frame 10 94 150 114\n"
    "  edit 710001 frame 155 94 510 114\n"
    "  popup 710011 frame 155 94 545 114\n"
    "  button 710021 frame 515 94 545 114 text \"...\"\n"
    "  statictext 709992 frame 10 122 150 142\n"
    "  edit 710002 frame 155 122 510 142\n"
    "  popup 710012 frame 155 122 545 142\n"
    "  button 710022 frame 515 122 545 142 text \"...\"\n"
    "  statictext 709993 frame 10 150 150 170\n"
    "  edit 710003 frame 155 150 510 170\n"
    "  popup 710013 frame 155 150 545 170\n"
    "  button 710023 frame 515 150 545 170 text \"...\"\n"
    "  statictext 709994 frame 10 178 150 198\n"
    "  edit 710004 frame 155 178 510 198\n"
    "  popup 710014 frame 155 178 545 198\n"
    "  button 710024 frame 515 178 545 198 text \"...\"\n"
    "  statictext 709995 frame 10 206 150 226\n"
    "  edit 710005 frame 155 206 510 226\n"
    "  popup 710015 frame 155 206 545 226\n"
    "  button 710025 frame 515 206 545 226 text \"...\"\n"
    "  statictext 709996 frame 10 234 150 254\n"
    "  edit 710006 frame 155 234 510 254\n"
    "  popup 710016 frame 155 234 545 254\n"
    "  button 710026 frame 515 234 545 254 text \"...\"\n"
    "  statictext 709997 frame 10 262 150 282\n"
    "  edit 710007 frame 155 262 510 282\n"
    "  popup 710017 frame 155 262 545 282\n"
    "  button 710027 frame 515 262 545 282 text \"...\"\n"
    "  statictext 710028 frame 10 295 150 315 text \"Document info\"\n"
    "  edit 710029 frame 155 295 545 340\n";

} // namespace doc_dialog_views

const char *DocDialogViewResources() {
    return doc_dialog_views::kViews;
}
