/*
 * Calls the drawing methods of a graphics port that writes to a recording, then compares the
 * recorded operations as text, so both their order and their numbers count. The port caches the
 * last colour it sent, and a later call in the same test may therefore expect no colour operation.
 * Table tests use a new port for each case. Whether a context and a parent are set decides if a
 * single line of text may be shortened.
 */
#include "host/ui/custom/InCustomGraphicsPort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "platform/hostsim/sdk/AGMGraphicsContextWith.h"
#include "tests/support/HostDriver.h"
#include "tests/support/TestPng.h"

namespace in_custom_graphics_port_test {

using hostsim::ui::DrawOp;
using hostsim::ui::kInterfaceColors;

// Keeps the order of the operations, since the tests compare whole sequences.
std::vector<std::string> Texts(const std::vector<DrawOp> &ops) {
    std::vector<std::string> out;
    for (const DrawOp &op : ops)
        out.push_back(op.ToString());
    return out;
}

std::string Color(int32_t hostColor) {
    const auto &c = kInterfaceColors[hostColor];
    return DrawOp{"setrgbcolor", {c.red, c.green, c.blue}}.ToString();
}

// A port over a recording, as a provider gets it inside or outside a draw pass.
class PortTest : public ::testing::Test {
protected:
    // Leaves the context and the parent unset, so a test starts outside a draw pass until it calls
    // InPass.
    void SetUp() override {
        port.m_port = &recording;
        port.m_frame = PMRect(0, 0, 200, 100);
    }
    void InPass() {
        port.m_context = &context;
        port.m_parent = host.Session();
    }
    // Hands over what was recorded since the last call and empties the recording, so a test can
    // check one step after another.
    std::vector<std::string> Take() { return Texts(recording.TakeOps()); }

    testsupport::HostDriver host;
    // Declared before the port and so destroyed after it, because the port is given its address.
    hostsim::ui::RecordingPort recording;
    AGMGraphicsContextWith context{nullptr, nullptr, nullptr};
    InCustomGraphicsPort port;
    const InRGBColor red{1, 0, 0};
    const InRGBColor blue{0, 0, 1};
};

TEST_F(PortTest, AColourIsSentOnlyWhenItChangesAndTheCacheIgnoresThePort) {
    port.SetColor(red);
    // The comparison has a tolerance: a difference of 1e-9 counts as the same red and sends
    // nothing.
    port.SetColor(InRGBColor{1 - 1e-9, 1e-9, 0});
    // Set on the port behind the cache's back: the next red is still suppressed.
    recording.setrgbcolor(0, 1, 0);
    port.SetColor(red);
    port.SetColor(blue);
    EXPECT_EQ(Take(), (std::vector<std::string>{"setrgbcolor 1 0 0", "setrgbcolor 0 1 0", "setrgbcolor 0 0 1"}));
}

TEST_F(PortTest, TheFirstColourIsSentEvenWhenItIsTheInitialWhite) {
    // The cache must not treat its starting value as already sent, or a port that begins with
    // another colour would keep it.
    port.SetColor(InRGBColor{1, 1, 1});
    port.SetColor(InRGBColor{1, 1, 1});
    EXPECT_EQ(Take(), (std::vector<std::string>{"setrgbcolor 1 1 1"}));
}

TEST_F(PortTest, FrameRectDashesOnlyWhenAskedAndRestoresTheLineWidth) {
    port.FrameRect(red, PMRect(1, 2, 30, 40), 2.5, 0);
    EXPECT_EQ(Take(), (std::vector<std::string>{"setrgbcolor 1 0 0", "setlinewidth 2.5", "rectstroke 1 2 30 40",
                                                "setlinewidth 1"}));
    // No colour is expected here, as red is still cached from the first call. The line width is
    // set and put back even though it is 1 already, and the dash is cleared last so that later
    // strokes are solid.
    port.FrameRect(red, PMRect(1, 2, 30, 40), 1, 3);
    EXPECT_EQ(Take(), (std::vector<std::string>{"setdash 1 3 0", "setlinewidth 1", "rectstroke 1 2 30 40",
                                                "setlinewidth 1", "setdash 0 0"}));
}

TEST_F(PortTest, LinesAndFilledRectanglesUseTheCachedColour) {
    port.DrawLine(red, PMPoint(0, 1), PMPoint(10, 1));
    // The overload without a colour draws in whatever was set last, here red.
    port.DrawLine(PMPoint(0, 5), PMPoint(10, 5));
    port.FillRect(blue, PMRect(0, 0, 5, 5));
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"setrgbcolor 1 0 0", "moveto 0 1", "lineto 10 1", "stroke", "moveto 0 5",
                                        "lineto 10 5", "stroke", "setrgbcolor 0 0 1", "rectfill 0 0 5 5"}));
}

