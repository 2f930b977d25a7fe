// The view resource of the temporary-document dialog, in the host's view-resource form.
#pragma once

const char *TempDocDialogViewResources();
