// The export's names as plain rules: the page name without a pattern, the cleaned folder and
// file names, the box-class folder, which box commands a current document needs, and where an
// image lands on the file server.
#include "modules/export/ExportNames.h"
#include "tests/modules/export/ExportTestTexts.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>

namespace export_names_test {

using testsupport::Narrow;
using testsupport::W;

TEST(ExportNamesTest, PageNameFollowsFolioOrOwnPages) {
    struct Case {
        int32_t useFolio, folio, first, last;
        const char *expected;
    } cases[] = {
        {0, 0, 12, 13, "WP 12-13"}, {0, 0, 5, 5, "WP 5"},         {1, 101, 12, 13, "F 101-102"},
        {1, 0, 12, 13, "WP 12-13"}, {0, 101, 12, 13, "WP 12-13"}, {1, 7, 3, 3, "F 7"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Narrow(ExportPageFileName(c.useFolio, c.folio, c.first, c.last)), c.expected)
            << c.useFolio << " " << c.folio << " " << c.first << "-" << c.last;
    // The words are the texts of the resources.
    exporttest::NamingTexts named;
    EXPECT_EQ(Narrow(ExportPageFileName(0, 0, 3, 3)), "[6:2668] 3");
    EXPECT_EQ(Narrow(ExportPageFileName(1, 7, 3, 4)), "[6:2667] 7-8");
}

TEST(ExportNamesTest, CleanNamesAreSafeAndShortenedOnlyWhenAsked) {
    EXPECT_EQ(Narrow(ExportCleanName(W("Spring/Summer 2024"), 0)), "Spring_Summer_2024");
    EXPECT_EQ(Narrow(ExportCleanName(W("a:b*c?d.e"), 0)), "a_b_c_d_e");
    const ZTWString longName = W("Autumn catalogue 2024 for the north");
    EXPECT_EQ(ExportCleanName(longName, 0).GetLength(), longName.GetLength());
    EXPECT_EQ(Narrow(ExportCleanName(longName, 1)), "Autumn_catalogue_202");
    EXPECT_EQ(Narrow(ExportCleanName(W("WP 3"), 1)), "WP_3");

    // Portable too, for folder and file names alike: control characters dropped, accented
    // letters spelt out, at most 255 characters.
    for (const bool fileName : {false, true}) {
        const ZTWString clean = ExportCleanName(ZTWString(u"Gr\u00fcn\tSommer"), 0, fileName);
        for (int32_t i = 0; i < clean.GetLength(); ++i)
            EXPECT_TRUE(clean.GetAt(i) > 0x20 && clean.GetAt(i) < 0x7F) << Narrow(clean);
        EXPECT_EQ(Narrow(clean).substr(0, 2), "Gr") << Narrow(clean);
        EXPECT_NE(Narrow(clean).find("Sommer"), std::string::npos) << Narrow(clean);
        std::u16string many(300, u'a');
        EXPECT_LE(ExportCleanName(ZTWString(many.c_str()), 0, fileName).GetLength(), 255);
    }
}

TEST(ExportNamesTest, BoxClassFolder) {
    EXPECT_EQ(Narrow(ExportBoxClassFolder(55)), "Complete");
    EXPECT_EQ(Narrow(ExportBoxClassFolder(23)), "Black");
    EXPECT_EQ(Narrow(ExportBoxClassFolder(39)), "Color");
    EXPECT_EQ(Narrow(ExportBoxClassFolder(7)), "");
}

TEST(ExportNamesTest, BoxClassesOfACurrentDocumentChooseTheCommands) {
    struct Case {
        int32_t classes, hide, adjusted;
        bool showHide, setWhite;
    } cases[] = {
        {55, 0, 55, false, false}, // complete document: neither command
        {49, 0, 53, true, false},  // only local components
        {23, 0, 23, false, true},  // only black boxes
        {55, 1, 51, true, false},  // boxes without component hidden
        {39, 1, 35, true, true},
    };
    for (const Case &c : cases) {
        const int32_t adjusted = GetExportBoxClasses(c.classes, c.hide);
        EXPECT_EQ(adjusted, c.adjusted) << c.classes << "/" << c.hide;
        EXPECT_EQ(ExportNeedsShowHide(adjusted), c.showHide) << c.classes << "/" << c.hide;
        EXPECT_EQ(ExportNeedsSetWhite(adjusted), c.setWhite) << c.classes << "/" << c.hide;
    }
}

TEST(ExportNamesTest, ServerPathTakesTheConfiguredSeparator) {
    struct Case {
        const char *local, *base, *vfs, *expected;
    } cases[] = {
        {"C:\\out\\Cat1\\Complete\\WP_3\\Links\\a.tif", "C:\\out", "/vfs/export/",
         "/vfs/export/Cat1/Complete/WP_3/Links/a.tif"},
        {"C:\\out\\Cat1\\a.tif", "C:\\out", "\\\\files\\export\\", "\\\\files\\export\\Cat1\\a.tif"},
        // Only the first occurrence of the base is replaced.
        {"C:\\out\\C:\\out\\b.eps", "C:\\out", "/x/", "/x/C:/out/b.eps"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Narrow(ExportServerPath(W(c.local), W(c.base), W(c.vfs))), c.expected) << c.local;
}

} // namespace export_names_test
