/*
 * Turns stored numbers into rows of the raster and page tables and computes the cells of one
 * preview page. LoadPrintChoice and SavePrintChoice must use the same key names to find each
 * other's values. LayoutPrintPreview looks both numbers up again through the table functions, so a
 * choice that was not loaded from the configuration still gets a real page and raster.
 */
#include "modules/picturesui/dialogs/PrintImagesChoices.h"

#include "modules/picturesui/dialogs/ChoiceSettings.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"

#include <utility>

namespace vesk::modPict {

const PrintRaster &PrintRasterOf(int32_t number) {
    for (const PrintRaster &raster : kPrintRasters)
        if (raster.number == number)
            return raster;
    return kPrintRasters[0];
}

const PrintPage &PrintPageOf(int32_t number) {
    for (const PrintPage &page : kPrintPages)
        if (page.number == number)
            return page;
    return kPrintPages[0];
}

namespace {
int32_t ReadNumber(ZTWConfig &config, const char16_t *key, int32_t current, int32_t last) {
    int32_t value = current;
    ZTDiscard(config.GetLong(ZTWString(key), value, current), "a missing key keeps the current value");
    // The current value passes the same check, so 9 with a last of 6 gives 1 whether it was stored
    // or already there.
    return value >= 1 && value <= last ? value : 1;
}
} // namespace

void LoadPrintChoice(ZTWConfig &config, PrintImagesChoice &choice) {
    // The limits 6 and 5 are the highest numbers in the two tables; a row added there loads back
    // as 1 until its limit grows too.
    choice.rasterSize = ReadNumber(config, u"RasterSize", choice.rasterSize, 6);
    choice.pageSize = ReadNumber(config, u"PageSize", choice.pageSize, 5);
    choice.originals = ReadChoice(config, u"PrintWithOriginals", choice.originals);
    choice.portrait = ReadChoice(config, u"Portrait", choice.portrait);
}

void SavePrintChoice(ZTWConfig &config, const PrintImagesChoice &choice) {
    ZTDiscard(config.SetLong(ZTWString(u"RasterSize"), choice.rasterSize), "an unsaved choice is asked again");
    ZTDiscard(config.SetLong(ZTWString(u"PageSize"), choice.pageSize), "an unsaved choice is asked again");
    WriteChoice(config, u"PrintWithOriginals", choice.originals);
    WriteChoice(config, u"Portrait", choice.portrait);
}

PrintPreview LayoutPrintPreview(const PrintImagesChoice &choice, int32_t imageCount) {
    constexpr int32_t kMargin = 20, kGap = 20;
    const PrintPage &page = PrintPageOf(choice.pageSize);
    const PrintRaster &raster = PrintRasterOf(choice.rasterSize);
    PrintPreview preview{page.width, page.height, raster.columns, raster.rows, {}};
    if (!choice.portrait) {
        std::swap(preview.width, preview.height);
        std::swap(preview.columns, preview.rows);
    }
    // Letter with 2x3 upright gives c = (612 - 40 - 20) / 2 = 276 and d = (792 - 40 - 40) / 3 =
    // 237, the remainder being dropped.
    const int32_t c = (preview.width - 2 * kMargin - (preview.columns - 1) * kGap) / preview.columns;
    const int32_t d = (preview.height - 2 * kMargin - (preview.rows - 1) * kGap) / preview.rows;
    for (int32_t i = 0; i < preview.rows; ++i)
        for (int32_t j = 0; j < preview.columns; ++j) {
            const int32_t left = kMargin + j * (kGap + c), top = kMargin + i * (kGap + d);
            preview.cells.push_back({left, top, left + c, top + d, i * preview.columns + j < imageCount});
        }
    return preview;
}

} // namespace vesk::modPict
