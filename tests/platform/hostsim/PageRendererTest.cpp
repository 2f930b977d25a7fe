// The host's renderer: pages and spreads with their frames, fills, strokes and text on cairo, the
// draw hooks, and PDF and PostScript files from it.
#include <gtest/gtest.h>

#include <Magick++.h>
#include <cairo.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/hostsim/io/PageRenderer.h"
#include "platform/hostsim/model/graphics/GraphicAttributes.h"
#include "platform/hostsim/model/graphics/HostImages.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/HostTables.h"
#include "platform/hostsim/model/common/LayoutData.h"
#include "platform/hostsim/model/graphics/Swatches.h"
#include "platform/hostsim/runtime/DrawEvents.h"
#include "platform/hostsim/sdk/DrawEventData.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "tests/host/ImageFiles.h"
#include "tests/support/HostDriver.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPdf.h"

namespace page_renderer_test {

using hostsim::PageRenderer;
using testsupport::HostDriver;

// Sets an item's stroke: its swatch, tint (-1: the swatch's own) and weight.
bool SetStroke(IDataBase *doc, UID item, UID swatch, double tint, double weight) {
    hostsim::GraphicValue colour, tinted, width;
    colour.uid = swatch;
    tinted.real = tint;
    width.real = weight;
    return hostsim::SetGraphicValue(doc, item, hostid::kClass_6E64, colour) &&
           hostsim::SetGraphicValue(doc, item, hostid::kClass_6E66, tinted) &&
           hostsim::SetGraphicValue(doc, item, hostid::kClass_6E65, width);
}

// A document of two spreads (one page, then two), a red frame stroked in black and a text frame on
// the first page, a frame on the third page.
struct Layout {
    Layout() {
        doc = host.NewDocument("render");
        const UID second = host.AddSpread(doc, 2);
        spreads = host.Spreads(doc);
        pages = host.Pages(doc, spreads[0]);
        for (UID p : host.Pages(doc, second))
            pages.push_back(p);
        red = hostsim::Swatches::AddColor(doc, u"Red", 5, {1, 0, 0});
        const PMRect page = PageRenderer::OutputBounds(doc, pages[0]);
        filled = host.Frame(doc, host.LayerOf(doc),
                            PMRect(page.Left() + 100, page.Top() + 100, page.Left() + 200, page.Top() + 150));
        EXPECT_TRUE(hostsim::SetItemFill(doc, filled, red, 100));
        EXPECT_TRUE(SetStroke(doc, filled, hostsim::Swatches::BuiltIn(doc, u"Black"), -1, 1));
        text = host.TextFrame(doc, host.LayerOf(doc),
                              PMRect(page.Left() + 100, page.Top() + 300, page.Left() + 220, page.Top() + 340));
        EXPECT_TRUE(host.SetStoryText(doc, host.StoryOf(doc, text), u"MMMMMMMMMM MMMMMMMMMM"));
        const PMRect third = PageRenderer::OutputBounds(doc, pages[2]);
        other = host.Frame(doc, host.LayerOf(doc, 1),
                           PMRect(third.Left() + 10, third.Top() + 10, third.Left() + 50, third.Top() + 50));
    }
    HostDriver host;
    IDataBase *doc = nullptr;
    std::vector<UID> spreads, pages;
    UID red = kInvalidUID, filled = kInvalidUID, text = kInvalidUID, other = kInvalidUID;
};

// A page drawn at one pixel a point into an image; the pixels read as 0xRRGGBB.
struct Picture {
    Picture(IDataBase *doc, UID page, bool &drawn) {
        const PMRect area = PageRenderer::OutputBounds(doc, page);
        surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(area.Width()),
                                             static_cast<int>(area.Height()));
        cairo_t *cr = cairo_create(surface);
        drawn = PageRenderer::RenderSpreadOrPage(cr, doc, page, false);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
    }
    ~Picture() { cairo_surface_destroy(surface); }
    uint32_t At(int x, int y) const {
        const unsigned char *data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        return *reinterpret_cast<const uint32_t *>(data + y * stride + x * 4) & 0xFFFFFF;
    }
    // Dark pixels in the rectangle.
    int Dark(int left, int top, int right, int bottom) const {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                n += (At(x, y) & 0xFF) < 0x80 && ((At(x, y) >> 16) & 0xFF) < 0x80;
        return n;
    }
    cairo_surface_t *surface;
};

