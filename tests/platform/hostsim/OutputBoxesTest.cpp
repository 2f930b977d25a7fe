// The export's and the PostScript output's page boxes as the style sets them, and the pdfmark text
// of the output: real annotations and form fields in the PDF (read back with libqpdf and the
// print shop's tools), as it is in the PostScript.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/hostsim/io/HostPrint.h"
#include "platform/hostsim/io/PageRenderer.h"
#include "platform/hostsim/io/PdfExport.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/HostTables.h"
#include "platform/hostsim/model/graphics/GraphicAttributes.h"
#include "platform/hostsim/model/graphics/Swatches.h"
#include "platform/hostsim/sdk/CResponder.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "tests/support/HostDriver.h"
#include "tests/support/PdfTools.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPdf.h"

namespace output_boxes_test {

using hostsim::PdfExport;
using hostsim::PdfStyleValues;
using testsupport::HostDriver;

// The pdfmark text the responder gives before the next exports.
std::string gMarks;

// The host's text of UTF-8 bytes.
PMString Text(const std::string &utf8) {
    // Builds UTF-16 one character at a time; each pass of the loop reads a lead byte and the
    // continuation bytes behind it.
    std::u16string out;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        // The lead byte tells how many bytes belong to it: 0xC3 gives 1, as in C3 B6 for "ö". The
        // limits are tested from the top down because a byte above 0xF0 is also above 0xE0 and
        // 0xC0.
        const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        // Drops the length bits of the lead byte: for C3 the mask is 0x3F >> 1 = 0x1F, which
        // leaves 3, and with B6 the loop makes (3 << 6) | 0x36 = 0xF6. A byte below 0x80 is taken
        // as it is.
        char32_t cp = extra ? c & (0x3F >> extra) : c;
        // The first ++i steps past the lead byte even when nothing follows it, so the outer loop
        // always moves on. The loop takes continuation bytes until another kind of byte or the end
        // of the text; extra decides just whether it runs at all.
        for (++i; extra > 0 && i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80; ++i)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
        // Characters beyond 16 bits need a surrogate pair: for U+1F600 the rest is 0xF600, which
        // gives 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
        if (cp >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return PMString(out, PMString::kNoTranslate);
}

// Names the signal the responder answers to. It reports that it has a list of ids, and
// GetServiceIDs fills that list with a single one.
class MarksProvider final : public CServiceProvider {
public:
    using CServiceProvider::CServiceProvider;
    bool16 HasMultipleIDs() const override { return 1; }
    void GetServiceIDs(ServiceIDList &ids) override { ids.push_back(hostid::kSignal_16305); }
};

// Passes gMarks to the export through the signal data found on the manager. With gMarks empty it
// adds nothing, so the exports that set no marks stay without them.
class MarksResponder final : public CResponder {
public:
    using CResponder::CResponder;
    void Respond(ISignalMgr *manager) override {
        InterfacePtr<IExportSignalData> data(manager, IExportSignalData::kDefaultIID);
        if (data && !gMarks.empty()) {
            // In two parts: the export takes all of it.
            const size_t half = gMarks.find("[ /Subtype");
            // substr takes npos as "up to the end", so a text without "[ /Subtype" goes over whole
            // in this one call. For a text that begins with it, half is 0: this part is empty and
            // the second call carries everything. The cut falls at the start of a mark, never
            // inside one.
            data->AddPdfMarks(Text(gMarks.substr(0, half)));
            if (half != std::string::npos)
                data->AddPdfMarks(Text(gMarks.substr(half)));
        }
    }
};

// A document of one A4 page and a spread of two, the style current, the responder registered.
struct Fixture {
    // Registers the responder before the document is made, then adds the style and makes it the
    // current one, found by its name. Export names no style itself, so a test that wants other
    // values needs another fixture.
    explicit Fixture(const PdfStyleValues &style) {
        auto &rt = host.Host();
        rt.Implementations().Add(MakeFactoryRecord<MarksProvider, IK2ServiceProvider>(0xAD03D, "MarksProvider"),
                                 0xAD200);
        rt.Implementations().Add(MakeFactoryRecord<MarksResponder, IResponder>(0xAD03C, "MarksResponder"), 0xAD200);
        // Joins provider and responder in one class, which ties the signal id to the object that
        // answers it. The number 0xAD03D serves twice, as the class and as the provider's
        // implementation.
        rt.Classes().Apply({false,
                            0xAD03D,
                            "MarksResponders",
                            {{IK2ServiceProvider::kDefaultIID, 0xAD03D}, {IResponder::kDefaultIID, 0xAD03C}}},
                           0xAD200);
        doc = host.NewDocument("boxes");
        EXPECT_NE(host.AddSpread(doc, 2), kInvalidUID);
        EXPECT_TRUE(PdfExport::AddStyle(style));
        InterfacePtr<IPdfStyleRoster> styles(host.Session(), IPdfStyleRoster::kDefaultIID);
        InterfacePtr<ICurrentPdfSettings> current(host.Session(), ICurrentPdfSettings::kDefaultIID);
        current->SetPrefsRef(styles->GetNthStyleRef(styles->GetStyleIndexByName(PMString(style.name))));
        // Collected spread by spread, which gives three entries; the tests take the first one as
        // the document's first page.
        for (UID spread : hostsim::HostLayout::GetSpreads(doc))
            for (UID page : hostsim::HostLayout::GetPages(doc, spread))
                pages.push_back(page);
        // Measured on the first page alone; the box checks use this size for all three pages.
        const PMRect first = hostsim::HostLayout::GetPasteboardBounds(doc, pages.front());
        pageWidth = first.Width();
        pageHeight = first.Height();
    }
    // gMarks is global, so without this the marks of one test would go into the exports of the
    // next.
    ~Fixture() { gMarks.clear(); }
    // Exports the pages, one PDF page each.
    ErrorCode Export(const std::string &path) {
        // File and pages are two interfaces of the same command object, and both must be filled in
        // before it is processed. Each call makes a new command, so one fixture can export several
        // times. The result is returned and not asserted, as the test of bad marks needs the
        // failure.
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_2505));
        InterfacePtr<ISysFileValue> file(cmd.get(), ISysFileValue::kDefaultIID);
        InterfacePtr<IExportOutputTargets> output(cmd.get(), IExportOutputTargets::kDefaultIID);
        file->SetSysFile(IDFile(path));
        UIDList items(doc);
        for (UID page : pages)
            items.Append(page);
        output->SetOutputItems(items);
        return CmdUtils::ProcessCommand(cmd.get());
    }

