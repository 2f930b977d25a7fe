#include "base/geometry/clipper/ZTPolyJunction.h"

#include "platform/sys/Memory.h"
