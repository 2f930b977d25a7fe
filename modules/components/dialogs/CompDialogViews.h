// The view resources of the components module's dialogs for cloning and cropping, in the host's
// view-resource form.
#pragma once

const char *CompDialogViewResources();
