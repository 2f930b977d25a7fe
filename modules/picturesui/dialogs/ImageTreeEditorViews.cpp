#include "modules/picturesui/dialogs/ImageTreeEditorViews.h"

namespace {

// Close carries the framework's OK id 0x602; the trees and previews are panels of the tree and
// image view classes.
constexpr const char kImageTreeEditorViews[] =
    "view 20089\n"
    "dialog 0xAD359 class 0xAD0F0 frame 0 0 560 470 text \"Edit asset hierarchy\"\n"
    "  statictext 0xAD515 frame 15 10 545 40 text \"Select an asset folder\"\n"
    "  panel 0xAD516 class 0xAD0FA frame 15 50 225 330\n"
    "  panel 0xAD517 class 0xAD0FA frame 335 50 545 330\n"
    "  button 0xAD518 frame 235 120 325 142 text \"> Move >\"\n"
    "  button 0xAD519 frame 235 150 325 172 text \"> Copy >\"\n"
    "  checkbox 0xAD51A frame 15 335 120 353 text \"Preview\"\n"
    "  panel 0xAD51B class 0xAD0FC frame 15 355 115 455\n"
    "  checkbox 0xAD51C frame 335 335 440 353 text \"Preview\"\n"
    "  panel 0xAD51D class 0xAD0FC frame 335 355 435 455\n"
    "  button 0xAD51E frame 125 360 325 382 text \"Move to top level\"\n"
    "  button 0xAD51F frame 125 390 325 412 text \"New folder...\"\n"
    "  button 0xAD520 frame 125 420 325 442 text \"Delete folder\"\n"
    "  button 0x602 frame 465 435 545 457 text \"Close\"\n";

} // namespace

const char *ImageTreeEditorViewResources() {
    return kImageTreeEditorViews;
}