TEST(PageRendererTest, APageShowsItsFillsStrokesAndTextAtTheirPlaces) {
    Layout t;
    bool drawn = false;
    Picture picture(t.doc, t.pages[0], drawn);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(picture.At(150, 125), 0xFF0000u); // inside the red frame
    // Its stroke, one point wide on the edge: half over the fill, half over the paper.
    EXPECT_LT(picture.At(150, 100) >> 16, 0x90u);
    EXPECT_EQ(picture.At(150, 99) & 0xFF, picture.At(150, 99) >> 16);
    EXPECT_LT(picture.At(150, 99) & 0xFF, 0x90u);
    EXPECT_EQ(picture.At(50, 50), 0xFFFFFFu); // paper
    // Two lines of text in the text frame, nothing below them.
    EXPECT_GT(picture.Dark(101, 301, 219, 312), 40);
    EXPECT_GT(picture.Dark(101, 313, 219, 324), 40);
    EXPECT_EQ(picture.Dark(101, 326, 219, 339), 0);
    // The third page's frame is not on the first page.
    EXPECT_EQ(PageRenderer::ItemsOf(t.doc, t.pages[0]), (std::vector<UID>{t.filled, t.text}));
    EXPECT_EQ(PageRenderer::ItemsOf(t.doc, t.pages[2]), std::vector<UID>{t.other});
    EXPECT_TRUE(PageRenderer::ItemsOf(t.doc, t.pages[1]).empty());
    // Neither a spread nor a page: nothing drawn.
    bool none = true;
    Picture nothing(t.doc, t.filled, none);
    EXPECT_FALSE(none);
}

TEST(PageRendererTest, AFramesStrokeIsDrawnOnlyWhereItsColourIsSet) {
    struct Case {
        const char *name;
        const char16_t *swatch; // null: no stroke set at all
        double tint, weight;
        uint32_t edge; // the pixel on the frame's edge
    };
    const Case cases[] = {
        {"nothing set", nullptr, -1, 1, 0xFFFFFF},
        {"black", u"Black", -1, 4, 0x000000},
        {"red at half", u"Red", 50, 4, 0xFF7F7F},
        {"the None swatch", u"None", -1, 4, 0xFFFFFF},
        {"no weight", u"Black", -1, 0, 0xFFFFFF},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Layout t;
        const PMRect page = PageRenderer::OutputBounds(t.doc, t.pages[0]);
        const UID frame = t.host.Frame(t.doc, t.host.LayerOf(t.doc),
                                       PMRect(page.Left() + 300, page.Top() + 100, page.Left() + 400, page.Top() + 150));
        if (c.swatch) {
            const UID swatch = std::u16string(c.swatch) == u"Red" ? t.red : hostsim::Swatches::BuiltIn(t.doc, c.swatch);
            ASSERT_TRUE(SetStroke(t.doc, frame, swatch, c.tint, c.weight));
        }
        bool drawn = false;
        Picture picture(t.doc, t.pages[0], drawn);
        ASSERT_TRUE(drawn);
        const uint32_t edge = picture.At(350, 100);
        for (int shift : {0, 8, 16})
            EXPECT_NEAR(static_cast<int>((edge >> shift) & 0xFF), static_cast<int>((c.edge >> shift) & 0xFF), 2)
                << std::hex << edge;
        EXPECT_EQ(picture.At(350, 125), 0xFFFFFFu); // no fill
    }
}

