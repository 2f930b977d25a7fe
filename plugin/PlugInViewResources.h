// The plug-in's view resources: those of the common dialogs and of every module's dialogs and
// palettes, as one text. The host reads the plug-in's views from one text only.
#pragma once

const char *PlugInViewResources();
