// The image browser's contact sheet on a recording printer: seven images on A4 with the 10-point
// font make two pages of five rows (line height 15, header 45), each preview fitted into its
// 130-point box and its caption lines beside it; an image that cannot be opened is told and its
// row stays empty; a cancelled print dialog prints nothing.
#include "modules/picturesui/browser/ImageContactSheet.h"

#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/misc/ZTTextProvider.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "base/geometry/bitmap/ZTPrintIfc.h"
#include "base/io/config/TextResources.h"
#include "ix/core/IxAlert.h"
#include "modules/pictures/PictErrors.h"
#include "modules/pictures/ZTPict2.h"
#include "platform/sys/PrintDialog.h"
#include "platform/sys/RecordingDrawingSurface.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestPng.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace image_contact_sheet_test {

using Kind = psys::RecordedCall::Kind;
// The recording printer's 600 pixels per inch, in points.
constexpr double kPixelsPerPoint = 600.0 / 72.0;

// Prints the contact sheet onto a surface that records its drawing calls and compares them in
// points. Selecting the printer runs the dialog hook, which creates the surface; the fixture keeps
// only a plain pointer, so the recording has to be read while the surface's owner lives. Images
// are made from the table of assets by the opener, failures land in the recorded alerts, and the
// captions use the real text resource. Points rounds pixels to the nearest point: 300 pixels at
// 600 dpi are 36.
int32_t Points(int32_t pixels) {
    return int32_t(pixels / kPixelsPerPoint + 0.5);
}

std::vector<std::string> &Alerts() {
    static std::vector<std::string> alerts;
    return alerts;
}
int32_t RecordAlert(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    Alerts().push_back(testsupport::Narrow(text));
    return IxAlertOk;
}

// The strings point at literals, so copying an asset is cheap and the copies stay valid. A
// resolution of 0 stands for none and takes the millimetres and the dpi line away.
struct Asset {
    int32_t key;
    const char16_t *name, *info, *file;
    int32_t width, height, resX, resY, depth, fileSize, version;
    int32_t previewWidth, previewHeight; // 0: no preview
};

class SheetPict : public ZTPict2 {
public:
    // The asset is copied, so an image does not depend on the fixture's list staying as it is.
    explicit SheetPict(const Asset &asset) : m_asset(asset) {}
    int32_t Hash() const override { return m_asset.key; }
    bool IsEps() override { return false; }
    ZTWString &GetName(ZTWString &out) override { return out = ZTWString(m_asset.name); }
    ZTWString &GetInfo(ZTWString &out) override { return out = ZTWString(m_asset.info); }
    int16_t GetVersion() override { return static_cast<int16_t>(m_asset.version); }
    int16_t GetColorDepth() override { return static_cast<int16_t>(m_asset.depth); }
    int32_t GetPixelSize(int32_t *width, int32_t *height) override {
        *width = m_asset.width;
        *height = m_asset.height;
        return 0;
    }
    int32_t GetResolution(int32_t *x, int32_t *y) override {
        *x = m_asset.resX;
        *y = m_asset.resY;
        return 0;
    }
    int32_t GetFileSize() override { return m_asset.fileSize; }
    int32_t GetFileName(ZTWString &out) override {
        out = ZTWString(m_asset.file);
        return 0;
    }
    int32_t GetBitmap(int32_t kind, ZTBitMapRef &bitmap) override {
        // A missing preview is no error: the result is 0 and the reference stays empty, so the
        // caller has to test the bitmap as well as the code.
        if (kind != kKindPreview || m_asset.previewWidth == 0)
            return 0;
        const std::vector<uint8_t> png = testsupport::OneColourPng(m_asset.previewWidth, m_asset.previewHeight);
        // The loader is handed the reference, so an empty bitmap is attached for it first.
        bitmap.Attach(new ZTBitMap());
        return BitmapLoadMemory(png.data(), static_cast<int32_t>(png.size()), &bitmap);
    }

private:
    Asset m_asset;
};

class SheetTexts : public ZTTextHandler {
public:
    SheetTexts() {
        LBArray2 languages;
        ZTSetDefaultTextLanguages(languages);
        EXPECT_EQ(ZTLoadTextResource(m_provider, languages, 30142), 0);
        // GetText looks up the current language, so it has to be set before the first text is
        // drawn.
        SetLanguage(3);
        ZTSetApplicationTextHandler(this);
    }
    // The application keeps a plain pointer to this handler, which must not outlive it.
    ~SheetTexts() override { ZTSetApplicationTextHandler(nullptr); }
    int32_t GetText(int32_t key, ZTWString &out) override { return m_provider.GetText(GetLanguage(), key, out); }

private:
    ZTTextProvider m_provider;
};

class ImageContactSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        Alerts().clear();
        psys::SetPrintDialogHook([this](const psys::PrintDialogRequest &, psys::PrintDialogAnswer &answer) {
            // Returning false is the user's cancel; no surface is made and SelectPrinter returns
            // false.
            if (!confirm)
                return false;
            // 60 pixels per character at 600 dpi: 7.2 points.
            metrics.charWidth = 60;
            auto made = std::make_unique<psys::RecordingDrawingSurface>(metrics);
            // The pointer has to be taken before the move, after which made is empty. The answer
            // then owns the surface.
            surface = made.get();
            answer.surface = std::move(made);
            return true;
        });
    }
    void TearDown() override { psys::SetPrintDialogHook(nullptr); }
    ContactSheetOpener Opener() {
        // The assets are looked up when an image is opened, so a test may fill the list after
        // asking for the opener; the opener must not outlive the fixture.
        return [this](int32_t key, ZTPict2 *&image) -> int32_t {
            image = nullptr;
            for (const Asset &asset : assets)
                if (asset.key == key) {
                    image = new SheetPict(asset);
                    return 0;
                }
            // A key that is not in the table acts as a deleted asset, with the image left null.
            return PictErr::ASSET_DELETED;
        };
    }

    bool confirm = true;
    psys::RecordingMetrics metrics;
    psys::RecordingDrawingSurface *surface = nullptr;
    testsupport::ScopedSlot<IxAlertHook> alertSlot{IxAlertHookSlot, &RecordAlert};
    SheetTexts texts;
    std::vector<Asset> assets;
};

TEST_F(ImageContactSheetTest, TheArithmeticOfRowsAndPages) {
    struct Case {
        int32_t pageHeight, fontSize, count;
        int32_t lineHeight, header, rows, pages;
    };
    // The line height is one and a half font sizes rounded down, so 9 gives 13, and the header is
    // three lines. With rows of 142 points, (842 - 45) / 142 gives 5 rows and seven images need 2
    // pages. A page of 187 holds exactly one row; one of 150 holds none, and then there are 0
    // pages and not a division by zero.
    const Case cases[] = {
        {842, 10, 7, 15, 45, 5, 2}, {842, 10, 5, 15, 45, 5, 1},   {842, 10, 0, 15, 45, 5, 0},
        {842, 9, 11, 13, 39, 5, 3}, {150, 10, 3, 15, 45, 0, 0},   {187, 10, 3, 15, 45, 1, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.pageHeight) + " / " + std::to_string(c.fontSize) + " / " + std::to_string(c.count));
        const ContactSheetLayout layout = ContactSheetLayout::Measure(c.pageHeight, c.fontSize, c.count);
        EXPECT_EQ(layout.lineHeight, c.lineHeight);
        EXPECT_EQ(layout.headerHeight, c.header);
        EXPECT_EQ(layout.rowsPerPage, c.rows);
        EXPECT_EQ(layout.pages, c.pages);
    }
}

