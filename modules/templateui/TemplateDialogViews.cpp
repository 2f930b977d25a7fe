/*
 * Holds the layouts of the template dialogs and their tabs as one text, handed out whole by a
 * single function. A view starts with a "view" line and its number, then comes its dialog or panel
 * line, then the indented controls with type, id, frame and, for many, a text. The compiler joins
 * the neighbouring literals, which is why comments can stand between them; each literal needs its
 * own line end, or two entries would run together. Frames give left, top, right and bottom, so 455
 * 405 535 425 is a button 80 wide and 20 high.
 */
#include "modules/templateui/TemplateDialogViews.h"

namespace template_dialog_views {

// OK and Cancel carry the framework's ids 0x602 and 0x603; the tabs are palette panels (class
// 0xAD003) embedded by the editor's window id.
constexpr const char kViews[] =
    "view 20014\n"
    "dialog 0xAD30E class 0xAD0F0 frame 0 0 560 440 text \"Edit component template\"\n"
    "  tabs 0xAD514 frame 15 15 545 395\n"
    "  button 0x603 frame 365 405 445 425 text \"Cancel\"\n"
    "  button 0x602 frame 455 405 535 425 text \"OK\"\n"
    // The placeholder attributes: not selected and selected, the plug-in's list panels.
    "view 20032\n"
    "dialog 0xAD320 class 0xAD0F0 frame 0 0 480 360 text \"Placeholder attributes\"\n"
    "  statictext 0xAD515 frame 15 10 465 30 text \"Placeholder: \"\n"
    "  statictext 0xAD516 frame 15 35 465 55 text \"Select attributes for placeholder formatting\"\n"
    "  panel 0xAD517 class 0xAD001 frame 15 60 205 310\n"
    "  panel 0xAD518 class 0xAD001 frame 275 60 465 310\n"
    "  button 0xAD519 frame 215 120 265 140 text \" >> \"\n"
    "  button 0xAD51A frame 215 150 265 170 text \" << \"\n"
    "  button 0x603 frame 295 325 375 345 text \"Cancel\"\n"
    "  button 0x602 frame 385 325 465 345 text \"OK\"\n"
    // General properties: the type (shown only), name, category, channel and the local boxes.
    "view 30023\n"
    "panel 0xAD4DF class 0xAD003 frame 0 0 530 350 text \"General properties\"\n"
    "  radiogroup 0xAD533 frame 10 10 520 100 text \"Component type\"\n"
    "  radiobutton 0xAD535 frame 20 30 180 50 text \"Copy text\"\n"
    "  radiobutton 0xAD536 frame 185 30 345 50 text \"Text with box\"\n"
    "  radiobutton 0xAD537 frame 350 30 510 50 text \"Copy text box\"\n"
    "  radiobutton 0xAD538 frame 20 60 180 80 text \"Layout object\"\n"
    "  radiobutton 0xAD539 frame 185 60 345 80 text \"Asset\"\n"
    "  radiobutton 0xAD53A frame 350 60 510 80 text \"Logo\"\n"
    "  statictext 0xAD53B frame 10 115 120 135 text \"Name\"\n"
    "  edit 0xAD53C frame 125 115 520 135\n"
    "  statictext 0xAD53D frame 10 145 120 165 text \"Category\"\n"
    "  popup 0xAD53E frame 125 145 520 165\n"
    "  statictext 0xAD542 frame 10 175 120 195 text \"Channel\"\n"
    "  popup 0xAD543 frame 125 175 520 195\n"
    "  checkbox 0xAD541 frame 10 210 520 230 text \"Local component\"\n"
    "  checkbox 0xAD540 frame 30 240 520 260 text \"Use localized template when adapting components\"\n"
    "  checkbox 0xAD544 frame 50 270 520 290 text \"Use localized content only\"\n"
    // The asset tab.
    "view 30074\n"
    "panel 0xAD512 class 0xAD003 frame 0 0 530 350 text \"Asset template\"\n"
    "  checkbox 0xAD565 frame 10 10 200 30 text \"With asset\"\n"
    "  edit 0xAD566 frame 205 10 520 30\n"
    "  statictext 0xAD567 frame 10 45 200 65 text \"Placement\"\n"
    "  popup 0xAD568 frame 205 45 520 65\n"
    "  statictext 0xAD569 frame 10 80 200 100 text \"Adapt\"\n"
    "  checkbox 0xAD56B frame 205 80 300 100 text \"Left\"\n"
    "  checkbox 0xAD56C frame 305 80 400 100 text \"Top\"\n"
    "  checkbox 0xAD56D frame 205 105 300 125 text \"Right\"\n"
    "  checkbox 0xAD56E frame 305 105 400 125 text \"Bottom\"\n"
    // The copy-text tab: the available and the selected templates (the plug-in's list panels,
    // class 0xAD001) with the buttons between and beside them.
    "view 30097\n"
    "panel 0xAD429 class 0xAD003 frame 0 0 530 350 text \"Copy text templates\"\n"
    "  statictext 0xAD545 frame 10 10 220 30 text \"available\"\n"
    "  statictext 0xAD546 frame 290 10 500 30 text \"selected\"\n"
    "  panel 0xAD547 class 0xAD001 frame 10 35 220 300\n"
    "  panel 0xAD548 class 0xAD001 frame 290 35 500 300\n"
    "  button 0xAD549 frame 230 60 280 80 text \" >> \"\n"
    "  button 0xAD54A frame 230 90 280 110 text \" << \"\n"
    "  button 0xAD54B frame 10 310 120 330 text \"Select All\"\n"
    "  button 0xAD560 frame 505 60 525 80 text \"^\"\n"
    "  button 0xAD561 frame 505 90 525 110 text \"v\"\n"
    "  button 0xAD54C frame 290 310 400 330 text \"Remove All\"\n"
    // The overflow tab: two steps of method, mode, minimum, maximum and unit.
    "view 30135\n"
    "panel 0xAD44F class 0xAD003 frame 0 0 530 350 text \"Overflow settings\"\n"
    "  radiogroup 0xAD55D frame 10 10 520 140 text \"Step 1\"\n"
    "  statictext 0xAD54D frame 20 30 140 50 text \"Method\"\n"
    "  popup 0xAD54E frame 145 30 510 50\n"
    "  statictext 0xAD550 frame 20 60 140 80 text \"Min./Max. value\"\n"
    "  popup 0xAD54F frame 145 60 510 80\n"
    "  edit 0xAD551 frame 145 90 245 110\n"
    "  edit 0xAD552 frame 255 90 355 110\n"
    "  statictext 0xAD553 frame 365 90 510 110\n"
    "  radiogroup 0xAD55F frame 10 150 520 280 text \"Step 2\"\n"
    "  statictext 0xAD554 frame 20 170 140 190 text \"Method\"\n"
    "  popup 0xAD555 frame 145 170 510 190\n"
    "  statictext 0xAD557 frame 20 200 140 220 text \"Min./Max. value\"\n"
    "  popup 0xAD556 frame 145 200 510 220\n"
    "  edit 0xAD558 frame 145 230 245 250\n"
    "  edit 0xAD559 frame 255 230 355 250\n"
    "  statictext 0xAD55A frame 365 230 510 250\n"
    "  statictext 0xAD55B frame 10 295 520 315\n";

} // namespace template_dialog_views

// Returns a pointer to static storage: callers may keep it but must not free it. The compiler does
// not check the text, so a mistyped id or keyword can only show at run time. Control frames count
// from the dialog or panel, not from a surrounding group: in view 30023 the group starts at 10 10
// and its first radio button at 20 30, so moving a group means moving its buttons too. The tab
// panels are 530 by 350 and the tabs control of view 20014 is 530 by 380, which limits how far a
// tab can grow.
const char *TemplateDialogViewResources() {
    return template_dialog_views::kViews;
}
