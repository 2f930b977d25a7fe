// The drawing device over a recording surface with fixed metrics: every character 9 pixels
// wide unless set otherwise, the stock font 12 pixels high.
#include "base/geometry/bitmap/_DrawDevice.h"

#include "base/geometry/bitmap/ZTBitMap.h"
#include "platform/sys/RecordingDrawingSurface.h"
#include "tests/base/geometry/bitmap/DeviceTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace draw_device_test {

using psys::RecordedCall;
using Kind = psys::RecordedCall::Kind;

// Counts how often the begin and end hooks run, so the tests can tell an outermost Begin or End
// from a nested one. The surface may be null, and it is not owned by this class.
class TestDevice : public _DrawDevice {
public:
    explicit TestDevice(psys::DrawingSurface *dc) { SetSurface(dc); }
    void OnBegin() override { ++begins; }
    void OnEnd() override { ++ends; }
    int begins = 0;
    int ends = 0;
};

class DrawDeviceTest : public ::testing::Test {
protected:
    // The device is built with this surface's address, so the surface must be declared first; it
    // then also outlives the device.
    psys::RecordingDrawingSurface surface;
    TestDevice device{&surface};
};

PrintFont MakeFont(int32_t size, int32_t style, const char *name) {
    PrintFont f;
    f.size = size;
    f.style = style;
    f.name = name;
    return f;
}

// Only the outermost pair touches the surface. The state set up here must come back unchanged
// after the last End, while the End of the inner pair leaves the device's own objects selected.
TEST_F(DrawDeviceTest, BeginAndEndNestAndRestoreTheSurfaceObjects) {
    psys::SurfaceObjects before;
    before.pen.colour = psys::MakeSurfaceColour(1, 2, 3);
    before.font.face = "Before";
    surface.SetObjects(before);
    // Drops what SetObjects may have recorded, so the list below holds nothing but the calls made
    // by Begin.
    surface.ClearCalls();

    device.Begin();
    device.Begin();
    EXPECT_EQ(device.begins, 1);
    // The outermost Begin sets origin, pen, clip and font, in that order.
    std::vector<Kind> kinds;
    for (const RecordedCall &c : surface.Calls())
        kinds.push_back(c.kind);
    std::vector<Kind> expected = {Kind::SetOrigin,  Kind::SelectPen,     Kind::RemoveClip,
                                  Kind::SelectFont, Kind::SetTextColour, Kind::SetTextAnchor};
    EXPECT_EQ(kinds, expected);
    EXPECT_EQ(surface.GetObjects().pen.style, psys::PenStyle::Solid);
    EXPECT_EQ(surface.GetObjects().pen.width, 1);

    device.End();
    EXPECT_EQ(device.ends, 0);
    EXPECT_FALSE(surface.GetObjects() == before);
    device.End();
    EXPECT_EQ(device.ends, 1);
    EXPECT_TRUE(surface.GetObjects() == before);
}

// Outside Begin, drawing and SetPen do nothing, and a measurement gives (0, 0). SetPen does not
// even remember its values for later, so callers must set the pen after Begin.
TEST_F(DrawDeviceTest, NothingIsDrawnOutsideBegin) {
    device.DrawLine(ZTPair(0, 0), ZTPair(10, 0));
    device.DrawText("abc", ZTPair(0, 0));
    EXPECT_EQ(device.MeasureText("abc"), ZTPair(0, 0));
    uint16_t red[3] = {255, 0, 0};
    device.SetPen(red, DRAWDEVICE_PEN_DASHED, 3);
    EXPECT_TRUE(surface.Calls().empty());

    // The stored pen was not changed either: the next Begin selects the default pen.
    device.Begin();
    EXPECT_EQ(surface.GetObjects().pen.colour, 0u);
    EXPECT_EQ(surface.GetObjects().pen.style, psys::PenStyle::Solid);
    device.End();
}

