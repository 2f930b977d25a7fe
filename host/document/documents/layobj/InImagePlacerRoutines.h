// What fills the image placer slot (InImagePlacerSlot): the host's image placing.
#pragma once

#include "host/core/InImagePlacerSlot.h"

InImagePlacer InImagePlacerRoutines();
