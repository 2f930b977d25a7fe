/*
 * Turns plain values into strings, a position and an index order; nothing here draws or saves. The
 * functions share no state and can be called in any order. Empty texts are accepted:
 * PrintHeadText() leaves out its separator for an empty type text, which is what PageTypeText()
 * gives for a type out of range.
 */
#include "modules/raster/RasterOverview.h"

#include "base/core/misc/ZTTextHandler.h"

#include <string>

namespace RasterOverview {

namespace {

// Indexed by page type. The ids have a gap before the last one, so they cannot be computed from
// the type.
constexpr int32_t kTypeTexts[] = {0x60564, 0x60565, 0x60566, 0x60568};

ZTWString Decimal(int32_t value) {
    ZTWString out;
    for (const char c : std::to_string(value))
        out.AppendChar(static_cast<char16_t>(c));
    return out;
}

// Writes one character for each one read, so the length stays the same except for a part of dots
// only. Dots are judged after the replacement: ".." becomes "_", but ".:" becomes "._". An empty
// part stays empty.
ZTWString CleanPart(const ZTWString &part) {
    ZTWString out;
    bool dotsOnly = true;
    const char16_t *text = part.GetText();
    for (int32_t i = 0; text && i < part.GetLength(); ++i) {
        char16_t c = text[i];
        switch (c) {
        case u'/':
        case u'\\':
        case u':':
        case u'*':
        case u'?':
        case u'"':
        case u'<':
        case u'>':
        case u'|':
            c = u'_';
            break;
        default:
            if (c < 0x20 || c == 0x7F)
                c = u'_';
        }
        if (c != u'.')
            dotsOnly = false;
        out.AppendChar(c);
    }
    return dotsOnly && out.GetLength() > 0 ? ZTWString(u"_") : out;
}

} // namespace

ZTWString FieldLabel(int32_t number, int32_t pageElementNumber, const ZTWString &pageElementText,
                     const ZTWString &layoutName, const ZTWString &fieldName) {
    ZTWString out = Decimal(number);
    if (number == pageElementNumber) {
        out += u"(";
        out += pageElementText;
        out += u")";
    }
    for (const ZTWString *part : {&layoutName, &fieldName})
        if (!part->IsEmpty()) {
            out += u", ";
            out += *part;
        }
    return out;
}

ZTWString PageTypeText(int16_t pageType) {
    if (pageType < 0 || pageType > 3)
        return ZTWString();
    return GetTextById(kTypeTexts[pageType]);
}

ZTWString PrintHeadText(const ZTWString &templateName, const ZTWString &layoutName, const ZTWString &typeText) {
    ZTWString out = templateName;
    out += u"_";
    out += layoutName;
    if (!typeText.IsEmpty()) {
        out += u", ";
        out += typeText;
    }
    return out;
}

PrintHeadPlace PlacePrintHead(int16_t pageType, int16_t position, double pageHeight) {
    PrintHeadPlace place;
    const bool below = position == 3 || position == 4;
    // Above the page the head's own height is subtracted, so its lower edge meets the page's top
    // at 0.
    place.dy = below ? pageHeight : -kPrintHeadHeight;
    // Position 3 on page type 1 is below and right-aligned; on type 0 it is below and
    // left-aligned.
    const bool right = pageType == 1 ? (position == 1 || position == 3) : (position == 2 || position == 4);
    place.alignment = right ? kAlignRight : kAlignLeft;
    return place;
}

std::vector<size_t> DrawingOrder(const std::vector<Field> &fields, int32_t pageElementNumber) {
    std::vector<size_t> order;
    for (size_t i = 0; i < fields.size(); ++i)
        order.push_back(i);
    // Moving an entry to the front shifts only those before it, so the loop skips none. With page
    // element 7, numbers 7, 4, 7, 7 give the order 3, 2, 0, 1.
    for (size_t at = 1; at < order.size(); ++at) {
        const Field &field = fields[order[at]];
        if (field.hasLayout && field.number == pageElementNumber) {
            const size_t moved = order[at];
            order.erase(order.begin() + static_cast<std::ptrdiff_t>(at));
            order.insert(order.begin(), moved);
        }
    }
    return order;
}

ZTWString FileName(const ZTWString &first, const ZTWString &second) {
    ZTWString out = CleanPart(first);
    out += u"_";
    out += CleanPart(second);
    return out;
}

} // namespace RasterOverview
