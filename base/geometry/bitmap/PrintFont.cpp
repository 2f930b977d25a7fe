#include "base/geometry/bitmap/PrintFont.h"

bool PrintFont::IsDifferent(const PrintFont &other) const {
    return size != other.size || style != other.style || !ZTStringEqual(name, other.name);
}
