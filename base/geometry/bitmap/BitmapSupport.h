// What the bitmap layer needs around ImageMagick: starting it once with the process's resource
// limits, the one gate through which outside bytes reach a decoder (only the formats the system
// handles, recognised by their signature, and decoded with that format named explicitly, never
// by ImageMagick's own guessing), and file access by the UTF-8 Windows path text the bitmap
// layer passes around. Used by the bitmap layer's own sources only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

class ZTWString;

namespace Magick {
class Image;
}

// Starts ImageMagick with the limits of the settings IMAGE_LIMIT_MEMORY, _MAP, _DISK (bytes),
// _WIDTH, _HEIGHT (pixels), _AREA (pixels), _FRAMES, _THREADS and _TIME (seconds one decode
// may take, 60 by default); later calls do nothing. Every decode below starts it first.
void BitmapMagickStart();

// The time limit of one decode in seconds (0: none); a decode that runs past it throws.
void BitmapSetDecodeTimeLimit(double seconds);
double BitmapDecodeTimeLimit();

// The ImageMagick format name of bytes whose signature is one of the formats the system reads
// (JPEG, PNG, GIF, BMP, TIFF, PSD); null for anything else.
const char *BitmapAllowedFormat(const void *bytes, std::size_t length);

// Decodes the bytes into the image when their format is allowed; false (image untouched) when
// it is not. ImageMagick's exceptions pass through: callers catch them.
bool BitmapDecode(Magick::Image &image, const void *bytes, std::size_t length);

// As BitmapDecode, but only the header is read: size, density, depth and colour space.
bool BitmapPing(Magick::Image &image, const void *bytes, std::size_t length);

// ImageMagick's density of the image in whole dots per inch, 72 on an axis without one.
void BitmapImageDensity(const Magick::Image &image, int32_t &x, int32_t &y);
// Channels (1 grey, 4 CMYK or transparent, else 3) times the depth in bits.
int16_t BitmapImageBitsPerPixel(const Magick::Image &image);

// The local file name of UTF-8 Windows path text; false when the text maps to nothing.
bool BitmapLocalPath(const char *path, std::string &local);
// fopen on the local file of the path text; null when it cannot be opened.
std::FILE *BitmapOpenFile(const char *path, const char *mode);

// Largest file the loaders read into memory (setting IMAGE_MAX_FILE_BYTES).
int64_t BitmapMaxFileBytes();

// Reads the rest of an open file into a new psys::Alloc block; 0, FILE_IOERR (also for a file
// above the size limit or an empty file) or ALLOCERR.
int32_t BitmapReadOpenFile(std::FILE *file, uint8_t *&bytes, int32_t &length);

// Log line through the process's error handler, when there is one.
void BitmapLog(const ZTWString &text);