TEST(PageRendererTest, AFrameWithAPathIsFilledStrokedAndClippedToIt) {
    Layout t;
    const PMRect page = PageRenderer::OutputBounds(t.doc, t.pages[0]);
    const UID diamond = t.host.Frame(t.doc, t.host.LayerOf(t.doc),
                                     PMRect(page.Left() + 300, page.Top() + 100, page.Left() + 400, page.Top() + 200));
    ASSERT_TRUE(hostsim::SetItemFill(t.doc, diamond, t.red, 100));
    InterfacePtr<IItemPathPoints> path(
        static_cast<IItemPathPoints *>(t.doc->Instantiate(diamond, IItemPathPoints::kDefaultIID)));
    auto *geometry = hostsim::ImplAt<hostsim::Geometry>(t.doc, diamond, IItemBoundsSpace::kDefaultIID);
    ASSERT_TRUE(path && geometry);
    const PMRect b = geometry->GetInnerBounds();
    const double cx = (b.Left() + b.Right()) / 2, cy = (b.Top() + b.Bottom()) / 2;
    path->ClearPaths();
    const int32_t made = path->NewPath(4);
    for (const PMPoint &p :
         {PMPoint(cx, b.Top()), PMPoint(b.Right(), cy), PMPoint(cx, b.Bottom()), PMPoint(b.Left(), cy)})
        path->AddPoint(made, PMPathPoint(p));
    {
        bool drawn = false;
        Picture picture(t.doc, t.pages[0], drawn);
        EXPECT_EQ(picture.At(350, 150), 0xFF0000u); // the middle
        EXPECT_EQ(picture.At(305, 105), 0xFFFFFFu); // a corner of the bounds, outside the diamond
        EXPECT_EQ(picture.At(395, 195), 0xFFFFFFu);
    }
    // A path that no longer spans the bounds (the frame grew) is not its shape: the bounds are.
    geometry->Set(PMRect(b.Left(), b.Top(), b.Right() + 20, b.Bottom()), geometry->ToParent());
    bool drawn = false;
    Picture picture(t.doc, t.pages[0], drawn);
    EXPECT_EQ(picture.At(305, 105), 0xFF0000u);
}

TEST(PageRendererTest, ASheetShowsTheBleedAndCropMarksOutsideIt) {
    Layout t;
    // A frame reaching 10 points past the page's left edge, into a bleed of 5.
    const PMRect page = PageRenderer::OutputBounds(t.doc, t.pages[0]);
    const UID over = t.host.Frame(t.doc, t.host.LayerOf(t.doc),
                                  PMRect(page.Left() - 10, page.Top() + 400, page.Left() + 50, page.Top() + 450));
    ASSERT_TRUE(hostsim::SetItemFill(t.doc, over, t.red, 100));
    hostsim::OutputMargins m;
    m.bleedLeft = m.bleedTop = m.bleedRight = m.bleedBottom = 5;
    m.marks = 26;
    m.cropMarks = true;
    m.markOffset = 6;
    m.markLength = 18;
    const PMRect sheet = PageRenderer::SheetBounds(t.doc, t.pages[0], m);
    EXPECT_EQ(sheet.Width(), 595 + 62);
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(sheet.Width()),
                                                          static_cast<int>(sheet.Height()));
    cairo_t *cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.5, 0.5, 0.5); // what the sheet leaves unpainted stays grey
    cairo_paint(cr);
    ASSERT_TRUE(PageRenderer::RenderSheet(cr, t.doc, t.pages[0], m));
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const unsigned char *data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    auto at = [&](int x, int y) { return *reinterpret_cast<const uint32_t *>(data + y * stride + x * 4) & 0xFFFFFF; };
    const int left = 31; // the page's left edge on the sheet
    EXPECT_EQ(at(left - 3, 31 + 425), 0xFF0000u) << "the frame shows in the bleed";
    EXPECT_EQ(at(left - 8, 31 + 425), 0x808080u) << "and not beyond it";
    EXPECT_EQ(at(left - 3, 31 + 300), 0xFFFFFFu) << "the bleed is paper";
    // The crop mark at the top-left corner: along the top edge, outside the bleed and its offset.
    EXPECT_NE(at(left - 20, 31), 0x808080u);
    EXPECT_EQ(at(left - 8, 31), 0x808080u) << "the offset stays clear";
    cairo_surface_destroy(surface);
}

