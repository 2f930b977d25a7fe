// The image placer (InImageItemDocUtils::PutIntoDoc) for the libraries below the one that holds
// it: placing an image needs the page-item and style writers of the document library.
#pragma once

#include <cstdint>

#include "base/core/misc/ZTHookSlot.h"

class InImageItem;
class IxLayObjErrHandler;
class IxUIDRef;
class ZTWString;

using InImagePlacer = int32_t (*)(const IxUIDRef &frame, const InImageItem &image, ZTWString styleName,
                                  IxLayObjErrHandler *errors);

extern ZTHookSlot<InImagePlacer> InImagePlacerSlot;
