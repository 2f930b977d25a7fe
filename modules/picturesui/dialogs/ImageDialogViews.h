// The view resources of the image dialogs, in the host's view-resource form.
#pragma once

const char *ImageDialogViewResources();