    HostDriver host;
    testsupport::TempFolder folder;
    IDataBase *doc = nullptr;
    std::vector<UID> pages;
    double pageWidth = 0, pageHeight = 0;
};

// lround goes to the nearest whole number, with halves away from zero: 629.6 becomes 630.
std::vector<long> Rounded(const std::vector<double> &box) {
    std::vector<long> out;
    for (double v : box)
        out.push_back(std::lround(v));
    return out;
}

// Compares left, bottom, right and top within 0.01 point. The size is asserted first, because
// box[i] would be read out of range for a box the file does not have. A failed ASSERT leaves just
// this helper; the calling test goes on with its next check.
void ExpectBox(const std::vector<double> &box, std::vector<double> expected, const char *what) {
    ASSERT_EQ(box.size(), 4u) << what;
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(box[i], expected[i], 0.01) << what << " " << i;
}

TEST(OutputBoxesTest, ThePdfBoxesAreTheSheetTheBleedAndThePageAsTheStyleSetsThem) {
    struct Case {
        const char *name;
        double top, bottom, left, right;
        bool crop, colourBars;
        double marks; // the allowance the marks take beyond the bleed
    };
    // The uneven case has a different bleed on each side, so swapped sides would show. With a page
    // of 595 by 842 its sheet is 595 + 3 + 4 + 2 * 39 = 680 wide and 842 + 1 + 2 + 2 * 39 = 923
    // high, and its trim box runs from 42, 41 to 637, 883.
    const Case cases[] = {
        {"plain", 0, 0, 0, 0, false, false, 0},
        {"print shop", 9, 9, 9, 9, true, false, 26}, // the crop marks' offset and 20 points
        {"uneven", 1, 2, 3, 4, false, true, 39},     // the colour bars' length, offset and 15
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PdfStyleValues style;
        style.name = u"Boxes";
        style.bleedTop = c.top;
        style.bleedBottom = c.bottom;
        style.bleedLeft = c.left;
        style.bleedRight = c.right;
        style.cropMarks = c.crop;
        style.colorBars = c.colourBars;
        // Made anew for each case, with its own host, document and current style; the style name
        // is the same in all of them.
        Fixture f(style);
        const std::string path = f.folder.Local("boxes.pdf");
        ASSERT_EQ(f.Export(path), kSuccess) << PdfExport::Runs().back().error;
        EXPECT_TRUE(testsupport::QpdfCheck(path));
        // The allowance for the marks lies on both sides and counts twice, while each bleed
        // belongs to one side.
        const double w = f.pageWidth + c.left + c.right + 2 * c.marks;
        const double h = f.pageHeight + c.top + c.bottom + 2 * c.marks;
        // As a preflight tool reads them.
        auto boxes = testsupport::PdfinfoBoxes(path);
        ExpectBox(boxes["MediaBox"], {0, 0, w, h}, "media");
        ExpectBox(boxes["CropBox"], {0, 0, w, h}, "crop");
        ExpectBox(boxes["BleedBox"], {c.marks, c.marks, w - c.marks, h - c.marks}, "bleed");
        // PDF coordinates start at the lower left corner, so it is the bottom bleed, not the top
        // one, that lifts the box.
        ExpectBox(
            boxes["TrimBox"],
            {c.marks + c.left, c.marks + c.bottom, c.marks + c.left + f.pageWidth, c.marks + c.bottom + f.pageHeight},
            "trim");
        // Every page has its own.
        const auto all = testsupport::PageBoxes(path);
        ASSERT_EQ(all.size(), 3u);
        for (const auto &page : all) {
            // Reaches the same box from the sheet's far edges, with the right and top bleed: in
            // the uneven case 680 - 39 - 4 = 637 and 923 - 39 - 1 = 883.
            ExpectBox(page.trim, {c.marks + c.left, c.marks + c.bottom, w - c.marks - c.right, h - c.marks - c.top},
                      "trim of every page");
            ExpectBox(page.bleed, {c.marks, c.marks, w - c.marks, h - c.marks}, "bleed of every page");
        }
        // Fixed numbers, where the sums above follow whatever page size the document reports: 26 +
        // 9 = 35, 35 + 595 = 630 and 35 + 842 = 877.
        if (std::string(c.name) == "print shop") {
            // A4 with 9 points of bleed and crop marks, in whole points.
            EXPECT_EQ(Rounded(boxes["TrimBox"]), (std::vector<long>{35, 35, 630, 877}));
            EXPECT_EQ(Rounded(boxes["BleedBox"]), (std::vector<long>{26, 26, 639, 886}));
            EXPECT_EQ(Rounded(boxes["MediaBox"]), (std::vector<long>{0, 0, 665, 912}));
        }
    }
}

