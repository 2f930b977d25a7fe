/*
 * Checks the rules of the mobile export that need neither database nor session, one test for each
 * rule. The tests mostly run a table of inputs and expected results through one function, so a new
 * case is usually one more row. Several functions answer through reference parameters. The tests
 * give these a starting value that no row expects, or one that must survive, so that a result left
 * unwritten or overwritten shows up.
 */
#include "modules/mobile/export/MobileExportRules.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/depData.h"
#include "datamodel/dokData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/kvtData.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>

namespace mobileexportrulestest {

// %d and %ld both count as a conversion, and digits of the pattern such as 4711 are left alone. In
// the last row %s uses up no value: 512 goes into the first %d, 3 into the second, and the third
// %d is copied as text.
TEST(MobileExportRules, FileNamesFillTheFirstTwoIntegerConversions) {
    const struct {
        const char *pattern;
        const char *name;
    } cases[] = {
        {"pro-%d-%d.jpg", "pro-512-3.jpg"},
        {"pinboard-%ld-%ld.jpg", "pinboard-512-3.jpg"},
        {"media-4711-%ld-%ld-details.jpg", "media-4711-512-3-details.jpg"},
        // Anything else stays as written: a pattern cannot ask for more values than it gets.
        {"a-%s-%d-%d-%d.jpg", "a-%s-512-3-%d.jpg"},
    };
    for (const auto &c : cases)
        EXPECT_STREQ(MobileFileName(c.pattern, 512, 3).GetText(), c.name) << c.pattern;
}

// The longer side becomes exactly the wanted size and the other follows with its fraction cut off:
// 2000 × 400 / 3000 = 266.67 gives 266.
TEST(MobileExportRules, PicturesScaleToTheirLongerSide) {
    const struct {
        int32_t width, height, size;
        bool scaled;
        uint32_t outWidth, outHeight;
    } cases[] = {
        {3000, 2000, 400, true, 400, 266}, {2000, 3000, 400, true, 266, 400},
        {300, 200, 400, true, 400, 266},                                // smaller pictures are enlarged
        {500, 500, 200, true, 200, 200},   {0, 2000, 400, false, 0, 0}, // unknown size: converted as it is
        {3000, 0, 400, false, 0, 0},
    };
    for (const auto &c : cases) {
        // Starting at 1 shows that a refused size sets both results to 0 and does not just leave
        // them.
        uint32_t w = 1, h = 1;
        EXPECT_EQ(MobileImageScale(c.width, c.height, c.size, w, h), c.scaled) << c.width << "x" << c.height;
        EXPECT_EQ(w, c.outWidth) << c.width << "x" << c.height;
        EXPECT_EQ(h, c.outHeight) << c.width << "x" << c.height;
    }
}

// Only an empty text falls back to JPEG. "png" is not empty and names neither output, so both
// flags are 0. Upper and lower case count the same.
TEST(MobileExportRules, JobSettingTextChoosesThePageOutputs) {
    const struct {
        const char16_t *text;
        int32_t jpg, pdf;
    } cases[] = {{u"", 1, 0}, {u"pdf", 0, 1}, {u"Jpg+PDF", 1, 1}, {u"png", 0, 0}, {u"JPG", 1, 0}};
    for (const auto &c : cases) {
        int32_t jpg = -1, pdf = -1;
        MobileExportPageOutputs(ZTWString(c.text), jpg, pdf);
        EXPECT_EQ(jpg, c.jpg);
        EXPECT_EQ(pdf, c.pdf);
    }
}

// An overlay of 100 × 50 pt at the top left of an A4 page, in the page picture's pixels.
TEST(MobileExportRules, OverlayAreasInPixelsOfThePagePicture) {
    const double a4Width = 595, a4Height = 842;
    int32_t pixels[4] = {};
    const int32_t preview = MobilePagePictureSize(0, 1, a4Width, a4Height);
    EXPECT_EQ(preview, 1024);
    // The scale is picture size by longer page side: 100 × 1024 / 842 = 121.6 and 50 × 1024 / 842
    // = 60.8, both cut off.
    ASSERT_TRUE(MobilePagePixels(preview, a4Width, a4Height, 0, 0, 100, 50, pixels));
    EXPECT_EQ(std::to_string(pixels[0]) + "," + std::to_string(pixels[1]) + "," + std::to_string(pixels[2]) + "," +
                  std::to_string(pixels[3]),
              "0,0,121,60");
    // PDF output: the picture has the page's size in points, 631 picture points for 842.
    const int32_t pdf = MobilePagePictureSize(1, 1, a4Width + 0.9, a4Height + 0.9);
    // The height went in as 842.9, so the fraction is dropped and not rounded.
    EXPECT_EQ(pdf, 842);
    ASSERT_TRUE(MobilePagePixels(pdf, a4Width, a4Height, 84.2, 0, 842, 84.2, pixels));
    EXPECT_EQ(pixels[0], 84);  // 84.2 × 631 / 842 × 96 / 72 = 84.13
    EXPECT_EQ(pixels[2], 925); // truncated after adding: 84.13 + 841.33
    EXPECT_EQ(MobilePagePictureSize(0, 2, a4Width, a4Height), 2048);
    // A page without size has no longer side to divide by, so no area is given.
    EXPECT_FALSE(MobilePagePixels(1024, 0, 0, 0, 0, 10, 10, pixels));
}

TEST(MobileExportRules, PinboardAreasCoverTheWholePicture) {
    const struct {
        double width, height;
        bool area;
        int32_t right, bottom;
    } cases[] = {{800, 600, true, 1024, 768}, {600, 800, true, 768, 1024}, {0, 0, false, 0, 0}};
    for (const auto &c : cases) {
        // The two -1 show that the left and top edges are really written as 0.
        int32_t pixels[4] = {-1, -1, 0, 0};
        EXPECT_EQ(MobilePinboardArea(c.width, c.height, pixels), c.area) << c.width;
        if (!c.area)
            continue;
        EXPECT_EQ(pixels[0], 0);
        EXPECT_EQ(pixels[1], 0);
        EXPECT_EQ(pixels[2], c.right);
        EXPECT_EQ(pixels[3], c.bottom);
    }
}

TEST(MobileExportRules, CurrencyComesFromTheNamedColumnOfTheRowItNames) {
    katData catalog;
    catalog.katvf1c = testsupport::W("CHF");
    kavData variant;
    kvtData type;
    type.kvtcurc = testsupport::W("EUR");
    const struct {
        const char *field;
        bool found;
        const char *symbol;
    } cases[] = {
        {"kvtcurc", true, "EUR"},   {"katvf1c", true, "CHF"},
        {"kvtnone", false, "read"}, // no column of that name: the symbol read from news.xml stays
        {"prsprsc", false, "read"}, {"", false, "read"},
    };
    for (const auto &c : cases) {
        // Set again for each row, or the "EUR" of the first row would still be there when a later
        // row finds no column.
        ZTWString symbol = testsupport::W("read");
        EXPECT_EQ(MobileCurrencySymbol(ZTString(c.field), catalog, variant, type, symbol), c.found) << c.field;
        EXPECT_EQ(testsupport::Narrow(symbol), c.symbol) << c.field;
    }
}

// The import name is used, and the plain name only where it is empty, as for "auto". Sorting by
// character code would put "auto" last, after "Bad" and "Garten".
TEST(MobileExportRules, DepartmentsAreSortedWithoutRegardToCaseAndNamedOnce) {
    ZTObjArr rows;
    const struct {
        int32_t key;
        const char *name, *importName;
    } departments[] = {{1, "Garden", "Garten"}, {2, "auto", ""}, {3, "Bath", "Bad"}, {2, "auto", ""}};
    for (const auto &d : departments) {
        depData row;
        row.depkeyi = d.key;
        row.depbezc = testsupport::W(d.name);
        row.depinac = testsupport::W(d.importName);
        ASSERT_EQ(rows.Add(row), 0);
    }
    // The old text must be replaced, and an empty list must clear it.
    ZTWString text = testsupport::W("old");
    ASSERT_EQ(MobileDepartmentText(rows, text), 0);
    EXPECT_EQ(testsupport::Narrow(text), "auto Bad Garten");
    ASSERT_EQ(MobileDepartmentText(ZTObjArr(), text), 0);
    EXPECT_EQ(testsupport::Narrow(text), "");
}

// The point goes before the last two digits, with zeros filled in for "5"; a text that already has
// a point stays. The functions differ in the last row: the amount keeps the comma, the recommended
// price drops it first.
TEST(MobileExportRules, AmountsAreFormattedFromHundredths) {
    const struct {
        const char *stored, *amount, *recommended;
    } cases[] = {
        {"1999", "19.99", "19.99"}, {"5", "0.05", "0.05"}, {"19.99", "19.99", "19.99"}, {"1,234", "1,2.34", "12.34"}};
    for (const auto &c : cases) {
        EXPECT_EQ(testsupport::Narrow(MobileAmountText(testsupport::W(c.stored))), c.amount) << c.stored;
        EXPECT_EQ(testsupport::Narrow(MobileRecommendedPriceText(testsupport::W(c.stored))), c.recommended) << c.stored;
    }
}

// Documents covering pages 4 to 8 and 9 to 16: the title page field chooses the page, else the
// first page of the catalogue is the title page.
TEST(MobileExportRules, TheTitlePageAndItsDocument) {
    ZTObjArr documents;
    // The later pages are added first, so index 1 holds pages 4 to 8. An empty field must
    // therefore look for the lowest first page and not take the first row. Of "8 right" only the
    // leading number counts.
    for (const auto &[first, last] : {std::pair{9, 16}, std::pair{4, 8}}) {
        dokData row;
        row.doksnei = first;
        row.doksnli = last;
        ASSERT_EQ(documents.Add(row), 0);
    }
    const struct {
        const char *text;
        int32_t page, document;
    } cases[] = {{"", 4, 1}, {"12", 12, 0}, {"30", 4, 1}, {"0", 4, 1}, {"8 right", 8, 1}};
    for (const auto &c : cases) {
        int32_t page = -1;
        EXPECT_EQ(MobileTitleDocument(documents, testsupport::W(c.text), page), c.document) << c.text;
        EXPECT_EQ(page, c.page) << c.text;
    }
    int32_t page = -1;
    EXPECT_EQ(MobileTitleDocument(ZTObjArr(), testsupport::W("3"), page), -1);
}

} // namespace mobileexportrulestest
