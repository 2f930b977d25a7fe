// What the pictures modules ask of an image file without loading it into a bitmap: its size,
// resolution and depth, and whether it is PostScript or PDF. Paths are UTF-8 Windows path text.
#pragma once

#include <cstdint>

struct ByteStream;

// Size in pixels and millimetres, resolution in dots per inch and bits per pixel of the file.
// Files ImageMagick does not read go through the EPS header, the DOS EPS preview or (with
// allowPhotoshop) a Photoshop conversion; with skipPdf a PDF file gives 0 and all outputs 0.
int32_t GetImageFileInfo(const char *path, int32_t &width, int32_t &height, int32_t &resolutionX, int32_t &resolutionY,
                         int16_t &bitsPerPixel, double &widthMM, double &heightMM, int32_t allowPhotoshop,
                         int32_t skipPdf);
// The file opens and begins "%!PS-Adobe-" (a DOS EPS file does not).
bool IsPostScriptFile(const char *path);
// The next 4 bytes are "%PDF"; the stream is put back where it was.
bool IsPdfStream(ByteStream &stream);