TEST(PageRendererTest, APlacedImageShowsItsPixelsClippedToItsFrame) {
    Layout t;
    testsupport::TempFolder folder;
    const std::string file = folder.Local("blue.png");
    {
        Magick::InitializeMagick(nullptr);
        Magick::Image image(Magick::Geometry(80, 40), Magick::Color("blue"));
        image.resolutionUnits(Magick::PixelsPerInchResolution);
        image.density(Magick::Geometry(144, 144)); // 40 by 20 points
        image.write(file);
    }
    const PMRect page = PageRenderer::OutputBounds(t.doc, t.pages[0]);
    // A frame narrower than the picture: the picture's right part is cut off.
    const UID frame = t.host.Frame(t.doc, t.host.LayerOf(t.doc),
                                   PMRect(page.Left() + 300, page.Top() + 500, page.Left() + 330, page.Top() + 560));
    std::string why;
    const UID content = hostsim::HostImages::MakeContent(t.doc, file, frame, why);
    ASSERT_NE(content, kInvalidUID) << why;
    const PMRect placed = hostsim::HostLayout::GetPasteboardBounds(t.doc, content);
    ASSERT_NEAR(placed.Width(), 40, 0.01); // PNG keeps its density per metre
    bool drawn = false;
    Picture picture(t.doc, t.pages[0], drawn);
    ASSERT_TRUE(drawn);
    const int x = static_cast<int>(placed.Left() - page.Left()), y = static_cast<int>(placed.Top() - page.Top());
    EXPECT_EQ(picture.At(x + 10, y + 10), 0x0000FFu);
    EXPECT_EQ(picture.At(x + 35, y + 10), 0xFFFFFFu) << "outside the frame";
    // A file gone from disk leaves a grey box where the picture was, still clipped.
    ASSERT_EQ(std::remove(file.c_str()), 0);
    Picture again(t.doc, t.pages[0], drawn);
    EXPECT_EQ(again.At(x + 10, y + 10), 0xD9D9D9u);
    EXPECT_EQ(again.At(x + 35, y + 10), 0xFFFFFFu);
}

// Opaque pictures are copied straight; a translucent one is still blended over the page.
TEST(PageRendererTest, ATranslucentImageIsBlendedOverThePage) {
    Layout t;
    testsupport::TempFolder folder;
    const std::string file = folder.Local("half-green.png");
    {
        Magick::InitializeMagick(nullptr);
        Magick::Image image(Magick::Geometry(40, 40), Magick::Color("rgba(100,200,0,0.5)"));
        ASSERT_TRUE(image.matte());
        image.write(file);
    }
    const PMRect page = PageRenderer::OutputBounds(t.doc, t.pages[0]);
    const UID frame = t.host.Frame(t.doc, t.host.LayerOf(t.doc),
                                   PMRect(page.Left() + 300, page.Top() + 500, page.Left() + 400, page.Top() + 600));
    std::string why;
    const UID content = hostsim::HostImages::MakeContent(t.doc, file, frame, why);
    ASSERT_NE(content, kInvalidUID) << why;
    const PMRect placed = hostsim::HostLayout::GetPasteboardBounds(t.doc, content);
    bool drawn = false;
    Picture picture(t.doc, t.pages[0], drawn);
    ASSERT_TRUE(drawn);
    const uint32_t pixel = picture.At(static_cast<int>(placed.Left() - page.Left()) + 5,
                                      static_cast<int>(placed.Top() - page.Top()) + 5);
    // Half of each channel over white's half: an unmultiplied copy would read 227, 255, 127.
    EXPECT_NEAR(static_cast<int>(pixel >> 16), 177, 3) << std::hex << pixel;
    EXPECT_NEAR(static_cast<int>((pixel >> 8) & 0xFF), 227, 3) << std::hex << pixel;
    EXPECT_NEAR(static_cast<int>(pixel & 0xFF), 127, 3) << std::hex << pixel;
}

