// What a replay of a recording shows: the pictures drawn with their own pixels, the labels of
// plain widgets (never what an edit holds), and everything after a restore whose save came
// before the recording started.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/hostsim/ui/CairoPort.h"
#include "platform/hostsim/ui/RecordingPort.h"
#include "tests/platform/hostsim/HostUITestSupport.h"
#include "tests/support/HostDriver.h"

namespace recording_replay_test {

using hostsim::ui::DrawOp;

TEST(RecordingReplayTest, ARestoreWithoutItsSaveLeavesTheRestOfTheReplayDrawn) {
    // An offscreen's recording starts inside the state its drawer saved: it ends with that
    // restore alone.
    hostsim::ui::RecordingPort rec;
    rec.grestore();
    rec.setrgbcolor(1, 0, 0);
    rec.rectfill(PMRect(2, 2, 8, 8));
    hostsim::ui::CairoPort pixels(10, 10);
    hostsim::ui::Replay(rec.GetOps(), pixels);
    EXPECT_EQ(pixels.GetPixel(4, 4), 0xFFFF0000u);
}

TEST(RecordingReplayTest, AReplayedPictureShowsItsOwnPixels) {
    // Two by two, three bytes a pixel: red, green / blue, white.
    const uint8_t rows[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
    AGMImageRecord image;
    image.bounds[2] = 2;
    image.bounds[3] = 2;
    image.baseAddr = rows;
    image.byteWidth = 6;
    hostsim::ui::RecordingPort rec;
    rec.drawimage(&image, PMMatrix(1, 0, 0, 1, 3, 4), 0);
    ASSERT_EQ(rec.GetOps().size(), 1u);
    EXPECT_EQ(rec.GetOps()[0].ToString(), "drawimage 1 0 0 1 3 4 0 image 2x2 bpp 3 cs 0")
        << "the text form stays as it was";

    hostsim::ui::CairoPort pixels(8, 8);
    hostsim::ui::Replay(rec.GetOps(), pixels);
    EXPECT_EQ(pixels.GetPixel(3, 4), 0xFFFF0000u);
    EXPECT_EQ(pixels.GetPixel(4, 4), 0xFF00FF00u);
    EXPECT_EQ(pixels.GetPixel(3, 5), 0xFF0000FFu);
    EXPECT_EQ(pixels.GetPixel(4, 5), 0xFFFFFFFFu);
}

TEST(RecordingReplayTest, AWidgetsLabelIsRecordedAndReplayedButNotWhatAnEditHolds) {
    hostuitest::Host host;
    ASSERT_NE(host.driver.OpenDialog(hostuitest::kPlugIn, hostuitest::kDialogView), nullptr);
    IPMUnknown *window = host.driver.UseDialogWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(host.driver.Type(0xAD102, u"abc"));
    InterfacePtr<IControlView> view(window, IControlView::kDefaultIID);
    view->Invalidate();
    host.driver.RunUpdatePass();
    const std::vector<DrawOp> ops = host.driver.TakeDrawing(window);
    const auto widget = [&](WidgetID id) {
        auto it = std::find_if(ops.begin(), ops.end(), [&](const DrawOp &op) {
            return op.name == "widget" && !op.values.empty() && op.values[0] == double(id);
        });
        return it == ops.end() ? nullptr : &*it;
    };
    const DrawOp *check = widget(0xAD101);
    const DrawOp *edit = widget(0xAD102);
    ASSERT_NE(check, nullptr);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(check->text, u"Check");
    EXPECT_EQ(check->ToString(), "widget " + std::to_string(0xAD101) + " 10 10 100 26") << "the text form stays";
    EXPECT_TRUE(edit->text.empty());

    // The label is drawn in the widget's box; the edit's box stays empty.
    hostsim::ui::CairoPort pixels(static_cast<int32_t>(view->GetFrame().Width()),
                                  static_cast<int32_t>(view->GetFrame().Height()));
    hostsim::ui::Replay(ops, pixels);
    const auto anyDark = [&](int left, int top, int right, int bottom) {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                const uint32_t p = pixels.GetPixel(x, y);
                if (((p >> 16) & 0xFF) < 100 && ((p >> 8) & 0xFF) < 100 && (p & 0xFF) < 100)
                    return true;
            }
        return false;
    };
    EXPECT_TRUE(anyDark(10, 10, 100, 26));
    EXPECT_FALSE(anyDark(10, 40, 200, 60));
}

} // namespace recording_replay_test
