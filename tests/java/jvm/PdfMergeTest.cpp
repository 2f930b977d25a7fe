// The PDF merger bridge on the real virtual machine; the stand-in class merges with PDFBox and
// the result is read back with qpdf.
#include "services/java/PDFCreatorJNI.h"

#include "base/core/object/ZTErrors.h"
#include "tests/java/JavaSession.h"
#include "tests/support/TestPdf.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace pdf_merge_test {

using javatest::ErrorLine;
using javatest::IndexOf;
using javatest::TraceLine;
using testsupport::PageWidths;
using testsupport::WritePdf;

// The inherited folder, log and config serve each test, and merger is the bridge under test. As a
// member of the derived class it is destroyed before the inherited members, so the configuration
// it was created with outlives it.
class PdfMerge : public javatest::JavaSession {
protected:
    void SetUp() override {
        JavaSession::SetUp();
        zentavia::IZTjniConfigurator *configurator = &config;
        merger.reset(CreatePDFCreator(configurator, 0));
    }
    std::unique_ptr<mgrHost::IPDFCreator> merger;
};

// Every page has a width of its own, so the widths read back give the order of the files and of
// the pages inside each: second, first, third comes back as 201, then 101 and 102, then 301 and
// 302.
TEST_F(PdfMerge, MergesTheFilesInTheCallersOrder) {
    const std::string first = folder.Local("first.pdf"), second = folder.Local("second.pdf");
    const std::string third = folder.Local("third.pdf"), output = folder.Local("merged.pdf");
    WritePdf(first, {101, 102});
    WritePdf(second, {201});
    WritePdf(third, {301, 302});
    // Filled beforehand, so that the comparison after the merge shows the call itself sets the
    // text on success.
    std::string error = "left over";
    ASSERT_EQ(merger->executeMergePdfFiles({second, first, third}, output, error), 0) << log.All();
    EXPECT_EQ(error, "");
    EXPECT_EQ(PageWidths(output), (std::vector<int>{201, 101, 102, 301, 302}));

    const std::vector<std::string> expected = {
        TraceLine("", "InputPDF: " + second),
        TraceLine("", "InputPDF: " + first),
        TraceLine("", "InputPDF: " + third),
        TraceLine("", "OutputPDF: " + output),
        TraceLine("", "Found class:com/zentavia/vesk/managers/util/MgrHost"),
        TraceLine("", "Found method:executeMergePdfFiles"),
        TraceLine("", "executeMergePdfFiles succesfully created " + output),
    };
    // The comparison runs from the first InputPDF line to the end of the log: earlier lines are
    // ignored, while an extra, missing or reordered line after it fails the test.
    const int at = IndexOf(log, expected.front());
    ASSERT_GE(at, 0) << log.All();
    EXPECT_EQ(std::vector<std::string>(log.lines.begin() + at, log.lines.end()), expected);
}

TEST_F(PdfMerge, TwoMergesShareTheMachineAndLookTheClassUpEachTime) {
    WritePdf(folder.Local("a.pdf"), {100});
    std::string error;
    ASSERT_EQ(merger->executeMergePdfFiles({folder.Local("a.pdf")}, folder.Local("one.pdf"), error), 0) << log.All();
    // Dropping the first merge's lines makes the counts below belong to the second merge alone: no
    // new machine, but one more class lookup.
    log.ClearLines();
    ASSERT_EQ(
        merger->executeMergePdfFiles({folder.Local("a.pdf"), folder.Local("one.pdf")}, folder.Local("two.pdf"), error),
        0);
    EXPECT_EQ(log.Count(" init JVM"), 0);
    EXPECT_EQ(log.Count("Found class:"), 1);
    EXPECT_EQ(PageWidths(folder.Local("two.pdf")), (std::vector<int>{100, 100}));
}

TEST_F(PdfMerge, AMergeTheJavaSideRefusesGivesItsTextAndTheSubsystemCode) {
    WritePdf(folder.Local("a.pdf"), {100});
    // This file exists and starts with a PDF header but holds no objects, so it is refused for its
    // content and not for being absent.
    folder.Write("broken.pdf", "%PDF-1.4 this is no PDF");
    struct Case {
        std::vector<std::string> inputs;
        const char *text;
    } cases[] = {
        {{folder.Local("a.pdf"), folder.Local("gone.pdf")}, "input file not found: "},
        {{folder.Local("broken.pdf")}, ""},
        // An empty list still reaches the Java side, which has nothing to merge.
        {{}, "no input files"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.inputs.size());
        log.ClearLines();
        std::string error;
        EXPECT_EQ(merger->executeMergePdfFiles(c.inputs, folder.Local("out.pdf"), error), ZTErr::ERR_SUBSYS);
        EXPECT_FALSE(error.empty());
        EXPECT_NE(error.find(c.text), std::string::npos) << error;
        // The error text is new in each round and the log was cleared, so the last line has to be
        // this call's own message, with the same text the caller got.
        EXPECT_EQ(log.lines.back(), ErrorLine("", error));
        EXPECT_EQ(log.Count("Found method:executeMergePdfFiles"), 1);
        EXPECT_FALSE(std::filesystem::exists(folder.Local("out.pdf")));
    }
}

} // namespace pdf_merge_test

