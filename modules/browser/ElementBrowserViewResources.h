// The view resources of the element browser's palettes, in the host's view-resource form.
#pragma once

const char *ElementBrowserViewResources();