// Form fields and a variant annotation as the automation writes them, the first page's coordinates
// from its lower left corner.
const char *const kMarks = "\n\n%% Start of the marks\n"
                           "[ /_objdef {aform} /type /dict /OBJ pdfmark\n"
                           "[ /_objdef {afields} /type /array /OBJ pdfmark\n"
                           "[ {aform} << /Fields {afields} /NeedAppearances true >> /PUT pdfmark\n"
                           "[ {Catalog} << /AcroForm {aform} >> /PUT pdfmark\n"
                           "[ /Subtype /Widget\n/SrcPg 2\n/Rect [100 700 160 682]\n/F 4\n/T (L1)\n"
                           "/V (Gr\303\266\303\237e \\(cm\\))\n/Q 0\n/DA (/Helv 9 Tf 0 0 0 rg)\n/Ff 4097\n/FT /Tx\n"
                           "/MK << /BG [ 1 1 1 ] >>\n/ANN pdfmark\n\n"
                           "[ /Subtype /Widget /SrcPg 2 /Rect [160 700 250 682] /T (T1) /V () /FT /Tx "
                           "/DA (/Cour 9 Tf 0 0 1 rg) /ANN pdfmark\n"
                           "\n[ /Rect [0 0 10 10]\n/Subtype /VariantMark\n/SrcPg 1/F 2/dvakeyi 63/kavkeyi 110/spns 0"
                           "/ANN pdfmark\n\n";

