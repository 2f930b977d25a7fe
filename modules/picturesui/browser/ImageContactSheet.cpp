/*
 * Prints a list of images as a contact sheet, one row per key with a ruled line, a preview and
 * caption lines beside it. PrintImageContactSheet measures the pages with
 * ContactSheetLayout::Measure, repeats the headline on each page and opens one image at a time,
 * which is released before the next row. DrawPreview and DrawCaption draw at positions passed to
 * them and leave paging to the caller. An image that fails to open costs its row's content but
 * does not stop the printing.
 */
#include "modules/picturesui/browser/ImageContactSheet.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTWString.h"
#include "base/geometry/ZTPair.h"
#include "base/geometry/ZTRectangle.h"
#include "base/geometry/bitmap/PrintFont.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "base/geometry/bitmap/ZTPrintIfc.h"
#include "ix/core/IxAlert.h"
#include "modules/pictures/ZTPict2.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

namespace image_contact_sheet {

constexpr int32_t kHeadlineText = 0x10051;
constexpr int32_t kPrintedOnText = 0x10052;

ZTString Narrow(const ZTWString &text) {
    return ZTWideToString(text, 0);
}

// A ZTString may hand back a null text, from which a std::string must not be built.
std::string Text(const ZTString &text) {
    return text.GetText() ? text.GetText() : "";
}

// The info text cut from its end, before an appended "...", until it fits the width.
ZTString FitWidth(ZTPrintIfc &printer, const ZTString &text, int32_t width) {
    std::string shown = Text(text);
    if (printer.GetTextWidth(text) <= width)
        return text;
    // Drops one character per pass and measures again with the dots included. If nothing fits, the
    // dots alone are returned, even when they are wider than the width.
    while (!shown.empty()) {
        shown.pop_back();
        const ZTString candidate((shown + "...").c_str());
        if (printer.GetTextWidth(candidate) <= width)
            return candidate;
    }
    return ZTString("...");
}

// Tenths as "whole.tenth".
std::string Tenths(int64_t tenths) {
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// The preview fitted into the square box at (x, y), its proportions kept.
void DrawPreview(ZTPrintIfc &printer, ZTPict2 &image, int32_t x, int32_t y) {
    ZTBitMapRef bitmap;
    const int32_t rc = image.GetBitmap(ZTPict2::kKindPreview, bitmap);
    int32_t width = 0, height = 0;
    if (rc == 0 && !bitmap.IsEmpty())
        bitmap.GetSize(width, height);
    if (rc != 0)
        IxErrorAlert(rc);
    // A failed or empty bitmap leaves both sizes 0; this test also keeps the division below from
    // dividing by zero.
    if (width > 0 && height > 0) {
        constexpr int32_t box = ContactSheetLayout::kImageBox;
        // The longer side fills the box, and smaller images are enlarged. If the box were 100, an
        // image of 400 x 200 would get scale 0.25, a height of 50 and a top margin of 25.
        const double scale = double(box) / std::max(width, height);
        int32_t left = x, top = y, right = x + box, bottom = y + box;
        if (width >= height) {
            const auto shown = int32_t(height * scale + 0.5);
            top += (box - shown) / 2;
            bottom = top + shown;
        } else {
            const auto shown = int32_t(width * scale + 0.5);
            left += (box - shown) / 2;
            right = left + shown;
        }
        if (BitmapResize(&bitmap, right - left, bottom - top) == 0)
            printer.DrawBitmap(bitmap, ZTRectangle(left, top, right, bottom));
    }
    // Reached on each path, since nothing above returns early; a return added there would skip the
    // release.
    bitmap.Release();
    bitmap.Detach();
}

// The caption lines beside the preview, from (x, y) down.
void DrawCaption(ZTPrintIfc &printer, ZTPict2 &image, int32_t key, int32_t x, int32_t y, int32_t lineHeight,
                 int32_t right) {
    // Captures y by reference, so each printed line moves the next one down.
    const auto line = [&](const std::string &text) {
        printer.DrawText(ZTPair(x, y), ZTString(text.c_str()));
        y += lineHeight;
    };
    ZTWString text;
    line(Text(Narrow(image.GetName(text))));
    text.Empty();
    // An empty info text takes no line, and the lines below move up.
    if (const ZTString info = Narrow(image.GetInfo(text)); info.GetLength() > 0) {
        printer.DrawText(ZTPair(x, y), FitWidth(printer, info, right - x - 10));
        y += lineHeight;
    }
    int32_t width = 0, height = 0, resX = 0, resY = 0;
    // A size that cannot be read prints as "0 x 0 pixel" instead of ending the caption.
    if (image.GetPixelSize(&width, &height) != 0)
        width = height = 0;
    if (image.GetResolution(&resX, &resY) != 0)
        resX = resY = 0;
    const bool resolved = resX != 0 && resY != 0;
    std::string size = std::to_string(width) + " x " + std::to_string(height) + " pixel";
    // Pixels divided by dots per inch give inches, and 254 tenths of a millimetre make one inch:
    // 600 pixels at 300 dpi give 508, printed as "50.8". Both resolutions must be nonzero, which
    // resolved ensures.
    if (resolved)
        size += ", " + Tenths(int64_t(width * 254.0 / resX + 0.5)) + " x " + Tenths(int64_t(height * 254.0 / resY + 0.5)) +
                " mm";
    line(size);
    std::string depth;
    // Equal resolutions print once, as "300 dpi", and different ones as "300 x 150 dpi".
    if (resolved)
        depth = std::to_string(resX) + (resY != resX ? " x " + std::to_string(resY) : std::string()) + " dpi";
    if (const int32_t bits = image.GetColorDepth(); bits > 0)
        depth += (depth.empty() ? "" : ", ") + std::to_string(bits) + " bit";
    if (!depth.empty())
        line(depth);
    text.Empty();
    std::string file;
    if (image.GetFileName(text) == 0)
        file = Text(Narrow(text));
    if (!file.empty())
        file += ", ";
    // Dividing by 102.4 gives tenths of 1024 bytes, so 2048 bytes become 20 and print as "2.0 kB".
    // Without a file name the size stands alone.
    line(file + Tenths(int64_t(image.GetFileSize() / 102.4 + 0.5)) + " kB");
    line("ID: " + std::to_string(key) + ", Version " + std::to_string(image.GetVersion()));
}

} // namespace image_contact_sheet

namespace ics = image_contact_sheet;

ContactSheetLayout ContactSheetLayout::Measure(int32_t pageHeight, int32_t fontSize, int32_t count) {
    ContactSheetLayout layout;
    // The fraction is cut off: font size 9 gives lines of 13 and a header of 39.
    layout.lineHeight = int32_t(fontSize * 1.5);
    layout.headerHeight = 3 * layout.lineHeight;
    layout.rowsPerPage = (pageHeight - layout.headerHeight) / kRowHeight;
    // Rounds up, so 7 images at 3 rows a page need (7 + 2) / 3 = 3 pages. A page too low for one
    // row gives 0 pages, which also avoids dividing by zero.
    layout.pages = layout.rowsPerPage < 1 ? 0 : (count + layout.rowsPerPage - 1) / layout.rowsPerPage;
    return layout;
}

void PrintImageContactSheet(ZTPrintIfc &printer, const ZTKeyArr &keys, const ContactSheetOpener &open,
                            const ZTString &printedAt) {
    const int32_t count = keys.GetCount();
    // The printing layer opens the first page with the document and closes the last with it.
    if (count == 0 || !printer.HasPrinter() || !printer.StartDoc())
        return;
    const ZTString headline = ics::Narrow(GetTextById(ics::kHeadlineText));
    ZTString printedOn = ics::Narrow(GetTextById(ics::kPrintedOnText));
    printedOn += printedAt;
    ZTRectangle page;
    printer.GetPrintableRect(page);
    PrintFont font;
    printer.GetFont(font);
    const int32_t fontSize = font.size;
    const ContactSheetLayout layout =
        ContactSheetLayout::Measure(page.GetBottom() - page.GetTop(), fontSize, count);
    PrintFont headFont = font, previous;
    headFont.size = fontSize + 2;
    headFont.style = 1;
    for (int32_t p = 0; p < layout.pages; ++p) {
        if (p > 0) {
            printer.EndPage();
            // If no new page starts, the loop ends but EndDoc below still closes the document.
            if (!printer.StartPage())
                break;
        }
        printer.SetFont(previous, headFont);
        int32_t y = page.GetTop();
        printer.DrawText(ZTPair(page.GetLeft() + ContactSheetLayout::kMargin, y), headline);
        y += layout.headerHeight / 2;
        printer.DrawText(ZTPair(page.GetLeft() + ContactSheetLayout::kMargin, y), printedOn);
        // Back to the normal font, for which the line height was measured, before the captions are
        // drawn.
        printer.SetFont(previous, font);
        for (int32_t r = 0; r < layout.rowsPerPage; ++r) {
            // With 3 rows a page, the first row of the third page is 2 * 3 + 0 = 6, the seventh
            // key.
            const int32_t i = p * layout.rowsPerPage + r;
            if (i >= count)
                break;
            int32_t x = page.GetLeft() + ContactSheetLayout::kMargin;
            y = page.GetTop() + layout.headerHeight + r * ContactSheetLayout::kRowHeight;
            printer.DrawLine(ZTPair(x, y), ZTPair(page.GetRight(), y));
            y += 5;
            ZTPict2 *opened = nullptr;
            const int32_t rc = open ? open(keys.GetAt(i), opened) : 0;
            // Takes ownership of whatever the opener handed out, even along with an error code,
            // and deletes it at the end of the row. Without an opener the pointer stays null and
            // only the line is drawn.
            std::unique_ptr<ZTPict2> image(opened);
            // A picture that cannot be opened is told at once; its row stays empty.
            if (rc != 0)
                IxErrorAlert(rc);
            if (image)
                ics::DrawPreview(printer, *image, x, y);
            x += ContactSheetLayout::kTextColumn;
            y += fontSize;
            if (image)
                ics::DrawCaption(printer, *image, keys.GetAt(i), x, y, layout.lineHeight, page.GetRight());
        }
    }
    printer.EndDoc();
}
