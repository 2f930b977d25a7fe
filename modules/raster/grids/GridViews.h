// The guide-grid dialog's and the guide-grid palette's view resources.
#pragma once

const char *GridViewResources();