TEST_F(ImageContactSheetTest, SevenImagesMakeTwoPagesOfFiveRowsWithFittedPreviewsAndTheirCaptions) {
    assets = {
        {101, u"Kettle", u"", u"kettle.jpg", 1200, 800, 300, 300, 24, 102400, 2, 200, 100},
        {102, u"Tall jug", u"A jug far too long to describe on one line of the sheet at all", u"jug.tif", 600, 1200, 300,
         150, 8, 2048, 1, 50, 100},
        {103, u"No resolution", u"", u"", 640, 480, 0, 0, 0, 0, 3, 0, 0},
        {104, u"Four", u"", u"four.png", 10, 10, 72, 72, 24, 1, 1, 10, 10},
        {106, u"Six", u"", u"six.png", 10, 10, 72, 72, 24, 1, 1, 10, 10},
        {107, u"Seven", u"", u"seven.png", 10, 10, 72, 72, 24, 1, 1, 10, 10},
    };
    ZTKeyArr keys;
    // 105 has no entry in the table above, so it is the image that cannot be opened.
    for (int32_t key : {101, 102, 103, 104, 105, 106, 107})
        ASSERT_EQ(keys.Add(key), 0);
    ZTPrintIfc printer;
    ASSERT_TRUE(printer.SelectPrinter());
    // The time is passed in as text, which makes the printed line predictable.
    PrintImageContactSheet(printer, keys, Opener(), ZTString("01/02/27 08:00:00"));
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->CallsOf(Kind::StartDocument).size(), 1u);
    EXPECT_EQ(surface->CallsOf(Kind::StartPage).size(), 2u) << "seven rows, five to a page";
    EXPECT_EQ(surface->CallsOf(Kind::EndPage).size(), 2u);
    EXPECT_EQ(surface->CallsOf(Kind::EndDocument).size(), 1u);
    // The missing image 105 is told; its row stays empty.
    EXPECT_EQ(Alerts().size(), 1u);

    // The texts with their points, page by page.
    struct Drawn {
        std::string text;
        int32_t x, y, page;
    };
    std::vector<Drawn> drawn;
    int32_t page = 0;
    // The calls are in drawing order, so counting the page starts gives the page of each text.
    for (const psys::RecordedCall &call : surface->Calls()) {
        if (call.kind == Kind::StartPage)
            ++page;
        else if (call.kind == Kind::Text)
            drawn.push_back({call.text, Points(call.x), Points(call.y), page});
    }
    // Gives the first text that matches, so for the headline, which is on both pages, the one on
    // page one. A missing text fails the test and returns zeros, and the remaining checks still
    // run.
    const auto find = [&](const std::string &text) {
        for (const Drawn &d : drawn)
            if (d.text == text)
                return d;
        ADD_FAILURE() << "not drawn: " << text;
        return Drawn{};
    };
    int32_t headlines = 0;
    for (const Drawn &d : drawn)
        headlines += d.text == "zentavia VESK asset overview" ? 1 : 0;
    EXPECT_EQ(headlines, 2) << "one per page";
    EXPECT_EQ(find("Printed on 01/02/27 08:00:00").y - find("zentavia VESK asset overview").y, 22) << "header / 2";

    // The first row: its line at the header's end, the text column 155 right of the margin, the
    // name one font size below the line's 5, then a line every 15.
    const Drawn kettle = find("Kettle");
    EXPECT_EQ(kettle.x, 36 + 155);
    // Undoes the offsets of the name, 5 for the line and 10 for the font size: the name stands at
    // 60, so the row begins at 45, right where the header ends.
    const int32_t rowTop = kettle.y - 5 - 10;
    EXPECT_EQ(rowTop, 45);
    // The millimetres are pixels / dpi * 25.4: 1200 / 300 gives 4 inches or 101.6 mm, and 800 /
    // 300 gives 67.7 mm.
    EXPECT_EQ(find("1200 x 800 pixel, 101.6 x 67.7 mm").y, kettle.y + 15) << "no info line: the size follows";
    // One number is enough when both resolutions agree; the jug with 300 and 150 below gets both.
    EXPECT_EQ(find("300 dpi, 24 bit").y, kettle.y + 30);
    // 102400 bytes / 1024 are 100.0 kB.
    EXPECT_EQ(find("kettle.jpg, 100.0 kB").y, kettle.y + 45);
    EXPECT_EQ(find("ID: 101, Version 2").y, kettle.y + 60);
    // The second row 142 lower; its info cut to the column with "...".
    const Drawn jug = find("Tall jug");
    EXPECT_EQ(jug.y, kettle.y + 142);
    // The shortened text is looked up by its place, as where it is cut depends on the column and
    // the character width.
    std::string cut;
    for (const Drawn &d : drawn)
        if (d.page == 1 && d.y == jug.y + 15)
            cut = d.text;
    // Has to stop the test here: with fewer than three characters the subtraction below would wrap
    // round and substr would throw.
    ASSERT_GE(cut.size(), 4u);
    EXPECT_EQ(cut.substr(cut.size() - 3), "...");
    EXPECT_EQ(cut.substr(0, 5), "A jug");
    // Each direction uses its own resolution: 600 / 300 inches are 50.8 mm and 1200 / 150 inches
    // are 203.2 mm. The info line above pushes this to the third line.
    EXPECT_EQ(find("600 x 1200 pixel, 50.8 x 203.2 mm").y, jug.y + 30);
    EXPECT_EQ(find("300 x 150 dpi, 8 bit").y, jug.y + 45);
    EXPECT_EQ(find("jug.tif, 2.0 kB").y, jug.y + 60);
    // Without a resolution: no millimetres and no dpi line; without a file name only the size.
    const Drawn plain = find("No resolution");
    // Lines left out leave no gap: the file size moves up to where the dpi line would have been.
    EXPECT_EQ(find("640 x 480 pixel").y, plain.y + 15);
    EXPECT_EQ(find("0.0 kB").y, plain.y + 30);
    EXPECT_EQ(find("ID: 103, Version 3").y, plain.y + 45);
    // 105's row is empty; 106 opens the second page at the first row.
    EXPECT_EQ(find("Six").y, kettle.y) << "the sixth image starts page two";
    EXPECT_EQ(find("Six").page, 2);
    EXPECT_EQ(find("Four").page, 1);
    // The fourth image has three rows above it.
    EXPECT_EQ(find("Four").y, kettle.y + 3 * 142);
    // The number of the missing image may appear in the alert, but not on the paper.
    for (const Drawn &d : drawn)
        EXPECT_EQ(d.text.find("105"), std::string::npos) << d.text;

    // Previews: 200 x 100 into 130 x 65 centred in the box, 50 x 100 into 65 x 130; a row line
    // per image row, across to the page's right.
    std::vector<psys::RecordedCall> images = surface->CallsOf(Kind::Image);
    // Seven keys less 103, which has no preview, and 105. An ASSERT, because the list is indexed
    // below.
    ASSERT_EQ(images.size(), 5u) << "no preview for the image without one, nothing for the missing one";
    // The bitmap layer draws the rectangle it is given in a scale of its own (seven fifths).
    const auto device = [](int32_t c) { return c + c * 2 / 5; };
    // Turned into edges, since the expected values scale each edge by itself and not the width.
    const auto box = [&](const psys::RecordedCall &call) {
        return std::vector<int32_t>{call.x, call.y, call.x + call.width, call.y + call.height};
    };
    // 200 x 100 shrinks by 0.65 to 130 x 65. The 65 points left over in height are halved to 32,
    // so the picture begins at 45 + 5 + 32 = 82.
    EXPECT_EQ(box(images[0]),
              (std::vector<int32_t>{device(36), device(rowTop + 5 + 32), device(36 + 130), device(rowTop + 5 + 32 + 65)}));
    // A small preview is enlarged too: 50 x 100 grows by 1.3 to fill the height, and the spare
    // width of 65 moves it 32 to the right.
    EXPECT_EQ(box(images[1]), (std::vector<int32_t>{device(36 + 32), device(rowTop + 142 + 5), device(36 + 32 + 65),
                                                    device(rowTop + 142 + 5 + 130)}));
    EXPECT_EQ(surface->CallsOf(Kind::LineTo).size(), 7u) << "a line above every row, the empty one too";
}

