// The two ImageMagick images of an IMBmp: the current image and the image as loaded, from
// which every rescale starts. Kept out of IMBmp.h so that its users need not see Magick++.
#pragma once

#include <Magick++.h>

struct IMBmpImages {
    Magick::Image image;
    Magick::Image loadedImage;
};
