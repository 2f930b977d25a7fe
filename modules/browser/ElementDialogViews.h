// The view resources of the element module's dialogs and its web-template palette, in the host's view-resource form.
#pragma once

const char *ElementDialogViewResources();
