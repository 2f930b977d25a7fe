#include "modules/batch/BatchChooserViews.h"

namespace {

// The pages are palette panels (class 0xAD003), embedded in the chooser by their parent window
// id; the tab control's pages start below its strip. The chosen list is the plug-in's list panel
// (class 0xAD001) with the cell editor panel (class 0xAD0F4) beside it.
constexpr const char kViews[] =
    // The chooser: the tree (class 0xAD0FA) beside the document list (the plug-in's list panel,
    // class 0xAD001) with the folio-version and variant popups above it, the tab control with
    // the pages below, OK and Cancel with the framework's ids.
    "view 20002\n"
    // Designed at the chooser's smallest size, 821 points wide: the list at its narrowest width.
    "dialog 709378 class 0xAD0F0 frame 0 0 821 700 text \"Select documents\"\n"
    "  panel 709999 class 0xAD0FA frame 15 15 249 255\n"
    "  splitbar 710007 frame 249 15 254 255\n"
    "  statictext 710005 frame 254 15 329 35 text \"Folio version\"\n"
    "  popup 710004 frame 334 15 459 35\n"
    "  statictext 710003 frame 605 15 660 35 text \"Variant\"\n"
    "  popup 710002 frame 665 15 805 35\n"
    "  panel 710000 class 0xAD001 frame 254 40 805 255\n"
    "  tabs 710006 frame 15 265 805 655\n"
    "  button 0x603 frame 625 665 705 685 text \"Cancel\"\n"
    "  button 0x602 frame 715 665 795 685 text \"OK\"\n"
    // The chosen documents: the list of the 11 columns.
    "view 30018\n"
    "panel 709850 class 0xAD003 frame 0 0 610 338 text \"Selected documents\"\n"
    "  panel 709909 class 0xAD001 frame 5 5 605 333\n"
    "  panel 0xAD005 class 0xAD0F4 frame 0 0 0 0\n"
    // The batch settings: the visible boxes with the colours, and the four switches.
    "view 30004\n"
    "panel 709836 class 0xAD003 frame 0 0 610 338 text \"Settings\"\n"
    "  statictext 709919 frame 10 10 150 30 text \"Boxes\"\n"
    "  popup 709920 frame 155 10 455 30\n"
    "  statictext 709921 frame 10 40 150 60 text \"Colours\"\n"
    "  button 709922 frame 155 40 275 60 text \"Colours...\"\n"
    "  checkbox 709923 frame 10 75 455 95 text \"Hide non-components\"\n"
    "  checkbox 709924 frame 10 100 455 120 text \"Individual print settings\"\n"
    "  checkbox 709925 frame 10 125 455 145 text \"Ignore missing fonts\"\n"
    "  checkbox 709926 frame 10 150 455 170 text \"All layout variants\"\n";

} // namespace

const char *BatchChooserViewResources() {
    return kViews;
}
