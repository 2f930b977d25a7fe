// The view resources of the document check palette and its configuration dialog, in the host's
// view-resource form.
#pragma once

const char *LogListViewResources();
