// The view resources of the customer edition's asset search dialog and its three tabs, in the
// host's view-resource form.
#pragma once

const char *SearchImageDunkaViewResources();
