// The documents palette's layout: the wide and the narrow arrangement at the boundary, the bands
// at the bottom, and the two split bars moved or restored.
#include "modules/docpalette/PalDocumentLayout.h"

#include <gtest/gtest.h>

namespace pal_document_layout_test {

using paldocumentlayout::Frame;
using paldocumentlayout::Frames;

// A palette as its view resource places it: tree 0-195, split bar 195-200, list from 200.
Frames Placed() {
    Frames f;
    const int32_t widths[paldocumentlayout::kRowControls] = {60, 80, 40, 90, 70, 50, 30};
    int32_t x = 220;
    for (int32_t i = 0; i < paldocumentlayout::kRowControls; ++i) {
        f.row[i] = Frame{x, 30, x + widths[i], i < 5 ? 50 : 54};
        x += widths[i] + 10;
    }
    f.tree = Frame{0, 30, 195, 300};
    f.verticalSplit = Frame{195, 30, 200, 300};
    f.documentList = Frame{200, 52, 600, 300};
    f.thumbnails = Frame{200, 52, 600, 300};
    f.horizontalSplit = Frame{0, 300, 700, 305};
    f.layoutVariants = Frame{0, 305, 700, 400};
    f.selectionText = Frame{0, 400, 700, 418};
    return f;
}

void ExpectFrame(const Frame &f, int32_t left, int32_t top, int32_t right, int32_t bottom, const char *what) {
    EXPECT_EQ(f.left, left) << what;
    EXPECT_EQ(f.top, top) << what;
    EXPECT_EQ(f.right, right) << what;
    EXPECT_EQ(f.bottom, bottom) << what;
}

TEST(PalDocumentLayout, WideFromARightColumnOf470OnNarrowBelow) {
    // 670 - 200 = 470: wide. Row controls keep their x, the views reach the right edge.
    Frames wide = Placed();
    paldocumentlayout::Arrange(wide, 670, 600, 24);
    ExpectFrame(wide.row[0], 220, 25, 280, 45, "folio label");
    ExpectFrame(wide.row[5], Placed().row[5].left, 23, Placed().row[5].right, 47, "page field");
    ExpectFrame(wide.tree, 0, 25, 195, 482, "tree");
    ExpectFrame(wide.verticalSplit, 195, 25, 200, 482, "split bar");
    ExpectFrame(wide.documentList, 200, 46, 670, 482, "list");
    ExpectFrame(wide.thumbnails, 200, 46, 670, 482, "thumbnails");
    ExpectFrame(wide.selectionText, 0, 582, 670, 600, "selection text");
    ExpectFrame(wide.layoutVariants, 0, 487, 670, 582, "layout variants");
    ExpectFrame(wide.horizontalSplit, 0, 482, 670, 487, "horizontal split");

    // 669 - 200 = 469: narrow. The right column starts at 199, the row lines up 5 apart from it.
    Frames narrow = Placed();
    paldocumentlayout::Arrange(narrow, 669, 600, 24);
    ExpectFrame(narrow.row[0], 199, 25, 259, 45, "folio label");
    ExpectFrame(narrow.row[1], 264, 25, 344, 45, "folio popup");
    ExpectFrame(narrow.row[6], 619, 23, 649, 47, "Go");
    ExpectFrame(narrow.tree, 0, 25, 194, 482, "tree");
    ExpectFrame(narrow.verticalSplit, 194, 25, 199, 482, "split bar");
    ExpectFrame(narrow.documentList, 199, 46, 669, 482, "list");
    ExpectFrame(narrow.thumbnails, 199, 46, 669, 482, "thumbnails");
}

TEST(PalDocumentLayout, SplitBarsMoveTheirNeighbours) {
    Frames f = Placed();
    paldocumentlayout::MoveVerticalSplit(f, Frame{300, 30, 305, 300});
    EXPECT_EQ(f.tree.right, 300);
    ExpectFrame(f.documentList, 305, 52, 600, 300, "list keeps its right edge");
    EXPECT_EQ(f.thumbnails.left, 305);
    ExpectFrame(f.row[0], 305, 30, 365, 50, "folio label");
    EXPECT_EQ(f.row[1].left, 370);
    EXPECT_EQ(f.row[6].top, 30);

    paldocumentlayout::MoveHorizontalSplit(f, Frame{0, 250, 700, 255});
    for (const Frame *upper : {&f.tree, &f.verticalSplit, &f.documentList, &f.thumbnails})
        EXPECT_EQ(upper->bottom, 250);
    ExpectFrame(f.layoutVariants, 0, 255, 700, 400, "layout variants keep their bottom");
    ExpectFrame(f.selectionText, 0, 400, 700, 418, "selection text stays");

    // A stored split position below 200 (or none) leaves the bar where it is.
    Frames restored = Placed();
    EXPECT_EQ(paldocumentlayout::RestoreVerticalSplit(restored, 199), 0);
    EXPECT_EQ(paldocumentlayout::RestoreVerticalSplit(restored, 0), 0);
    ExpectFrame(restored.verticalSplit, 195, 30, 200, 300, "not restored");
    EXPECT_EQ(paldocumentlayout::RestoreVerticalSplit(restored, 250), 1);
    ExpectFrame(restored.verticalSplit, 250, 30, 255, 300, "restored");
    EXPECT_EQ(restored.tree.right, 250);
    EXPECT_EQ(restored.documentList.left, 255);
}

} // namespace pal_document_layout_test