TEST(PageRendererTest, AnImageWithItsClippingPathShowsOnlyWhatThePathKeeps) {
    Layout t;
    testsupport::TempFolder folder;
    const std::string file = folder.Local("clipped.tif");
    // 100 by 100 points; its path a triangle: top left, top right, bottom left.
    const hosttest::PhotoshopPath triangle{"Triangle", {{0, 0}, {1, 0}, {0, 1}}};
    hosttest::WriteTiff(file, 100, 100, 72, "rgb", hosttest::PathResources({triangle}, "Triangle"));
    const PMRect page = PageRenderer::OutputBounds(t.doc, t.pages[0]);
    const UID frame = t.host.Frame(t.doc, t.host.LayerOf(t.doc),
                                   PMRect(page.Left() + 300, page.Top() + 500, page.Left() + 400, page.Top() + 600));
    std::string why;
    const UID content = hostsim::HostImages::MakeContent(t.doc, file, frame, why);
    ASSERT_NE(content, kInvalidUID) << why;
    const PMRect placed = hostsim::HostLayout::GetPasteboardBounds(t.doc, content);
    const int x = static_cast<int>(placed.Left() - page.Left()), y = static_cast<int>(placed.Top() - page.Top());
    auto orange = [](uint32_t pixel) { return (pixel >> 16) > 0xF0 && (pixel & 0xFF) < 0x20; };
    {
        // Without the clip type the whole picture shows.
        bool drawn = false;
        Picture picture(t.doc, t.pages[0], drawn);
        EXPECT_TRUE(orange(picture.At(x + 80, y + 80)));
    }
    InterfacePtr<IImageClipSettings> clip(
        static_cast<IImageClipSettings *>(t.doc->Instantiate(content, IImageClipSettings::kDefaultIID)));
    ASSERT_TRUE(clip);
    // The file's own clipping path (-1) and the same path by its index clip alike; a path the file
    // does not have clips nothing.
    for (int16_t index : {-1, 1, 0}) {
        SCOPED_TRACE(index);
        clip->SetClip(3, index, 0, 0, 0, 0, 0, 0, 0);
        bool drawn = false;
        Picture picture(t.doc, t.pages[0], drawn);
        EXPECT_TRUE(orange(picture.At(x + 20, y + 20)));
        EXPECT_EQ(orange(picture.At(x + 80, y + 80)), index == 1);
    }
    // Clipped by its first path: the triangle's side from top right to bottom left bounds it.
    bool drawn = false;
    Picture picture(t.doc, t.pages[0], drawn);
    EXPECT_TRUE(orange(picture.At(x + 20, y + 20))); // inside the triangle
    EXPECT_TRUE(orange(picture.At(x + 70, y + 10)));
    EXPECT_EQ(picture.At(x + 80, y + 80), 0xFFFFFFu); // beyond its long side
    EXPECT_EQ(picture.At(x + 60, y + 60), 0xFFFFFFu);
}

TEST(PageRendererTest, DrawHooksRunAfterEveryItemUntilRemoved) {
    Layout t;
    std::vector<UID> seen;
    const int32_t id = PageRenderer::AddDrawHook([&seen](const hostsim::ItemDrawContext &c) {
        seen.push_back(c.item);
        // A hook draws in pasteboard points: a blue square at the item's top-left corner.
        const PMRect b = hostsim::HostLayout::GetPasteboardBounds(c.db, c.item);
        cairo_set_source_rgb(c.cairo, 0, 0, 1);
        cairo_rectangle(c.cairo, b.Left() + 2, b.Top() + 2, 5, 5);
        cairo_fill(c.cairo);
    });
    {
        bool drawn = false;
        Picture picture(t.doc, t.pages[0], drawn);
        EXPECT_EQ(picture.At(104, 104), 0x0000FFu);
    }
    EXPECT_EQ(seen, (std::vector<UID>{t.filled, t.text}));
    PageRenderer::RemoveDrawHook(id);
    seen.clear();
    bool drawn = false;
    Picture picture(t.doc, t.pages[0], drawn);
    EXPECT_EQ(picture.At(104, 104), 0xFF0000u);
    EXPECT_TRUE(seen.empty());
}

// A draw handler of the draw-event service: paints a green square at the drawn frame's inner
// top-left corner and notes the frame's class.
class GreenCorner final : public IDrwEvtHandler {
public:
    IPMUnknown *QueryInterface(PMIID) const override { return nullptr; }
    void AddRef() const override {}
    void Release() const override {}
    void Register(IDrwEvtDispatcher *) override {}
    void UnRegister(IDrwEvtDispatcher *) override {}
    bool16 HandleDrawEvent(ClassID, void *data) override {
        auto *event = static_cast<DrawEventData *>(data);
        classes.push_back(event->changedByItem ? ::GetClass(event->changedByItem) : kInvalidClass);
        IGraphicsPort *port = event->gd->GetGraphicsPort();
        port->setrgbcolor(0, 1, 0);
        port->rectfill(PMRect(2, 2, 8, 8));
        return 0;
    }
    std::vector<ClassID> classes;
};