namespace pdf_merge_test {

// Names outside ASCII reach the Java side whole: a letter of the Latin-1 range and one that
// UTF-16 writes as a surrogate pair, in the folders and in the file names.
TEST_F(PdfMerge, FileNamesOutsideAsciiMergeAsTheyAreWritten) {
    const std::string dir = folder.Local("Frühjahr \xF0\x9D\x84\x9E");
    std::filesystem::create_directories(dir);
    const std::string north = dir + "/Nord.pdf", south = dir + "/Süd.pdf", output = dir + "/Frühjahr_alle.pdf";
    WritePdf(north, {111});
    WritePdf(south, {222, 223});
    std::string error;
    ASSERT_EQ(merger->executeMergePdfFiles({south, north}, output, error), 0) << error << log.All();
    EXPECT_EQ(error, "");
    EXPECT_EQ(PageWidths(output), (std::vector<int>{222, 223, 111}));

    // A missing one is named in the error text as it was handed over.
    const std::string gone = dir + "/Ostsee.pdf";
    // The first input is valid, so the refusal is about the second. Comparing the whole text shows
    // that the path survives the way to the Java side and back.
    ASSERT_EQ(merger->executeMergePdfFiles({north, gone}, dir + "/out.pdf", error), ZTErr::ERR_SUBSYS);
    EXPECT_EQ(error, "input file not found: " + gone);
}

} // namespace pdf_merge_test

namespace pdf_merge_test {

// A one-page PDF whose page carries the hidden annotation of its document and project variant,
// as the post-pass of the host's export writes it.
void WriteVariantPdf(const std::string &path, int width, int documentVariant, int projectVariant) {
    // The entry at index i becomes object i + 1, and the references inside rely on it: 1 is the
    // catalogue, 2 the page tree, 3 the page, 4 the annotation. Adding or moving an entry means
    // renumbering them.
    const std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + std::to_string(width) + " 200] /Annots [4 0 R] >>",
        "<< /Type /Annot /Subtype /ZENT_CorrDocID /Rect [0 0 10 10] /F 2 /dvakeyi " + std::to_string(documentVariant) +
            " /kavkeyi " + std::to_string(projectVariant) + " /spns 1 >>"};
    std::string out = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // The offset is noted before the object is written, because the table must point at the
        // first byte of its "N 0 obj" line. The header takes 9 bytes, so object 1 starts at 9.
        offsets.push_back(out.size());
        out += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = out.size();
    out += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t offset : offsets) {
        char line[24];
        // A PDF cross-reference entry is exactly 20 bytes long, counting the space before the
        // newline, and line has room for it and the terminating zero. Object 1 gives "0000000009
        // 00000 n ".
        std::snprintf(line, sizeof(line), "%010zu 00000 n \n", offset);
        out += line;
    }
    out += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    // Binary mode keeps each newline a single byte, which the offsets depend on. The temporary
    // stream closes at the end of the statement, so the file is complete on return.
    std::ofstream(path, std::ios::binary) << out;
}

// The file rewritten by qpdf without compressed objects, as text.
std::string UncompressedText(const std::string &path) {
    const std::string qdf = path + ".qdf";
    // Any nonzero status gives an empty text, also when qpdf only warns, so the caller has to
    // check for that before searching.
    if (std::system(("qpdf --qdf --object-streams=disable '" + path + "' '" + qdf + "'").c_str()) != 0)
        return std::string();
    std::ifstream in(qdf, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The project variants of one document go into one file, each page keeping the annotation
// that names its variants.
TEST_F(PdfMerge, TheVariantsOfADocumentMergeIntoOneFileWithEveryVariantsAnnotation) {
    const struct {
        const char *name;
        int width, documentVariant, projectVariant;
    } variants[] = {{"nord.pdf", 301, 63, 110}, {"sued.pdf", 302, 63, 111}, {"ost.pdf", 303, 63, 112}};
    std::vector<std::string> inputs;
    for (const auto &v : variants) {
        inputs.push_back(folder.Local(v.name));
        WriteVariantPdf(inputs.back(), v.width, v.documentVariant, v.projectVariant);
    }
    const std::string output = folder.Local("flyer.pdf");
    std::string error;
    ASSERT_EQ(merger->executeMergePdfFiles(inputs, output, error), 0) << error << log.All();
    EXPECT_EQ(testsupport::QpdfPageCount(output), 3);
    EXPECT_EQ(PageWidths(output), (std::vector<int>{301, 302, 303}));
    const std::string text = UncompressedText(output);
    ASSERT_FALSE(text.empty());
    for (const auto &v : variants) {
        // The QDF form prints a dictionary's keys sorted and one to a line, so these two stand on
        // neighbouring lines. Searching for them as one string, such as 63 followed by 110, ties
        // both to the same annotation.
        const std::string keys =
            "/dvakeyi " + std::to_string(v.documentVariant) + "\n  /kavkeyi " + std::to_string(v.projectVariant);
        EXPECT_NE(text.find(keys), std::string::npos) << v.name;
    }
    EXPECT_NE(text.find("/Subtype /ZENT_CorrDocID"), std::string::npos);
}

} // namespace pdf_merge_test
