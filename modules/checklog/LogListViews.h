// The view resources of the document check palette, in the host's view-resource form.
#pragma once

const char *LogListViewResources();