TEST(PageRendererTest, TheRegisteredDrawHandlersPaintInTheFramesCoordinates) {
    Layout t;
    GreenCorner handler;
    hostsim::DrawEvents::Dispatcher()->RegisterHandler(0x2918, &handler, 1);
    bool drawn = false;
    Picture picture(t.doc, t.pages[0], drawn);
    EXPECT_EQ(picture.At(105, 105), 0x00FF00u);
    EXPECT_EQ(picture.At(105, 305), 0x00FF00u);
    EXPECT_EQ(handler.classes, (std::vector<ClassID>{hostsim::kFrameClass, hostsim::kFrameClass}));
    hostsim::DrawEvents::Dispatcher()->UnRegisterHandler(0x2918, &handler);
}

TEST(PageRendererTest, ATablesCellTextAndItsTableFrameAreDrawnWhereTheTableLies) {
    HostDriver host;
    IDataBase *doc = host.NewDocument("table");
    const UID page = host.Pages(doc, host.Spreads(doc)[0])[0];
    const PMRect area = PageRenderer::OutputBounds(doc, page);
    const UID frame = host.TextFrame(doc, host.LayerOf(doc),
                                     PMRect(area.Left() + 300, area.Top() + 400, area.Left() + 420, area.Top() + 500));
    const UID story = host.StoryOf(doc, frame);
    ASSERT_TRUE(host.SetStoryText(doc, story, u"ab"));
    // Two cells 60 wide in a row 24 high, on the line below "ab": from 412 to 436.
    hostsim::TableSpec spec;
    spec.rowHeights = {24};
    spec.colWidths = {60, 60};
    spec.cellTexts = {u"MMMM", u""};
    const UID table = hostsim::HostTables::CreateTable(doc, story, 2, spec);
    ASSERT_NE(table, kInvalidUID);
    GreenCorner handler;
    hostsim::DrawEvents::Dispatcher()->RegisterHandler(0x2918, &handler, 1);
    bool drawn = false;
    Picture picture(doc, page, drawn);
    hostsim::DrawEvents::Dispatcher()->UnRegisterHandler(0x2918, &handler);
    ASSERT_TRUE(drawn);
    // The first cell's text on its baseline 12 below the table's top; nothing in the second cell.
    EXPECT_GT(picture.Dark(310, 414, 324, 425), 10);
    EXPECT_EQ(picture.Dark(361, 413, 419, 435), 0);
    // The handler was called for the text frame and then for the table frame, at its corner.
    EXPECT_EQ(handler.classes, (std::vector<ClassID>{hostsim::kFrameClass, hostsim::kTableFrameClass}));
    EXPECT_EQ(picture.At(305, 405), 0x00FF00u);
    EXPECT_EQ(picture.At(307, 419), 0x00FF00u);
}