TEST_F(PortTest, AnOvalIsFourCurvesFilledThenOutlined) {
    // The path starts at the middle of the bottom side and returns there. The control points lie
    // 4/9 of a half axis away from the middle: 18 + 8 = 26 across and 36 + 16 = 52 down. The fill
    // goes first, so that it does not cover the inner half of the outline.
    port.DrawOval(red, blue, PMRect(0, 0, 36, 72));
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"newpath", "moveto 18 72", "curveto 26 72 36 52 36 36",
                                        "curveto 36 20 26 0 18 0", "curveto 10 0 0 20 0 36", "curveto 0 52 10 72 18 72",
                                        "closepath", "setrgbcolor 0 0 1", "fill", "setrgbcolor 1 0 0", "stroke"}));
    port.FrameOval(blue, PMRect(0, 0, 36, 72));
    const auto framed = Take();
    // Seven path operations (new path, move, four curves, close) plus the colour and the stroke.
    // The blue is sent again because DrawOval ended with the red outline.
    ASSERT_EQ(framed.size(), 9u);
    EXPECT_EQ(framed[7], "setrgbcolor 0 0 1");
    EXPECT_EQ(framed[8], "stroke");
}

TEST_F(PortTest, TrianglesPointTheWayTheirDirectionSays) {
    struct Case {
        int32_t direction;
        std::vector<std::string> path;
    };
    // With y growing downwards, the tip is at the top for 0, the bottom for 1, the left for 2 and
    // the right for 3. The tip sits at the middle of its side: 20 between 10 and 30.
    const Case cases[] = {
        {0, {"moveto 20 10", "lineto 10 30", "lineto 30 30", "lineto 20 10"}},
        {1, {"moveto 10 10", "lineto 20 30", "lineto 30 10", "lineto 10 10"}},
        {2, {"moveto 10 20", "lineto 30 30", "lineto 30 10", "lineto 10 20"}},
        {3, {"moveto 10 10", "lineto 10 30", "lineto 30 20", "lineto 10 10"}},
    };
    for (const Case &c : cases) {
        InCustomGraphicsPort fresh;
        fresh.m_port = &recording;
        fresh.DrawTriangle(red, blue, PMRect(10, 10, 30, 30), c.direction);
        std::vector<std::string> expected = c.path;
        // No new path first; filled, then outlined.
        expected.insert(expected.end(), {"closepath", "setrgbcolor 0 0 1", "fill", "setrgbcolor 1 0 0", "stroke"});
        EXPECT_EQ(Take(), expected) << "direction " << c.direction;
    }
}

TEST_F(PortTest, ADiamondRunsThroughTheMidpointsOfTheSides) {
    // The four corners are (10, 10), (20, 5), (10, 0) and (0, 5), starting from the middle of the
    // bottom side. As with the triangles, no new path is opened first.
    port.DrawDiamond(red, blue, PMRect(0, 0, 20, 10));
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"moveto 10 10", "lineto 20 5", "lineto 10 0", "lineto 0 5", "lineto 10 10",
                                        "closepath", "setrgbcolor 0 0 1", "fill", "setrgbcolor 1 0 0", "stroke"}));
    port.FrameDiamond(blue, PMRect(0, 0, 20, 10));
    EXPECT_EQ(Take().back(), "stroke");
}

