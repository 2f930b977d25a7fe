// The rules of the interactive pictures module: a new image box keeps the image's size unless
// the limit shrinks it by 2 % or more; contact-sheet pages and cells follow the grid, the page
// size and the orientation; exported names follow the naming mode and never leave the folder;
// checked-out files are named after their key and go to the editor of their class or content,
// and the opener gets image files only.
#include "modules/picturesui/PictUIRules.h"

#include "base/io/file/ZTWPath.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include "platform/sys/FileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace pict_ui_rules_test {

using testsupport::Narrow;
using testsupport::W;

// Turns a path on the local disk into the Windows form that the rules work on, then wraps it as a
// platform path. The mapping is checked with EXPECT_TRUE because gtest's ASSERT macros return
// without a value and so cannot stand in a function that returns one; after a failed mapping the
// test is marked as failed but still runs on with whatever text holds.
ZTWPath PathOf(const std::string &local) {
    std::u16string text;
    EXPECT_TRUE(psys::MapToWindowsPath(local, text)) << local;
    return ZTWPath(ZTWString(text.c_str()), ZTWPath::PLATFORM_PATH_TYPE);
}

// The limit is held against the longer side and both sides shrink by the same factor: 1000 x 500
// under 300 gives 300 / 1000 = 0.3, hence 300 x 150, and 500 x 1000 gives 150 x 300. For 305 x 100
// the factor would be 300 / 305 = 0.984, a shrink of less than 2 %, so the box stays larger than
// the limit with scale 1. A smaller image is not enlarged: 200 x 100 stays as it is.
TEST(PictUIRulesTest, ANewBoxIsLimitedOnlyWhenTheLimitShrinksItByTwoPercentOrMore) {
    const struct {
        double w, h;
        bool limited;
        double max, boxW, boxH, scale;
        bool scaleDown;
    } cases[] = {
        {1000, 500, true, 300, 300, 150, 0.3, true},
        {305, 100, true, 300, 305, 100, 1, false},
        {500, 1000, true, 300, 150, 300, 0.3, true},
        {1000, 500, false, 300, 1000, 500, 1, false},
        {200, 100, true, 300, 200, 100, 1, false},
        {400, 400, true, 200, 200, 200, 0.5, true},
        // Exactly 98 %: the box shrinks, so the image must be scaled down into it.
        {500, 100, true, 490, 490, 98, 0.98, true},
    };
    for (const auto &c : cases) {
        const NewBoxFit fit = pict_ui::FitNewBox(c.w, c.h, c.limited, c.max);
        EXPECT_DOUBLE_EQ(fit.width, c.boxW) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(fit.height, c.boxH) << c.w << "x" << c.h;
        EXPECT_NEAR(fit.scale, c.scale, 1e-12) << c.w << "x" << c.h;
        EXPECT_EQ(fit.scaleDown, c.scaleDown) << c.w << "x" << c.h;
    }
}

