#include "modules/picturesui/dialogs/ExportImagesViews.h"

namespace {

// OK and Cancel carry the framework's ids 0x602 and 0x603; the four name modes are one group
// whose first button is the group itself.
constexpr const char kExportImagesViews[] =
    "view 20069\n"
    "dialog 0xAD345 class 0xAD0F0 frame 0 0 420 250 text \"Export assets\"\n"
    "  statictext 0xAD515 frame 15 15 405 33 text \"Destination folder\"\n"
    "  edit 0xAD516 frame 15 38 310 58\n"
    "  button 0xAD517 frame 320 38 405 58 text \"Folder...\"\n"
    "  statictext 0xAD518 frame 15 70 110 88 text \"Format\"\n"
    "  popup 0xAD519 frame 115 68 300 88\n"
    "  statictext 0xAD51A frame 15 100 405 118 text \"File name\"\n"
    "  radiobutton 0xAD51B frame 30 122 405 140 text \"Use original file name\"\n"
    "  radiobutton 0xAD51C frame 30 142 405 160 text \"Use file name with key\"\n"
    "  radiobutton 0xAD51D frame 30 162 405 180 text \"Use only key\"\n"
    "  radiobutton 0xAD51E frame 30 182 405 200 text \"Use asset name\"\n"
    "  button 0x603 frame 230 215 310 235 text \"Cancel\"\n"
    "  button 0x602 frame 325 215 405 235 text \"OK\"\n";

} // namespace

const char *ExportImagesViewResources() {
    return kExportImagesViews;
}
