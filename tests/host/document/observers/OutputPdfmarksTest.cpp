// The document receivers' pdfmark text on its way into the export: the base library's writer gives
// the variant annotation and the form fields, the export responder hands the text to the host,
// and the PDF holds them as real annotations and fields (read back with libqpdf).
#include <gtest/gtest.h>

#include <string>

#include "base/geometry/bitmap/ZTPDFFormEdit.h"
#include "base/geometry/bitmap/ZTPDFFormField.h"
#include "base/geometry/bitmap/ZTPDFFormLabel.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/output/InExportUtils.h"
#include "ix/core/IxPdfExportSettings.h"
#include "platform/hostsim/io/PdfExport.h"
#include "platform/sys/FileSystem.h"
#include "tests/host/OutputHost.h"
#include "tests/host/document/DocEventSession.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPdf.h"

namespace output_pdfmarks_test {

using doctest_support::DocEventSession;

// A receiver that answers with the text it holds, as the automation's does for its jobs.
class MarkReceiver : public doctest_support::DocReceiver {
public:
    using DocReceiver::DocReceiver;
    // Replaces whatever text was passed in, so a test has to fill marks before it exports; left
    // empty, the receiver adds nothing.
    void OnBeforeOutputDoc(const IxUIDRef &, ZTWString &text) override { text = marks; }
    ZTWString marks;
};

// A document with three pages, a receiver and an export style. The checks in the constructor are
// EXPECT ones because the ASSERT macros return from the function, which a constructor does not
// allow.
struct Fixture {
    Fixture() {
        doc = host.driver.NewDocument("proof");
        EXPECT_NE(host.driver.AddSpread(doc, 2), kInvalidUID);
        receiver = new MarkReceiver(session.journal, "A");
        EXPECT_EQ(session.docEvents.Register(receiver), 0);
        hostsim::PdfStyleValues style;
        style.name = u"Proof";
        // 9 points of bleed and the 26 points the crop marks take move the page's corner to 35, 35
        // on the sheet. The rectangles expected in the tests depend on this sum.
        style.bleedTop = style.bleedBottom = style.bleedLeft = style.bleedRight = 9;
        style.cropMarks = true;
        EXPECT_TRUE(hostsim::PdfExport::AddStyle(style));
    }
    // Exports the pages (not the spreads) with the style into the file.
    int32_t Export(const std::string &path) {
        // The settings take a Windows path, so the local path is mapped first. The style name has
        // to match the one added in the constructor. The result is 0 on success.
        IxPdfExportSettings settings;
        std::u16string text;
        EXPECT_TRUE(psys::MapToWindowsPath(path, text));
        EXPECT_EQ(settings.SetPath(ZTWString(text.c_str()), 3), 0);
        settings.SetStyleName(ZTWString(u"Proof"));
        settings.SetSpreads(0);
        return InExportUtils::ExportPdf(UIDRefToIxUIDRef(UIDRef(doc, doc->GetRootUID())), settings);
    }