// Empty text, text that is no number, zero and a negative number all give 300, so the limit that
// comes out is positive in each row. The row 150.5 shows that a usable text is really parsed,
// fraction included, which 300.0 alone could not tell from the fallback.
TEST(PictUIRulesTest, TheBoxLimitTextFallsBackToThreeHundred) {
    const struct {
        const char *text;
        double value;
    } cases[] = {{"300.0", 300}, {"150.5", 150.5}, {"", 300}, {"abc", 300}, {"-5", 300}, {"0", 300}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(pict_ui::ParseBoxMaxSize(W(c.text)), c.value) << c.text;
}

// Landscape swaps the sides of the page and also the columns and rows: grid 1 is 2 by 3 upright
// and 3 by 2 across. The page count is the number of images divided by the cells of a page,
// rounded up: 7 images on 6 cells need 2 pages, 36 on 35 need 2, and no images need 0. Page size 0
// gives the same page as page size 4.
TEST(PictUIRulesTest, AContactSheetHasTheGridsPagesAndCells) {
    const struct {
        int32_t grid, pageSize;
        bool portrait;
        int32_t n;
        double pageW, pageH;
        int32_t columns, rows, pages;
    } cases[] = {
        {1, 4, true, 7, 595.276, 841.89, 2, 3, 2},
        {1, 4, false, 7, 841.89, 595.276, 3, 2, 2},
        {1, 0, true, 5, 595.276, 841.89, 2, 3, 1},
        {2, 1, true, 12, 612, 792, 3, 4, 1},
        {3, 2, true, 19, 612, 1008, 3, 6, 2},
        {4, 3, true, 1, 792, 1224, 4, 6, 1},
        {5, 5, true, 36, 841.89, 1190.551, 5, 7, 2},
        {6, 4, false, 0, 841.89, 595.276, 8, 6, 0},
    };
    for (const auto &c : cases) {
        ContactSheetGrid grid;
        // The two arguments of 36 are the page margins. The call must succeed before the fields
        // are compared, as they mean nothing after a refusal, so a false here ends the whole test.
        ASSERT_TRUE(pict_ui::MakeContactSheetGrid(c.grid, c.pageSize, c.portrait, c.n, 36, 36, grid)) << c.grid;
        EXPECT_DOUBLE_EQ(grid.pageWidth, c.pageW) << c.grid;
        EXPECT_DOUBLE_EQ(grid.pageHeight, c.pageH) << c.grid;
        EXPECT_EQ(grid.columns, c.columns) << c.grid;
        EXPECT_EQ(grid.rows, c.rows) << c.grid;
        EXPECT_EQ(grid.pages, c.pages) << c.grid << " " << c.n;
        // The margins take 2 x 36 = 72 from the page and 10 lies between neighbouring cells, one
        // gap fewer than there are cells. For grid 1 upright that is (595.276 - 72 - 10) / 2 =
        // 256.638 wide and (841.89 - 72 - 20) / 3 = 249.963 high.
        EXPECT_DOUBLE_EQ(grid.cellWidth, (c.pageW - 72 - (c.columns - 1) * 10) / c.columns);
        EXPECT_DOUBLE_EQ(grid.cellHeight, (c.pageH - 72 - (c.rows - 1) * 10) / c.rows);
    }
    ContactSheetGrid grid;
    // The numbers just outside the grids 1 to 6 are refused with false and do not fall back to a
    // default grid.
    EXPECT_FALSE(pict_ui::MakeContactSheetGrid(0, 4, true, 3, 36, 36, grid));
    EXPECT_FALSE(pict_ui::MakeContactSheetGrid(7, 4, true, 3, 36, 36, grid));
}

// With 2 columns and 3 rows a page holds 6 cells, and the index is split into page, row and
// column. Index 5 is page 0, row 2, column 1; index 6 starts again at the margin of page 1.
// Positions count from the corner of their own page, not through the whole sheet set.
TEST(PictUIRulesTest, CellsRunColumnByColumnThenRowByRowThenPageByPage) {
    ContactSheetGrid grid;
    ASSERT_TRUE(pict_ui::MakeContactSheetGrid(1, 4, true, 7, 36, 36, grid));
    // The step from one cell to the next is the cell plus the gap of 10; without the gap the
    // expected positions would drift by 10 more with each column or row.
    const double cw = grid.cellWidth + 10, ch = grid.cellHeight + 10;
    const struct {
        int32_t f, page;
        double x, y;
    } cases[] = {
        {0, 0, 36, 36}, {1, 0, 36 + cw, 36}, {2, 0, 36, 36 + ch}, {5, 0, 36 + cw, 36 + 2 * ch}, {6, 1, 36, 36},
    };
    for (const auto &c : cases) {
        const ContactSheetCell cell = pict_ui::CellOf(grid, c.f);
        EXPECT_EQ(cell.page, c.page) << c.f;
        EXPECT_DOUBLE_EQ(cell.x, c.x) << c.f;
        EXPECT_DOUBLE_EQ(cell.y, c.y) << c.f;
    }
    // The separator stays when the image has no name, so a caption for key 12 ends in a comma and
    // a space.
    EXPECT_EQ(Narrow(pict_ui::CaptionText(4711, W("flower"))), "4711, flower");
    EXPECT_EQ(Narrow(pict_ui::CaptionText(12, W(""))), "12, ");
}

// Mode 0 takes the file name, mode 1 the file name without its last extension plus the key, mode 2
// the key alone, mode 3 the image name; mode 4 is refused. After the key comes one more digit: 7
// is written as 77 and 12345 as 123455. Separators and ".." parts are dropped and the rest is
// joined, so "../../etc/x.jpg" becomes "etcx" and "a/../b" becomes "ab". A leading dot starts no
// extension, which is why ".hidden" stays whole.
TEST(PictUIRulesTest, ExportNamesFollowTheModeAndStayOneComponent) {
    const struct {
        int32_t mode;
        const char *fileName, *imageName;
        int32_t key;
        bool ok;
        const char *name;
    } cases[] = {
        {0, "photo.jpg", "Photo", 7, true, "photo.jpg"},
        {1, "photo.jpg", "Photo", 7, true, "photo_i-77"},
        {1, ".hidden", "Photo", 7, true, ".hidden_i-77"},
        {1, "a.b.tif", "Photo", 7, true, "a.b_i-77"},
        {1, "../../etc/x.jpg", "Photo", 7, true, "etcx_i-77"},
        {2, "photo.jpg", "Photo", 12345, true, "i-123455"},
        {3, "photo.jpg", "Summer photo", 7, true, "Summer photo"},
        {0, "../../escape.jpg", "", 7, true, "escape.jpg"},
        {3, "x.jpg", "a/../b", 7, true, "ab"},
        {0, "..", "", 7, false, ""},
        {3, "x.jpg", "/", 7, false, ""},
        {4, "photo.jpg", "Photo", 7, false, ""},
    };
    for (const auto &c : cases) {
        // The name is fresh for each row, so the empty text expected with a refusal shows that a
        // refused name is not handed out half built. When nothing is left after the cleaning, as
        // with ".." or "/", the result is a refusal and not an empty file name.
        ZTWString name;
        EXPECT_EQ(pict_ui::ExportFileName(c.mode, W(c.fileName), W(c.imageName), c.key, name), c.ok)
            << c.mode << " " << c.fileName;
        EXPECT_EQ(Narrow(name), c.name) << c.mode << " " << c.fileName;
    }
    // Month, day, hour and minute are padded to two digits, which keeps the stamps in time order
    // when sorted as text. The month counts from 1: 1 is written as 01.
    EXPECT_EQ(Narrow(pict_ui::ExportListStamp(2026, 12, 15, 18, 10)), "_20261215_1810.txt");
    EXPECT_EQ(Narrow(pict_ui::ExportListStamp(2027, 1, 2, 3, 4)), "_20270102_0304.txt");
}

// What counts is the folder a target ends up in once ".." is resolved, not how its text begins:
// "/sub/../photo.jpg" lands directly in the folder, while "/../photo.jpg" starts with the folder's
// text and still lies outside. The photo is never written to disk, so a target need not exist yet,
// as is the case for an export about to be made.
TEST(PictUIRulesTest, ATargetLiesInTheFolderOnlyDirectly) {
    testsupport::TempFolder folder{"vesk-pict-ui-inside"};
    std::filesystem::create_directories(folder.Local("sub"));
    folder.Write("sub/inner.jpg", "x");
    const ZTWPath root = PathOf(folder.Path());
    const struct {
        std::string rel;
        bool inside;
    } cases[] = {{"/photo.jpg", true}, {"/sub/inner.jpg", false}, {"/../photo.jpg", false}, {"/sub/../photo.jpg", true}};
    for (const auto &c : cases)
        EXPECT_EQ(pict_ui::LiesInFolder(root, PathOf(folder.Path() + c.rel)), c.inside) << c.rel;
}

// A key is read only from a capital C followed by nothing but digits up to the first dot or the
// end of the name. Everything else gives 0: "C12a", a bare "C", a small "c", and 99999999999,
// which does not fit into 32 bits.
TEST(PictUIRulesTest, CheckedOutFilesCarryTheirKey) {
    EXPECT_EQ(Narrow(pict_ui::CheckoutFileName(4711, W("tif"))), "C4711.tif");
    const struct {
        const char *name;
        int32_t key;
        const char *extension;
    } cases[] = {
        {"C123.psd", 123, "psd"}, {"C123.tif", 123, "tif"}, {"C12a.jpg", 0, "jpg"},   {"notes.txt", 0, "txt"},
        {"C.jpg", 0, "jpg"},      {"c123.jpg", 0, "jpg"},   {"C7.tar.gz", 7, "tar.gz"}, {"C99", 99, ""},
        {"C99999999999.jpg", 0, "jpg"},
    };
    // The extension is read independently of the key: "notes.txt" has key 0 and still gives "txt".
    // It begins after the first dot, so "C7.tar.gz" gives "tar.gz", and it is empty where there is
    // no dot.
    for (const auto &c : cases) {
        EXPECT_EQ(pict_ui::CheckedOutKey(W(c.name)), c.key) << c.name;
        EXPECT_EQ(Narrow(pict_ui::CheckedOutExtension(W(c.name))), c.extension) << c.name;
    }
    const struct {
        const char *detected, *fileType, *assetName, *extension;
    } extensions[] = {
        {"jpg", "JPEG", "a.jpg", "jpg"}, {"", "TIF", "a.tif", "tif"}, {"pdf", "PDF", "logo.ai", "ai"},
        {"pdf", "PDF", ".ai", "pdf"},    {"pdf", "PDF", "plain.pdf", "pdf"},
    };
    // Content detected as pdf gets the extension "ai" when the asset's name ends in it, so that
    // "logo.ai" does not come out as a pdf. A name that consists of ".ai" alone has no extension
    // in this sense and stays "pdf".
    for (const auto &c : extensions)
        EXPECT_EQ(Narrow(pict_ui::CheckoutExtension(W(c.detected), W(c.fileType), W(c.assetName))), c.extension)
            << c.assetName;
}

// Classes 1, 3, 4 and 5 decide by themselves, whatever the file holds, even a single byte. For
// classes 0 and 7 the start of the file is searched for an editor's name in any case of letters.
// The name must lie completely in that start: ending after 2038 + 9 = 2047 bytes it is found,
// ending after 2040 + 9 = 2049 it is not.
TEST(PictUIRulesTest, ACheckedOutFileGoesToTheEditorOfItsClassOrItsContent) {
    testsupport::TempFolder folder{"vesk-pict-ui-editors"};
    // Padding lifts the short samples over 2048 bytes; without it their content would not be
    // looked into and each would give None.
    const std::string pad(3000, 'x');
    const struct {
        const char *rel;
        // The C5 sample is built with an explicit length of 24 because its text holds zero bytes,
        // at which a plain literal would be cut after "8BPS". It also shows that zero bytes do not
        // end the search.
        std::string bytes;
        int32_t editorClass;
        ImageEditor editor;
    } cases[] = {
        {"C1.jpg", "\xFF\xD8\xFF\xE0 plain", 1, ImageEditor::Photoshop},
        {"C2.jpg", "x", 3, ImageEditor::Photoshop},
        {"C3.fh", "x", 4, ImageEditor::Freehand},
        {"C4.ai", "x", 5, ImageEditor::Illustrator},
        {"C5.psd", std::string("8BPS\0\0 Adobe photoshop 7", 24) + pad, 0, ImageEditor::Photoshop},
        {"C6.eps", "%!PS Illustrator" + pad, 0, ImageEditor::Illustrator},
        {"C7.fh", "FreeHand" + pad, 7, ImageEditor::Freehand},
        {"C8.psd", std::string(2047, 'y') + "PHOTOSHOP", 0, ImageEditor::None},
        {"C9.psd", std::string(2040, 'y') + "PHOTOSHOP" + pad, 0, ImageEditor::None},
        {"C10.psd", std::string(2038, 'y') + "PHOTOSHOP" + pad, 0, ImageEditor::Photoshop},
        {"C11.png", "\x89PNG\r\n\x1A\n" + pad, 0, ImageEditor::None},
    };
    for (const auto &c : cases) {
        folder.Write(c.rel, c.bytes);
        EXPECT_EQ(pict_ui::EditorOfFile(c.editorClass, PathOf(folder.Local(c.rel))), c.editor) << c.rel;
    }
    // A file of exactly 2048 bytes is not looked into.
    folder.Write("C12.psd", "PHOTOSHOP" + std::string(2048 - 9, 'z'));
    EXPECT_EQ(pict_ui::EditorOfFile(0, PathOf(folder.Local("C12.psd"))), ImageEditor::None);
    // A file that cannot be found is answered with no editor, the same as one without a known name
    // in it.
    EXPECT_EQ(pict_ui::EditorOfFile(0, PathOf(folder.Local("missing.psd"))), ImageEditor::None);
}

// The last extension counts as well as the content: "g.png.desktop" starts with the PNG signature
// and is still refused. Scripts, desktop entries, archives, programs, and also documents and
// movies stay with the caller.
TEST(PictUIRulesTest, TheOpenerGetsImageFilesOnly) {
    testsupport::TempFolder folder{"vesk-pict-ui-opener"};
    const struct {
        const char *rel;
        // In the row "i" the literal is split after \x7F because a hex escape takes in every hex
        // digit that follows, and the E of ELF is one.
        std::string bytes;
        bool open;
    } cases[] = {
        {"a.png", "\x89PNG\r\n\x1A\n rest", true},
        {"b.pdf", "%PDF-1.4 rest", true},
        {"c.doc", "anything", false},
        {"d.txt", "plain", false},
        {"e.sh", "#!/bin/sh\nrm -rf ~\n", false},
        {"f.desktop", "[Desktop Entry]\nExec=x\n", false},
        {"g.png.desktop", "\x89PNG\r\n\x1A\n", false},
        {"h.zip", "PK\x03\x04", false},
        {"i", "\x7F" "ELF", false},
        {"j.mov", "movie", false},
    };
    for (const auto &c : cases) {
        folder.Write(c.rel, c.bytes);
        EXPECT_EQ(pict_ui::MayOpenWithOpener(PathOf(folder.Local(c.rel))), c.open) << c.rel;
    }
}

TEST(PictUIRulesTest, TheAssetServerIsAliveWhileItsRowIsFresh) {
    // A fixed time makes the limit exact and independent of the clock: the row's time is now minus
    // the age, so 900 seconds are still fresh and 901 are not. An age of -5, a row stamped
    // slightly ahead of this clock, also counts as fresh. Flags of 1 or any state other than Login
    // and Update, compared with its case, make even a fresh row dead.
    const int64_t now = 1'800'000'000;
    const struct {
        int16_t flags;
        const char *state;
        int64_t age;
        bool alive;
    } cases[] = {
        {0, "Login", 0, true},   {0, "Update", 900, true}, {0, "Update", 901, false}, {1, "Login", 10, false},
        {0, "Stopped", 10, false}, {0, "login", 10, false}, {0, "Login", -5, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(pict_ui::IsAssetServerRowAlive(c.flags, W(c.state), now - c.age, now), c.alive)
            << c.state << " " << c.age;
}

} // namespace pict_ui_rules_test
