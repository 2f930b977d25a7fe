// The host's snapshots: page items drawn at a scale and resolution, the snapshot's port, and the
// JPEG that comes out, decoded again with Magick++.
#include <gtest/gtest.h>

#include <Magick++.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/hostsim/io/Snapshots.h"
#include "platform/hostsim/model/graphics/GraphicAttributes.h"
#include "platform/hostsim/model/graphics/Swatches.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/SnapshotUtils.h"
#include "platform/hostsim/sdk/StreamUtil.h"
#include "tests/support/HostDriver.h"

namespace snapshots_test {

using testsupport::HostDriver;

// The JPEG a snapshot writes, decoded.
Magick::Image Jpeg(SnapshotUtils &snapshot, ErrorCode &result) {
    std::unique_ptr<IXferBytes> bytes(StreamUtil::CreateMemoryBytes());
    std::string data;
    {
        InterfacePtr<IPMStream> stream(StreamUtil::CreateMemoryStreamWrite(bytes.get()));
        result = snapshot.ExportImageToJPEG(stream.get(), 0, 3);
    }
    bytes->Seek(0, IXferBytes::kSeekFromStart);
    char buffer[4096];
    for (uint32_t n; (n = bytes->Read(buffer, sizeof buffer)) > 0;)
        data.append(buffer, n);
    Magick::Image image;
    if (result == kSuccess)
        image.read(Magick::Blob(data.data(), data.size()));
    return image;
}

// The colour at a pixel, 0 to 255 each.
std::vector<int> Rgb(Magick::Image &image, size_t x, size_t y) {
    const Magick::ColorRGB c = image.pixelColor(x, y);
    return {static_cast<int>(c.red() * 255 + 0.5), static_cast<int>(c.green() * 255 + 0.5),
            static_cast<int>(c.blue() * 255 + 0.5)};
}

bool Near(const std::vector<int> &a, const std::vector<int> &b) {
    for (size_t i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > 24)
            return false;
    return true;
}

struct BlueFrame {
    BlueFrame() {
        doc = host.NewDocument("snap");
        frame = host.Frame(doc, host.LayerOf(doc), PMRect(100, 100, 172, 136)); // one inch by half
        const UID blue = hostsim::Swatches::AddColor(doc, u"Blue", 5, {0, 0, 1});
        EXPECT_TRUE(hostsim::SetItemFill(doc, frame, blue, 100));
    }
    HostDriver host;
    IDataBase *doc = nullptr;
    UID frame = kInvalidUID;
};

TEST(SnapshotsTest, AnItemSnapshotDecodesAtItsResolution) {
    BlueFrame t;
    struct Case {
        double resolution, minimum, scale;
        size_t width, height;
    };
    const std::vector<Case> cases = {
        {72, 72, 1, 72, 36},
        {200, 72, 1, 200, 100},
        {36, 72, 1, 72, 36},   // never below the minimum
        {72, 72, 0.5, 36, 18}, // the scale shrinks the picture
    };
    for (const Case &c : cases) {
        SnapshotUtils snapshot(UIDRef(t.doc, t.frame), c.scale, c.scale, c.resolution, c.minimum, 1, 2048, 0, 0, 0, 2,
                               7, 0, 0);
        ErrorCode result = kFailure;
        Magick::Image image = Jpeg(snapshot, result);
        ASSERT_EQ(result, kSuccess);
        EXPECT_EQ(image.magick(), "JPEG");
        EXPECT_EQ(image.columns(), c.width) << c.resolution;
        EXPECT_EQ(image.rows(), c.height) << c.resolution;
        EXPECT_NEAR(image.density().width(), std::max(c.resolution, c.minimum), 0.5);
        EXPECT_TRUE(Near(Rgb(image, c.width / 2, c.height / 2), {0, 0, 255})) << c.resolution;
    }
    const hostsim::SnapshotRecord &r = hostsim::Snapshots::Records().back();
    EXPECT_TRUE(r.itemForm);
    EXPECT_EQ(r.drawingFlags, 2048);
    EXPECT_EQ(r.transparency, 2);
    EXPECT_EQ(r.drawn, std::vector<UID>{t.frame});
}

TEST(SnapshotsTest, ARectangleSnapshotStartsWhiteAndTakesThePortAndTheItemsDrawn) {
    BlueFrame t;
    SnapshotUtils snapshot(PMRect(90, 90, 190, 140), PMMatrix(), UIDRef(t.doc, kInvalidUID), 1, 1, 72, 72, 1, 2048, 0,
                           0, 0, 2, 7, 0, 0);
    IGraphicsPort *port = snapshot.GetGraphicsPort();
    ASSERT_NE(port, nullptr);
    port->gsave();
    port->setcmykcolor(0, 0, 0, 0.3);
    port->rectfill(PMRect(90, 90, 100, 140)); // a grey band on the left
    port->grestore();
    EXPECT_TRUE(snapshot.Draw(UIDRef(t.doc, t.frame)));
    EXPECT_FALSE(snapshot.Draw(UIDRef(t.doc, 9999)));
    ErrorCode result = kFailure;
    Magick::Image image = Jpeg(snapshot, result);
    ASSERT_EQ(result, kSuccess);
    EXPECT_EQ(image.columns(), 100u);
    EXPECT_EQ(image.rows(), 50u);
    EXPECT_TRUE(Near(Rgb(image, 5, 25), {179, 179, 179}));
    EXPECT_TRUE(Near(Rgb(image, 50, 25), {0, 0, 255}));
    EXPECT_TRUE(Near(Rgb(image, 95, 5), {255, 255, 255}));
    EXPECT_EQ(hostsim::Snapshots::Records().back().drawn, std::vector<UID>{t.frame});
    // No stream: nothing to write into.
    EXPECT_NE(snapshot.ExportImageToJPEG(nullptr, 0, 3), kSuccess);
}

} // namespace snapshots_test
