/*
 * Recalculates the rectangles of a Frames record in place and touches no window. Arrange serves a
 * new palette size, the two move functions a bar that was dragged, and RestoreVerticalSplit sends
 * a stored position through MoveVerticalSplit. Widths and heights are read from the frames passed
 * in, so these must hold the current sizes beforehand.
 */
#include "modules/docpalette/PalDocumentLayout.h"

namespace paldocumentlayout {

namespace {

constexpr int32_t kRowGap = 5;
// Labels and popups stand one below the button row, the field and Go one above it (they are
// taller); the document views start below the row.
constexpr int32_t kEditRowIndex = 5;
constexpr int32_t kViewsBelowRow = 22;

void LineUpRow(Frames &f, int32_t x) {
    for (int32_t i = 0; i < kRowControls; ++i) {
        f.row[i].MoveLeftTo(i == 0 ? x : f.row[i - 1].right + kRowGap);
    }
}

} // namespace

void Arrange(Frames &f, int32_t width, int32_t height, int32_t rowBottom) {
    // At width 1000 a list starting at 530 leaves 470 and counts as wide; from 531 on, the row,
    // tree, bar and views are pushed back to the fixed right column.
    const bool wide = width - f.documentList.left > kRightColumn - 1;
    for (int32_t i = 0; i < kRowControls; ++i)
        f.row[i].MoveTopTo(i < kEditRowIndex ? rowBottom + 1 : rowBottom - 1);
    if (wide) {
        f.documentList.right = width;
        f.thumbnails.right = width;
    } else {
        const int32_t x0 = width - kRightColumn;
        LineUpRow(f, x0);
        const int32_t splitWidth = f.verticalSplit.Width();
        f.tree.right = f.tree.left + width - splitWidth - kRightColumn;
        f.verticalSplit.MoveLeftTo(x0 - splitWidth);
        for (Frame *view : {&f.documentList, &f.thumbnails}) {
            view->left = x0;
            view->right = x0 + kRightColumn;
        }
    }
    f.tree.top = f.verticalSplit.top = rowBottom + 1;
    f.documentList.top = f.thumbnails.top = rowBottom + kViewsBelowRow;

    // From the bottom up, each over the full width.
    int32_t bottom = height;
    // Each band's height is read before its frame is overwritten, and the horizontal bar must be
    // placed before the upper frames can end at its top.
    for (Frame *band : {&f.selectionText, &f.layoutVariants, &f.horizontalSplit}) {
        const int32_t h = band->Height();
        *band = Frame{0, bottom - h, width, bottom};
        bottom -= h;
    }
    for (Frame *upper : {&f.tree, &f.verticalSplit, &f.documentList, &f.thumbnails})
        upper->bottom = f.horizontalSplit.top;
}

void MoveVerticalSplit(Frames &f, const Frame &split) {
    f.verticalSplit = split;
    LineUpRow(f, split.right);
    f.tree.right = split.left;
    f.documentList.left = split.right;
    f.thumbnails.left = split.right;
}

void MoveHorizontalSplit(Frames &f, const Frame &split) {
    f.horizontalSplit = split;
    for (Frame *upper : {&f.tree, &f.verticalSplit, &f.documentList, &f.thumbnails})
        upper->bottom = split.top;
    // Its bottom stays put, so the list grows or shrinks with the bar.
    f.layoutVariants.top = split.bottom;
}

int32_t RestoreVerticalSplit(Frames &f, int32_t storedX) {
    if (storedX < kMinSplitX)
        return 0;
    Frame split = f.verticalSplit;
    split.MoveLeftTo(storedX);
    MoveVerticalSplit(f, split);
    return 1;
}

} // namespace paldocumentlayout
