#include "modules/automationui/AutomatJobViews.h"

namespace automat_job_views {

// OK and Cancel carry the framework's ids 0x602 and 0x603; list boxes are the plug-in's list
// panels (class 0xAD001), palettes and tab pages palette panels (class 0xAD003).
constexpr const char kViews[] =
    // The jobs palette: the three label and value lines with Cancel beside them, the waiting
    // and the finished jobs side by side below.
    "view 30156\n"
    "panel 0xAD4F7 class 0xAD003 frame 0 0 500 300 text \"Automat jobs\"\n"
    "  statictext 0xAD515 frame 5 5 85 23 text \"Restart in:\"\n"
    "  statictext 0xAD516 frame 90 5 330 23\n"
    "  statictext 0xAD517 frame 5 28 85 46 text \"In work:\"\n"
    "  statictext 0xAD518 frame 90 28 330 46\n"
    "  statictext 0xAD519 frame 5 51 85 69 text \"Last error:\"\n"
    "  statictext 0xAD51A frame 90 51 330 69\n"
    "  button 0xAD51D frame 415 5 495 25 text \"Cancel\"\n"
    "  panel 0xAD51B class 0xAD001 frame 0 75 250 300\n"
    "  panel 0xAD51C class 0xAD001 frame 250 75 500 300\n"
    // The report palette: Delete report and the five switches in a row, the report lines below.
    "view 30161\n"
    "panel 0xAD4F8 class 0xAD003 frame 0 0 600 300 text \"Report\"\n"
    "  imagebutton 0xAD515 frame 1 0 23 22\n"
    "  checkbox 0xAD516 frame 28 2 140 20 text \"Standard report\"\n"
    "  checkbox 0xAD517 frame 145 2 250 20 text \"Error report\"\n"
    "  checkbox 0xAD518 frame 255 2 370 20 text \"Extended report\"\n"
    "  checkbox 0xAD519 frame 375 2 485 20 text \"Output into file\"\n"
    "  checkbox 0xAD51A frame 490 2 600 20 text \"Output into palette\"\n"
    "  panel 0xAD51B class 0xAD001 frame 0 25 600 300\n"
    // The queue palette: the tool row (the palette set lays it out), the job-type filter and the
    // list of queue rows.
    "view 30157\n"
    "panel 0xAD532 class 0xAD003 frame 0 0 600 400 text \"Edit automat jobs\"\n"
    "  imagebutton 0xAD551 frame 1 0 23 22\n"
    "  imagebutton 0xAD552 frame 24 0 46 22\n"
    "  imagebutton 0xAD553 frame 47 0 69 22\n"
    "  imagebutton 0xAD554 frame 70 0 92 22\n"
    "  imagebutton 0xAD555 frame 93 0 115 22\n"
    "  imagebutton 0xAD556 frame 116 0 138 22\n"
    "  statictext 0xAD557 frame 5 27 80 45 text \"Job type\"\n"
    "  popup 0xAD558 frame 85 27 400 45\n"
    "  panel 0xAD559 class 0xAD001 frame 0 50 600 400\n"
    // The certificate information: who, when, which version, the setting and the comment.
    "view 20156\n"
    "dialog 0xAD32A class 0xAD0F0 frame 0 0 420 260 text \"Certificate information\"\n"
    "  statictext 0xAD515 frame 15 15 110 35 text \"Autor:\"\n"
    "  statictext 0xAD516 frame 115 15 405 35\n"
    "  statictext 0xAD517 frame 15 40 110 60 text \"Date:\"\n"
    "  statictext 0xAD518 frame 115 40 405 60\n"
    "  statictext 0xAD51E frame 15 65 110 85 text \"Version:\"\n"
    "  statictext 0xAD519 frame 115 65 405 85\n"
    "  statictext 0xAD51C frame 15 90 110 110 text \"Settings:\"\n"
    "  popup 0xAD51D frame 115 90 405 110\n"
    "  statictext 0xAD51A frame 15 115 110 135 text \"Comment:\"\n"
    "  edit 0xAD51B frame 115 115 405 210\n"
    "  button 0x603 frame 225 225 305 245 text \"Cancel\"\n"
    "  button 0x602 frame 315 225 395 245 text \"OK\"\n"
    // The job-settings page of the PDF job dialog.
    "view 30160\n"
    "panel 0xAD51D class 0xAD003 frame 0 0 400 200 text \"Job settings\"\n"
    "  statictext 0xAD5CD frame 10 10 120 30 text \"Job setting\"\n"
    "  popup 0xAD5CE frame 125 10 390 30\n"
    "  checkbox 0xAD5CF frame 10 45 390 65 text \"Collect selected documents into one PDF\"\n"
    // The shop selection: project type, project, the shops and the export setting.
    "view 20159\n"
    "dialog 0xAD367 class 0xAD0F0 frame 0 0 400 420 text \"Select shops\"\n"
    "  statictext 0xAD519 frame 15 15 110 35 text \"Project type\"\n"
    "  popup 0xAD518 frame 115 15 385 35\n"
    "  statictext 0xAD51D frame 15 45 110 65 text \"Project\"\n"
    "  popup 0xAD51C frame 115 45 385 65\n"
    "  panel 0xAD517 class 0xAD001 frame 15 75 385 345\n"
    "  statictext 0xAD51B frame 15 355 110 375 text \"Settings\"\n"
    "  popup 0xAD51A frame 115 355 385 375\n"
    "  button 0x603 frame 205 385 285 405 text \"Cancel\"\n"
    "  button 0x602 frame 295 385 375 405 text \"OK\"\n"
    // The automation's settings: the tab control over the General and Folder pages.
    "view 20157\n"
    "dialog 0xAD32D class 0xAD0F0 frame 0 0 480 330 text \"Configuration\"\n"
    "  tabs 0xAD51E frame 15 15 465 285\n"
    "  button 0x603 frame 285 295 365 315 text \"Cancel\"\n"
    "  button 0x602 frame 375 295 455 315 text \"OK\"\n"
    "view 30158\n"
    "panel 0xAD50F class 0xAD003 frame 0 0 450 260 text \"General\"\n"
    "  statictext 0xAD51F frame 10 10 140 30 text \"Name\"\n"
    "  edit 0xAD520 frame 145 10 440 30\n"
    "  statictext 0xAD521 frame 10 40 240 60 text \"Load new jobs after waiting\"\n"
    "  edit 0xAD523 frame 245 40 310 60\n"
    "  statictext 0xAD522 frame 315 40 440 60 text \"minutes\"\n"
    "  checkbox 0xAD524 frame 10 70 440 90 text \"Start automatically\"\n"
    "  statictext 0xAD525 frame 10 100 440 120 text \"Handle the following types of jobs\"\n"
    "  statictext 0xAD528 frame 10 125 440 200\n"
    "  button 0xAD529 frame 340 210 440 230 text \"Select...\"\n"
    "view 30159\n"
    "panel 0xAD510 class 0xAD003 frame 0 0 450 260 text \"Folder\"\n"
    "  statictext 0xAD533 frame 10 10 440 30 text \"Cache for documents and assets\"\n"
    "  statictext 0xAD534 frame 20 35 140 55 text \"Configuration\"\n"
    "  popup 0xAD535 frame 145 35 440 55\n"
    "  statictext 0xAD536 frame 20 60 330 80\n"
    "  button 0xAD537 frame 340 60 440 80 text \"Folder...\"\n"
    "  statictext 0xAD539 frame 10 110 440 130 text \"Folder for PDF files\"\n"
    "  statictext 0xAD53A frame 20 135 330 155\n"
    "  button 0xAD53B frame 340 135 440 155 text \"Folder...\"\n";

} // namespace automat_job_views

const char *AutomatJobViewResources() {
    return automat_job_views::kViews;
}
