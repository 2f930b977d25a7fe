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
    "  button 0x602 frame 305 85 385 105 text \"OK\"\n";

} // namespace doc_dialog_views

const char *DocDialogViewResources() {
    return doc_dialog_views::kViews;
}
