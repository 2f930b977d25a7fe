// The arithmetic and texts of a page layout's overview document: the label of each field's box,
// the order in which one page side's fields are drawn, the print head's text, place and alignment,
// and the file name the overview is saved under.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>
#include <vector>

namespace RasterOverview {

// One centimetre: the print head's height and its distance above the page.
constexpr double kPrintHeadHeight = 28.346;
// One millimetre: the print head's inset on every side.
constexpr double kPrintHeadInset = 2.8346;
constexpr int32_t kTextPageElement = 0x6047F;
// Paragraph alignments of the print head.
constexpr int32_t kAlignLeft = 0, kAlignRight = 2;

// "12(Page element), Top offer, name": the number, the page element's mark when the number is the
// page element's, then the element layout's name and the field's name when not empty.
ZTWString FieldLabel(int32_t number, int32_t pageElementNumber, const ZTWString &pageElementText,
                     const ZTWString &layoutName, const ZTWString &fieldName);

// The page type's text for the print head (types 0 to 3); empty for others.
ZTWString PageTypeText(int16_t pageType);

// The template's name, "_", the page layout's name, then ", " and the type text when there is one.
ZTWString PrintHeadText(const ZTWString &templateName, const ZTWString &layoutName, const ZTWString &typeText);

struct PrintHeadPlace {
    // From the first page's top-left corner.
    double dx = 0, dy = 0;
    int32_t alignment = kAlignLeft;
};
// Above the page for positions 1 and 2 (and any value but 3 and 4), below it for 3 and 4;
// right-aligned for 1 and 3 on right-hand layouts, for 2 and 4 on all others.
PrintHeadPlace PlacePrintHead(int16_t pageType, int16_t position, double pageHeight);

struct Field {
    int32_t number = 0;
    bool hasLayout = true;
};
// The drawing order of one side's fields (in position order): from the second on, each page
// element's field with an element layout moves to the front, so that several end up in reverse
// order of their finding.
std::vector<size_t> DrawingOrder(const std::vector<Field> &fields, int32_t pageElementNumber);

// The overview's file name: the two name parts joined by "_", each with path separators, reserved
// and control characters replaced by "_"; a part of dots only becomes "_" (no "." or "..").
ZTWString FileName(const ZTWString &first, const ZTWString &second);

} // namespace RasterOverview
