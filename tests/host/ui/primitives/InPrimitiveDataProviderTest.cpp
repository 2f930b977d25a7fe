// The primitive view's provider on a bare object (no panel): keyed copies of the primitives, the
// bounds they span, the one-cell grid and the fit of the primitives into the cell 5 points in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ui/custom/InCustomGraphicsPort.h"
#include "host/ui/primitives/InPrimitiveDataProvider.h"
#include "host/ui/primitives/IxPrimitiveImplRoutines.h"
#include "ix/window/IxPrimitiveOval.h"
#include "ix/window/IxPrimitiveRect.h"
#include "platform/hostsim/ui/RecordingPort.h"
#include "tests/support/ScopedSlot.h"

namespace in_primitive_data_provider_test {

// An object without interfaces: the provider's widget questions find nothing.
class Bare : public IPMUnknown {
public:
    IPMUnknown *QueryInterface(PMIID) const override { return nullptr; }
    void AddRef() const override {}
    void Release() const override {}
};

std::vector<std::string> Texts(const std::vector<hostsim::ui::DrawOp> &ops) {
    std::vector<std::string> out;
    for (const auto &op : ops)
        out.push_back(op.ToString());
    return out;
}

class PrimitiveProviderTest : public ::testing::Test {
protected:
    std::vector<std::string> DrawInto(const PMRect &cell) {
        hostsim::ui::RecordingPort recording;
        InCustomGraphicsPort port;
        port.m_port = &recording;
        provider.DrawCell(port, 0, 0, cell, cell);
        return Texts(recording.TakeOps());
    }
    ZTRealRect Bounds() {
        ZTRealRect r;
        provider.GetBounds(r);
        return r;
    }
    static IxPrimitiveRect Outline(const ZTRealRect &frame) {
        IxPrimitiveRect rect(frame);
        rect.SetOutlineOnly(1);
        rect.SetForeColor(IxRgbColor(0.0, 0.0, 0.0));
        return rect;
    }

