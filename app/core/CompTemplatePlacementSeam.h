// The component-template palette's placement test, which the components module's drop receiver
// asks before it takes dropped templates. It belongs to the template dialogs' library above the
// components module, which fills the slot at start-up; while it is empty no template is taken.
#pragma once

#include "base/core/misc/ZTHookSlot.h"

#include <cstdint>

class DataModelFactory;
class ZTObjArr;
class dokKeyObj;

// 1 when the user may place each of the templates (kypKeyObj) into the database document, else 0.
using CompTemplatePlacementTest = int32_t (*)(DataModelFactory *factory, const dokKeyObj &document,
                                              const ZTObjArr &templates);

extern ZTHookSlot<CompTemplatePlacementTest> CompTemplatePlacementSlot;
