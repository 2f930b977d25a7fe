// The host's snapshots: page items drawn at a scale and resolution, the snapshot's port, and the
// JPEG that comes out, decoded again with Magick++.
#include <gtest/gtest.h>

#include <Magick++.h>

#include <cstring>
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
        // The stream sits in its own block so that it is released before the bytes beneath it are
        // read back.
        InterfacePtr<IPMStream> stream(StreamUtil::CreateMemoryStreamWrite(bytes.get()));
        result = snapshot.ExportImageToJPEG(stream.get(), 0, 3);
    }
    bytes->Seek(0, IXferBytes::kSeekFromStart);
    char buffer[4096];
    // Reads in chunks until a call yields nothing, so the JPEG may be longer than the buffer:
    // 10000 bytes would arrive as 4096, 4096 and 1808, and the next read of 0 ends the loop.
    for (uint32_t n; (n = bytes->Read(buffer, sizeof buffer)) > 0;)
        data.append(buffer, n);
    Magick::Image image;
    // Magick++ throws on data it can't decode, so a failed export skips the decoding and hands
    // back an empty image. Callers check the result before they look at a pixel.
    if (result == kSuccess)
        image.read(Magick::Blob(data.data(), data.size()));
    return image;
}

// The colour at a pixel, 0 to 255 each.
std::vector<int> Rgb(Magick::Image &image, size_t x, size_t y) {
    // Magick++ gives each channel as a fraction from 0 to 1. Adding 0.5 before the cast rounds to
    // the nearest step instead of cutting off.
    const Magick::ColorRGB c = image.pixelColor(x, y);
    return {static_cast<int>(c.red() * 255 + 0.5), static_cast<int>(c.green() * 255 + 0.5),
            static_cast<int>(c.blue() * 255 + 0.5)};
}

// JPEG is lossy, so each channel may be off by up to 24: 179 against 160 passes, 200 against 175
// does not. Both vectors must hold three values.
bool Near(const std::vector<int> &a, const std::vector<int> &b) {
    for (size_t i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > 24)
            return false;
    return true;
}

// The shared scene of the snapshot tests: a document with one blue frame, 72 by 36 points. At 72
// pixels an inch each point becomes one pixel, which keeps the expected sizes easy to work out.
struct BlueFrame {
    BlueFrame() {
        doc = host.NewDocument("snap");
        frame = host.Frame(doc, host.LayerOf(doc), PMRect(100, 100, 172, 136)); // one inch by half
        const UID blue = hostsim::Swatches::AddColor(doc, u"Blue", 5, {0, 0, 1});
        // GoogleTest's fatal assertions can't be used in a constructor, so a failed fill is
        // reported here while the test carries on to its own checks.
        EXPECT_TRUE(hostsim::SetItemFill(doc, frame, blue, 100));
    }
    HostDriver host;
    IDataBase *doc = nullptr;
    UID frame = kInvalidUID;
};

// The picture's size is the frame's size in points, times the scale, times the larger of
// resolution and minimum, divided by 72. The resolution stored in the JPEG follows that larger
// value alone.
TEST(SnapshotsTest, AnItemSnapshotDecodesAtItsResolution) {
    BlueFrame t;
    struct Case {
        double resolution, minimum, scale;
        size_t width, height;
    };
    // Traced for the second case: 72 * 200 / 72 = 200 wide and 36 * 200 / 72 = 100 high. In the
    // third the minimum of 72 replaces 36, so the result equals the first case.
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
        // The scale has no part in the stored density: the last case has half the pixels but still
        // says 72.
        EXPECT_NEAR(image.density().width(), std::max(c.resolution, c.minimum), 0.5);
        EXPECT_TRUE(Near(Rgb(image, c.width / 2, c.height / 2), {0, 0, 255})) << c.resolution;
    }
    // The last record belongs to the last case of the loop. It is read after that case's snapshot
    // object is gone, so the record has to outlive it. The 2048 and the 2 are the values handed to
    // the constructor above.
    const hostsim::SnapshotRecord &r = hostsim::Snapshots::Records().back();
    EXPECT_TRUE(r.itemForm);
    EXPECT_EQ(r.drawingFlags, 2048);
    EXPECT_EQ(r.transparency, 2);
    EXPECT_EQ(r.drawn, std::vector<UID>{t.frame});
}

