// An image reference from the connector's OpenPicture, which the caller deletes.
#pragma once

#include "modules/pictures/ZTPict2.h"

#include <memory>

namespace vesk::modPict {

struct PictCloser {
    void operator()(ZTPict2 *image) const { delete image; }
};
using OpenedPict = std::unique_ptr<ZTPict2, PictCloser>;

} // namespace vesk::modPict
