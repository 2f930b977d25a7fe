// The view resource of the strikes palette, in the host's view-resource form.
#pragma once

const char *StrikeViewResources();
