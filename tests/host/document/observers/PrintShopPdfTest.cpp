// The PDF a print shop gets, tried with its own tools: a two-page flyer whose headline and body
// come in as interchange stories, with a host table and a picture, exported through the
// framework with a style of 9 points of bleed and crop marks, in the real-font mode the host
// program uses.
#include <gtest/gtest.h>

#include <Magick++.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/output/InExportUtils.h"
#include "host/document/documents/common/InStoryDocUtils.h"
#include "host/values/text/IxStoryInImpl.h"
#include "interchange/aic/objects/InXMLInterchange.h"
#include "ix/core/IxPdfExportSettings.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxStory.h"
#include "platform/hostsim/io/PdfExport.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/HostTables.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/model/graphics/HostImages.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/sys/FileSystem.h"
#include "tests/host/OutputHost.h"
#include "tests/support/PdfTools.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPdf.h"
#include "tests/support/TestText.h"

namespace print_shop_pdf_test {

using hostsim::HostRuntime;

const std::u16string kHeadline = u"Herbstmarkt am Samstag";
const std::u16string kBody = u"Frische Äpfel, Birnen und Quitten, dazu Süßmost für 2,50 € und Kürbissuppe nach "
                             u"Großmutters Rezept.";

class PrintShopPdfTest : public ::testing::Test {
protected:
    void SetUp() override {
        HostRuntime::Get().SetTextMetrics(HostRuntime::TextMetrics::kRealFonts);
        doc = host.driver.NewDocument("print shop");
        ASSERT_NE(host.driver.AddSpread(doc, 1), kInvalidUID);
        for (UID spread : hostsim::HostLayout::GetSpreads(doc))
            for (UID page : hostsim::HostLayout::GetPages(doc, spread))
                pages.push_back(page);
        ASSERT_EQ(pages.size(), 2u);
        hostsim::PdfStyleValues style;
        style.name = u"Print shop";
        style.bleedTop = style.bleedBottom = style.bleedLeft = style.bleedRight = 9;
        style.cropMarks = true;
        ASSERT_TRUE(hostsim::PdfExport::AddStyle(style));
    }
    void TearDown() override { HostRuntime::Get().SetTextMetrics(HostRuntime::TextMetrics::kFixed); }

    // A rectangle of the page in its own points from its top-left corner.
    PMRect At(int page, double l, double t, double r, double b) const {
        const PMRect p = hostsim::HostLayout::GetPasteboardBounds(doc, pages[static_cast<size_t>(page)]);
        return PMRect(p.Left() + l, p.Top() + t, p.Left() + r, p.Top() + b);
    }
    // A text frame filled with the story the interchange text of one face and size reads into.
    UID StoryFrame(const PMRect &bounds, const std::u16string &text, const char16_t *family, double size) {
        IxStory source(1);
        EXPECT_EQ(source.AppendText(ZTWString(text.c_str())), 0);
        const int32_t length = static_cast<int32_t>(text.size());
        EXPECT_EQ(source.SetFont(0, length, ZTWString(family)), 0);
        EXPECT_EQ(source.SetFontSize(0, length, size), 0);
        ZTWString aic;
        EXPECT_EQ(StoryToXMLText(source, aic, 0, 0, 0), 0);
        EXPECT_NE(testsupport::Narrow(aic).find("csize"), std::string::npos) << testsupport::Narrow(aic);
        IxStory story(1);
        EXPECT_EQ(StoryFromXMLText(aic, story, 0, 0, 0), 0);
        const UID frame = host.driver.TextFrame(doc, host.driver.LayerOf(doc), bounds);
        const UID target = host.driver.StoryOf(doc, frame);
        int32_t grew = 0;
        EXPECT_EQ(InStoryDocUtils::PutStoryRange(story.GetImpl(), UIDRefToIxUIDRef(UIDRef(doc, target)), 0, nullptr,
                                                 &grew, nullptr),
                  0);
        EXPECT_EQ(grew, length);
        return frame;
    }
    int32_t Export(const std::string &path) {
        IxPdfExportSettings settings;
        std::u16string text;
        EXPECT_TRUE(psys::MapToWindowsPath(path, text));
        EXPECT_EQ(settings.SetPath(ZTWString(text.c_str()), 3), 0);
        settings.SetStyleName(ZTWString(u"Print shop"));
        settings.SetSpreads(0);
        return InExportUtils::ExportPdf(UIDRefToIxUIDRef(UIDRef(doc, doc->GetRootUID())), settings);
    }

