// The contact sheet over a recording source: the document's pages, the cells in the page's
// coordinates, the file kind, the caption, the size of an image that cannot be measured, and
// the first failure stopping the layout, shown and returned.

#include "modules/picturesui/ContactSheet.h"

#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace contact_sheet_test {

using testsupport::Narrow;
using testsupport::W;

// Runs ContactSheet against a source that records pages, cells, progress and shown failures, then
// compares the record with a layout the tests work out themselves. During Run the sheet asks the
// source for margins, files, sizes and names, which come from fields and maps set beforehand, with
// defaults for keys that are not listed. Return codes are configured the same way, so a test can
// make one chosen step fail. The counters and lists are never reset, so each run needs a fresh
// source.
struct RecordingSource : ContactSheet::Source {
    double marginLeft = 36, marginTop = 36;
    std::map<int32_t, std::pair<double, double>> sizes; // else 200 x 100
    std::map<int32_t, int32_t> fileFailures;
    double bitmapW = 640, bitmapH = 480;
    int32_t docId = 77, docIdRc = 0, updateLinksRc = 0;

    int32_t documents = 0, pages = 0, updatedLinks = 0, progressEnded = 0;
    double pageW = 0, pageH = 0;
    std::vector<int32_t> kinds, shown;
    std::vector<ContactSheetPut> cells;
    std::vector<std::pair<int32_t, int32_t>> progress;

    int32_t NewDocument(double width, double height, int32_t count) override {
        ++documents;
        pageW = width;
        pageH = height;
        pages = count;
        return 0;
    }
    int32_t FirstPageMargins(double &left, double &top) override {
        left = marginLeft;
        top = marginTop;
        return 0;
    }
    int32_t ImageFile(int32_t key, int32_t kind, ZTWPath &file) override {
        // Recorded before the failure lookup, so a fetch that fails still leaves its kind in the
        // list.
        kinds.push_back(kind);
        if (auto it = fileFailures.find(key); it != fileFailures.end())
            return it->second;
        return file.SetPath(W("/cache/" + std::to_string(key) + ".jpg"), ZTWPath::PLATFORM_PATH_TYPE);
    }
    int32_t ImageSize(int32_t key, double &width, double &height) override {
        auto it = sizes.find(key);
        width = it != sizes.end() ? it->second.first : 200;
        height = it != sizes.end() ? it->second.second : 100;
        return 0;
    }
    bool BitmapSize(const ZTWPath &, double &width, double &height) override {
        // Every file gets the same size. It differs from the ImageSize default of 200 x 100, so a
        // cell's size tells which of the two calls supplied it.
        width = bitmapW;
        height = bitmapH;
        return true;
    }
    ZTWString ImageName(int32_t key) override { return key == 4711 ? W("flower") : W("img"); }
    int32_t PutCell(const ContactSheetPut &cell) override {
        cells.push_back(cell);
        return 0;
    }
    void BeginProgress() override {}
    void Progress(int32_t number, int32_t count) override { progress.emplace_back(number, count); }
    void EndProgress() override { ++progressEnded; }
    int32_t DocumentId(int32_t &id) override {
        id = docId;
        return docIdRc;
    }
    int32_t UpdateLinks() override {
        ++updatedLinks;
        return updateLinksRc;
    }
    void ShowFailure(int32_t rc) override { shown.push_back(rc); }
};

ZTKeyArr Keys(std::initializer_list<int32_t> keys) {
    ZTKeyArr arr;
    // EXPECT rather than ASSERT, because a fatal gtest assertion returns void and cannot be used
    // in a function that returns a value.
    for (int32_t key : keys)
        EXPECT_EQ(arr.Add(key), 0);
    return arr;
}