// The count may go below zero. After the extra End it is -1, the first Begin only brings it to 0
// and starts nothing, and the second reaches 1 and runs the hook. An unbalanced End therefore
// costs the next Begin.
TEST_F(DrawDeviceTest, ExtraEndKeepsDrawingOffUntilTheCountIsBack) {
    device.End();
    EXPECT_EQ(device.GetBeginCount(), -1);
    device.Begin();
    EXPECT_EQ(device.begins, 0);
    device.DrawLine(ZTPair(0, 0), ZTPair(5, 0));
    EXPECT_TRUE(surface.CallsOf(Kind::LineTo).empty());
    device.Begin();
    EXPECT_EQ(device.begins, 1);
    device.End();
    device.End();
}

TEST_F(DrawDeviceTest, PenStylesAndColourBytes) {
    struct Case {
        int32_t style;
        psys::PenStyle expected;
    };
    // Styles 1 to 3 have a pen of their own; 0 and 7 select no pen.
    const Case cases[] = {{1, psys::PenStyle::Solid},
                          {2, psys::PenStyle::Dash},
                          {3, psys::PenStyle::Dot},
                          {0, psys::PenStyle::None},
                          {7, psys::PenStyle::None}};
    device.Begin();
    for (const Case &c : cases) {
        // Only the low byte of each 16-bit component is used: 0x1234 becomes 0x34 and 0xAB01
        // becomes 0x01.
        uint16_t colour[3] = {0x1234, 0x00FF, 0xAB01};
        device.SetPen(colour, c.style, 4);
        EXPECT_EQ(surface.GetObjects().pen.style, c.expected) << c.style;
        EXPECT_EQ(surface.GetObjects().pen.width, 4);
        EXPECT_EQ(surface.GetObjects().pen.colour, psys::MakeSurfaceColour(0x34, 0xFF, 0x01));
    }
    device.End();
}

// The expected targets allow for a LineTo that does not paint its own end point. Straight lines
// are lengthened by one pixel in their direction, so (0, 0) to (10, 0) goes to 11. A slanted line
// gets a second step of one pixel to the right, from (5, 7) to (6, 7). A single point is drawn as
// one step to the left.
TEST_F(DrawDeviceTest, LinesPaintTheirEndPoint) {
    struct Case {
        ZTPair from, to;
        std::vector<ZTPair> lineTos;
    };
    const Case cases[] = {
        {{0, 0}, {10, 0}, {{11, 0}}}, {{10, 0}, {0, 0}, {{-1, 0}}},       {{3, 2}, {3, 9}, {{3, 10}}},
        {{3, 9}, {3, 2}, {{3, 1}}},   {{0, 0}, {5, 7}, {{5, 7}, {6, 7}}}, {{4, 4}, {4, 4}, {{3, 4}}},
    };
    device.Begin();
    for (const Case &c : cases) {
        surface.ClearCalls();
        device.DrawLine(c.from, c.to);
        auto moves = surface.CallsOf(Kind::MoveTo);
        ASSERT_EQ(moves.size(), 1u);
        EXPECT_EQ(ZTPair(moves[0].x, moves[0].y), c.from);
        auto lines = surface.CallsOf(Kind::LineTo);
        ASSERT_EQ(lines.size(), c.lineTos.size());
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(ZTPair(lines[i].x, lines[i].y), c.lineTos[i]) << c.from.x << "," << c.from.y;
    }
    device.End();
}

