// The assigned-thumbnails palette lives in a library above the image browser's models, which
// fills the maker at start-up; the element module makes the palette with its others. Left
// empty, no such palette is made.
#pragma once

#include "base/core/misc/ZTHookSlot.h"

class AssignedThumbsView;
class IModuleApp;

using AssignedThumbsMaker = AssignedThumbsView *(*)(IModuleApp &app);

extern ZTHookSlot<AssignedThumbsMaker> AssignedThumbsMakerSlot;