TEST(OutputBoxesTest, TheResponderspdfmarksBecomeAnnotationsAndFormFieldsOnTheirPages) {
    PdfStyleValues style;
    style.name = u"Proof";
    style.bleedTop = style.bleedBottom = style.bleedLeft = style.bleedRight = 9;
    style.cropMarks = true;
    Fixture f(style);
    // Must be set before Export, since the responder reads it while the export runs.
    gMarks = kMarks;
    const std::string path = f.folder.Local("marks.pdf");
    ASSERT_EQ(f.Export(path), kSuccess) << PdfExport::Runs().back().error;
    EXPECT_TRUE(testsupport::QpdfCheck(path));
    // The responder gave the text in two calls; the run must hold both parts joined, with nothing
    // between them.
    EXPECT_EQ(PdfExport::Runs().back().pdfmarks, kMarks);
    const auto annots = testsupport::Annotations(path);
    // The order expected is by page and not by place in the text: the variant annotation stands
    // last in kMarks but has SrcPg 1. SrcPg counts from 1, the page read back counts from 0.
    ASSERT_EQ(annots.size(), 3u);
    // The variant annotation on the first page, hidden, with its keys; the sheet's origin is 35
    // points beyond the page's.
    const auto &mark = annots[0];
    EXPECT_EQ(mark.page, 0);
    EXPECT_EQ(mark.subtype, "/VariantMark");
    EXPECT_EQ(mark.Value("/dvakeyi"), "63");
    EXPECT_EQ(mark.Value("/kavkeyi"), "110");
    EXPECT_EQ(mark.Value("/F"), "2");
    EXPECT_FALSE(mark.field);
    EXPECT_TRUE(mark.pageLinked);
    // [0 0 10 10] moves by 26 for the marks and 9 for the bleed on both axes.
    ExpectBox(mark.rect, {35, 35, 45, 45}, "variant mark");
    // The label and the text field on the second page, in the form, with their names and values.
    const auto &label = annots[1];
    EXPECT_EQ(label.page, 1);
    EXPECT_EQ(label.subtype, "/Widget");
    EXPECT_EQ(label.name, "L1");
    // The escaped brackets come back as plain ones, and the four octal bytes as the two letters
    // they encode in UTF-8.
    EXPECT_EQ(label.value, "Gr\u00f6\u00dfe (cm)");
    EXPECT_EQ(label.Value("/Ff"), "4097");
    EXPECT_EQ(label.Value("/FT"), "/Tx");
    EXPECT_TRUE(label.field);
    EXPECT_TRUE(label.pageLinked);
    // The text gives the upper edge first, [100 700 160 682]; the box comes back with the lower
    // edge first: 682 + 35 = 717 and 700 + 35 = 735.
    ExpectBox(label.rect, {135, 717, 195, 735}, "label");
    const auto &text = annots[2];
    EXPECT_EQ(text.page, 1);
    EXPECT_EQ(text.name, "T1");
    EXPECT_TRUE(text.field);
    ExpectBox(text.rect, {195, 717, 285, 735}, "text field");
    // The two widgets count; the variant annotation stays outside the form.
    EXPECT_EQ(testsupport::FormFieldCount(path), 2);
    // The form draws its fields' values with the standard fonts they name.
    EXPECT_EQ(testsupport::FormKeys(path), (std::vector<std::string>{"/DR", "/Fields", "/NeedAppearances"}));

    // The text was for that export only.
    gMarks.clear();
    // Written by the same fixture, so the empty gMarks is what differs from the export above. The
    // field count expected is then -1, not 0.
    const std::string plain = f.folder.Local("plain.pdf");
    ASSERT_EQ(f.Export(plain), kSuccess);
    EXPECT_TRUE(testsupport::Annotations(plain).empty());
    EXPECT_EQ(testsupport::FormFieldCount(plain), -1);
}