TEST_F(DrawDeviceTest, TextColourTypes) {
    struct Case {
        int32_t set;
        int32_t read;
        psys::SurfaceColour colour;
    };
    // Types 1 to 3 have fixed colours. Any other type tested gives black, which reads back as -1.
    const Case cases[] = {{1, 1, psys::MakeSurfaceColour(133, 0, 0)},
                          {2, 2, psys::MakeSurfaceColour(198, 130, 20)},
                          {3, 3, psys::MakeSurfaceColour(0, 133, 0)},
                          {0, -1, 0},
                          {4, -1, 0},
                          {-5, -1, 0}};
    // Takes effect at once, also outside Begin.
    for (const Case &c : cases) {
        device.SetTextColorType(c.set);
        EXPECT_EQ(surface.GetTextColour(), c.colour);
        // A start value no type uses, so the test notices if the call leaves the variable alone.
        int32_t type = 99;
        device.GetTextColorType(type);
        EXPECT_EQ(type, c.read) << c.set;
    }
    // The type is worked out from the current colour: setting the RGB value of type 2 directly
    // reads back as 2, and a colour that belongs to no type as -1.
    device.SetTextRGB(198, 130, 20);
    int32_t type = 0;
    device.GetTextColorType(type);
    EXPECT_EQ(type, 2);
    device.SetTextRGB(1, 2, 3);
    device.GetTextColorType(type);
    EXPECT_EQ(type, -1);

    // Selecting a font makes the text black again.
    device.SetTextColorType(3);
    // Begin selects the font, which resets the colour set just before it. A text colour has to be
    // set after Begin to last.
    device.Begin();
    device.GetTextColorType(type);
    EXPECT_EQ(type, -1);
    device.End();
}

TEST_F(DrawDeviceTest, TabsMoveToTheNextStopOfFourEms) {
    struct Case {
        std::string text;
        std::vector<int32_t> xs;
    };
    // "M" is 9 pixels wide: stops every 36 pixels.
    const Case cases[] = {
        {"ABC\tX", {0, 36}},       // 27 pixels
        {"ABCD\tX", {0, 72}},      // 36 pixels
        {"ABCDEFG\tX", {0, 72}},   // 63 pixels
        {"ABCDEFGH\tX", {0, 108}}, // 72 pixels
        {"\tX", {36}},             // an empty first part still moves to the stop
        {"A\tB\tC", {0, 36, 72}},
    };
    device.Begin();
    for (const Case &c : cases) {
        surface.ClearCalls();
        device.DrawText(c.text.c_str(), ZTPair(0, 5));
        auto texts = surface.CallsOf(Kind::Text);
        ASSERT_EQ(texts.size(), c.xs.size()) << c.text;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].x, c.xs[i]) << c.text;
            EXPECT_EQ(texts[i].y, 5);
        }
    }
    device.End();
}

// Only the carriage return ends a line. A line feed after it stays at the front of the next line's
// text, so "\r\n" makes one break and not two. Each line starts at the original x, 12 pixels below
// the one before.
TEST_F(DrawDeviceTest, CarriageReturnsBreakLinesAndKeepTheLineFeed) {
    device.Begin();
    device.DrawText("one\r\ntwo\rthree", ZTPair(10, 100));
    auto texts = surface.CallsOf(Kind::Text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "one");
    EXPECT_EQ(texts[1].text, "\ntwo");
    EXPECT_EQ(texts[2].text, "three");
    // Line height: the height of "M" in the stock font.
    EXPECT_EQ(texts[0].y, 100);
    EXPECT_EQ(texts[1].y, 112);
    EXPECT_EQ(texts[2].y, 124);
    for (const auto &t : texts)
        EXPECT_EQ(t.x, 10);

    surface.ClearCalls();
    device.DrawText("", ZTPair(0, 0));
    EXPECT_TRUE(surface.CallsOf(Kind::Text).empty());
    device.End();
}

