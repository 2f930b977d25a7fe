/*
 * Sets the dialog's own title before the base chooser initialises its controls.
 */
#include "modules/jobs/DlgSelectDocAttach.h"

#include "base/core/misc/ZTTextHandler.h"

void DlgSelectDocAttach::InitControls() {
    SetTitle(GetTextById(kTitleText));
    DlgSelectDoc::InitControls();
}
