#include "app/ui/UiViewResources.h"

#include <string>

namespace {

// The image views are the plug-in's image-view panel (class 0xAD0FC); the OK and Cancel buttons
// carry the framework's ids 0x602 and 0x603.
constexpr const char kViews[] =
    // The text-XML palette: its button row over the multi-line field.
    "view 30119\n"
    "panel 709951 class 0xAD003 frame 0 0 300 200 text \"Text content as XML\"\n"
    "  imagebutton 709909 frame 5 5 27 27\n"
    "  edit 709915 frame 0 30 300 200\n"
    // The spell-check palette: the button row, the replacement word and the suggestions.
    "view 30143\n"
    "panel 709975 class 0xAD003 frame 0 0 250 300 text \"Spellchecking\"\n"
    "  imagebutton 709911 frame 5 5 27 27\n"
    "  imagebutton 709912 frame 30 5 52 27\n"
    "  imagebutton 709913 frame 55 5 77 27\n"
    "  imagebutton 709914 frame 80 5 102 27\n"
    "  imagebutton 709915 frame 105 5 127 27\n"
    "  imagebutton 709916 frame 130 5 152 27\n"
    "  imagebutton 709917 frame 155 5 177 27\n"
    "  edit 709918 frame 4 30 246 48\n"
    "  panel 709910 class 0xAD001 frame 0 51 250 300\n"
    // The error dialog: icon, message, Details, the three buttons, and the details box below them
    // that the expanded height uncovers.
    "view 20092\n"
    "dialog 0xAD35C class 0xAD0F0 frame 0 0 460 140 text \"VESK\"\n"
    "  panel 0xAD51A class 0xAD0FC frame 15 15 47 47\n"
    "  statictext 0xAD516 frame 60 15 445 90\n"
    "  button 0xAD517 frame 15 100 105 120 text \"<< Details\"\n"
    "  button 0x602 frame 190 100 270 120 text \"OK\"\n"
    "  button 0xAD518 frame 280 100 360 120 text \"No\"\n"
    "  button 0x603 frame 370 100 450 120 text \"Cancel\"\n"
    "  edit 0xAD519 frame 15 135 445 265\n"
    // The configuration-service dialog of the login: the service's address and the cache folder.
    "view 20100\n"
    "dialog 0xAD364 class 0xAD0F0 frame 0 0 460 150 text \"Configuration settings\"\n"
    "  statictext 0xAD501 frame 15 15 445 35 text \"VESK configuration server\"\n"
    "  edit 0xAD502 frame 15 40 445 60\n"
    "  statictext 0xAD503 frame 15 70 445 90 text \"VFS cache path\"\n"
    "  edit 0xAD504 frame 15 95 405 115\n"
    "  button 0xAD505 frame 415 95 445 115 text \"...\"\n"
    "  button 0x603 frame 275 120 355 140 text \"Cancel\"\n"
    "  button 0x602 frame 365 120 445 140 text \"OK\"\n"
    // The password dialog.
    "view 20058\n"
    "dialog 0xAD33A class 0xAD0F0 frame 0 0 340 130 text \"Change Password\"\n"
    "  statictext 0xAD515 frame 15 15 130 35 text \"New password\"\n"
    "  edit 0xAD516 frame 140 15 325 35\n"
    "  statictext 0xAD517 frame 15 45 130 65 text \"Confirmation\"\n"
    "  edit 0xAD518 frame 140 45 325 65\n"
    "  button 0x603 frame 155 95 235 115 text \"Cancel\"\n"
    "  button 0x602 frame 245 95 325 115 text \"OK\"\n"
    // The selection dialogs: one list; two lists with the move buttons between them; two trees
    // under their labels; a thumbnail list. Each list box and tree has the list boxes' cell editor
    // panel (class 0xAD0F4) beside it.
    "view 20015\n"
    "dialog 0xAD30F class 0xAD0F0 frame 0 0 400 350 text \"Select\"\n"
    "  statictext 0xAD518 frame 15 15 385 75\n"
    "  panel 0xAD517 class 0xAD001 frame 15 85 385 305\n"
    "  panel 0xAD005 class 0xAD0F4 frame 0 0 0 0\n"
    "  button 0x603 frame 210 315 290 335 text \"Cancel\"\n"
    "  button 0x602 frame 300 315 380 335 text \"OK\"\n"
    "view 20074\n"
    "dialog 0xAD34A class 0xAD0F0 frame 0 0 520 360 text \"Select\"\n"
    "  panel 0xAD515 class 0xAD001 frame 15 15 225 300\n"
    "  button 0xAD517 frame 235 120 285 140 text \" >> \"\n"
    "  button 0xAD518 frame 235 160 285 180 text \" << \"\n"
    "  panel 0xAD516 class 0xAD001 frame 295 15 505 300\n"
    "  panel 0xAD005 class 0xAD0F4 frame 0 0 0 0\n"
    "  button 0x603 frame 325 320 405 340 text \"Cancel\"\n"
    "  button 0x602 frame 415 320 495 340 text \"OK\"\n"
    "view 20081\n"
    "dialog 0xAD351 class 0xAD0F0 frame 0 0 520 380 text \"Select\"\n"
    "  statictext 0xAD515 frame 15 15 225 35\n"
    "  statictext 0xAD516 frame 295 15 505 35\n"
    "  panel 0xAD517 class 0xAD0FA frame 15 45 225 320\n"
    "  panel 0xAD518 class 0xAD0FA frame 295 45 505 320\n"
    "  button 0xAD519 frame 235 140 285 160 text \" >> \"\n"
    "  button 0xAD51A frame 235 180 285 200 text \" << \"\n"
    "  panel 0xAD005 class 0xAD0F4 frame 0 0 0 0\n"
    "  button 0x603 frame 325 340 405 360 text \"Cancel\"\n"
    "  button 0x602 frame 415 340 495 360 text \"OK\"\n"
    "view 20098\n"
    "dialog 0xAD362 class 0xAD0F0 frame 0 0 400 350 text \"Select\"\n"
    "  panel 0xAD517 class 0xAD0FB frame 15 85 385 305\n"
    "  statictext 0xAD518 frame 15 15 385 75\n"
    "  panel 0xAD005 class 0xAD0F4 frame 0 0 0 0\n"
    "  button 0x603 frame 210 315 290 335 text \"Cancel\"\n"
    "  button 0x602 frame 300 315 380 335 text \"OK\"\n"
    // The login dialog: logo, name, password, configuration with its "..." beside it, the
    // perspective, the version, and the buttons.
    "view 20001\n"
    "dialog 0xAD301 class 0xAD0F0 frame 0 0 420 300 text \"Login\"\n"
    "  panel 0xAD51D class 0xAD0FC frame 10 10 410 70\n"
    "  statictext 0xAD518 frame 15 85 130 105 text \"Name\"\n"
    "  edit 0xAD515 frame 140 85 405 105\n"
    "  statictext 0xAD519 frame 15 115 130 135 text \"Password\"\n"
    "  edit 0xAD516 frame 140 115 405 135\n"
    "  statictext 0xAD51A frame 15 145 130 165 text \"Configuration\"\n"
    "  popup 0xAD517 frame 140 145 405 165\n"
    "  button 0xAD51F frame 375 145 405 165 text \"...\"\n"
    "  statictext 0xAD520 frame 15 175 130 195 text \"Perspective\"\n"
    "  popup 0xAD521 frame 140 175 405 195\n"
    "  statictext 0xAD51B frame 15 205 130 225 text \"Version\"\n"
    "  statictext 0xAD51C frame 140 205 405 225\n"
    "  button 0xAD51E frame 15 265 115 285 text \"Password...\"\n"
    "  button 0xAD522 frame 120 265 220 285 text \"Settings...\"\n"
    "  button 0x603 frame 230 265 310 285 text \"Cancel\"\n"
    "  button 0x602 frame 320 265 400 285 text \"OK\"\n"
    // The multi-line text editor ("..." of the login shows the configuration in it).
    "view 20070\n"
    "dialog 0xAD346 class 0xAD0F0 frame 0 0 400 300 text \"Edit\"\n"
    "  button 0x603 frame 210 270 290 290 text \"Cancel\"\n"
    "  button 0x602 frame 300 270 380 290 text \"OK\"\n"
    "  edit 0xAD515 frame 15 15 385 240\n"
    // The one-line text or number editor.
    "view 20003\n"
    "dialog 0xAD303 class 0xAD0F0 frame 0 0 320 90 text \"Edit\"\n"
    "  edit 0xAD515 frame 15 15 305 35\n"
    "  button 0x603 frame 135 55 215 75 text \"Cancel\"\n"
    "  button 0x602 frame 225 55 305 75 text \"OK\"\n"
    // Where a component action applies: the two choices in their group, the buttons below.
    "view 20017\n"
    "dialog 0xAD311 class 0xAD0F0 frame 0 0 320 130 text \"Delete component\"\n"
    "  radiogroup 0xAD514 frame 15 10 305 80\n"
    "    radiobutton 0xAD515 frame 5 5 285 25 text \"From all project variants\"\n"
    "    radiobutton 0xAD516 frame 5 35 285 55 text \"From current variant only\"\n"
    "  button 0x603 frame 135 95 215 115 text \"Cancel\"\n"
    "  button 0x602 frame 225 95 305 115 text \"OK\"\n"
    // Two check boxes.
    "view 20035\n"
    "dialog 0xAD323 class 0xAD0F0 frame 0 0 320 110\n"
    "  checkbox 0xAD515 frame 15 15 305 35 text \"First\"\n"
    "  checkbox 0xAD516 frame 15 40 305 60 text \"Second\"\n"
    "  button 0x603 frame 135 75 215 95 text \"Cancel\"\n"
    "  button 0x602 frame 225 75 305 95 text \"OK\"\n"
    // Two radio buttons.
    "view 20019\n"
    "dialog 0xAD313 class 0xAD0F0 frame 0 0 320 130\n"
    "  radiogroup 0xAD514 frame 15 10 305 80\n"
    "    radiobutton 0xAD515 frame 5 5 285 25 text \"First\"\n"
    "    radiobutton 0xAD516 frame 5 35 285 55 text \"Second\"\n"
    "  button 0x603 frame 135 95 215 115 text \"Cancel\"\n"
    "  button 0x602 frame 225 95 305 115 text \"OK\"\n"
    // One entry of a drop-down list.
    "view 20036\n"
    "dialog 0xAD324 class 0xAD0F0 frame 0 0 320 90 text \"Select\"\n"
    "  popup 0xAD515 frame 15 15 305 35\n"
    "  button 0x603 frame 135 55 215 75 text \"Cancel\"\n"
    "  button 0x602 frame 225 55 305 75 text \"OK\"\n"
    // The "About" box.
    "view 20006\n"
    "dialog 0xAD306 class 0xAD0F0 frame 0 0 360 220 text \"About VESK CS...\"\n"
    "  panel 0xAD515 class 0xAD0FC frame 0 0 360 90\n"
    "  statictext 0xAD516 frame 15 100 345 120\n"
    "  statictext 0xAD517 frame 15 125 345 145\n"
    "  statictext 0xAD518 frame 15 150 345 170\n"
    "  button 0x602 frame 265 185 345 205 text \"OK\"\n"
    // The working page number of a pagination placeholder.
    "view 20110\n"
    "dialog 0xAD36A class 0xAD0F0 frame 0 0 280 90 text \"Working page number\"\n"
    "  edit 0xAD515 frame 15 15 265 35\n"
    "  button 0x603 frame 95 55 175 75 text \"Cancel\"\n"
    "  button 0x602 frame 185 55 265 75 text \"OK\"\n";

// The ten preview palettes, alike but for their view, panel and title: the picture or the text
// below the variant popup and the buttons.
std::string PreviewViews() {
    std::string views;
    for (int n = 1; n <= 10; ++n) {
        views += "view " + std::to_string(30103 + n) + "\n";
        views += "panel " + std::to_string(709935 + n) + " class 0xAD003 frame 0 0 300 250 text \"Preview " +
                 std::to_string(n) + "\"\n";
        views += "  popup 709911 frame 5 5 183 23\n"
                 "  imagebutton 709912 frame 190 3 212 25\n"
                 "  imagebutton 709913 frame 214 3 236 25\n"
                 "  imagebutton 709914 frame 240 3 262 25\n"
                 "  panel 709909 class 0xAD0FC frame 0 30 300 250\n"
                 "  edit 709910 frame 0 30 300 250\n";
    }
    return views;
}

} // namespace

const char *UiViewResources() {
    static const std::string views = PreviewViews() + kViews;
    return views.c_str();
}
