// What the settings module gives the palettes for their own menus: the column configuration of a
// list and the perspective editor on the palette's part of the set in force.
#pragma once

#include "app/ui/PalettePerspectiveDialogs.h"

// The column dialog runs for the list's own columns (mode 0); the perspective's column choice
// (mode 1) has no dialog yet and changes nothing.
PalettePerspectiveDialogs SettingsPerspectiveDialogs();
