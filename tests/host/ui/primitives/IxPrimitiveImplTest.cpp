// The primitives drawn by their host implementations on a recording port: each kind calls the
// port operation it should with its colours, frame and settings (compared with the port called
// directly), the rectangle's fill rule, the bitmap's aspect fit, and the cell renderer's centring.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "host/ui/custom/InCustomGraphicsPort.h"
#include "host/ui/primitives/IxPrimitiveImpl.h"
#include "host/ui/primitives/IxPrimitiveImplRoutines.h"
#include "ix/window/IxPrimitiveBmp.h"
#include "ix/window/IxPrimitiveDiamond.h"
#include "ix/window/IxPrimitiveOval.h"
#include "ix/window/IxPrimitiveRect.h"
#include "ix/window/IxPrimitiveRender.h"
#include "ix/window/IxPrimitiveText.h"
#include "ix/window/IxPrimitiveTriangle.h"
#include "platform/hostsim/ui/RecordingPort.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestPng.h"

namespace ix_primitive_impl_test {

using hostsim::ui::DrawOp;

std::vector<std::string> Texts(const std::vector<DrawOp> &ops) {
    std::vector<std::string> out;
    for (const DrawOp &op : ops)
        out.push_back(op.ToString());
    return out;
}

const IxRgbColor kFore(1.0, 0.0, 0.0);
const IxRgbColor kBack(0.0, 0.0, 1.0);
const InRGBColor kForePort{1, 0, 0};
const InRGBColor kBackPort{0, 0, 1};

class PrimitiveDrawTest : public ::testing::Test {
protected:
    // What the primitive's implementation draws on a fresh port.
    std::vector<std::string> Drawn(IxPrimitive &primitive) {
        hostsim::ui::RecordingPort recording;
        InCustomGraphicsPort port;
        port.m_port = &recording;
        EXPECT_NE(primitive.GetImpl(), nullptr);
        if (primitive.GetImpl()) {
            EXPECT_EQ(primitive.GetImpl()->Draw(port), 0);
        }
        return Texts(recording.TakeOps());
    }
    // What the port draws when called directly.
    static std::vector<std::string> Direct(const std::function<void(InCustomGraphicsPort &)> &draw) {
        hostsim::ui::RecordingPort recording;
        InCustomGraphicsPort port;
        port.m_port = &recording;
        draw(port);
        return Texts(recording.TakeOps());
    }
    static void Colour(IxPrimitive &p) {
        p.SetForeColor(kFore);
        p.SetBackColor(kBack);
    }

