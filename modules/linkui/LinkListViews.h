// The view resources of the element link palette, in the host's view-resource form.
#pragma once

const char *LinkListViewResources();