TEST_F(DrawDeviceTest, MeasureTextOfLinesAndTabs) {
    surface.Metrics().charWidths['I'] = 3;
    struct Case {
        std::string text;
        ZTPair size;
    };
    // The width is that of the widest line and the heights are added up. "AB\t" is 18 wide, moves
    // to the stop at 36 and adds 3 for the empty part, giving 39. "\r" is two empty lines, each 3
    // wide and 12 high. An empty text is the exception and measures (0, 0).
    const Case cases[] = {
        {"", {0, 0}},
        {"AB", {18, 12}},
        {"AB\tC", {45, 12}},        // 18 -> stop 36, + 9
        {"AB\t", {39, 12}},         // empty last part measured as "I"
        {"AB\r", {18, 24}},         // the empty second line counts the height of "I"
        {"ABCDE\rAB\rX", {45, 36}}, // widest line, summed heights
        {"\r", {3, 24}},
    };
    device.Begin();
    for (const Case &c : cases)
        EXPECT_EQ(device.MeasureText(c.text.c_str()), c.size) << c.text;
    device.End();
}

// Measuring has a side effect: it selects the font once more, and that turns the text colour back
// to black. Code that measures and then draws in colour must set the colour in between.
TEST_F(DrawDeviceTest, MeasureTextSelectsTheFontAgain) {
    device.Begin();
    device.SetTextColorType(1);
    surface.ClearCalls();
    device.MeasureText("A");
    EXPECT_EQ(surface.CallsOf(Kind::SelectFont).size(), 1u);
    int32_t type = 0;
    device.GetTextColorType(type);
    EXPECT_EQ(type, -1);
    device.End();
}

TEST_F(DrawDeviceTest, UnitConversionsOnAnA4PageAt600PixelsPerInch) {
    // 4960 x 7016 pixels measure 210 x 297 mm.
    ZTPair p(72, 72);
    // 72 points are 25.4 mm, and 25.4 x 4960 / 210 = 599.9, which is rounded to 600.
    device.PointsToPixels(p);
    EXPECT_EQ(p, ZTPair(600, 600));
    ZTPair q(600, 600);
    device.PixelsToPoints(q);
    EXPECT_EQ(q, ZTPair(72, 72));
    // The conversions measured the page by themselves.
    EXPECT_EQ(device.begins, 1);
    EXPECT_EQ(device.ends, 1);

    struct Case {
        int32_t mode;
        ZTPair user;
        ZTPair device;
    };
    // Each case is also converted back, which works only with rounding to the nearest value: 1
    // point gives 8 pixels, and 8 pixels are 0.96 points, so cutting off the fraction would return
    // 0.
    const Case cases[] = {
        {DRAWDEVICE_UNIT_PIXELS, {123, -45}, {123, -45}},
        {DRAWDEVICE_UNIT_POINTS, {72, 144}, {600, 1200}},
        {DRAWDEVICE_UNIT_POINTS, {1, 1}, {8, 8}}, // 8.33
        {DRAWDEVICE_UNIT_TENTH_MM, {2100, 2970}, {4960, 7016}},
        {DRAWDEVICE_UNIT_TENTH_MM, {10, 10}, {24, 24}}, // 23.6
    };
    for (const Case &c : cases) {
        device.SetUnitMode(c.mode);
        EXPECT_EQ(device.PointToDevice(c.user), c.device) << c.mode;
        EXPECT_EQ(device.SizeToDevice(c.user), c.device) << c.mode;
        EXPECT_EQ(device.SizeToUser(c.device), c.user) << c.mode;
        // Both corners are the same point, so each corner has to be converted exactly like a
        // single point.
        ZTRectangle r = device.RectToDevice(ZTRectangle(c.user, c.user));
        EXPECT_TRUE(r.IsEqual(ZTRectangle(c.device, c.device)));
        ZTRectangle u = device.RectToUser(ZTRectangle(c.device, c.device));
        EXPECT_TRUE(u.IsEqual(ZTRectangle(c.user, c.user)));
    }
}

