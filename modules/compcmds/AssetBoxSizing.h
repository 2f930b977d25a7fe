// The picture box made for an asset component without stored layout: the image's size in points,
// limited to the largest side the settings allow, and the fit action the image gets in it.
#pragma once

#include <cstdint>

struct AssetBox {
    double width = 0;
    double height = 0;
    // 1.0 when the size stays.
    double scale = 1.0;
    // The action to fit the image with, and whether it is fitted at all.
    int32_t fitAction = 0;
    bool fitted = false;
};

class AssetBoxSizing {
public:
    // A scale above this keeps the image's own size.
    static constexpr double kKeepSizeScale = 0.98;

    // The box of an image of width by height points. With limited set, a longer side above
    // largest shrinks the box to it (aspect kept) unless the scale stays above 0.98; a box that
    // shrank below 0.98 fits its image with action 2. Actions 0 to 4 are fitted, 1 as 5 when the
    // image is to be centred; larger ones leave the image as it is.
    static AssetBox Compute(double width, double height, int32_t limited, double largest, int32_t fitAction,
                            int32_t centreImage);
};
