/*
 * Hands out the address of the image item's placing routine without calling it.
 */
#include "host/document/documents/layobj/InImagePlacerRoutines.h"

#include "host/document/documents/common/InImageItemDocUtils.h"

InImagePlacer InImagePlacerRoutines() {
    return &InImageItemDocUtils::PutIntoDoc;
}
