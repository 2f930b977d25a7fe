#pragma once

#include <Magick++.h>

#include <cstdint>
#include <vector>

// An opaque picture of 8-bit samples encoded as PNG straight through libpng: grey where every
// pixel is grey, RGB otherwise, with the image's density. The general writer spends far more on
// analysing and rescaling a small picture than on compressing it. False (and nothing written)
// for anything else: alpha, deeper samples, other colour spaces.
bool EncodePlainPng(Magick::Image &image, std::vector<unsigned char> &out);