    // Declared first and so destroyed last: the folder with the exported files outlasts the host
    // and the session.
    testsupport::TempFolder folder;
    hosttest::OutputHost host{std::initializer_list<ClassID>{hostid::kClass_AD09A}};
    DocEventSession session;
    IDataBase *doc = nullptr;
    MarkReceiver *receiver = nullptr;
};

TEST(OutputPdfmarksTest, TheVariantAnnotationCarriesItsKeysOnItsPage) {
    Fixture f;
    BuildCorrDocIdMark(f.receiver->marks, 63, 110, 1);
    const std::string path = f.folder.Local("variant.pdf");
    ASSERT_EQ(f.Export(path), 0) << hostsim::PdfExport::Runs().back().error;
    const auto annots = testsupport::Annotations(path);
    // Stops the test when the count is wrong, since the lines below index the first entry.
    ASSERT_EQ(annots.size(), 1u);
    EXPECT_EQ(annots[0].page, 1); // the page index 1 is the second page
    EXPECT_EQ(annots[0].Value("/dvakeyi"), "63");
    EXPECT_EQ(annots[0].Value("/kavkeyi"), "110");
    EXPECT_EQ(annots[0].Value("/spns"), "1");
    EXPECT_EQ(annots[0].Value("/F"), "2"); // hidden
    // The annotation stands on its own and is not a field of the form, unlike the ones in the next
    // test.
    EXPECT_FALSE(annots[0].field);
    ASSERT_EQ(annots[0].rect.size(), 4u);
    // A square of 10 points whose lower left corner is the page's corner, moved by the 35 points
    // of bleed and marks.
    EXPECT_EQ(annots[0].rect, (std::vector<double>{35, 35, 45, 45})); // the page's corner on the sheet
}

TEST(OutputPdfmarksTest, LabelsAndTextFieldsAreFieldsOfTheFormWithTheirNamesPagesAndRectangles) {
    Fixture f;
    ZTPDFTextStyle style;
    ZTPDFFormLabel label;
    ZTPDFFormEdit edit;
    ZTPDFFormLabel second;
    // The rectangle is left, top, right, bottom with y growing upwards, so the top, 700, is larger
    // than the bottom, 682. The first argument counts pages from 1: 2 is the page read back as
    // index 1.
    label.Set(2, ZTPDFRect{100, 700, 160, 682}, 15, u"L1", u"Preis (\u20ac)", style, 0, 0x1000);
    edit.Set(2, ZTPDFRect{160, 700, 250, 682}, 15, u"T1", u"", style, 0, 0x1000, ZTPDFBorder());
    second.Set(3, ZTPDFRect{10, 30, 70, 12}, 15, u"L2", u"Gr\u00f6\u00dfe", style, 0, 0x1000);
    ZTPDFFormFieldPtrArr fields;
    // The array is given the addresses of the three local fields, so they have to stay alive until
    // the form text has been built.
    fields.Add(&label);
    fields.Add(&edit);
    fields.Add(&second);
    ASSERT_EQ(BuildPdfmarkForm(f.receiver->marks, fields), 0);
    const std::string path = f.folder.Local("form.pdf");
    ASSERT_EQ(f.Export(path), 0) << hostsim::PdfExport::Runs().back().error;
    EXPECT_TRUE(testsupport::QpdfCheck(path));
    const auto annots = testsupport::Annotations(path);
    ASSERT_EQ(annots.size(), 3u);
    struct Expected {
        int page;
        const char *name, *value;
        std::vector<double> rect;
        const char *flags;
    };
    // Rectangles read back as left, bottom, right, top, each moved by 35: 100, 700, 160, 682
    // becomes 135, 717, 195, 735. The flags are the 0x1000 passed to Set, which is 4096, and a
    // label adds 1 for read-only.
    const Expected expected[] = {
        {1, "L1", "Preis (\u20ac)", {135, 717, 195, 735}, "4097"}, // a label is read-only
        {1, "T1", "", {195, 717, 285, 735}, "4096"},
        {2, "L2", "Gr\u00f6\u00dfe", {45, 47, 105, 65}, "4097"},
    };
    // The annotations are compared in the order the fields were added, which here is also the
    // order of their pages.
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(annots[i].page, expected[i].page);
        EXPECT_EQ(annots[i].subtype, "/Widget");
        EXPECT_EQ(annots[i].name, expected[i].name);
        EXPECT_EQ(annots[i].value, expected[i].value);
        EXPECT_EQ(annots[i].rect, expected[i].rect);
        EXPECT_EQ(annots[i].Value("/Ff"), expected[i].flags);
        EXPECT_EQ(annots[i].Value("/FT"), "/Tx");
        EXPECT_TRUE(annots[i].field);
        EXPECT_TRUE(annots[i].pageLinked);
    }
    // As many fields as annotations: each widget is a field of its own.
    EXPECT_EQ(testsupport::FormFieldCount(path), 3);
    EXPECT_EQ(testsupport::FormKeys(path), (std::vector<std::string>{"/DR", "/Fields", "/NeedAppearances"}));
}

} // namespace output_pdfmarks_test
