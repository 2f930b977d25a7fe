// One thumbnail cell drawn into a recording port: the picture fitted into its well, the marker
// and the caption, extra lines above it, and the item's copy, reset and default state.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/core/container/ZTWStrArr.h"
#include "host/ui/controls/IxImageListItemImpl.h"
#include "host/ui/controls/IxImageListItemImplRoutines.h"
#include "ix/objects/IxRgbColor.h"
#include "ix/window/IxImageListItem.h"
#include "platform/sys/ModuleImageResources.h"
#include "tests/support/ScopedSlot.h"
#include "host/ui/custom/InCustomGraphicsPort.h"
#include "platform/hostsim/ui/HostDrawing.h"
#include "platform/hostsim/ui/RecordingPort.h"
#include "tests/support/HostDriver.h"
#include "tests/support/TestPng.h"

namespace ix_image_list_item_impl_test {

// A PNG of one colour loaded into a bitmap.
struct Picture {
    Picture(int width, int height) {
        const std::vector<uint8_t> png = testsupport::OneColourPng(width, height, 0.0, 0.0, 0.0);
        ref.Attach(new ZTBitMap);
        loaded = BitmapLoadMemory(png.data(), static_cast<int32_t>(png.size()), &ref);
    }
    ~Picture() {
        ref.Release();
        ref.Detach();
    }
    ZTBitMapRef ref;
    int32_t loaded = -1;
};

class IxImageListItemImplTest : public ::testing::Test {
protected:
    void SetUp() override {
        port.m_port = &recording;
        port.m_frame = PMRect(0, 0, 100, 120);
    }
    std::vector<std::string> Draw(IxImageListItemImpl &item) {
        item.Draw(port);
        std::vector<std::string> out;
        for (const hostsim::ui::DrawOp &op : recording.TakeOps())
            out.push_back(op.ToString());
        return out;
    }
    static bool Has(const std::vector<std::string> &ops, const std::string &part) {
        return std::any_of(ops.begin(), ops.end(), [&](const std::string &l) { return l.find(part) != l.npos; });
    }