// With a null surface there is no page to take a scale from, so conversions return their input.
// Begin, drawing, measuring and End must all cope with the missing surface as well.
TEST(DrawDeviceNoSurfaceTest, ConversionsWithoutAPageLeaveValuesUnchanged) {
    TestDevice device(nullptr);
    device.SetUnitMode(DRAWDEVICE_UNIT_POINTS);
    EXPECT_EQ(device.PointToDevice(ZTPair(72, 10)), ZTPair(72, 10));
    EXPECT_EQ(device.SizeToUser(ZTPair(600, 3)), ZTPair(600, 3));
    device.Begin();
    device.DrawText("abc", ZTPair(0, 0));
    device.DrawLine(ZTPair(0, 0), ZTPair(1, 1));
    EXPECT_EQ(device.MeasureText("abc"), ZTPair(0, 0));
    int32_t type = 0;
    device.GetTextColorType(type);
    EXPECT_EQ(type, -1);
    device.End();
}

// SetFont outside Begin is ignored, and GetFont still gives the default. Inside, a font equal to
// the current one is not selected again.
TEST_F(DrawDeviceTest, FontsAreTakenOnlyInsideBeginAndWhenDifferent) {
    PrintFont bold = MakeFont(12, 1, "Times New Roman");
    device.SetFont(bold);
    EXPECT_FALSE(device.GetFont().IsDifferent(PrintFont()));
    EXPECT_TRUE(surface.Calls().empty());

    device.Begin();
    surface.ClearCalls();
    device.SetFont(bold);
    auto fonts = surface.CallsOf(Kind::SelectFont);
    ASSERT_EQ(fonts.size(), 1u);
    EXPECT_FALSE(fonts[0].font.stockGui);
    EXPECT_EQ(fonts[0].font.cellHeight, 12);
    EXPECT_EQ(fonts[0].font.weight, 700);
    EXPECT_EQ(fonts[0].font.face, "Times New Roman");
    EXPECT_EQ(surface.GetTextAnchor(), psys::TextAnchor::TopLeft);

    surface.ClearCalls();
    device.SetFont(bold);
    EXPECT_TRUE(surface.CallsOf(Kind::SelectFont).empty());
    device.End();
}

