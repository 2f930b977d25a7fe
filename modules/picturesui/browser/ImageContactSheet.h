// The image browser's contact sheet on a printer: per page a headline and the date, then one row
// of 142 points per image with its preview fitted into a 130-point box and its caption lines
// beside it (name, info, pixel size, resolution and depth, file, key and version).
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTString.h"

#include <cstdint>
#include <functional>

class ZTPict2;
class ZTPrintIfc;

// Opens the image of a key for the sheet: 0 with a reference the sheet deletes (null for none),
// else the failure, which the sheet shows and prints on past.
using ContactSheetOpener = std::function<int32_t(int32_t key, ZTPict2 *&image)>;

struct ContactSheetLayout {
    static constexpr int32_t kRowHeight = 142;
    static constexpr int32_t kImageBox = 130;
    static constexpr int32_t kMargin = 36;
    static constexpr int32_t kTextColumn = 155;

    int32_t lineHeight = 0;
    int32_t headerHeight = 0;
    int32_t rowsPerPage = 0;
    int32_t pages = 0;

    // For a page of the height, the printer font's size and the number of images.
    static ContactSheetLayout Measure(int32_t pageHeight, int32_t fontSize, int32_t count);
};

// Prints the sheet of the keys on a printer whose dialog was answered; the headline's date is the
// text given. Nothing is printed without a printer or without keys.
void PrintImageContactSheet(ZTPrintIfc &printer, const ZTKeyArr &keys, const ContactSheetOpener &open,
                            const ZTString &printedAt);
