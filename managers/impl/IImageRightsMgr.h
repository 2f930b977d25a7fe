// The image rights manager's interface. Only the operations that callers use so far are
// declared; the manager adds the others in its order.
#pragma once

#include "base/core/object/ZTObject.h"

#include <cstdint>

class IImageRightsMgr : public ZTUnknown {
public:
    static constexpr int32_t kInterfaceId = 4803;

    // 1 when the login user may see hidden images, else 0.
    virtual int32_t MaySeeAllImages() = 0;
};