    testsupport::ScopedSlot<IxPrimitiveHost> slot{IxPrimitiveHostSlot, IxPrimitiveImplRoutines};
    Bare boss;
    InPrimitiveDataProvider provider{&boss};
};

TEST_F(PrimitiveProviderTest, TheGridIsOneCellThatNeverScrolls) {
    EXPECT_EQ(provider.GetRowCount(), 1);
    EXPECT_EQ(provider.GetColumnCount(), 1);
    int32_t first = 7, bound = 7;
    EXPECT_EQ(provider.GetScrollRows(first, bound), 0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(bound, 0);
    EXPECT_EQ(provider.GetScrollX(), 0.0);
    EXPECT_EQ(provider.GetScrollBarSize(), 15.0);
    EXPECT_EQ(provider.GetAreaState(), 1) << "no drawing area: the default state";
    provider.SetAttached(1);
    EXPECT_EQ(provider.IsAttached(), 1);
}

TEST_F(PrimitiveProviderTest, PrimitivesAreCopiedKeyedAndWidenTheBounds) {
    IxPrimitiveRect a(ZTRealRect(10, 10, 50, 30));
    ASSERT_EQ(provider.AddPrimitive(1, &a), 0);
    a.SetFrame(ZTRealRect(0, 0, 1, 1));
    EXPECT_EQ(Bounds(), ZTRealRect(10, 10, 50, 30)) << "the caller's primitive stays the caller's";

    IxPrimitiveOval b(5, 5);
    ASSERT_EQ(provider.AddPrimitive(2, &b), 0);
    EXPECT_EQ(provider.GetPrimitiveCount(), 2);
    EXPECT_EQ(Bounds(), ZTRealRect(0, 0, 50, 30));

    // The same key again replaces the primitive; with others present the bounds only widen.
    IxPrimitiveRect c(ZTRealRect(20, 20, 60, 40));
    ASSERT_EQ(provider.AddPrimitive(1, &c), 0);
    EXPECT_EQ(provider.GetPrimitiveCount(), 2);
    EXPECT_EQ(Bounds(), ZTRealRect(0, 0, 60, 40));

    provider.RemovePrimitive(99);
    EXPECT_EQ(provider.GetPrimitiveCount(), 2) << "an unknown key changes nothing";
    provider.RemovePrimitive(2);
    EXPECT_EQ(provider.GetPrimitiveCount(), 1);
    EXPECT_EQ(Bounds(), ZTRealRect(0, 0, 60, 40)) << "removing does not shrink";

    // The only primitive replaced: the bounds become the new one's rectangle.
    IxPrimitiveRect d(ZTRealRect(1, 2, 3, 4));
    ASSERT_EQ(provider.AddPrimitive(1, &d), 0);
    EXPECT_EQ(provider.GetPrimitiveCount(), 1);
    EXPECT_EQ(Bounds(), ZTRealRect(1, 2, 3, 4));

    provider.RemoveAllPrimitives();
    EXPECT_EQ(provider.GetPrimitiveCount(), 0);
    EXPECT_EQ(Bounds(), ZTRealRect(1, 2, 3, 4)) << "kept until the next first addition";
    ASSERT_EQ(provider.AddPrimitive(5, &c), 0);
    EXPECT_EQ(Bounds(), ZTRealRect(20, 20, 60, 40));

    EXPECT_NE(provider.AddPrimitive(6, nullptr), 0);
    EXPECT_EQ(provider.GetPrimitiveCount(), 1);
}

TEST_F(PrimitiveProviderTest, PrimitivesAreFittedIntoTheCellFivePointsIn) {
    // Spanning (0, 0)-(200, 100) in a 110 x 110 cell: drawn into (5, 30)-(105, 80).
    const IxPrimitiveRect whole = Outline(ZTRealRect(0, 0, 200, 100));
    const IxPrimitiveRect quarter = Outline(ZTRealRect(100, 50, 200, 100));
    ASSERT_EQ(provider.AddPrimitive(1, &whole), 0);
    ASSERT_EQ(provider.AddPrimitive(2, &quarter), 0);
    const std::vector<std::string> expected = {"setrgbcolor 0 0 0", "setlinewidth 1", "rectstroke 5 30 105 80",
                                               "setlinewidth 1",    "setlinewidth 1", "rectstroke 55 55 105 80",
                                               "setlinewidth 1"};
    EXPECT_EQ(DrawInto(PMRect(0, 0, 110, 110)), expected);
    // A second pass maps from where the caller placed them, not from where the last pass left them.
    EXPECT_EQ(DrawInto(PMRect(0, 0, 110, 110)), expected);

    // Taller than wide: the height fits, centred across.
    provider.RemoveAllPrimitives();
    const IxPrimitiveRect tall = Outline(ZTRealRect(0, 0, 50, 100));
    ASSERT_EQ(provider.AddPrimitive(1, &tall), 0);
    const auto ops = DrawInto(PMRect(0, 0, 110, 110));
    ASSERT_GE(ops.size(), 3u);
    EXPECT_EQ(ops[2], "rectstroke 30 5 80 105");
    // Wide but the cell is flatter still: scaled down to the target's height.
    provider.RemoveAllPrimitives();
    const IxPrimitiveRect wide = Outline(ZTRealRect(0, 0, 100, 50));
    ASSERT_EQ(provider.AddPrimitive(1, &wide), 0);
    const auto flat = DrawInto(PMRect(0, 0, 210, 30));
    ASSERT_GE(flat.size(), 3u);
    EXPECT_EQ(flat[2], "rectstroke 85 5 125 25") << "20 high, 40 wide, centred on the 200-wide target";
}

TEST_F(PrimitiveProviderTest, NothingIsDrawnWhileTheBoundsHaveNoHeight) {
    const IxPrimitiveRect line = Outline(ZTRealRect(0, 10, 100, 10));
    ASSERT_EQ(provider.AddPrimitive(1, &line), 0);
    EXPECT_TRUE(DrawInto(PMRect(0, 0, 110, 110)).empty());
}

} // namespace in_primitive_data_provider_test