TEST(PageRendererTest, ATablesCellsHaveTheirFillsAndTheirRulesAtTheirWeights) {
    HostDriver host;
    IDataBase *doc = host.NewDocument("rules");
    const UID page = host.Pages(doc, host.Spreads(doc)[0])[0];
    const PMRect area = PageRenderer::OutputBounds(doc, page);
    const UID frame = host.TextFrame(doc, host.LayerOf(doc),
                                     PMRect(area.Left() + 300, area.Top() + 400, area.Left() + 420, area.Top() + 500));
    const UID story = host.StoryOf(doc, frame);
    ASSERT_TRUE(host.SetStoryText(doc, story, u"ab"));
    // Three by three cells of 40 by 20 on the line below "ab": columns at 300, 340, 380, 420, rows
    // at 412, 432, 452, 472.
    hostsim::TableSpec spec;
    spec.rowHeights = {20, 20, 20};
    spec.colWidths = {40, 40, 40};
    const UID table = hostsim::HostTables::CreateTable(doc, story, 2, spec);
    ASSERT_NE(table, kInvalidUID);
    auto ruled = [](uint32_t pixel) { return (pixel & 0xFF) < 0xC0 && (pixel >> 16) < 0xC0; };
    {
        bool drawn = false;
        Picture picture(doc, page, drawn);
        ASSERT_TRUE(drawn);
        for (int x : {300, 340, 380, 420})
            EXPECT_TRUE(ruled(picture.At(x, 442)) || ruled(picture.At(x - 1, 442))) << x;
        for (int y : {412, 432, 452, 472})
            EXPECT_TRUE(ruled(picture.At(360, y)) || ruled(picture.At(360, y - 1))) << y;
        EXPECT_EQ(picture.At(320, 442), 0xFFFFFFu); // inside a cell: paper
        EXPECT_EQ(picture.At(320, 480), 0xFFFFFFu); // below the table
    }
    // The middle row's cells without the rule between their first two, and a heavy top rule on
    // the last cell.
    InterfacePtr<ITableCommandMaker> commands(
        static_cast<ITableCommandMaker *>(doc->Instantiate(table, ITableCommandMaker::kDefaultIID)));
    ASSERT_TRUE(commands);
    auto weights = [](std::vector<std::pair<ClassID, double>> values) {
        AttributeBossList list;
        for (auto [cls, weight] : values) {
            InterfacePtr<IAttrTableRealValue> attribute(
                static_cast<IAttrTableRealValue *>(CreateObject(cls, IAttrTableRealValue::kDefaultIID)));
            EXPECT_TRUE(attribute);
            attribute->SetRealValue(weight);
            list.ApplyAttribute(cls, attribute.get());
        }
        return list;
    };
    ASSERT_EQ(commands->ApplyCellAttributes(GridArea(1, 0, 2, 1), weights({{0xB646, 0}})), 0);
    ASSERT_EQ(commands->ApplyCellAttributes(GridArea(1, 1, 2, 2), weights({{0xB645, 0}})), 0);
    ASSERT_EQ(commands->ApplyCellAttributes(GridArea(2, 2, 3, 3), weights({{0xB647, 6}})), 0);
    // The first cell of the last row filled red at half its tint, below its text and its rules.
    const UID red = hostsim::Swatches::AddColor(doc, u"Red", 5, {1, 0, 0});
    {
        AttributeBossList fill = weights({{0xB63E, 50}});
        InterfacePtr<IAttrTableResourceValue> swatch(
            static_cast<IAttrTableResourceValue *>(CreateObject(0xB63D, IAttrTableResourceValue::kDefaultIID)));
        ASSERT_TRUE(swatch);
        swatch->SetUIDValue(red);
        fill.ApplyAttribute(0xB63D, swatch.get());
        ASSERT_EQ(commands->ApplyCellAttributes(GridArea(2, 0, 3, 1), fill), 0);
    }
    bool drawn = false;
    Picture picture(doc, page, drawn);
    EXPECT_NEAR(static_cast<int>(picture.At(320, 462) & 0xFF), 0x7F, 2);
    EXPECT_EQ(picture.At(320, 462) >> 16, 0xFFu);
    EXPECT_TRUE(ruled(picture.At(340, 462)) || ruled(picture.At(339, 462))); // the rule over the fill
    EXPECT_EQ(picture.At(360, 462), 0xFFFFFFu);
    EXPECT_EQ(picture.At(340, 442), 0xFFFFFFu);
    EXPECT_EQ(picture.At(339, 442), 0xFFFFFFu);
    EXPECT_TRUE(ruled(picture.At(340, 422)) || ruled(picture.At(339, 422))); // the row above keeps it
    EXPECT_EQ(picture.At(400, 450) & 0xFFFFFF, 0u);                          // 6 points: 449 to 455
    EXPECT_EQ(picture.At(360, 450), 0xFFFFFFu);
}