TEST_F(PortTest, TheSortMarkerSitsTwoUnitsInFromTheRightAndPointsUpWhenAscending) {
    // The marker is 8 wide and 4 high: its right edge is 100 - 2 = 98 and its left 98 - 8 = 90.
    // Ascending puts the tip at y 5 above a base at 9.
    port.DrawSortMarker(red, PMRect(0, 0, 100, 20), 1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"setrgbcolor 1 0 0", "newpath", "moveto 90 9", "lineto 98 9",
                                                "lineto 94 5", "lineto 90 9", "fill"}));
    // Descending swaps the two heights, with the base at 5 and the tip at 9. The colour is still
    // cached, so only the path and the fill are recorded.
    port.DrawSortMarker(red, PMRect(0, 0, 100, 20), 0);
    EXPECT_EQ(Take(), (std::vector<std::string>{"newpath", "moveto 90 5", "lineto 98 5", "lineto 94 9", "lineto 90 5",
                                                "fill"}));
}

TEST_F(PortTest, InterfaceColoursMapToTheHostsNumbers) {
    // The index is the port's colour number, the value the host's. Two pairs share a host colour:
    // 1 and 8 use 0, 7 and 9 use 3.
    const int32_t host[10] = {9, 0, 16, 12, 17, 10, 1, 3, 0, 3};
    for (uint32_t i = 0; i < 10; ++i) {
        // No channel of a host colour should be negative, so a number that left the colour
        // untouched would show up.
        InRGBColor c{-1, -1, -1};
        InCustomGraphicsPort::GetUIColor(i, c);
        EXPECT_EQ(c.red, kInterfaceColors[host[i]].red) << i;
        EXPECT_EQ(c.green, kInterfaceColors[host[i]].green) << i;
        EXPECT_EQ(c.blue, kInterfaceColors[host[i]].blue) << i;
    }
    InRGBColor unchanged{0.25, 0.5, 0.75};
    // The first number past the table leaves the caller's colour as it was, so callers have to
    // fill it beforehand if the number may be out of range.
    InCustomGraphicsPort::GetUIColor(10, unchanged);
    EXPECT_EQ(unchanged.red, 0.25);
    EXPECT_EQ(unchanged.green, 0.5);
    EXPECT_EQ(unchanged.blue, 0.75);
    EXPECT_TRUE(recording.GetOps().empty());
}

TEST_F(PortTest, EraseAndDimGoToTheInterfaceUtilities) {
    port.EraseBackground(PMRect(1, 2, 3, 4));
    port.DimRect(PMRect(5, 6, 7, 8));
    EXPECT_EQ(Take(), (std::vector<std::string>{"erase 0 1 2 3 4", "dim 5 6 7 8 0.5"}));
}

// Text: 6.0 per unit, 7.0 bold, lines 12.0 high (the host's fixed metrics).
struct LineCase {
    const char16_t *text;
    PMRect rect;
    int32_t horizontal;
    bool inPass;
    std::string shown;
};

// Without wrapping, horizontal 1 is left, 2 is right, and both 0 and 3 are centred. "abcd"
// measures 4 * 6 = 24, so in 10 to 110 it starts at 10 + (100 - 24) / 2 = 48 centred and at 110 -
// 24 = 86 on the right. "abc..." takes 36 of 40 but still starts at 0. Three dots need 18, which
// in a width of 15 gives -1.5 centred and -3 on the right.
TEST_F(PortTest, SingleLinesAreAlignedAndShortenedOnlyInADrawPass) {
    const LineCase cases[] = {
        {u"abcd", PMRect(10, 0, 110, 20), 0, false, "show 48 20 4 1 0 0 \"abcd\""},
        {u"abcd", PMRect(10, 0, 110, 20), 3, true, "show 48 20 4 1 0 0 \"abcd\""},
        {u"abcd", PMRect(10, 0, 110, 20), 2, true, "show 86 20 4 1 0 0 \"abcd\""},
        {u"abcd", PMRect(10, 0, 110, 20), 1, true, "show 10 20 4 1 0 0 \"abcd\""},
        // Shortened by the host's ellipsis: left-aligned whatever the alignment.
        {u"abcdefghij", PMRect(0, 0, 40, 20), 2, true, "show 0 20 6 1 0 0 \"abc...\""},
        // Too narrow for the ellipsis: three dots, aligned as measured.
        {u"abcdefghij", PMRect(0, 0, 15, 20), 0, true, "show -1.5 20 3 1 0 0 \"...\""},
        {u"abcdefghij", PMRect(0, 0, 15, 20), 2, true, "show -3 20 3 1 0 0 \"...\""},
        // Outside a pass nothing is shortened.
        {u"abcdefghij", PMRect(0, 0, 40, 20), 0, false, "show -10 20 10 1 0 0 \"abcdefghij\""},
    };
    for (const LineCase &c : cases) {
        // A new port has no font or colour cached, so each case expects both to be sent before the
        // text.
        InCustomGraphicsPort fresh;
        fresh.m_port = &recording;
        // Context and parent are set together; with neither, the text is shown at full length,
        // even past the rectangle: (40 - 60) / 2 = -10.
        if (c.inPass) {
            fresh.m_context = &context;
            fresh.m_parent = host.Session();
        }
        fresh.DrawText(red, c.rect, ZTWString(c.text), c.horizontal, 2, 0, 0);
        EXPECT_EQ(Take(), (std::vector<std::string>{"selectfont 0 10 \"Tahoma\"", "setrgbcolor 1 0 0", c.shown}))
            << std::string(c.text, c.text + 0) << c.shown;
    }
}

