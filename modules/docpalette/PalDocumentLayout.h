// Where the documents palette's controls go: the row of popups and the working-page field above
// the document area (beside each other in a narrow palette, over a right column 470 wide), the
// tree and the document views between the button row and the horizontal split bar, and from the
// bottom up the selection line, the layout-variant list and that split bar.
#pragma once

#include <cstdint>

namespace paldocumentlayout {

struct Frame {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    void MoveLeftTo(int32_t x) {
        right += x - left;
        left = x;
    }
    void MoveTopTo(int32_t y) {
        bottom += y - top;
        top = y;
    }
};

// The row: folio label and popup, variant label and popup, working-page label, field and Go.
constexpr int32_t kRowControls = 7;
constexpr int32_t kRightColumn = 470;
constexpr int32_t kMinSplitX = 200;

struct Frames {
    Frame row[kRowControls];
    Frame tree, verticalSplit, documentList, thumbnails, horizontalSplit, layoutVariants, selectionText;
};

// The palette of `width` and `height` whose button row ends at `rowBottom`.
void Arrange(Frames &f, int32_t width, int32_t height, int32_t rowBottom);
// The vertical split bar now stands at `split`: the row follows its right edge, the tree ends at
// its left edge and the document views begin at its right one.
void MoveVerticalSplit(Frames &f, const Frame &split);
// The horizontal split bar now stands at `split`.
void MoveHorizontalSplit(Frames &f, const Frame &split);
// A stored x of the vertical split bar is used from kMinSplitX on; 1 when the bar was moved.
[[nodiscard]] int32_t RestoreVerticalSplit(Frames &f, int32_t storedX);

} // namespace paldocumentlayout
