// The view resources of the components module's selection dialogs and palettes, in the host's view-resource
// form.
#pragma once

const char *CompSelectDialogViewResources();
// Those views without the history dialog's (data/views/CompSelect.views).
const char *CompSelectViewResources();