TEST(OutputBoxesTest, pdfmarkTextTheHostCannotApplyFailsTheExportAndLeavesNoFile) {
    PdfStyleValues style;
    style.name = u"Plain";
    Fixture f(style);
    // The second text is a piece of the error that must name the cause, so a mark refused for
    // another reason does not pass. SrcPg 4 is one beyond the three pages; {afields} is used
    // without the /OBJ mark that kMarks has for it; the procedure stands behind a complete
    // annotation mark and still fails the whole export.
    const struct {
        const char *text;
        const char *why;
    } cases[] = {
        {"[ /Rect [0 0 10 10] /SrcPg 4 /ANN pdfmark", "SrcPg"},
        {"[ /Subtype /Widget /ANN pdfmark", "Rect"},
        {"[ {afields} 1 /APPEND pdfmark", "afields"},
        {"[ /Rect [0 0 10 10] /ANN pdfmark { (x) print } exec", "procedure"},
        {"[ /Rect [0 0 10 10] /ANN", "ends inside a mark"},
        {"currentfile closefile", "is not part of"},
        {"[ /_objdef {x} /type /stream /OBJ pdfmark", "stream"},
    };
    // One fixture serves all the cases, so each later export follows a failed one, and the good
    // export after the loop shows that a failure does not stick.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        gMarks = c.text;
        const std::string path = f.folder.Local("bad.pdf");
        EXPECT_NE(f.Export(path), kSuccess);
        // All cases write to the same path, so a file left by one would also be found by the next.
        // The name with ".pass" must be absent as well.
        EXPECT_FALSE(std::ifstream(path).good());
        EXPECT_FALSE(std::ifstream(path + ".pass").good());
        EXPECT_NE(PdfExport::Runs().back().error.find(c.why), std::string::npos) << PdfExport::Runs().back().error;
    }
    // Kinds the host does not apply are left out, as a distiller leaves them out.
    gMarks = "[ /Title (Autumn) /DOCINFO pdfmark [ /Page 1 /View [/XYZ 0 0 1] /Title (One) /OUT pdfmark";
    const std::string path = f.folder.Local("ignored.pdf");
    ASSERT_EQ(f.Export(path), kSuccess) << PdfExport::Runs().back().error;
    EXPECT_TRUE(testsupport::QpdfCheck(path));
}