TEST(ContactSheetTest, TheImagesFillTheCellsRowByRowOnAsManyPagesAsNeeded) {
    struct Case {
        ContactSheetOptions options;
        int32_t images;
        double pageW, pageH;
        int32_t columns, rows, pages;
    };
    // The options are, in order, the grid, the page size, the orientation (1 portrait, 0
    // landscape) and the file kind choice. Grid 1 gives 2 x 3 cells in portrait and 3 x 2 in
    // landscape; grid 6 gives 6 x 8.
    const Case cases[] = {
        {{1, 4, 1, 0}, 7, 595.276, 841.89, 2, 3, 2}, // A4 portrait: the seventh alone on page two
        {{1, 4, 1, 0}, 5, 595.276, 841.89, 2, 3, 1},
        {{1, 4, 0, 0}, 7, 841.89, 595.276, 3, 2, 2}, // landscape swaps the page and the grid
        {{2, 0, 1, 0}, 3, 595.276, 841.89, 3, 4, 1}, // page size 0 is A4
        {{6, 1, 1, 0}, 3, 612, 792, 6, 8, 1},
    };
    for (const Case &c : cases) {
        RecordingSource source;
        ZTKeyArr keys;
        for (int32_t i = 0; i < c.images; ++i)
            ASSERT_EQ(keys.Add(100 + i), 0);
        ContactSheet sheet(source);
        EXPECT_EQ(sheet.Run(keys, c.options), 0);
        EXPECT_EQ(source.documents, 1);
        EXPECT_DOUBLE_EQ(source.pageW, c.pageW);
        EXPECT_DOUBLE_EQ(source.pageH, c.pageH);
        EXPECT_EQ(source.pages, c.pages);
        EXPECT_EQ(sheet.GetGrid().columns, c.columns);
        EXPECT_EQ(sheet.GetGrid().rows, c.rows);
        // 72 is the 36 margin taken on both sides, and 10 is the gap between neighbouring cells.
        // For A4 portrait with 2 columns the width is (595.276 - 72 - 10) / 2 = 256.638; with 3
        // rows the height is (841.89 - 72 - 20) / 3 = 249.963, of which the caption takes 20.
        const double cw = (c.pageW - 72 - (c.columns - 1) * 10.0) / c.columns;
        const double ch = (c.pageH - 72 - (c.rows - 1) * 10.0) / c.rows;
        // Fatal, because the loop below indexes cells up to c.images.
        ASSERT_EQ(source.cells.size(), static_cast<size_t>(c.images));
        for (int32_t f = 0; f < c.images; ++f) {
            const ContactSheetPut &cell = source.cells[static_cast<size_t>(f)];
            // The slot restarts at 0 on each page. With 2 x 3 cells the seventh image has f = 6,
            // so it is on page 6 / 6 = 1 in slot 6 % 6 = 0, back at x = 36, y = 36.
            const int32_t onPage = f % (c.columns * c.rows);
            EXPECT_EQ(cell.page, f / (c.columns * c.rows)) << f;
            EXPECT_DOUBLE_EQ(cell.x, 36 + (onPage % c.columns) * (cw + 10)) << f;
            EXPECT_DOUBLE_EQ(cell.y, 36 + (onPage / c.columns) * (ch + 10)) << f;
            EXPECT_DOUBLE_EQ(cell.width, cw);
            EXPECT_DOUBLE_EQ(cell.imageHeight, ch - 20);
            EXPECT_DOUBLE_EQ(cell.captionHeight, 20);
        }
        EXPECT_EQ(source.progress.back(), std::make_pair(c.images, c.images));
        EXPECT_EQ(source.progressEnded, 1);
        EXPECT_TRUE(source.shown.empty());
        EXPECT_EQ(source.updatedLinks, 1) << "the new document's links are brought up to date";
    }
    // After a whole layout the update's answer is the result.
    RecordingSource failingLinks;
    failingLinks.updateLinksRc = 0x9000F;
    ContactSheet sheet(failingLinks);
    // The code is returned but not shown, unlike a failure during the layout.
    EXPECT_EQ(sheet.Run(Keys({1, 2}), {1, 4, 1, 0}), 0x9000F);
    EXPECT_EQ(failingLinks.cells.size(), 2u);
    EXPECT_TRUE(failingLinks.shown.empty());
}

