// The detail dialog's rules without a window: the information lines, the name rules under
// "NamesForOPI" in every mode, and how "Visible for all" is shown and stored.
#include "modules/picturesui/dialogs/ImageDataRules.h"

#include "datamodel/bldData.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace image_data_rules_test {

using namespace vesk::modPict;

// Checks the dialog's rule functions with tables of cases, passing plain values and comparing
// exact results. The information lines come from a filled row, while the name and visibility rules
// take only numbers and strings, so no test needs a database or a window. Each loop names its case
// with SCOPED_TRACE, so a failure inside it points to the table entry. The tests share no state
// and can run in any order.
TEST(ImageDataRulesTest, TheInformationLinesShowSizeResolutionFileSizeAndFormat) {
    struct Case {
        const char *name;
        int32_t width, height, dpi;
        int16_t bits;
        int32_t bytes;
        // Used only when the resolution is not positive. The 300 dpi cases leave both at 0 and
        // still expect a size, because it is computed from the pixels: 1200 / 300 * 25.4 = 101.6
        // mm.
        double physicalWidth, physicalHeight;
        std::vector<std::string> lines; // pixels, mm, dpi and bits, KB, format
    };
    // File sizes are divided by 1024 and rounded to one decimal: 104000 bytes give 101.5625, shown
    // as 101.6 KB, and 1023 bytes already show as 1.0 KB.
    const Case cases[] = {
        {"300 dpi",
         1200,
         800,
         300,
         24,
         104000,
         0,
         0,
         {"1200 x 800 pixels", "101.6 x 67.7 mm", "300 dpi, 24 bits", "101.6 KB", "Format: TIFF"}},
        {"whole millimetres",
         3000,
         1500,
         300,
         8,
         1536,
         0,
         0,
         {"3000 x 1500 pixels", "254.0 x 127.0 mm", "300 dpi, 8 bits", "1.5 KB", "Format: TIFF"}},
        // Without a resolution the physical size stands, with one decimal.
        {"no resolution",
         640,
         480,
         0,
         32,
         0,
         210.04,
         148.5,
         {"640 x 480 pixels", "210.0 x 148.5 mm", "0 dpi, 32 bits", "0.0 KB", "Format: TIFF"}},
        {"negative resolution",
         10,
         10,
         -72,
         1,
         1023,
         3.26,
         4,
         {"10 x 10 pixels", "3.3 x 4.0 mm", "-72 dpi, 1 bits", "1.0 KB", "Format: TIFF"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        bldData row;
        row.bldbrei = c.width;
        row.bldhoei = c.height;
        row.bldaufi = c.dpi;
        row.blddeps = c.bits;
        row.bldfszi = c.bytes;
        row.bldphwf = c.physicalWidth;
        row.bldphhf = c.physicalHeight;
        row.bldftyc = ZTWString(u"TIFF");
        const ImageInfoLines info = MakeImageInfoLines(&row);
        std::vector<std::string> lines;
        for (const ZTWString &line : info.lines)
            lines.push_back(testsupport::Narrow(line));
        // Comparing whole vectors also fixes the number and the order of the lines, not just their
        // texts.
        EXPECT_EQ(lines, c.lines);
    }
    for (const ZTWString &line : MakeImageInfoLines(nullptr).lines)
        EXPECT_EQ(line.GetLength(), 0) << "no row, no text";
}

TEST(ImageDataRulesTest, ForbiddenNameCharactersAreRefusedInEveryModeThatWritesAName) {
    struct Case {
        const char16_t *name;
        // The name check applies with 1 and 4. With 0 and 3 even the dot in "Autumn.jpg" passes in
        // every mode.
        int32_t namesForOpi;
        // Modes 0, 1, 2, 3, 5.
        std::string allowed;
    };
    // Each digit is the answer for one mode. "00001" means refused in import, edit, copy and
    // archive copy, and accepted in view mode, the last digit. An empty name holds no forbidden
    // character and passes here; its length is judged by NameLengthValid.
    const Case cases[] = {
        {u"Autumn.jpg", 1,
         "0000"
         "1"},
        {u"Autumn.jpg", 4,
         "0000"
         "1"},
        {u"Autumn.jpg", 0,
         "1111"
         "1"},
        {u"Autumn.jpg", 3,
         "1111"
         "1"},
        // A copy may not bring a slash into an OPI file name.
        {u"front/back", 1,
         "0000"
         "1"},
        {u"a:b", 1, "00001"},
        {u"a\\b", 1, "00001"},
        {u"what?", 1, "00001"},
        {u"<x>", 4, "00001"},
        {u"a|b", 1, "00001"},
        {u"50%", 1, "00001"},
        {u"say \"hi\"", 1, "00001"},
        {u"star*", 1, "00001"},
        {u"Plain name - 2", 1, "11111"},
        {u"", 1, "11111"},
    };
    // The order must match the digits of the allowed strings; moving a mode here changes the
    // meaning of every expectation.
    const int32_t modes[] = {kModeImport, kModeEdit, kModeCopy, kModeArchiveCopy, kModeView};
    for (const Case &c : cases) {
        // The setting is part of the trace because "Autumn.jpg" appears four times with different
        // settings.
        SCOPED_TRACE(testsupport::Narrow(ZTWString(c.name)) + " / " + std::to_string(c.namesForOpi));
        std::string allowed;
        for (int32_t mode : modes)
            allowed += char('0' + NameCharactersAllowed(ZTWString(c.name), mode, c.namesForOpi));
        EXPECT_EQ(allowed, c.allowed);
    }
}

TEST(ImageDataRulesTest, AnEditedNameNeedsOneTo250CharactersAndTheTypeRight) {
    // The two names sit on either side of the limit: 250 characters pass, 251 fail.
    const ZTWString longest(std::u16string(250, u'n').c_str());
    const ZTWString tooLong(std::u16string(251, u'n').c_str());
    struct Case {
        const char *name;
        ZTWString text;
        // The type right and the length count only in edit mode: an empty name passes on import,
        // and 251 characters without the right pass on copy.
        int32_t mode, typeRight, valid;
    };
    const Case cases[] = {
        {"edit, ordinary", ZTWString(u"Cups"), kModeEdit, 1, 1},
        {"edit, 250", longest, kModeEdit, 1, 1},
        {"edit, 251", tooLong, kModeEdit, 1, 0},
        {"edit, empty", ZTWString(), kModeEdit, 1, 0},
        {"edit, type not editable", ZTWString(u"Cups"), kModeEdit, 0, 0},
        {"import, empty", ZTWString(), kModeImport, 1, 1},
        {"copy, 251", tooLong, kModeCopy, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NameLengthValid(c.text, c.mode, c.typeRight), c.valid);
    }
}

TEST(ImageDataRulesTest, VisibleForAllIsStoredFromItsEntryAndKeptWhenHidden) {
    struct Case {
        const char *name;
        // The row holds a hidden flag while the entry answers "visible", so the values are
        // inverted: entry 1 stores 0 and entry 0 stores 1. With shown at 0 the entry is ignored
        // and the row's value comes back, even an odd 2.
        int16_t row;
        int32_t shown, entry;
        int16_t stored;
    };
    const Case cases[] = {
        {"shown, Yes", 1, 1, 1, 0},
        {"shown, No", 0, 1, 0, 1},
        {"shown, no entry", 0, 1, -1, 2},
        // A user who may not see hidden assets never unhides one by editing it.
        {"hidden, hidden asset", 1, 0, 0, 1},
        {"hidden, visible asset", 0, 0, 0, 0},
        {"hidden, odd value", 2, 0, 0, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StoredHiddenFlag(c.row, c.shown, c.entry), c.stored);
    }
    // 1 "No", 0 "Yes", anything else none of the two; a value 2 shows "No" in the popup, which
    // then stores 1.
    EXPECT_EQ(VisibleForAllEntry(1), 0);
    EXPECT_EQ(VisibleForAllEntry(0), 1);
    EXPECT_EQ(VisibleForAllEntry(2), 2);
}

} // namespace image_data_rules_test
