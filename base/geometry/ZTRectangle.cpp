/*
 * Computes sizes, moves, containment and overlap for a rectangle stored as two inclusive corner
 * points. Arithmetic that measures or changes corners is done in 64 bits and brought back through
 * Wrap, while the tests only compare the stored coordinates.
 */
#include "base/geometry/ZTRectangle.h"

namespace {
// Coordinates wrap like the 32-bit arithmetic they come from instead of overflowing.
int32_t Wrap(int64_t v) {
    // Keeps the low 32 bits: 2147483647 + 1 comes back as -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}
} // namespace

ZTPair ZTRectangle::GetSize() const {
    return ZTPair(Wrap(int64_t(bottomRight.x) - topLeft.x + 1), Wrap(int64_t(bottomRight.y) - topLeft.y + 1));
}

// topLeft stays put and bottomRight moves. With left 2, a width of 4 gives right 5, and GetSize
// returns 4 again; a width of 0 gives right 1, one less than left.
void ZTRectangle::SetSize(const ZTPair &size) {
    bottomRight.x = Wrap(int64_t(topLeft.x) + size.x - 1);
    bottomRight.y = Wrap(int64_t(topLeft.y) + size.y - 1);
}

void ZTRectangle::Offset(const ZTPair &d) {
    topLeft.x = Wrap(int64_t(topLeft.x) + d.x);
    bottomRight.x = Wrap(int64_t(bottomRight.x) + d.x);
    topLeft.y = Wrap(int64_t(topLeft.y) + d.y);
    bottomRight.y = Wrap(int64_t(bottomRight.y) + d.y);
}

bool ZTRectangle::Contains(const ZTRectangle &other) const {
    return other.GetLeft() >= GetLeft() && other.GetRight() <= GetRight() && other.GetTop() >= GetTop() &&
           other.GetBottom() <= GetBottom();
}

ZTRectangle ZTRectangle::Intersect(const ZTRectangle &other) const {
    // The tests are strict, so 0..5 and 5..9 give the zero rectangle, while 0..5 and 3..9 give
    // 3..5.
    if (other.GetLeft() < GetRight() && GetLeft() < other.GetRight() && other.GetTop() < GetBottom() &&
        GetTop() < other.GetBottom()) {
        return ZTRectangle(GetLeft() > other.GetLeft() ? GetLeft() : other.GetLeft(),
                           GetTop() > other.GetTop() ? GetTop() : other.GetTop(),
                           GetRight() < other.GetRight() ? GetRight() : other.GetRight(),
                           GetBottom() < other.GetBottom() ? GetBottom() : other.GetBottom());
    }
    return ZTRectangle();
}

bool ZTRectangle::IsEmpty() const {
    return !(GetLeft() < GetRight() && GetTop() < GetBottom());
}

bool ZTRectangle::IsEqual(const ZTRectangle &other) const {
    return topLeft == other.topLeft && bottomRight == other.bottomRight;
}

void ZTRectangle::Assign(const ZTRectangle &other) {
    topLeft = other.topLeft;
    bottomRight = other.bottomRight;
}
