// The view resources of the element module's dialogs, in the host's view-resource form.
#pragma once

const char *ElementDialogViewResources();