TEST_F(DrawDeviceTest, FontWeightsHeightsAndTheStockFont) {
    struct Case {
        PrintFont font;
        bool stock;
        int32_t weight;
        int32_t height;
    };
    // The stock font is used only when size 10, style 0 and the name "Arial" all match, and the
    // name is case-sensitive. Otherwise style 0 gives weight 400, 1 gives 700, 2 gives 300 and the
    // unknown style 5 gives 0. The height is cut to 16 bits: 70000 - 65536 = 4464.
    const Case cases[] = {
        {MakeFont(10, 0, "Arial"), true, 0, 0},
        {MakeFont(10, 1, "Arial"), false, 700, 10},
        {MakeFont(10, 2, "Arial"), false, 300, 10},
        {MakeFont(10, 5, "Arial"), false, 0, 10},
        {MakeFont(11, 0, "Arial"), false, 400, 11},
        {MakeFont(10, 0, "arial"), false, 400, 10},
        {MakeFont(70000, 0, "Arial"), false, 400, static_cast<int16_t>(70000)},
    };
    device.Begin();
    for (const Case &c : cases) {
        device.SetFont(PrintFont()); // so that every case differs from the current font
        // The first case equals the default font set one line above. Without this step in between,
        // that case would change nothing and record no SelectFont call.
        device.SetFont(MakeFont(1, 0, "x"));
        surface.ClearCalls();
        device.SetFont(c.font);
        auto fonts = surface.CallsOf(Kind::SelectFont);
        ASSERT_EQ(fonts.size(), 1u);
        EXPECT_EQ(fonts[0].font.stockGui, c.stock) << c.font.size << " " << c.font.style;
        if (!c.stock) {
            EXPECT_EQ(fonts[0].font.weight, c.weight);
            EXPECT_EQ(fonts[0].font.cellHeight, c.height);
        }
    }
    // Face names are cut to 31 characters.
    device.SetFont(MakeFont(20, 0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"));
    // 26 letters and 5 digits make 31.
    EXPECT_EQ(surface.GetObjects().font.face, "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234");
    device.End();
}

// The stock font is chosen by the height in pixels after conversion, not by the size in points. At
// 72 pixels per inch, 10 points come out as 10 pixels, so Begin selects it for the default font.
TEST(DrawDeviceStockFontTest, DefaultFontInPointsThatComesOutTenPixelsHighIsTheStockFont) {
    // A page at 72 pixels per inch: 10 points are 10 pixels.
    psys::RecordingMetrics metrics;
    metrics.printableWidth = 595;
    metrics.printableHeight = 842;
    metrics.pixelsPerInchX = metrics.pixelsPerInchY = 72;
    psys::RecordingDrawingSurface surface(metrics);
    TestDevice device(&surface);
    device.SetUnitMode(DRAWDEVICE_UNIT_POINTS);
    device.Begin();
    EXPECT_TRUE(surface.GetObjects().font.stockGui);
    device.SetFont(MakeFont(12, 0, "Arial"));
    EXPECT_FALSE(surface.GetObjects().font.stockGui);
    EXPECT_EQ(surface.GetObjects().font.cellHeight, 12);
    device.End();
}

TEST_F(DrawDeviceTest, BitmapsAreDrawnIntoTheRectangleGrownByTwoFifths) {
    std::vector<uint8_t> png = devtest::SolidPng(20, 40, 1, 0, 0);
    ZTBitMapRef ref;
    ref.Attach(new ZTBitMap);
    ASSERT_EQ(BitmapLoadMemory(png.data(), static_cast<int32_t>(png.size()), &ref), 0);

    // Outside Begin the bitmap is dropped, like any other drawing.
    device.DrawBitmap(ref, ZTRectangle(10, 20, 110, 220));
    EXPECT_TRUE(surface.CallsOf(Kind::Image).empty());

    // Unit mode does not apply to bitmaps.
    device.SetUnitMode(DRAWDEVICE_UNIT_POINTS);
    device.Begin();
    device.DrawBitmap(ref, ZTRectangle(10, 20, 110, 220));
    device.DrawBitmap(ref, ZTRectangle(-10, -3, 4, 2));
    device.End();
    auto images = surface.CallsOf(Kind::Image);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(ZTPair(images[0].x, images[0].y), ZTPair(14, 28));
    EXPECT_EQ(ZTPair(images[0].width, images[0].height), ZTPair(140, 280));
    // Each edge is multiplied by 1.4 and cut towards zero before the size is taken. For (-10, -3,
    // 4, 2) this gives -14, -4.2 to -4, 5.6 to 5 and 2.8 to 2, so the width is 5 + 14 = 19 and the
    // height is 2 + 4 = 6.
    EXPECT_EQ(ZTPair(images[1].x, images[1].y), ZTPair(-14, -4));
    EXPECT_EQ(ZTPair(images[1].width, images[1].height), ZTPair(19, 6));
    ref.Release();
    ref.Detach();
}

// A change in size, style or name alone is enough to make fonts differ. The whole name is
// compared, so "Arial Black" is not taken for "Arial".
TEST(PrintFontTest, IsDifferent) {
    PrintFont a;
    EXPECT_EQ(a.size, 10);
    EXPECT_EQ(a.style, 0);
    EXPECT_TRUE(a.name.EqualsText("Arial"));
    EXPECT_FALSE(a.IsDifferent(PrintFont()));
    EXPECT_TRUE(a.IsDifferent(MakeFont(11, 0, "Arial")));
    EXPECT_TRUE(a.IsDifferent(MakeFont(10, 1, "Arial")));
    EXPECT_TRUE(a.IsDifferent(MakeFont(10, 0, "Arial Black")));
}

TEST(ZTPairDifferenceTest, SubtractsComponentwise) {
    EXPECT_EQ(ZTPairDifference(ZTPair(5, -3), ZTPair(7, 4)), ZTPair(-2, -7));
}

} // namespace draw_device_test