    testsupport::HostDriver host;
    hostsim::ui::RecordingPort recording;
    InCustomGraphicsPort port;
};

// Cell 100 x 120 with two extra lines: the well's bottom margin is 39, the picture box 84 x 70; a
// 200 x 100 picture becomes 84 x 42, 14 below the box's top.
TEST_F(IxImageListItemImplTest, ThePictureFitsItsWellAndTheTextsStandInLines) {
    Picture wide(200, 100);
    ASSERT_EQ(wide.loaded, 0);
    IxImageListItemImpl item;
    item.SetPicture(wide.ref);
    item.SetCaption(ZTWString(u"cap"));
    item.AddExtraLine(ZTWString(u"one"));
    item.AddExtraLine(ZTWString());
    const std::vector<std::string> ops = Draw(item);
    EXPECT_TRUE(Has(ops, "drawimage 0.42 0 0 0.42 8 22 ")) << ::testing::PrintToString(ops);
    EXPECT_TRUE(Has(ops, "rectfill 7 7 7 79")) << "the well's left line";
    EXPECT_TRUE(Has(ops, "show 7 114 3 1 0 0 \"cap\"")) << "the caption's baseline 4 above a's bottom";
    EXPECT_TRUE(Has(ops, "show 7 90 3 1 0 0 \"one\""));
    EXPECT_TRUE(Has(ops, "show 7 102 1 1 0 0 \" \"")) << "an empty line shows a blank";
}

TEST_F(IxImageListItemImplTest, AMarkerOfAnotherKindTakesColourSixAndMovesTheCaption) {
    IxImageListItemImpl item;
    item.SetCaption(ZTWString(u"cap"));
    item.SetMarker(2, IxRgb());
    const std::vector<std::string> ops = Draw(item);
    const hostsim::ui::InterfaceColor &six = hostsim::ui::kInterfaceColors[6];
    const std::string colour = hostsim::ui::DrawOp{"setrgbcolor", {six.red, six.green, six.blue}}.ToString();
    const auto square = std::find(ops.begin(), ops.end(), "rectfill 7 106 15 114");
    ASSERT_NE(square, ops.end()) << ::testing::PrintToString(ops);
    EXPECT_NE(std::find(ops.begin(), square, colour), square) << "filled in colour 6";
    EXPECT_TRUE(Has(ops, "show 17 114 3 1 0 0 \"cap\""));
    EXPECT_FALSE(Has(ops, "drawimage")) << "no picture";
}

TEST_F(IxImageListItemImplTest, CopiesResetsAndTheDefaultState) {
    IxImageListItemImpl item;
    EXPECT_EQ(item.IsDefault(), 1);
    item.AddExtraLine(ZTWString(u"x"));
    EXPECT_EQ(item.IsDefault(), 0) << "one extra line is a change";
    item.SetCrossedOut(1);
    std::unique_ptr<ZTDrawPrimitive> copy(item.Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->IsDefault(), 0);
    const std::vector<std::string> ops = Draw(static_cast<IxImageListItemImpl &>(*copy));
    EXPECT_TRUE(Has(ops, "setrgbcolor 1 0 0")) << "the copy is crossed out too";
    EXPECT_TRUE(Has(ops, "setlinewidth 3"));
    item.Reset();
    EXPECT_EQ(item.IsDefault(), 1);
}

// The badge stands at the bottom right and shortens the caption by 10; a badge whose resource is
// missing is skipped and the rest of the cell is drawn.
TEST_F(IxImageListItemImplTest, TheBadgeIsDrawnFromTheSharedStoreOrSkipped) {
    const uint8_t bgra[] = {0, 0, 255, 255, 0, 255, 0, 255};
    psys::RegisterModuleBitmap(3201, 2, 1, 32, bgra);
    IxImageListItemImpl item;
    item.SetCaption(ZTWString(u"cap"));
    item.SetBadge(3201);
    std::vector<std::string> ops = Draw(item);
    // The box is (88, 106)-(96, 114); the port fits the 2 x 1 bitmap into it, centred.
    EXPECT_TRUE(Has(ops, "drawimage 4 0 0 4 88 108 ")) << ::testing::PrintToString(ops);
    EXPECT_TRUE(Has(ops, "show 7 114 3 1 0 0 \"cap\""));

    item.SetBadge(3202);
    ops = Draw(item);
    EXPECT_FALSE(Has(ops, "drawimage")) << ::testing::PrintToString(ops);
    EXPECT_TRUE(Has(ops, "show 7 114 3 1 0 0 \"cap\"")) << "the caption is still drawn";
    psys::RemoveRegisteredModuleImageResources();
}

// The framework's item reaches this implementation through the start-up routines.
TEST_F(IxImageListItemImplTest, TheFrameworkItemStoresIntoTheHostItem) {
    testsupport::ScopedSlot<IxImageListItemHost> slot{IxImageListItemHostSlot, IxImageListItemImplRoutines};
    IxImageListItem item;
    ASSERT_NE(item.GetImpl(), nullptr);
    EXPECT_EQ(item.GetLineHeight(), 12);
    ZTWStrArr lines;
    ASSERT_EQ(lines.Add(ZTWString(u"one")), 0);
    item.SetTextLines(lines);
    item.SetTextLines(lines);
    item.SetCaption(ZTWString(u"cap"));
    item.SetMarkerKind(3);
    item.SetMarkerColor(IxRgbColor(0.0, 1.0, 0.0));
    const std::vector<std::string> ops = Draw(static_cast<IxImageListItemImpl &>(*item.GetImpl()));
    EXPECT_TRUE(Has(ops, "setrgbcolor 0 1 0")) << ::testing::PrintToString(ops);
    EXPECT_TRUE(Has(ops, "rectfill 7 106 15 114")) << "the marker square in its colour";
    EXPECT_TRUE(Has(ops, "show 17 114 3 1 0 0 \"cap\""));
    // Setting the lines again replaces them: one line, so it stands 12 above the caption.
    EXPECT_TRUE(Has(ops, "show 7 102 3 1 0 0 \"one\""));
    EXPECT_FALSE(Has(ops, "show 7 90 "));
}

} // namespace ix_image_list_item_impl_test
