// The view resources of the component commands' dialogs, in the host's view-resource form.
#pragma once

const char *CompCommandViewResources();