TEST(PageRendererTest, FilesHoldOnePagePerSpreadOrPageOfItsSize) {
    Layout t;
    testsupport::TempFolder folder;
    struct Case {
        hostsim::OutputKind kind;
        std::vector<UID> entries;
        std::vector<std::pair<int, int>> sizes; // PDF only
        const char *magic;
    };
    const std::vector<Case> cases = {
        {hostsim::OutputKind::kPdf, t.spreads, {{595, 842}, {1190, 842}}, "%PDF-"},
        {hostsim::OutputKind::kPdf, t.pages, {{595, 842}, {595, 842}, {595, 842}}, "%PDF-"},
        {hostsim::OutputKind::kPostScript, t.pages, {}, "%!PS-Adobe"},
    };
    int n = 0;
    for (const Case &c : cases) {
        const std::string path = folder.Local("out" + std::to_string(n++));
        std::string error;
        ASSERT_TRUE(PageRenderer::WriteFile(c.kind, t.doc, c.entries, path, error)) << error;
        std::ifstream in(path, std::ios::binary);
        std::string head(10, '\0');
        in.read(head.data(), 10);
        EXPECT_EQ(head.rfind(c.magic, 0), 0u) << head;
        if (c.kind == hostsim::OutputKind::kPdf) {
            EXPECT_TRUE(testsupport::QpdfCheck(path));
            EXPECT_EQ(testsupport::QpdfPageCount(path), static_cast<int>(c.entries.size()));
            EXPECT_EQ(testsupport::PageSizes(path), c.sizes);
        }
    }
    // Bleeds and marks make the sheet larger than the page; the crop marks sit outside the bleed.
    {
        hostsim::OutputMargins margins;
        margins.bleedLeft = 3;
        margins.bleedTop = 4;
        margins.bleedRight = 5;
        margins.bleedBottom = 6;
        margins.marks = 26;
        margins.cropMarks = true;
        margins.markOffset = 6;
        margins.markLength = 18;
        const std::string path = folder.Local("sheet.pdf");
        std::string error;
        ASSERT_TRUE(PageRenderer::WriteFile(hostsim::OutputKind::kPdf, t.doc, {t.pages[0]}, path, error, margins));
        EXPECT_TRUE(testsupport::QpdfCheck(path));
        EXPECT_EQ(testsupport::PageSizes(path), (std::vector<std::pair<int, int>>{{595 + 8 + 52, 842 + 10 + 52}}));
    }
    // A frame is no output page, and a folder that does not exist leaves no file.
    std::string error;
    EXPECT_FALSE(PageRenderer::WriteFile(hostsim::OutputKind::kPdf, t.doc, {t.filled}, folder.Local("x.pdf"), error));
    EXPECT_FALSE(error.empty());
    const std::string missing = folder.Local("no/such/folder.pdf");
    EXPECT_FALSE(PageRenderer::WriteFile(hostsim::OutputKind::kPdf, t.doc, t.pages, missing, error));
    EXPECT_FALSE(std::ifstream(missing).good());
}

// A placed image whose file its decoder reports damaged (here cut to half after it was placed)
// fails the output, naming the file, and leaves no file: the lower part would print grey. On the
// screen it still shows as the grey box of a file that cannot be read.
TEST(PageRendererTest, AnImageWhoseFileIsDamagedFailsTheOutputNamingTheFile) {
    Layout t;
    testsupport::TempFolder folder;
    const std::string file = folder.Local("kettle.jpg");
    std::string bytes;
    {
        Magick::InitializeMagick(nullptr);
        Magick::Image image;
        image.read("gradient:red-blue");
        image.resize(Magick::Geometry("200x120!"));
        image.magick("JPEG");
        Magick::Blob blob;
        image.write(&blob);
        bytes.assign(static_cast<const char *>(blob.data()), blob.length());
    }
    std::ofstream(file, std::ios::binary) << bytes;
    const PMRect page = PageRenderer::OutputBounds(t.doc, t.pages[0]);
    const UID frame = t.host.Frame(t.doc, t.host.LayerOf(t.doc),
                                   PMRect(page.Left() + 300, page.Top() + 500, page.Left() + 500, page.Top() + 620));
    std::string why;
    ASSERT_NE(hostsim::HostImages::MakeContent(t.doc, file, frame, why), kInvalidUID) << why;
    const std::string whole = folder.Local("whole.pdf");
    std::string error;
    ASSERT_TRUE(PageRenderer::WriteFile(hostsim::OutputKind::kPdf, t.doc, {t.pages[0]}, whole, error)) << error;

    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() / 2);
    for (const hostsim::OutputKind kind : {hostsim::OutputKind::kPdf, hostsim::OutputKind::kPostScript}) {
        const std::string out = folder.Local(kind == hostsim::OutputKind::kPdf ? "cut.pdf" : "cut.ps");
        error.clear();
        EXPECT_FALSE(PageRenderer::WriteFile(kind, t.doc, t.pages, out, error));
        EXPECT_NE(error.find("The image file " + file + " is damaged: "), std::string::npos) << error;
        EXPECT_FALSE(std::ifstream(out).good());
    }
    // Another output of the document, without the image, is not failed by the one before.
    error.clear();
    EXPECT_TRUE(
        PageRenderer::WriteFile(hostsim::OutputKind::kPdf, t.doc, {t.pages[2]}, folder.Local("other.pdf"), error))
        << error;
    bool drawn = false;
    Picture picture(t.doc, t.pages[0], drawn);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(picture.At(400, 600), 0xD9D9D9u);
}

} // namespace page_renderer_test
