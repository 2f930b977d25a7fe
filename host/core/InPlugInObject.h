// Process-wide queries of the plug-in: its one plug-in object, and whether wide text can be handed
// to the platform's wide-character interfaces as it is.
#pragma once

class InPlugin;

// The plug-in object the plug-in root made at load time; null before that and after unload.
InPlugin *GetPlugInObject();

// 1: every wide text and host string here is UTF-16 and no interface takes wchar_t, so a wide
// buffer goes through unchanged. A caller that needs a wchar_t string converts it itself.
int IsWideTextNative();
