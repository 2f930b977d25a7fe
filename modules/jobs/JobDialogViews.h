// The view resources of the job dialogs, in the host's view-resource form.
#pragma once

const char *JobDialogViewResources();
