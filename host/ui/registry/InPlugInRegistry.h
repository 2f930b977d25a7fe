// What the host plug-in object hands the host at load: the factory records and the plug-in's class
// definitions (which host object carries which implementation under which interface).
#pragma once

#include "base/core/misc/ZTHookSlot.h"
#include "host/core/InPlugin.h"

// The view resources (the host's view-resource text) of the dialogs the libraries above the host
// build; the plug-in brings no views while the slot is empty.
using InPlugInViewsHook = const char *(*)();
extern ZTHookSlot<InPlugInViewsHook> InPlugInViewsSlot;

InPlugInResources InPlugInRegistry();
// The plug-in's classes in the host's class-resource form.
const char *InPlugInClassResource();
// The views of InPlugInViewsSlot, null without them.
const char *InPlugInViewResource();