// The window is 100 by 50 points with its corner at (90, 90), so a page point lands at its
// coordinates minus 90. The frame, from (100, 100) to (172, 136), covers pixels 10 to 82 across
// and 10 to 46 down.
TEST(SnapshotsTest, ARectangleSnapshotStartsWhiteAndTakesThePortAndTheItemsDrawn) {
    BlueFrame t;
    // The reference names the document but no item, so the picture holds just what the test adds
    // through the port and through Draw.
    SnapshotUtils snapshot(PMRect(90, 90, 190, 140), PMMatrix(), UIDRef(t.doc, kInvalidUID), 1, 1, 72, 72, 1, 2048, 0,
                           0, 0, 2, 7, 0, 0);
    IGraphicsPort *port = snapshot.GetGraphicsPort();
    ASSERT_NE(port, nullptr);
    // The save and restore keep the grey set here from staying in the port's state when the frame
    // is drawn afterwards through the same snapshot.
    port->gsave();
    port->setcmykcolor(0, 0, 0, 0.3);
    port->rectfill(PMRect(90, 90, 100, 140)); // a grey band on the left
    port->grestore();
    EXPECT_TRUE(snapshot.Draw(UIDRef(t.doc, t.frame)));
    // No item has this UID. Draw has to report that, and the record checked below must list the
    // frame alone.
    EXPECT_FALSE(snapshot.Draw(UIDRef(t.doc, 9999)));
    ErrorCode result = kFailure;
    Magick::Image image = Jpeg(snapshot, result);
    ASSERT_EQ(result, kSuccess);
    EXPECT_EQ(image.columns(), 100u);
    EXPECT_EQ(image.rows(), 50u);
    // Pixel (5, 25) is page point (95, 115), inside the band. Black at 0.3 leaves 0.7 * 255 =
    // 178.5, rounded to 179. Pixel (50, 25) lies in the frame, and (95, 5) lies above and to the
    // right of it, where the white ground shows.
    EXPECT_TRUE(Near(Rgb(image, 5, 25), {179, 179, 179}));
    EXPECT_TRUE(Near(Rgb(image, 50, 25), {0, 0, 255}));
    EXPECT_TRUE(Near(Rgb(image, 95, 5), {255, 255, 255}));
    EXPECT_EQ(hostsim::Snapshots::Records().back().drawn, std::vector<UID>{t.frame});
    // No stream: nothing to write into.
    EXPECT_NE(snapshot.ExportImageToJPEG(nullptr, 0, 3), kSuccess);
}

// The bytes under a memory stream, counting the writes that reach them.
class CountedBytes final : public IXferBytes {
public:
    uint32_t Read(void *buffer, uint32_t count) override { return fInner->Read(buffer, count); }
    uint32_t Write(const void *buffer, uint32_t count) override {
        // Counts calls, not bytes, and does so before forwarding, so a write that the inner bytes
        // turn down would count too.
        ++writes;
        return fInner->Write(buffer, count);
    }
    int64_t Seek(int64_t offset, SeekMode mode) override { return fInner->Seek(offset, mode); }
    void Flush() override { fInner->Flush(); }
    StreamState GetStreamState() const override { return fInner->GetStreamState(); }
    void SetEndOfStream() override { fInner->SetEndOfStream(); }
    int writes = 0;

private:
    std::unique_ptr<IXferBytes> fInner{StreamUtil::CreateMemoryBytes()};
};

