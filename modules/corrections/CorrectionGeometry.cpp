/*
 * Turns a correction row's stored position and size into a box drawn on a page and back again, and
 * handles the text of text corrections. Going out, PlaceOnPage gives the corner and an out-of-page
 * flag, MarkColours takes such a flag, and MarkShape takes the colours. Coming back,
 * SaveBoxGeometry and DrawnGeometry write whole points into the row. WidenToWords and NearestText
 * reach the document only through callbacks, whose non-zero result ends the work and is handed
 * back in error.
 */
#include "modules/corrections/CorrectionGeometry.h"

#include "modules/corrections/DocCorrection.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace corrgeo {
namespace {

// One axis kept on the page: the far edge minus the extent when the mark would run past it, the
// near edge when it starts before it. Out when pulled by more than a point.
double KeepOnAxis(double nearEdge, double farEdge, double origin, double extent, bool &out) {
    // origin counts from the near edge, while the result is in page coordinates. On an axis from 0
    // to 595, an origin of 590 with an extent of 14 ends 9 past the edge, so 581 is returned and
    // out is set.
    const double size = farEdge - nearEdge;
    if (origin + extent > size) {
        // The flag is only ever raised, since PlaceOnPage passes the same one for both axes and
        // the second call must not clear what the first found.
        out = out || origin + extent - size > 1.0;
        return farEdge - extent;
    }
    if (origin < 0.0) {
        out = out || origin < -1.0;
        return nearEdge;
    }
    return nearEdge + origin;
}

bool IsOwnSymbolSize(int16_t symbol) {
    return symbol == 0 || symbol == 1 || symbol == 2;
}

} // namespace

int32_t Round(double v) {
    // The floor sends halves up below zero as well: 2.5 gives 3 and -2.5 gives -2, where a bare
    // cast would cut towards zero.
    return static_cast<int32_t>(std::floor(v + 0.5));
}

Placement PlaceOnPage(const ZTRealRect &page, const korData &row) {
    const int32_t x = row.korpoxi, y = row.korpoyi, w = row.korwidi, h = row.korheii;
    double ox = 0, oy = 0, ex = 0, ey = 0;
    switch (row.korsyms) {
    case 4:
    case 5:
        ox = x + w / 2;
        oy = y + h / 2;
        ex = w / 2;
        ey = h / 2;
        break;
    case 6:
    case 7:
        ox = x;
        oy = y;
        ex = w;
        ey = h;
        break;
    case 8:
        // A negative size means the line runs left or up from its stored start: x 100 with w -30
        // gives a left edge of 70 and an extent of 30.
        ox = w < 0 ? x + w : x;
        oy = h < 0 ? y + h : y;
        ex = std::abs(w);
        ey = std::abs(h);
        break;
    case 0:
    case 1:
    case 2:
        // The stored point lies 7 right of and 7 below the box's corner; SaveBoxGeometry and
        // DrawnGeometry add the 7 back.
        ox = x - 7;
        oy = y - 7;
        ex = w;
        ey = h;
        break;
    default:
        break;
    }
    Placement out;
    out.x = KeepOnAxis(page.left, page.right, ox, ex, out.outOfPage);
    out.y = KeepOnAxis(page.top, page.bottom, oy, ey, out.outOfPage);
    return out;
}

Colours MarkColours(const korData &row, const ZTWString &userName, bool outOfPage) {
    Colours out;
    if (userName.Compare(row.korbnac) != 0)
        out.mark = kCyan;
    // Tested last, so that yellow wins over cyan on another user's mark.
    if (outOfPage)
        out.mark = kYellow;
    out.tint = row.korflfs != 0 ? 30.0 : 100.0;
    return out;
}

