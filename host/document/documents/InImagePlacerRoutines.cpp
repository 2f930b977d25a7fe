/*
 * Hands out the host's function for putting an image into a document.
 */
#include "host/document/documents/InImagePlacerRoutines.h"

#include "host/document/documents/InImageItemDocUtils.h"

InImagePlacer InImagePlacerRoutines() {
    return &InImageItemDocUtils::PutIntoDoc;
}