TEST_F(PortTest, BoldTextIsMeasuredBoldAndTheRegularFontComesBack) {
    // Two bold characters measure 14, so the right-aligned text starts at 100 - 14 = 86; measured
    // regular it would be 88. The regular font is selected again at the end, so the next text does
    // not come out bold.
    port.DrawText(red, PMRect(0, 0, 100, 20), ZTWString(u"ab"), 2, 0, 1, 0);
    EXPECT_EQ(Take(), (std::vector<std::string>{"selectfont 2 10 \"Tahoma\"", "setrgbcolor 1 0 0",
                                                "show 86 20 2 1 0 0 \"ab\"", "selectfont 0 10 \"Tahoma\""}));
}

TEST_F(PortTest, EmptyTextDrawsNothingAtAll) {
    InPass();
    // Bold and wrapping are asked for as well, to show that the empty text returns before a font
    // or colour is sent.
    port.DrawText(red, PMRect(0, 0, 100, 20), ZTWString(), 0, 0, 1, 1);
    EXPECT_TRUE(recording.GetOps().empty());
}

struct WrapCase {
    const char16_t *text;
    PMRect rect;
    int32_t horizontal, vertical, style;
    std::vector<std::string> ops;
};

// With wrapping, horizontal 0 means left, unlike for a single line; 2 is right and 3 centred. The
// first line is measured bold even when shown regular, so centred it starts at (100 - 98) / 2 = 1,
// while the second, 5 * 6 = 30 wide with its trailing blank, starts at 35. The long word becomes
// "abcd...", 7 * 7 = 49 of 50. With the bottom at 24, the second baseline at 24 is left out.
TEST_F(PortTest, WrappedTextBreaksAtBlanksLineByLine) {
    const WrapCase cases[] = {
        // The first line is measured bold: 14 units of 7 fill 98 of 100.
        {u"aaaa bbbb cccc dddd",
         PMRect(0, 0, 100, 100),
         0,
         1,
         0,
         {"selectfont 0 10 \"Tahoma\"", "setrgbcolor 1 0 0", "show 0 12 14 1 0 0 \"aaaa bbbb cccc\"",
          "show 0 24 5 1 0 0 \"dddd \""}},
        // Vertical 2 starts one line further down.
        {u"aaaa bbbb cccc dddd",
         PMRect(0, 0, 100, 100),
         0,
         2,
         0,
         {"selectfont 0 10 \"Tahoma\"", "setrgbcolor 1 0 0", "show 0 24 14 1 0 0 \"aaaa bbbb cccc\"",
          "show 0 36 5 1 0 0 \"dddd \""}},
        // Right-aligned and centred lines; bold only on the first line.
        {u"aaaa bbbb cccc dddd",
         PMRect(0, 0, 100, 100),
         2,
         1,
         1,
         {"selectfont 2 10 \"Tahoma\"", "setrgbcolor 1 0 0", "show 2 12 14 1 0 0 \"aaaa bbbb cccc\"",
          "selectfont 0 10 \"Tahoma\"", "show 70 24 5 1 0 0 \"dddd \""}},
        {u"aaaa bbbb cccc dddd",
         PMRect(0, 0, 100, 100),
         3,
         1,
         0,
         {"selectfont 0 10 \"Tahoma\"", "setrgbcolor 1 0 0", "show 1 12 14 1 0 0 \"aaaa bbbb cccc\"",
          "show 35 24 5 1 0 0 \"dddd \""}},
        // A word wider than the rectangle is shortened, not broken.
        {u"abcdefghijkl mn",
         PMRect(0, 0, 50, 100),
         0,
         1,
         0,
         {"selectfont 0 10 \"Tahoma\"", "setrgbcolor 1 0 0", "show 0 12 7 1 0 0 \"abcd...\"",
          "show 0 24 3 1 0 0 \"mn \""}},
        // A line whose baseline reaches the bottom is not shown.
        {u"aaaa bbbb cccc dddd",
         PMRect(0, 0, 100, 24),
         0,
         1,
         0,
         {"selectfont 0 10 \"Tahoma\"", "setrgbcolor 1 0 0", "show 0 12 14 1 0 0 \"aaaa bbbb cccc\""}},
    };
    for (const WrapCase &c : cases) {
        InCustomGraphicsPort fresh;
        fresh.m_port = &recording;
        // The port has no context here, so the shortening of a wide word does not depend on a draw
        // pass when text is wrapped.
        fresh.DrawText(red, c.rect, ZTWString(c.text), c.horizontal, c.vertical, c.style, 1);
        EXPECT_EQ(Take(), c.ops) << "horizontal " << c.horizontal << " vertical " << c.vertical;
    }
}