Shape MarkShape(const korData &row, const Colours &colours) {
    Shape shape;
    const double w = row.korwidi, h = row.korheii;
    const std::vector<Attribute> filled{
        {kStrokeWeight, 2.0}, {kStrokeColour, kBlack}, {kFillColour, static_cast<double>(colours.mark)}, {kFillTint, colours.tint},
        {kMarkFlag, 0}};
    const std::vector<Attribute> outline{
        {kStrokeWeight, 2.0}, {kFillColour, kNoColour}, {kStrokeColour, static_cast<double>(colours.mark)}, {kStrokeTint, colours.tint},
        {kMarkFlag, 0}};
    switch (row.korsyms) {
    case 0:
        shape = {ShapeKind::Oval, ZTRealRect(0, 0, 14, 14), 0, 0, 0, 0, filled};
        break;
    case 1:
        shape = {ShapeKind::Rectangle, ZTRealRect(0, 0, 14, 14), 0, 0, 0, 0, filled};
        break;
    case 2:
        shape = {ShapeKind::Triangle, ZTRealRect(0, 0, 14, 17.32), 0, 0, 0, 0, filled};
        break;
    case 6:
        shape = {ShapeKind::Rectangle, ZTRealRect(0, 0, w, h), 0, 0, 0, 0, outline};
        break;
    case 7:
        shape = {ShapeKind::Oval, ZTRealRect(0, 0, w, h), 0, 0, 0, 0, outline};
        break;
    case 8: {
        shape.kind = ShapeKind::Line;
        // The signs of w and h choose which corners the line joins. With w -30 and h 20 it runs
        // from (30, 0) to (0, 20), so its start falls on the row's stored point again unless
        // PlaceOnPage had to pull the box.
        shape.x1 = w < 0 ? -w : 0;
        shape.y1 = h < 0 ? -h : 0;
        shape.x2 = w < 0 ? 0 : w;
        shape.y2 = h < 0 ? 0 : h;
        shape.bounds = ZTRealRect(0, 0, std::abs(w), std::abs(h));
        shape.attributes = {{kStrokeWeight, 2.0},
                            {kStrokeColour, static_cast<double>(colours.mark)},
                            {kStrokeTint, colours.tint},
                            {kArrowAtEnd, 1},
                            {kMarkFlag, 0}};
        break;
    }
    default:
        break;
    }
    return shape;
}

ZTWString NumberText(int32_t number) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", number);
    ZTWString out;
    for (const char *c = text; *c; ++c)
        out.AppendChar(static_cast<char16_t>(*c));
    return out;
}

void SaveBoxGeometry(korData &row, bool textCorrection, const ItemOnPage &item) {
    const ZTRealRect &r = item.bounds;
    // Set before the switch, so symbols 0 to 2, 6 and 7 overwrite this position, while 4 and 5
    // keep it along with their stored size.
    if (textCorrection) {
        row.korpoxi = Round(r.left);
        row.korpoyi = Round(r.top);
    }
    switch (row.korsyms) {
    case 0:
    case 1:
    case 2:
        row.korpoxi = Round(r.left + 7);
        row.korpoyi = Round(r.top + 7);
        row.korwidi = 14;
        row.korheii = row.korsyms == 2 ? 17 : 14;
        break;
    case 6:
    case 7:
        row.korpoxi = Round(r.left);
        row.korpoyi = Round(r.top);
        row.korwidi = Round(r.right - r.left);
        row.korheii = Round(r.bottom - r.top);
        break;
    case 8:
        // Without line ends the stored size stays, since a box alone cannot tell which way the
        // line points.
        if (item.hasLine) {
            row.korpoxi = Round(item.x1);
            row.korpoyi = Round(item.y1);
            // Measured from the rounded start, so that start plus size meets the rounded end: 10.4
            // to 20.6 gives 10 and 11, ending at 21.
            row.korwidi = Round(item.x2 - row.korpoxi);
            row.korheii = Round(item.y2 - row.korpoyi);
        }
        break;
    default:
        break;
    }
}

void DrawnGeometry(korData &row, const ItemOnPage &item) {
    const ZTRealRect &r = item.bounds;
    const int16_t symbol = row.korsyms;
    if (IsOwnSymbolSize(symbol)) {
        row.korpoxi = Round(r.left + 7);
        row.korpoyi = Round(r.top + 7);
        row.korwidi = 14;
        row.korheii = symbol == 2 ? 17 : 14;
    } else if (symbol == 8 && item.hasLine) {
        row.korpoxi = Round(item.x1);
        row.korpoyi = Round(item.y1);
        row.korwidi = Round(item.x2 - item.x1);
        row.korheii = Round(item.y2 - item.y1);
    } else if (symbol == 6 || symbol == 7 || symbol == 8) {
        row.korpoxi = Round(r.left);
        row.korpoyi = Round(r.top);
        row.korwidi = Round(r.right - r.left);
        row.korheii = Round(r.bottom - r.top);
    } else {
        row.korpoxi = row.korpoyi = row.korwidi = row.korheii = 0;
    }
}

