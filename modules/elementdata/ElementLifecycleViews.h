// The view resources of the dialogs that delete, re-activate and split elements.
#pragma once

const char *ElementLifecycleViewResources();