    // The interface font comes from the host's session.
    testsupport::HostDriver host;
    testsupport::ScopedSlot<IxPrimitiveHost> slot{IxPrimitiveHostSlot, IxPrimitiveImplRoutines};
};

TEST_F(PrimitiveDrawTest, RectanglesAreFilledUnlessOutlinedOrEmptyAndAlwaysFramed) {
    IxPrimitiveRect rect(ZTRealRect(2, 3, 22, 13));
    Colour(rect);
    rect.SetLineWidth(2.0);
    rect.SetStyle(0x30004);
    const PMRect r(2, 3, 22, 13);
    EXPECT_EQ(Drawn(rect), Direct([&](InCustomGraphicsPort &p) {
                  p.FillRect(kBackPort, r);
                  p.FrameRect(kForePort, r, 2.0, 4);
              }));

    rect.SetOutlineOnly(1);
    const auto framedOnly = Direct([&](InCustomGraphicsPort &p) { p.FrameRect(kForePort, r, 2.0, 4); });
    EXPECT_EQ(Drawn(rect), framedOnly);

    IxPrimitiveRect flat(ZTRealRect(2, 3, 2, 13));
    Colour(flat);
    EXPECT_EQ(Drawn(flat),
              Direct([&](InCustomGraphicsPort &p) { p.FrameRect(kForePort, PMRect(2, 3, 2, 13), 1.0, 0); }))
        << "zero width: framed only, even without the flag";
    // Recorded, the fill is a rectfill in the back colour before the frame.
    rect.SetOutlineOnly(0);
    const auto ops = Drawn(rect);
    ASSERT_GE(ops.size(), 2u);
    EXPECT_EQ(ops[0], "setrgbcolor 0 0 1");
    EXPECT_EQ(ops[1], "rectfill 2 3 22 13");
}

TEST_F(PrimitiveDrawTest, ShapesUseTheFilledOrTheOutlinedPortOperation) {
    const PMRect r(0, 0, 20, 10);
    IxPrimitiveOval oval(20, 10);
    IxPrimitiveDiamond diamond(20, 10);
    IxPrimitiveTriangle triangle(20, 10);
    triangle.SetDirection(0x10002);
    for (IxPrimitive *p : std::vector<IxPrimitive *>{&oval, &diamond, &triangle})
        Colour(*p);
    EXPECT_EQ(Drawn(oval), Direct([&](InCustomGraphicsPort &p) { p.DrawOval(kForePort, kBackPort, r); }));
    EXPECT_EQ(Drawn(diamond), Direct([&](InCustomGraphicsPort &p) { p.DrawDiamond(kForePort, kBackPort, r); }));
    EXPECT_EQ(Drawn(triangle), Direct([&](InCustomGraphicsPort &p) { p.DrawTriangle(kForePort, kBackPort, r, 2); }));
    for (IxPrimitive *p : std::vector<IxPrimitive *>{&oval, &diamond, &triangle})
        p->SetOutlineOnly(1);
    EXPECT_EQ(Drawn(oval), Direct([&](InCustomGraphicsPort &p) { p.FrameOval(kForePort, r); }));
    EXPECT_EQ(Drawn(diamond), Direct([&](InCustomGraphicsPort &p) { p.FrameDiamond(kForePort, r); }));
    EXPECT_EQ(Drawn(triangle), Direct([&](InCustomGraphicsPort &p) { p.FrameTriangle(kForePort, r, 2); }));
    EXPECT_NE(Drawn(triangle), Direct([&](InCustomGraphicsPort &p) { p.FrameTriangle(kForePort, r, 0); }));
}

TEST_F(PrimitiveDrawTest, TextIsDrawnWithThePlacementOfItsFlags) {
    const PMRect r(0, 0, 100, 20);
    IxPrimitiveText text(ZTRealRect(0, 0, 100, 20), ZTWString(u"Label"));
    Colour(text);
    EXPECT_EQ(Drawn(text),
              Direct([&](InCustomGraphicsPort &p) { p.DrawText(kForePort, r, ZTWString(u"Label"), 1, 2, 0, 1); }));
    text.SetFlags(0x110);
    const auto placed = Drawn(text);
    EXPECT_EQ(placed,
              Direct([&](InCustomGraphicsPort &p) { p.DrawText(kForePort, r, ZTWString(u"Label"), 2, 1, 0, 1); }))
        << "bit 0x100 wins over 0x10";
    EXPECT_NE(placed,
              Direct([&](InCustomGraphicsPort &p) { p.DrawText(kForePort, r, ZTWString(u"Label"), 3, 1, 0, 1); }));
}

struct Bitmap {
    Bitmap(int width, int height) {
        const std::vector<uint8_t> png = testsupport::OneColourPng(width, height);
        ref.Attach(new ZTBitMap);
        loaded = BitmapLoadMemory(png.data(), static_cast<int32_t>(png.size()), &ref);
    }
    ~Bitmap() {
        ref.Release();
        ref.Detach();
    }
    ZTBitMapRef ref;
    int32_t loaded = -1;
};

TEST_F(PrimitiveDrawTest, BitmapsAreFittedIntoTheFrameKeepingTheirProportions) {
    Bitmap wide(100, 50), tall(50, 100), tiny(2, 2);
    ASSERT_EQ(wide.loaded, 0);
    ASSERT_EQ(tall.loaded, 0);
    ASSERT_EQ(tiny.loaded, 0);
    struct Case {
        const ZTBitMapRef *bitmap;
        ZTRealRect frame;
        PMRect fitted;
    };
    const Case cases[] = {
        {&wide.ref, ZTRealRect(0, 0, 20, 20), PMRect(0, 5, 20, 15)},
        {&tall.ref, ZTRealRect(10, 10, 30, 30), PMRect(15, 10, 25, 30)},
        {&wide.ref, ZTRealRect(0, 0, 40, 20), PMRect(0, 0, 40, 20)},
        // 7 high: 50 / (100 / 7) = 3.5 rounds to 4, top moves by (7 - 4) / 2 truncated.
        {&wide.ref, ZTRealRect(0, 0, 7, 7), PMRect(0, 1, 7, 5)},
    };
    for (const Case &c : cases) {
        IxPrimitiveBmp bmp(c.frame, *c.bitmap, 0);
        EXPECT_EQ(Drawn(bmp), Direct([&](InCustomGraphicsPort &p) { p.DrawBitmap(c.fitted, *c.bitmap, 1); }))
            << c.frame.left << " " << c.frame.top << " " << c.frame.right << " " << c.frame.bottom;
    }
    IxPrimitiveBmp small(ZTRealRect(0, 0, 1, 10), tiny.ref, 0);
    EXPECT_TRUE(Drawn(small).empty()) << "fitted into one point: nothing drawn";
    IxPrimitiveBmp none(ZTRealRect(0, 0, 20, 20), 0);
    EXPECT_TRUE(Drawn(none).empty());
    IxPrimitiveBmp flat(ZTRealRect(0, 0, 0, 20), wide.ref, 0);
    EXPECT_TRUE(Drawn(flat).empty()) << "a frame without width has nothing to fit into";

    // Recorded: the 100 x 50 bitmap at a fifth of its size, 5 points down.
    IxPrimitiveBmp first(ZTRealRect(0, 0, 20, 20), wide.ref, 0);
    EXPECT_EQ(Drawn(first), (std::vector<std::string>{"drawimage 0.2 0 0 0.2 0 5 0 image 100x50 bpp 3 cs 1"}));
}

TEST_F(PrimitiveDrawTest, TheRendererCentresItsPrimitiveInTheCellAndLeavesItThere) {
    IxPrimitiveRect rect(10, 10);
    Colour(rect);
    IxPrimitiveRender render(&rect);
    ASSERT_NE(render.GetImpl(), nullptr);
    hostsim::ui::RecordingPort recording;
    InCustomGraphicsPort port;
    port.m_port = &recording;
    render.Draw(100, 200, 30, 20, port);
    ZTRealRect frame;
    rect.GetFrame(frame);
    EXPECT_EQ(frame, ZTRealRect(110, 205, 120, 215));
    EXPECT_EQ(Texts(recording.TakeOps()), Direct([&](InCustomGraphicsPort &p) {
                  p.FillRect(kBackPort, PMRect(110, 205, 120, 215));
                  p.FrameRect(kForePort, PMRect(110, 205, 120, 215), 1.0, 0);
              }));
    // Halves are kept: an odd free width centres on a half point.
    IxPrimitiveOval oval(10, 10);
    render.SetPrimitive(&oval);
    render.Draw(0, 0, 15, 10, port);
    oval.GetFrame(frame);
    EXPECT_EQ(frame, ZTRealRect(2.5, 0, 12.5, 10));
    render.SetPrimitive(nullptr);
    (void)recording.TakeOps();
    render.Draw(0, 0, 15, 10, port);
    EXPECT_TRUE(recording.TakeOps().empty());
}

} // namespace ix_primitive_impl_test