// Each end first moves inwards over insignificant characters, then outwards to the edge of the
// word it reached. Taking a space as insignificant, "ab cde fg" with start 4 and length 1 gives 3
// to 5. out is written only on success.
bool WidenToWords(int32_t storyLength, int32_t start, int32_t length, const CharReader &read, Range &out,
                  int32_t &error) {
    error = 0;
    if (start < 0 || length <= 0 || storyLength <= 0)
        return false;
    if (start + length > storyLength)
        length = storyLength - start;
    if (length <= 0)
        return false;
    // The story's length leaves its closing return out already: the next position is the story's
    // last text character at most, as the text utilities step.
    const auto hasNext = [&](int32_t p) { return p + 1 < storyLength; };
    // The return value says whether the read worked, and sig holds the answer. A failed read
    // therefore ends whichever loop is running, and error has to be tested afterwards.
    const auto significant = [&](int32_t p, bool &sig) {
        char16_t unit = 0;
        if ((error = read(p, unit)) != 0)
            return false;
        sig = IsSignificantChar(unit);
        return true;
    };
    bool sig = false;
    int32_t s = start;
    while (significant(s, sig) && !sig && hasNext(s))
        ++s;
    if (error)
        return false;
    while (significant(s, sig) && sig && s >= 1) {
        bool before = false;
        if (!significant(s - 1, before) || !before)
            break;
        --s;
    }
    if (error)
        return false;
    int32_t e = start + length - 1;
    while (significant(e, sig) && !sig && e >= 1)
        --e;
    if (error)
        return false;
    while (significant(e, sig) && sig && hasNext(e)) {
        bool after = false;
        if (!significant(e + 1, after) || !after)
            break;
        ++e;
    }
    // The ends can cross: selecting just the blank between two words moves s to the following word
    // and e to the preceding one.
    if (error || e < s)
        return false;
    // A range of blanks alone, where nothing significant was left to widen to, makes no correction.
    for (int32_t p = s; p <= e; ++p) {
        if (!significant(p, sig))
            return false;
        if (sig) {
            out = {s, e};
            return true;
        }
    }
    return false;
}

int32_t TextCorrectionTexts(const ZTWString &selected, korData &row) {
    const ZTWString marked = RemoveInsignificantChars(selected);
    // The limit applies to the text without its insignificant characters, and is tested before any
    // write, so a refused selection leaves the row as it was.
    if (marked.GetLength() > kMaxMarkedText)
        return kTextTooBig;
    row.kortxtc = marked;
    row.korinfc = selected.GetLength() > kMaxDescription ? selected.Mid(0, kMaxDescription) : selected;
    return 0;
}

// start and length count only when the result is true, as a failure in bounds can follow an
// earlier match that already filled them.
bool NearestText(const ZTWString &text, int32_t shown, const ZTWString &needle, double px, double py,
                 const RangeBounds &bounds, int32_t &start, int32_t &length, int32_t &error) {
    error = 0;
    const ZTWString want = RemoveInsignificantChars(needle);
    const int32_t storyLength = text.GetLength();
    const int32_t end = shown < storyLength ? shown : storyLength;
    if (want.GetLength() == 0)
        return false;
    bool found = false;
    int32_t bestD = 0;
    double smallestDy2 = 0;
    for (int32_t s = 0; s < end;) {
        while (s < end && !IsSignificantChar(text.GetAt(s)))
            ++s;
        ZTWString collected;
        int32_t rangeEnd = s;
        for (int32_t i = s; i < end && collected.GetLength() < want.GetLength(); ++i) {
            if (end - i < want.GetLength() - collected.GetLength())
                break;
            if (IsSignificantChar(text.GetAt(i))) {
                collected.AppendChar(text.GetAt(i));
                // The range ends at the last character collected and takes in blanks on the way:
                // needle "ab" in "a b" gives length 3 when a space is insignificant.
                rangeEnd = i;
            }
        }
        if (s < end && collected.GetLength() == want.GetLength() && collected.Compare(want) == 0) {
            ZTRealRect r;
            if ((error = bounds(s, rangeEnd, r)) != 0)
                return false;
            const double dx = (r.left + r.right) / 2 - px, dy = (r.top + r.bottom) / 2 - py;
            const double dy2 = dy * dy;
            // Distances are cut to whole points, so 10.9 and 10.2 both count as 10 and the earlier
            // match stays.
            const auto d = static_cast<int32_t>(std::floor(std::sqrt(dx * dx + dy2)));
            if (!found) {
                found = true;
                bestD = d;
                smallestDy2 = dy2;
                start = s;
                length = rangeEnd - s + 1;
            } else if (d < bestD) {
                bestD = d;
                start = s;
                length = rangeEnd - s + 1;
            } else if (dy2 < smallestDy2) {
                // A match that is no nearer but has a smaller vertical distance lets the search go
                // on; one that is neither ends it.
                smallestDy2 = dy2;
            } else {
                break;
            }
        }
        if (s + 1 >= storyLength - 1)
            break;
        ++s;
    }
    return found;
}

} // namespace corrgeo
