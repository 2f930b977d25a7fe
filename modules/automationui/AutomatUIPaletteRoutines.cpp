#include "modules/automationui/AutomatUIPaletteRoutines.h"

#include "modules/automationui/PalAutomatJobs.h"

ModAutomatOldUIPalettes AutomatUIPaletteRoutines() {
    ModAutomatOldUIPalettes routines;
    routines.createJobsPalette = CreateAutomatJobsPalette;
    return routines;
}