TEST(ContactSheetTest, EachCellHasItsFileOfTheChosenKindItsSizeAndCaption) {
    RecordingSource source;
    source.sizes[12] = {100, 100}; // what the size answers when it cannot measure
    source.sizes[13] = {100, 50};
    ContactSheet sheet(source);
    ASSERT_EQ(sheet.Run(Keys({4711, 12, 13}), {1, 4, 1, 0}), 0);
    ASSERT_EQ(source.cells.size(), 3u);
    // The last option chooses the kind requested from ImageFile: 0 asks for kind 3, and 1, as in
    // the second run below, asks for kind 2.
    EXPECT_EQ(source.kinds, (std::vector<int32_t>{3, 3, 3}));
    EXPECT_EQ(Narrow(source.cells[0].caption), "4711, flower");
    EXPECT_NE(Narrow(source.cells[0].file.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)).find("4711.jpg"),
              std::string::npos);
    EXPECT_DOUBLE_EQ(source.cells[0].imageWidthPt, 200);
    // ImageSize answered 100 x 100 for key 12, so the sheet took the bitmap's 640 x 480 instead.
    // Key 13 answers 100 x 50 and keeps it, so one side of 100 is not enough to cause the switch.
    EXPECT_DOUBLE_EQ(source.cells[1].imageWidthPt, 640);
    EXPECT_DOUBLE_EQ(source.cells[1].imageHeightPt, 480);
    EXPECT_DOUBLE_EQ(source.cells[2].imageWidthPt, 100);
    EXPECT_DOUBLE_EQ(source.cells[2].imageHeightPt, 50);

    RecordingSource originals;
    ContactSheet second(originals);
    ASSERT_EQ(second.Run(Keys({1}), {1, 4, 1, 1}), 0);
    EXPECT_EQ(originals.kinds, std::vector<int32_t>{2});
}

TEST(ContactSheetTest, AFailureStopsTheLayoutAndIsShownAndReturned) {
    // A file that cannot be fetched: the cells before it stay, the links are updated, and the
    // failure (not the update's answer) is returned.
    RecordingSource source;
    // Key 3 fails after 1 and 2 are placed, and key 4 is never reached, which leaves two cells.
    // The update gets a different code so that the result shows which of the two was returned.
    source.fileFailures[3] = 0x7000D;
    source.updateLinksRc = 0x1234;
    ContactSheet sheet(source);
    EXPECT_EQ(sheet.Run(Keys({1, 2, 3, 4}), {1, 4, 1, 0}), 0x7000D);
    EXPECT_EQ(source.cells.size(), 2u);
    EXPECT_EQ(source.shown, std::vector<int32_t>{0x7000D});
    EXPECT_EQ(source.updatedLinks, 1);
    // Progress is ended on the failure path too, and exactly once.
    EXPECT_EQ(source.progressEnded, 1);

    // A document without its identity answers the read's code.
    RecordingSource noId;
    noId.docId = 0;
    noId.docIdRc = 0x90002;
    ContactSheet third(noId);
    EXPECT_EQ(third.Run(Keys({1}), {1, 4, 1, 0}), 0x90002);
    EXPECT_EQ(noId.shown, std::vector<int32_t>{0x90002});

    // A grid outside 1 to 6 makes no document.
    for (int32_t grid : {0, 7}) {
        RecordingSource none;
        ContactSheet bad(none);
        // Run answers 0 here as well, so its result alone does not tell an ignored grid from a
        // finished sheet; the document count does.
        EXPECT_EQ(bad.Run(Keys({1}), {grid, 4, 1, 0}), 0);
        EXPECT_EQ(none.documents, 0);
        EXPECT_TRUE(none.shown.empty());
    }
}

} // namespace contact_sheet_test
