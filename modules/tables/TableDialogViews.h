// The view resources of the table dialogs, in the host's view-resource form: one dialog a
// resource, with the widget ids the dialogs' controls attach to.
#pragma once

const char *TableDialogViewResources();