// A one-colour bitmap of the given size, loaded from PNG data in memory. The data ends with the
// constructor while the bitmap is drawn later. Tests must check that loaded is 0 before drawing;
// -1 means the load was never reached.
struct Bitmap {
    Bitmap(int width, int height, bool alpha) {
        const std::vector<uint8_t> png = testsupport::OneColourPng(width, height, 0.2, 0.4, 0.6, alpha ? 0.5 : 1.0);
        ref.Attach(new ZTBitMap);
        loaded = BitmapLoadMemory(png.data(), static_cast<int32_t>(png.size()), &ref);
    }
    ~Bitmap() {
        // Release comes first, while the ref still holds the bitmap; after Detach there would be
        // nothing to release through it.
        ref.Release();
        ref.Detach();
    }
    ZTBitMapRef ref;
    int32_t loaded = -1;
};

TEST_F(PortTest, BitmapsAreScaledToFitAndCentred) {
    Bitmap wide(100, 50, false);
    ASSERT_EQ(wide.loaded, 0);
    // The smaller of the two ratios wins, which keeps the shape: min(50 / 100, 50 / 50) = 0.5. The
    // picture is then 25 high and sits (50 - 25) / 2 = 12.5 down.
    port.DrawBitmap(PMRect(0, 0, 50, 50), wide.ref, 0);
    // Small pictures are enlarged too: min(400 / 100, 100 / 50) = 2 makes it 200 wide, placed at
    // 10 + (400 - 200) / 2 = 110.
    port.DrawBitmap(PMRect(10, 10, 410, 110), wide.ref, 0);
    // Alpha asked for an image without it: drawn opaque.
    port.DrawBitmap(PMRect(0, 0, 100, 50), wide.ref, 1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"drawimage 0.5 0 0 0.5 0 12.5 0 image 100x50 bpp 3 cs 1",
                                                "drawimage 2 0 0 2 110 10 0 image 100x50 bpp 3 cs 1",
                                                "drawimage 1 0 0 1 0 0 0 image 100x50 bpp 3 cs 1"}));
    Bitmap veiled(20, 40, true);
    ASSERT_EQ(veiled.loaded, 0);
    // The same image is drawn with its alpha as four bytes a pixel and, when alpha is not asked
    // for, as three.
    port.DrawBitmap(PMRect(0, 0, 20, 40), veiled.ref, 1);
    port.DrawBitmap(PMRect(0, 0, 20, 40), veiled.ref, 0);
    EXPECT_EQ(Take(), (std::vector<std::string>{"drawimage 1 0 0 1 0 0 0 image 20x40 bpp 4 cs 17",
                                                "drawimage 1 0 0 1 0 0 0 image 20x40 bpp 3 cs 1"}));
    // A ref without a bitmap has no size to scale by, and the call draws nothing.
    ZTBitMapRef empty;
    port.DrawBitmap(PMRect(0, 0, 20, 40), empty, 0);
    EXPECT_TRUE(recording.GetOps().empty());
}

} // namespace in_custom_graphics_port_test
