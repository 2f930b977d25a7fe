// The print images dialog's choices without its window: the raster and page tables, the kept
// settings with their fallbacks, and the cells of the one-page preview.
#pragma once

#include "base/io/config/ZTWConfig.h"

#include <cstdint>
#include <vector>

namespace vesk::modPict {

struct PrintRaster {
    int32_t number;
    const char16_t *label;
    int32_t columns, rows;
};

struct PrintPage {
    int32_t number;
    // The label's text id; 0 where the label is the same in every language.
    int32_t labelText;
    const char16_t *label;
    // Whole points, as the preview draws them.
    int32_t width, height;
};

inline constexpr PrintRaster kPrintRasters[] = {
    {1, u"2x3", 2, 3}, {2, u"3x4", 3, 4}, {3, u"3x6", 3, 6}, {4, u"4x6", 4, 6}, {5, u"5x7", 5, 7}, {6, u"6x8", 6, 8},
};

inline constexpr PrintPage kPrintPages[] = {
    {1, 0x60348, u"Letter", 612, 792}, {2, 0x60349, u"Legal", 612, 1008}, {3, 0x6034A, u"Tabloid", 792, 1224},
    {4, 0, u"A4", 595, 841},           {5, 0, u"A3", 841, 1190},
};

struct PrintImagesChoice {
    int32_t rasterSize = 1;
    int32_t pageSize = 1;
    int32_t portrait = 1;
    int32_t originals = 0;

    bool operator==(const PrintImagesChoice &) const = default;
};

// The raster or page of a number; an unknown number is the first.
[[nodiscard]] const PrintRaster &PrintRasterOf(int32_t number);
[[nodiscard]] const PrintPage &PrintPageOf(int32_t number);

// The stored choices, each missing key keeping the current value; a stored raster outside 1 to 6
// or page outside 1 to 5 becomes 1.
void LoadPrintChoice(ZTWConfig &config, PrintImagesChoice &choice);
void SavePrintChoice(ZTWConfig &config, const PrintImagesChoice &choice);

struct PrintPreviewCell {
    int32_t left, top, right, bottom;
    bool filled; // an image falls into it
};

struct PrintPreview {
    int32_t width = 0, height = 0, columns = 0, rows = 0;
    std::vector<PrintPreviewCell> cells; // row by row, left to right
};

// One page in points with a margin and gap of 20; landscape swaps the page's sides and the
// raster's columns and rows. The first imageCount cells are filled.
[[nodiscard]] PrintPreview LayoutPrintPreview(const PrintImagesChoice &choice, int32_t imageCount);

} // namespace vesk::modPict