// The export hands its JPEG to a memory stream in one transfer, not a byte per call.
TEST(SnapshotsTest, TheJpegReachesAMemoryStreamInOneWrite) {
    BlueFrame t;
    SnapshotUtils snapshot(UIDRef(t.doc, t.frame), 1, 1, 200, 72, 1, 2048, 0, 0, 0, 2, 7, 0, 0);
    CountedBytes bytes;
    {
        // The stream gets a plain pointer to an object on the stack and must be gone before it.
        // Ending the block before the count is read also means that a write made while the stream
        // is released would be counted.
        InterfacePtr<IPMStream> stream(StreamUtil::CreateMemoryStreamWrite(&bytes));
        ASSERT_EQ(snapshot.ExportImageToJPEG(stream.get(), 0, 3), kSuccess);
    }
    EXPECT_EQ(bytes.writes, 1);
    // Seeking to the end returns the position reached, which is the length of the JPEG. The second
    // seek goes back to the front so that the read below gets all of it.
    const int64_t length = bytes.Seek(0, IXferBytes::kSeekFromEnd);
    bytes.Seek(0, IXferBytes::kSeekFromStart);
    std::string data(static_cast<size_t>(length), '\0');
    ASSERT_EQ(bytes.Read(data.data(), static_cast<uint32_t>(length)), static_cast<uint32_t>(length));
    Magick::Image image;
    image.read(Magick::Blob(data.data(), data.size()));
    EXPECT_EQ(image.columns(), 200u);
    EXPECT_TRUE(Near(Rgb(image, 100, 50), {0, 0, 255}));
}

// Every sample of a decoded JPEG at 16 bits, with its size.
struct Decoded {
    size_t width = 0, height = 0;
    std::vector<uint16_t> rgb;
    // Compares the size and each sample with no tolerance, so two pictures are equal only when
    // they decode to the same values throughout.
    bool operator==(const Decoded &) const = default;
};

Decoded Decode(const void *bytes, size_t length) {
    Magick::Image image;
    image.read(Magick::Blob(bytes, length));
    Decoded d{image.columns(), image.rows(), {}};
    // The write below fills raw memory and can't grow the vector, so room for three samples a
    // pixel has to exist first: 45 by 21 pixels need 2835.
    d.rgb.resize(d.width * d.height * 3);
    image.write(0, 0, d.width, d.height, "RGB", MagickCore::ShortPixel, d.rgb.data());
    return d;
}

// The colour channels a JPEG's frame header names (0 without one).
int Components(const std::vector<unsigned char> &jpeg) {
    // Walks the JPEG segment by segment, starting behind the two bytes that open the file. The
    // bound keeps the furthest byte read, i + 9, inside the data.
    for (size_t i = 2; i + 9 < jpeg.size();) {
        if (jpeg[i] != 0xFF)
            return 0;
        const unsigned char marker = jpeg[i + 1];
        // These markers open a baseline and a progressive frame. After the marker come two bytes
        // of length, one of precision, two each of height and width, and then the number of
        // components, at offset 9.
        if (marker == 0xC0 || marker == 0xC2)
            return jpeg[i + 9];
        // The length is big-endian and counts its own two bytes but not the marker's. A segment FF
        // E0 00 10 thus moves on by 2 + 16 = 18 bytes.
        i += 2 + (static_cast<size_t>(jpeg[i + 2]) << 8 | jpeg[i + 3]);
    }
    return 0;
}

// Cairo's pixels of a busy picture (edges and noise in every block, sizes no multiple of a
// block), grey or in colour, with rows padded as a surface may pad them.
std::vector<unsigned char> Surface(int32_t width, int32_t height, int32_t stride, bool grey) {
    // The padding keeps this filler, which differs from the opaque pixels around it, so an encoder
    // that took padding for picture would decode to something else.
    std::vector<unsigned char> data(static_cast<size_t>(stride) * static_cast<size_t>(height), 0xEE);
    // A fixed start makes the noise the same on each run. The unsigned arithmetic below wraps by
    // definition.
    uint32_t state = 7;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            // The top five bits give noise from 0 to 31, so v stays between 40 and 231 and fits a
            // byte. Tiles of 5 by 3 pixels alternate: (5, 0) gives 1 and is bright, (5, 3) gives 1
            // + 1 = 2 and is dark.
            const uint32_t noise = state >> 27, v = ((x / 5 + y / 3) % 2 ? 200u : 40u) + noise;
            const uint32_t r = v, g = grey ? v : (x * 9u) & 0xFF, b = grey ? v : 255u - v;
            const uint32_t pixel = 0xFF000000u | (r << 16) | (g << 8) | b;
            std::memcpy(&data[static_cast<size_t>(y) * static_cast<size_t>(stride) + static_cast<size_t>(x) * 4],
                        &pixel, 4);
        }
    return data;
}

