// The arithmetic of correction marks, apart from the document: where a mark goes on its page and
// whether it had to be pulled onto it, its colours and shape, the position a moved or newly drawn
// mark gives its row, the number box's text, the widening of a text selection to whole words and
// the search for the occurrence of a correction's text nearest its place.
#pragma once

#include "base/core/misc/ZTRealRect.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/korData.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace corrgeo {

// Colour indexes of the box attributes: none, black and the process swatches.
constexpr int16_t kNoColour = 0, kBlack = 1, kMagenta = 2, kYellow = 3, kCyan = 4;
// Box attribute ids.
constexpr int32_t kStrokeWeight = 1, kStrokeColour = 2, kStrokeTint = 3, kFillColour = 4, kFillTint = 5,
                  kArrowAtEnd = 8, kFrameFlag = 10, kMarkFlag = 11;
// Widest stored description, the width of korinfc.
constexpr int32_t kMaxDescription = 2000;
// Widest stored marked text, the width of kortxtc.
constexpr int32_t kMaxMarkedText = 250;
// "The text for correction mark is too big."
constexpr int32_t kTextTooBig = 0x100010;

// The whole point nearest v, halves up.
[[nodiscard]] int32_t Round(double v);

struct Placement {
    double x = 0.0, y = 0.0; // top-left of the mark in the page's coordinates
    bool outOfPage = false;  // pulled onto the page by more than 1 pt
};
// The mark's top-left on a page with these bounds, kept on the page.
Placement PlaceOnPage(const ZTRealRect &page, const korData &row);

struct Colours {
    int16_t mark = kMagenta;
    double tint = 100.0;
};
// Magenta for the user's own corrections, cyan for others', yellow for one pulled onto the page;
// done ones faint.
Colours MarkColours(const korData &row, const ZTWString &userName, bool outOfPage);

enum class ShapeKind { None, Oval, Rectangle, Triangle, Line };
struct Attribute {
    int32_t id;
    double value;
    bool operator==(const Attribute &) const = default;
};
struct Shape {
    ShapeKind kind = ShapeKind::None;
    ZTRealRect bounds;           // the shape's box from (0, 0); for a line, of its two ends
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // a line's start and end, the arrowhead at the end
    std::vector<Attribute> attributes;     // in the order they are set
};
Shape MarkShape(const korData &row, const Colours &colours);

// "%02d".
ZTWString NumberText(int32_t number);

// Where a mark box lies on its page, relative to the page's top-left; a line's ends too.
struct ItemOnPage {
    ZTRealRect bounds;
    bool hasLine = false;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
// The row with the position and size of a moved mark box (its page index is the caller's).
void SaveBoxGeometry(korData &row, bool textCorrection, const ItemOnPage &item);
// The position and size of a newly drawn item of the symbol; without a line's ends an arrow
// takes the item's box.
void DrawnGeometry(korData &row, const ItemOnPage &item);

// The selection [start, start + length) widened to whole words in a story of storyLength text
// characters (its closing return not counted, never taken). False when nothing significant is
// left; a read error is returned in error.
struct Range {
    int32_t start = 0, end = 0; // inclusive
};
using CharReader = std::function<int32_t(int32_t position, char16_t &unit)>;
bool WidenToWords(int32_t storyLength, int32_t start, int32_t length, const CharReader &read, Range &out,
                  int32_t &error);

// korinfc and kortxtc of a text correction from its selected text; kTextTooBig when the marked
// text would not fit. A description longer than the column is cut to the column's width.
[[nodiscard]] int32_t TextCorrectionTexts(const ZTWString &selected, korData &row);

// The occurrence of needle (significant characters only) in text[0, shown) whose bounds' centre
// lies nearest the point; bounds gives the rectangle of [start, end] inclusive.
using RangeBounds = std::function<int32_t(int32_t start, int32_t end, ZTRealRect &bounds)>;
bool NearestText(const ZTWString &text, int32_t shown, const ZTWString &needle, double px, double py,
                 const RangeBounds &bounds, int32_t &start, int32_t &length, int32_t &error);

} // namespace corrgeo
