/*
 * Computes the size, scale and fit action of a picture box by arithmetic alone.
 */
#include "modules/compcmds/AssetBoxSizing.h"

AssetBox AssetBoxSizing::Compute(double width, double height, int32_t limited, double largest, int32_t fitAction,
                                 int32_t centreImage) {
    AssetBox box;
    box.width = width;
    box.height = height;
    if (limited && width > 0 && height > 0) {
        const double ratio = width / height;
        if (width >= height && width > largest) {
            box.scale = largest / width;
            // With largest 100, an image of 200 by 50 gets scale 0.5 and a box of 100 by 25. One
            // of 101 by 50 gets about 0.99, so its size stays and the scale is put back to 1.0
            // below.
            if (box.scale <= kKeepSizeScale) {
                box.width = largest;
                box.height = largest / ratio;
            }
        } else if (height > width && height > largest) {
            box.scale = largest / height;
            if (box.scale <= kKeepSizeScale) {
                box.height = largest;
                box.width = largest * ratio;
            }
        }
        if (box.scale > kKeepSizeScale)
            box.scale = 1.0;
    }
    int32_t action = fitAction;
    if (limited && box.scale < kKeepSizeScale)
        action = 2;
    box.fitted = action >= 0 && action <= 4;
    box.fitAction = action == 1 && centreImage ? 5 : action;
    return box;
}