TEST(OutputBoxesTest, APrintShopsRenderingShowsNoOutlineThatIsNotSetAndTheTablesRules) {
    PdfStyleValues style;
    style.name = u"Proof";
    style.bleedTop = style.bleedBottom = style.bleedLeft = style.bleedRight = 9;
    style.cropMarks = true;
    Fixture f(style);
    // On the first page (35 points into the sheet): a frame with nothing set, a frame with a
    // black stroke, and a table of two cells below the line of a text frame.
    const PMRect page = hostsim::HostLayout::GetPasteboardBounds(f.doc, f.pages[0]);
    // Takes left, top, right and bottom from the page's upper left corner and adds the page's
    // place on the pasteboard. It refers to page and does not copy it, so page must outlive it.
    auto at = [&page](double l, double t, double r, double b) {
        return PMRect(page.Left() + l, page.Top() + t, page.Left() + r, page.Top() + b);
    };
    (void)f.host.Frame(f.doc, f.host.LayerOf(f.doc), at(100, 100, 200, 150));
    const UID stroked = f.host.Frame(f.doc, f.host.LayerOf(f.doc), at(300, 100, 400, 150));
    hostsim::GraphicValue black;
    black.uid = hostsim::Swatches::BuiltIn(f.doc, u"Black");
    ASSERT_TRUE(hostsim::SetGraphicValue(f.doc, stroked, hostid::kClass_6E64, black));
    const UID text = f.host.TextFrame(f.doc, f.host.LayerOf(f.doc), at(100, 300, 300, 400));
    ASSERT_TRUE(f.host.SetStoryText(f.doc, f.host.StoryOf(f.doc, text), u"ab"));
    hostsim::TableSpec spec;
    // One row of 30 and two columns of 80 from the text frame's left edge at 100: the rule between
    // the columns lies at 180 and the right edge at 260.
    spec.rowHeights = {30};
    spec.colWidths = {80, 80};
    // The 2 is the position behind the two characters of "ab".
    ASSERT_NE(hostsim::HostTables::CreateTable(f.doc, f.host.StoryOf(f.doc, text), 2, spec), kInvalidUID);
    const std::string path = f.folder.Local("drawn.pdf");
    ASSERT_EQ(f.Export(path), kSuccess) << PdfExport::Runs().back().error;
    const testsupport::RenderedPage r(path);
    // 595 + 2 * 9 + 2 * 26 = 665 points make 665 pixels, so the layout's points plus 35 are pixel
    // numbers. At another scale the probes below would hit the wrong places, so the test stops
    // here.
    ASSERT_EQ(r.width, 665);
    // No outline around the plain frame, one around the stroked frame.
    EXPECT_EQ(r.Darkest(35 + 95, 35 + 95, 35 + 205, 35 + 155), 255);
    // A band of 2 points to either side of the stroked frame's left edge at 300.
    EXPECT_LT(r.Darkest(35 + 298, 35 + 120, 35 + 302, 35 + 130), 128);
    // The table lies from 312 to 342 below "ab": its rules, and paper inside its cells.
    EXPECT_LT(r.Darkest(35 + 150, 35 + 310, 35 + 170, 35 + 314), 128);
    EXPECT_LT(r.Darkest(35 + 150, 35 + 340, 35 + 170, 35 + 344), 128);
    // The rule between the columns, at 100 + 80 = 180.
    EXPECT_LT(r.Darkest(35 + 178, 35 + 320, 35 + 182, 35 + 330), 128);
    // Stays at least 4 points inside the cell, so the rules' own thickness does not reach into the
    // probe; the next check does the same for the second cell.
    EXPECT_EQ(r.Darkest(35 + 110, 35 + 316, 35 + 170, 35 + 338), 255);
    EXPECT_EQ(r.Darkest(35 + 190, 35 + 316, 35 + 250, 35 + 338), 255);
}

