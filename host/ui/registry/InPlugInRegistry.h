// What the host plug-in object hands the host at load: the factory records and the plug-in's class
// definitions (which host object carries which implementation under which interface).
#pragma once

#include "host/core/InPlugin.h"

InPlugInResources InPlugInRegistry();
// The plug-in's classes in the host's class-resource form.
const char *InPlugInClassResource();