// The image library's JPEG writer given the same pixels, as the export's settings ask it.
Magick::Blob LibraryJpeg(const std::vector<unsigned char> &data, int32_t width, int32_t height, int32_t stride,
                         size_t quality, bool progressive, size_t dpi) {
    std::vector<unsigned char> rgb;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            uint32_t p = 0;
            std::memcpy(&p, &data[static_cast<size_t>(y) * static_cast<size_t>(stride) + static_cast<size_t>(x) * 4],
                        4);
            // The casts keep the low eight bits, so no mask is needed and the alpha byte drops
            // out. The rows are packed without padding, as the image constructor below expects
            // them.
            rgb.insert(rgb.end(), {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                                   static_cast<unsigned char>(p)});
        }
    Magick::Image image(static_cast<size_t>(width), static_cast<size_t>(height), "RGB", Magick::CharPixel, rgb.data());
    image.magick("JPEG");
    image.quality(quality);
    image.interlaceType(progressive ? Magick::PlaneInterlace : Magick::NoInterlace);
    image.resolutionUnits(Magick::PixelsPerInchResolution);
    image.density(Magick::Geometry(dpi, dpi));
    Magick::Blob blob;
    image.write(&blob);
    return blob;
}

TEST(SnapshotsTest, TheExportDecodesToThePixelsOfTheImageLibrarysJpeg) {
    // One pixel of padding ends each row: 46 * 4 = 184 bytes for 45 pixels. Neither 45 nor 21 is a
    // multiple of 8, so the blocks at the right and bottom edges are partly filled.
    const int32_t width = 45, height = 21, stride = 46 * 4;
    // The library's quality for each of the export's levels 0 to 3, looked up by level. The
    // decoded pictures match only while both sides use the same pairs.
    const size_t qualities[] = {25, 50, 75, 95};
    for (const bool grey : {false, true}) {
        const std::vector<unsigned char> surface = Surface(width, height, stride, grey);
        for (int32_t quality = 0; quality < 4; ++quality)
            for (const bool progressive : {false, true}) {
                std::vector<unsigned char> encoded;
                ASSERT_TRUE(hostsim::Snapshots::EncodeJpeg(surface.data(), width, height, stride, quality, progressive,
                                                           200, encoded));
                const Magick::Blob expected =
                    LibraryJpeg(surface, width, height, stride, qualities[quality], progressive, 200);
                const Decoded got = Decode(encoded.data(), encoded.size());
                const Decoded want = Decode(expected.data(), expected.length());
                // The decoded samples are compared, not the files, so the two encoders may lay out
                // their bytes differently as long as the pixels agree exactly.
                EXPECT_TRUE(got == want) << "grey " << grey << ", quality " << quality << ", progressive "
                                         << progressive;
                // A surface whose pixels are all grey has to come out with a single channel,
                // though its input has the same four bytes a pixel as the coloured one.
                EXPECT_EQ(Components(encoded), grey ? 1 : 3);
                Magick::Image read;
                read.read(Magick::Blob(encoded.data(), encoded.size()));
                EXPECT_NEAR(read.density().width(), 200, 0.5);
                EXPECT_EQ(read.interlaceType() != Magick::NoInterlace, progressive);
            }
    }
}

} // namespace snapshots_test