TEST_F(ImageContactSheetTest, NothingIsPrintedWithoutKeysOrWhenThePrintDialogIsCancelled) {
    ZTKeyArr none;
    {
        // The printer has a block of its own, so it is gone before the cancelled one is tried.
        ZTPrintIfc printer;
        ASSERT_TRUE(printer.SelectPrinter());
        PrintImageContactSheet(printer, none, Opener(), ZTString("now"));
        ASSERT_NE(surface, nullptr);
        // Other calls may have been recorded; what counts is that no document was started.
        EXPECT_TRUE(surface->Calls().empty() || surface->CallsOf(Kind::StartDocument).empty());
    }
    // The pointer still refers to the first printer's surface, so it is cleared to show that the
    // cancelled dialog makes no new one.
    surface = nullptr;
    confirm = false;
    ZTKeyArr keys;
    ASSERT_EQ(keys.Add(101), 0);
    ZTPrintIfc cancelled;
    EXPECT_FALSE(cancelled.SelectPrinter());
    PrintImageContactSheet(cancelled, keys, Opener(), ZTString("now"));
    EXPECT_EQ(surface, nullptr);
    // The table is empty here, so opening 101 would have failed and raised an alert. None came, so
    // the printing ended before any image was opened.
    EXPECT_TRUE(Alerts().empty());
}

} // namespace image_contact_sheet_test
