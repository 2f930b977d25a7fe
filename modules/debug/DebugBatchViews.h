// The view resource of the debug batch's job-settings page, in the host's view-resource form.
#pragma once

const char *DebugBatchViewResources();