// Reads in binary, so line ends stay as written and byte offsets into the text can be compared. A
// file that cannot be opened gives an empty text, in which the searches find nothing.
std::string Slurp(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(OutputBoxesTest, PostScriptHasTheSheetAsBoundingBoxAndPageSizeTheBoxesAsMarksAndThePdfmarksAsTheyAre) {
    PdfStyleValues style;
    style.name = u"Plain";
    Fixture f(style);
    // The boxes come from these margins, as the fixture's style sets none. The quarter points make
    // a sheet that is not whole: 595 + 2 * (26 + 9.25) = 665.5 and 842 + 70.5 = 912.5, so a box
    // rounded down or to the nearest point would show.
    hostsim::OutputMargins margins;
    margins.bleedLeft = margins.bleedTop = margins.bleedRight = margins.bleedBottom = 9.25;
    margins.marks = 26;
    margins.cropMarks = true;
    margins.markOffset = 6;
    margins.markLength = 18;
    const std::string path = f.folder.Local("sheet.ps");
    std::string error;
    ASSERT_TRUE(hostsim::PageRenderer::WriteFile(hostsim::OutputKind::kPostScript, f.doc, f.pages, path, error, margins,
                                                 kMarks))
        << error;
    const std::string ps = Slurp(path);
    // With 0 as its start, rfind can match at the very beginning alone, which makes this a test of
    // the prefix.
    EXPECT_EQ(ps.rfind("%!PS-Adobe", 0), 0u);
    // A4 and 70.5 points: the whole points that hold it, and exact.
    EXPECT_NE(ps.find("\n%%BoundingBox: 0 0 666 913\n%%HiResBoundingBox: 0 0 665.5 912.5\n"), std::string::npos);
    // The first and the last hit are the same, so the line stands once; "%%PageBoundingBox:" does
    // not contain the text searched for.
    EXPECT_EQ(ps.find("%%BoundingBox:"), ps.rfind("%%BoundingBox:"));
    size_t pages = 0;
    // Counts the places where both page lines stand together with these numbers; at + 1 moves the
    // search past the last hit, or the loop would not end.
    for (size_t at = ps.find("%%PageBoundingBox: 0 0 666 913\n%%PageHiResBoundingBox: 0 0 665.5 912.5\n");
         at != std::string::npos;
         at = ps.find("%%PageBoundingBox: 0 0 666 913\n%%PageHiResBoundingBox: 0 0 665.5 912.5\n", at + 1))
        ++pages;
    EXPECT_EQ(pages, 3u);
    EXPECT_NE(ps.find("\n665.5 912.5 cairo_set_page_size\n"), std::string::npos);
    // The trim box starts at 26 + 9.25 = 35.25 and ends at 35.25 + 595 = 630.25; the bleed box
    // ends 26 before the sheet's edge, at 665.5 - 26 = 639.5.
    EXPECT_NE(ps.find("[ {ThisPage} << /TrimBox [35.25 35.25 630.25 877.25] /BleedBox [26 26 639.5 886.5] "
                      "/CropBox [0 0 665.5 912.5] >> /PUT pdfmark\n%%EndPageSetup"),
              std::string::npos);
    // The marks in the set-up, as they are, behind pdfmark's definition for a printer without it.
    const size_t setup = ps.find("%%BeginSetup\n");
    ASSERT_NE(setup, std::string::npos);
    const size_t guard = ps.find("/pdfmark where { pop } { userdict /pdfmark /cleartomark load put } ifelse\n", setup);
    // 13 is the length of "%%BeginSetup" with its line end and 74 that of the guard line, so the
    // guard opens the set-up and the marks follow it directly. A change to either text changes
    // these numbers. Where pdfmark is unknown, the guard defines it as cleartomark, which throws
    // away the operands back to the opening bracket.
    EXPECT_EQ(guard, setup + 13);
    EXPECT_EQ(ps.find(kMarks), guard + 74);
    EXPECT_LT(ps.find(kMarks), ps.find("%%EndSetup"));

    // Printing carries the print data's text.
    InterfacePtr<IPrintJobSettings> data(
        static_cast<IPrintJobSettings *>(CreateObject(hostid::kClass_A26, IPrintJobSettings::kDefaultIID)));
    ASSERT_TRUE(data);
    const std::string printed = f.folder.Local("printed.ps");
    data->SetOutputPath(PMString(printed.c_str(), PMString::kNoTranslate));
    data->SetPrintToFile(1);
    // The text travels in the print data here, without the responder or gMarks. Text makes UTF-16
    // of it and the job must give back the same bytes, which the two letters beyond ASCII in
    // kMarks put to the test.
    data->SetPdfMarks(Text(kMarks));
    const hostsim::HostPrint::Job job = hostsim::HostPrint::PrintWith(f.doc, data.get(), f.pages);
    ASSERT_TRUE(job.printed) << job.error;
    EXPECT_EQ(job.pdfmarks, kMarks);
    EXPECT_NE(Slurp(printed).find(kMarks), std::string::npos);
    // The print data sets no bleed or marks here, so the sheet is the bare page.
    EXPECT_NE(Slurp(printed).find("%%PageBoundingBox: 0 0 595 842\n%%PageHiResBoundingBox: 0 0 595 842\n"),
              std::string::npos);
}

} // namespace output_boxes_test
