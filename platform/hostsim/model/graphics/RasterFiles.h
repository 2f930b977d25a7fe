// Raster image files as the host reads them for placing, relinking and output: the decoder's
// reports of damage (a cut file, corrupt data) make the file unreadable, as they do in a real
// host, instead of showing what could be decoded and grey for the rest.
#pragma once

#include <Magick++.h>

#include <string>

namespace hostsim {

class RasterFiles {
public:
    enum class Outcome { kRead = 0, kUnreadable = 1, kDamaged = 2 };
    // Reads the file into the image; with the reason (naming the file) when it cannot be read or
    // its decoder reports it damaged. Other warnings of the decoder leave the image read.
    static Outcome Read(const std::string &path, Magick::Image &image, std::string &why);
};

} // namespace hostsim
