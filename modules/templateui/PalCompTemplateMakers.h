// The component-template palette as the template documents module reaches it: its maker and
// routines, given to the module at start-up.
#pragma once

#include "modules/templates/ModVgbHooks.h"

#include <cstdint>

class DataModelFactory;
class dokKeyObj;

// The routines of the hook slot.
ModVgbPalettes CompTemplatePaletteRoutines();

// The palette's placement test for templates dropped on the database document: the user's right
// on the document for each template.
[[nodiscard]] int32_t MayPlaceCompTemplates(DataModelFactory *factory, const dokKeyObj &document,
                                            const ZTObjArr &templates);
