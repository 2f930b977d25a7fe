// The view resources of the table dialogs and the tables palette, in the host's view-resource
// form: one window a resource, with the widget ids the controls attach to.
#pragma once

const char *TableDialogViewResources();
