// The view resources of the documents palette and its dialogs, in the host's view-resource form.
#pragma once

const char *DocDialogViewResources();
