// The members of InImageItem whose bodies need this library: they cannot sit below it.
#pragma once

#include "host/values/graphics/InImageItem.h"

class InImageItemDocUtils {
public:
    // Places the image into the graphic frame and restores its settings on the placed content;
    // the style name goes to the frame when the image has none of its own. Built with the
    // document implementations, which reach the host.
    [[nodiscard]] static int32_t PutIntoDoc(const IxUIDRef &frame, const InImageItem &image, ZTWString styleName,
                                            IxLayObjErrHandler *errors);
};