    testsupport::ScopedSlot<IxImplFamily<IIxStory>> stories{IxStoryHostSlot, IxStoryInImplFamily};
    testsupport::ScopedSlot<IxInterchangeRoutines> routines{IxHostInterchangeSlot, InXMLInterchangeRoutines};
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    testsupport::TempFolder folder{"print-shop"};
    hosttest::OutputHost host{std::initializer_list<ClassID>{}};
    IDataBase *doc = nullptr;
    std::vector<UID> pages;
};

TEST_F(PrintShopPdfTest, TheFlyerComesOutInItsFacesSizesAndBoxesWithOnlyTheRulesThatAreSet) {
    // Page 1: the headline and the body from interchange stories, a 3 x 3 table below them.
    const UID headline = StoryFrame(At(0, 60, 60, 500, 100), kHeadline, u"DejaVu Serif", 18);
    const UID body = StoryFrame(At(0, 60, 120, 300, 300), kBody, u"DejaVu Sans", 9);
    const UID holder = host.driver.TextFrame(doc, host.driver.LayerOf(doc), At(0, 60, 400, 400, 520));
    hostsim::TableSpec spec;
    spec.rowHeights = {20, 20, 20};
    spec.colWidths = {80, 80, 80};
    ASSERT_TRUE(host.driver.SetStoryText(doc, host.driver.StoryOf(doc, holder), u"ab"));
    ASSERT_NE(hostsim::HostTables::CreateTable(doc, host.driver.StoryOf(doc, holder), 2, spec), kInvalidUID);
    // Page 2: a PNG in an image frame.
    const std::string png = folder.Local("blue.png");
    {
        Magick::InitializeMagick(nullptr);
        Magick::Image image(Magick::Geometry(80, 40), Magick::Color("blue"));
        image.resolutionUnits(Magick::PixelsPerInchResolution);
        image.density(Magick::Geometry(72, 72));
        image.write(png);
    }
    const UID picture = host.driver.Frame(doc, host.driver.LayerOf(doc, 1), At(1, 100, 100, 180, 140));
    std::string why;
    ASSERT_NE(hostsim::HostImages::MakeContent(doc, png, picture, why), kInvalidUID) << why;

    const std::string pdf = folder.Local("flyer.pdf");
    ASSERT_EQ(Export(pdf), 0) << hostsim::PdfExport::Runs().back().error;
    EXPECT_TRUE(host.driver.TakeAlerts().empty()) << "every text fits its frame";
    ASSERT_TRUE(testsupport::QpdfCheck(pdf));
    EXPECT_EQ(testsupport::QpdfPageCount(pdf), 2);

    // The serif and the sans face, each embedded as a subset.
    std::vector<std::string> faces;
    for (const testsupport::PdfFontLine &font : testsupport::PdfFonts(pdf)) {
        EXPECT_TRUE(font.embedded && font.subset) << font.line;
        ASSERT_GT(font.name.size(), 7u) << font.line;
        faces.push_back(font.name.substr(7));
    }
    std::sort(faces.begin(), faces.end());
    faces.erase(std::unique(faces.begin(), faces.end()), faces.end());
    EXPECT_EQ(faces, (std::vector<std::string>{"DejaVuSans", "DejaVuSerif"}));

    // The sheet: A4, 9 points of bleed and the crop marks' 26 points around it.
    const auto boxes = testsupport::PdfinfoBoxes(pdf);
    auto rounded = [](const std::vector<double> &box) {
        std::vector<long> out;
        for (double v : box)
            out.push_back(std::lround(v));
        return out;
    };
    EXPECT_EQ(rounded(boxes.at("TrimBox")), (std::vector<long>{35, 35, 630, 877}));
    EXPECT_EQ(rounded(boxes.at("BleedBox")), (std::vector<long>{26, 26, 639, 886}));
    EXPECT_EQ(rounded(boxes.at("MediaBox")), (std::vector<long>{0, 0, 665, 912}));

    // The headline's glyphs twice the body's height, each word inside its frame (35 points into
    // the sheet); the composer's lines are the lines of the page.
    const std::vector<testsupport::PdfWord> words = testsupport::PdfWords(pdf);
    ASSERT_GT(words.size(), 6u);
    EXPECT_EQ(words[0].text, "Herbstmarkt");
    const double headHeight = words[0].yMax - words[0].yMin;
    const double bodyHeight = words[3].yMax - words[3].yMin;
    EXPECT_NEAR(headHeight / bodyHeight, 2.0, 0.01);
    EXPECT_GT(headHeight, 18.0);
    EXPECT_LT(headHeight, 18.0 * 1.3);
    std::vector<double> bodyLines;
    for (size_t i = 3; i < words.size() && words[i].yMin < 35 + 300; ++i) {
        EXPECT_GE(words[i].xMin, 35 + 60 - 0.01) << words[i].text;
        EXPECT_LE(words[i].xMax, 35 + 300 + 0.01) << words[i].text;
        EXPECT_GE(words[i].yMin, 35 + 120 - 0.01) << words[i].text;
        if (bodyLines.empty() || words[i].yMin > bodyLines.back() + 1)
            bodyLines.push_back(words[i].yMin);
    }
    EXPECT_EQ(bodyLines.size(), hostsim::HostText::GetLines(doc, host.driver.StoryOf(doc, body)).size());
    EXPECT_EQ(hostsim::HostText::GetLines(doc, host.driver.StoryOf(doc, headline)).size(), 1u);

    // No outline where no stroke is set; the table's rules where it lies (below the holder's
    // first line), paper inside its cells.
    const testsupport::RenderedPage page(pdf);
    ASSERT_EQ(page.width, 665);
    EXPECT_EQ(page.Darkest(35 + 56, 35 + 56, 35 + 58, 35 + 104), 255) << "the headline frame's left edge";
    EXPECT_EQ(page.Darkest(35 + 302, 35 + 116, 35 + 304, 35 + 304), 255) << "the body frame's right edge";
    int ruled = 0;
    for (int y = 35 + 400; y < 35 + 520; ++y)
        ruled += page.Darkest(35 + 100, y, 35 + 120, y + 1) < 128;
    EXPECT_EQ(ruled > 0 && ruled <= 8, true) << ruled << " rows of rules across the first column";
    EXPECT_LT(page.Darkest(35 + 139, 35 + 400, 35 + 142, 35 + 520), 128) << "the rule between the columns";

    // A body that no longer fits its frame is the one overset warning.
    ASSERT_TRUE(host.driver.SetStoryText(doc, host.driver.StoryOf(doc, body), kBody + kBody + kBody + kBody + kBody +
                                                                                  kBody + kBody + kBody + kBody));
    ASSERT_EQ(Export(folder.Local("overset.pdf")), 0);
    const auto alerts = host.driver.TakeAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, "The document contains overset text.");
}

} // namespace print_shop_pdf_test
