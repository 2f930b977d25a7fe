// The view resource of the text-limit palette, in the host's view-resource form.
#pragma once

const char *LimitTextViewResources();
