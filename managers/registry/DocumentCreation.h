// What the document creation of the document manager needs of the data model: the object cache
// emptied, and an element row copied into catalogue variants.
#pragma once

#include <cstdint>

class ZTKeyArr;
class ZTObjArr;
class ZTUnknown;
class proData;

// Empties the object cache of the current data-model factory; nothing without one.
void ClearCurrentObjectCache();
// Inserts a copy of the element row into each variant of the list in order (its prokavkeyi set
// to the variant), through the element table manager of the context, and appends a copy of each
// inserted row to out. The first error ends the run and is returned; rows inserted before it
// stay, with their copies in out.
int32_t CopyElementRowToVariants(ZTUnknown *context, const proData &row, const ZTKeyArr &variants, ZTObjArr &out);
