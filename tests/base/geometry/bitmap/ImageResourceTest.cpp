/*
 * Checks how ImageResource reads one Photoshop image resource block from a byte stream and what it
 * then answers about it. Tests build a block with the hdrtest helpers, feed it through ReadOne or
 * a ByteStream of their own, and compare the parsed offsets, resolutions or path segments with
 * numbers worked out by hand. Other tests use streams that are cut, empty or claim far more than
 * they hold. The last ones copy records directly and through an IRBList, including copies whose
 * allocation fails.
 */
#include "base/geometry/bitmap/ImageResource.h"

#include "base/geometry/bitmap/ByteStream.h"
#include "HeaderTestSupport.h"
#include "base/geometry/bitmap/IRBList.h"
#include "platform/sys/Memory.h"

#include <gtest/gtest.h>

#include <cstring>

namespace image_resource_test {

using namespace hdrtest;

// Returns what ReadNext consumed, which includes bytes skipped ahead of the signature. The stream
// is new on each call, but r is not reset here, so a test can see what a failed read does to a
// filled record.
int32_t ReadOne(const Bytes &bytes, ImageResource &r) {
    ByteStream s(bytes.data(), static_cast<int32_t>(bytes.size()));
    return r.ReadNext(s);
}

TEST(ImageResourceTest, NameAndDataPadsFollowTheFormat) {
    struct Case {
        std::string name;
        size_t dataSize;
        int32_t dataOffset;
        int32_t totalLength;
    };
    // The header adds up as signature 4, id 2, name length 1, name, pad, size field 4. For "abc"
    // that is 4 + 2 + 1 + 3 + 4 = 14, and 7 data bytes plus one pad give 22. For "ab" the pad
    // brings the header to 14 too, and 4 data bytes give 18.
    const Case cases[] = {
        {"", 7, 12, 20},    // empty name reads one pad byte; odd data gets one pad byte
        {"abc", 7, 14, 22}, // odd name length: no pad
        {"ab", 4, 14, 18},  // even name length: one pad
        {"", 0, 12, 12},
    };
    for (const Case &c : cases) {
        Bytes data(c.dataSize, 0x5A);
        Bytes bytes = B("junk");
        Put(bytes, Resource(1234, c.name, data));
        Put(bytes, B("tail"));
        ImageResource r;
        // The 4 is the length of "junk", which is skipped but counted; "tail" must stay unread.
        EXPECT_EQ(ReadOne(bytes, r), 4 + c.totalLength) << c.name;
        EXPECT_EQ(r.totalLength, c.totalLength);
        EXPECT_EQ(r.dataOffset, c.dataOffset);
        EXPECT_EQ(r.GetId(), 1234);
        EXPECT_STREQ(r.GetName().GetText(), c.name.c_str());
        EXPECT_EQ(r.GetDataSize(), static_cast<int32_t>(c.dataSize));
        // The size field keeps the stored (odd) value.
        EXPECT_EQ(r.block[r.dataOffset - 1], c.dataSize);
    }
}

TEST(ImageResourceTest, ResolutionRoundsOnTheTopFractionBit) {
    ImageResource r;
    // Values are 16.16 fixed point: 0x00488000 is 72.5 and goes up to 73, 0x00487FFF is just below
    // the half and stays 72.
    ReadOne(Resource(1005, "", ResolutionData({0x00, 0x48, 0x80, 0x00}, {0x00, 0x48, 0x7F, 0xFF})), r);
    EXPECT_EQ(r.GetHorizontalResolution(), 73);
    EXPECT_EQ(r.GetVerticalResolution(), 72);

    ImageResource other;
    ReadOne(Resource(1006, "", ResolutionData({0x00, 0x48, 0x80, 0x00}, {0x00, 0x48, 0x7F, 0xFF})), other);
    EXPECT_EQ(other.GetHorizontalResolution(), 0);

    // A resolution resource too short to hold the values answers 0 instead of reading before its data.
    ImageResource shortOne;
    ReadOne(Resource(1005, "", Bytes{0, 72}), shortOne);
    EXPECT_EQ(shortOne.GetHorizontalResolution(), 0);
    EXPECT_EQ(shortOne.GetVerticalResolution(), 0);

    // Three bytes are enough: two for the whole part, 0x012C = 300, and the third for its top bit,
    // which is clear here, so nothing is added.
    const uint8_t fixed[3] = {0x01, 0x2C, 0x00};
    EXPECT_EQ(ImageResource::FixedToInt(fixed), 300);

    ImageResource empty;
    EXPECT_EQ(empty.GetId(), 0);
    EXPECT_EQ(empty.GetHorizontalResolution(), 0);
    EXPECT_TRUE(empty.GetName().IsEmpty());
}

TEST(ImageResourceTest, PathSubpathsAndSegments) {
    const Knot k0 = Corner(0, 0), k1 = Corner(kFull, 0), k2 = Corner(kFull, kFull / 2);
    // The three points differ so that a mix-up shows: the control point arriving at the anchor,
    // the anchor itself, and the control point leaving it.
    const Knot k3{{1, 2}, {3, 4}, {5, 6}};
    ImageResource r;
    ReadOne(Resource(2000, "Path 1", PathData({{true, {k0, k1, k2, k3}}, {false, {k0, k1, k2, k3}}})), r);

    EXPECT_EQ(r.CountSubpaths(), 2);
    // The flag marks a closed subpath: four knots give four segments when closed and three when
    // open.
    EXPECT_EQ(r.GetSegmentCount(0), 4);
    EXPECT_EQ(r.GetSegmentCount(1), 3);
    EXPECT_EQ(r.GetSegmentCount(2), 0);
    EXPECT_EQ(r.GetSegmentCount(-1), 0);

    ZTPair start, end, c1, c2;
    r.GetSegment(0, 1, start, end, c1, c2);
    EXPECT_EQ(start, ZTPair(kFull, 0));
    EXPECT_EQ(end, ZTPair(kFull, kFull / 2));

    // The closing segment runs from the fourth knot back to the first.
    r.GetSegment(0, 3, start, end, c1, c2);
    EXPECT_EQ(start, ZTPair(3, 4));
    EXPECT_EQ(c1, ZTPair(5, 6));
    EXPECT_EQ(c2, ZTPair(0, 0));
    EXPECT_EQ(end, ZTPair(0, 0));

    r.GetSegment(0, 2, start, end, c1, c2);
    EXPECT_EQ(c2, ZTPair(1, 2)); // the control point before the next anchor
    EXPECT_EQ(end, ZTPair(3, 4));

    // Nothing is written for a missing subpath or segment.
    ZTPair untouched(-7, -7);
    ZTPair a = untouched, b = untouched, c = untouched, d = untouched;
    r.GetSegment(2, 0, a, b, c, d);
    r.GetSegment(0, 4, a, b, c, d);
    r.GetSegment(0, -1, a, b, c, d);
    EXPECT_EQ(a, untouched);
    EXPECT_EQ(d, untouched);

    // Other ids have no paths.
    ImageResource other;
    ReadOne(Resource(3000, "", PathData({{true, {k0, k1, k2}}})), other);
    EXPECT_EQ(other.CountSubpaths(), 0);
    EXPECT_EQ(other.GetSegmentCount(0), 0);
}

TEST(ImageResourceTest, KnotCountsBeyondTheBlockReadNothingOutside) {
    // A length record that claims 1000 knots where only two follow.
    Bytes data = PathData({{true, {Corner(1, 1), Corner(2, 2)}}});
    // Records are 26 bytes long, so the length record is the second one. Its knot count follows
    // two selector bytes, high byte first, and 0x03E8 is 1000.
    data[26 + 2] = 0x03;
    data[26 + 3] = 0xE8;
    ImageResource r;
    ReadOne(Resource(2001, "p", data), r);
    EXPECT_EQ(r.CountSubpaths(), 1);
    // The count is reported as stored; it is GetSegment that refuses knots beyond the block.
    EXPECT_EQ(r.GetSegmentCount(0), 1000);
    ZTPair start(-1, -1), end(-1, -1), c1, c2;
    r.GetSegment(0, 0, start, end, c1, c2);
    EXPECT_EQ(start, ZTPair(1, 1));
    EXPECT_EQ(end, ZTPair(2, 2));
    start = end = ZTPair(-1, -1);
    r.GetSegment(0, 1, start, end, c1, c2); // next knot lies outside
    EXPECT_EQ(start, ZTPair(-1, -1));
    r.GetSegment(0, 999, start, end, c1, c2);
    EXPECT_EQ(start, ZTPair(-1, -1));

    // A trailing partial record is not read.
    Bytes cut = PathData({{true, {Corner(1, 1)}}});
    // Takes 10 bytes off the only knot record, leaving 16 of 26. The subpath is still counted, but
    // its segment cannot be read, so start keeps the (-1, -1) from above.
    cut.resize(cut.size() - 10);
    ImageResource part;
    ReadOne(Resource(2001, "p", cut), part);
    EXPECT_EQ(part.CountSubpaths(), 1);
    part.GetSegment(0, 0, start, end, c1, c2);
    EXPECT_EQ(start, ZTPair(-1, -1));
}

TEST(ImageResourceTest, SignatureSearchAndEndOfStream) {
    ImageResource r;
    ReadOne(Resource(7, "", Bytes{1, 2}), r);
    ASSERT_EQ(r.GetId(), 7);

    // No signature: all bytes counted, the record keeps what it held.
    const Bytes noSig = {0x38, 0x38, 0x42, 0x49, 0x4D, 0x00};
    EXPECT_EQ(ReadOne(noSig, r), 6);
    EXPECT_EQ(r.GetId(), 7);

    const Bytes nothing;
    EXPECT_EQ(ReadOne(nothing, r), 0);
    EXPECT_EQ(r.GetId(), 7);
}

TEST(ImageResourceTest, TruncatedAndHugeSizesLeaveAnEmptyRecordAndConsumeTheRest) {
    const Bytes whole = Resource(2000, "name", Bytes(40, 1));
    // Starts just after the four signature bytes, so each cut falls inside a block that was found.
    // Unlike a missing signature, this empties the record.
    for (size_t cut = 5; cut < whole.size(); ++cut) {
        Bytes part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
        ImageResource r;
        // Fills the record first, so that a leftover id 9 would show.
        ReadOne(Resource(9, "", Bytes{1}), r);
        ByteStream s(part.data(), static_cast<int32_t>(part.size()));
        const int32_t consumed = r.ReadNext(s);
        EXPECT_EQ(consumed, static_cast<int32_t>(cut)) << cut;
        EXPECT_EQ(r.block, nullptr) << cut;
        EXPECT_EQ(r.totalLength, 0);
        EXPECT_EQ(r.GetId(), 0);
    }

    // A size field of 4 GB in a short block is not allocated.
    Bytes huge = Resource(2000, "", Bytes{});
    // With an empty name the size field sits at 4 + 2 + 1 + 1 = 8.
    huge[8] = huge[9] = huge[10] = huge[11] = 0xFF;
    Put(huge, Bytes(16, 0));
    ImageResource r;
    EXPECT_EQ(ReadOne(huge, r), static_cast<int32_t>(huge.size()));
    EXPECT_EQ(r.block, nullptr);
}

TEST(ImageResourceTest, FileStreamOfUnknownSizeStillBoundsTheBlock) {
    // A pipe cannot tell its size: the block only grows with the bytes that arrive.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    Bytes bytes = Resource(2000, "", Bytes{});
    bytes[8] = 0x7F; // size field 0x7F000000
    bytes[9] = 0x00;
    Put(bytes, Bytes(100, 7));
    ASSERT_EQ(write(fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    // With the write end still open, the reader would wait for more bytes and never see the end of
    // the pipe.
    close(fds[1]);
    std::FILE *f = fdopen(fds[0], "rb");
    ASSERT_NE(f, nullptr);
    ByteStream s(f);
    EXPECT_EQ(s.Remaining(), -1);
    ImageResource r;
    EXPECT_EQ(r.ReadNext(s), static_cast<int32_t>(bytes.size()));
    EXPECT_EQ(r.block, nullptr);
    std::fclose(f);
}

TEST(ImageResourceTest, CopiesDuplicateTheBlock) {
    ImageResource r;
    ReadOne(Resource(2000, "abc", Bytes{1, 2, 3}), r);
    ImageResource copy(r);
    ASSERT_NE(copy.block, nullptr);
    EXPECT_NE(copy.block, r.block);
    EXPECT_EQ(copy.totalLength, r.totalLength);
    EXPECT_EQ(copy.dataOffset, r.dataOffset);
    EXPECT_EQ(std::memcmp(copy.block, r.block, static_cast<size_t>(r.totalLength)), 0);

    ImageResource empty;
    ImageResource emptyCopy(empty);
    EXPECT_EQ(emptyCopy.block, nullptr);

    copy = empty;
    EXPECT_EQ(copy.block, nullptr);
    EXPECT_EQ(copy.totalLength, 0);

    {
        // A copy that gets no memory must end up empty, not with a null block and a length that
        // says otherwise.
        psys::ScopedAllocFailure fail(0);
        ImageResource failed(r);
        EXPECT_EQ(failed.block, nullptr);
        EXPECT_EQ(failed.totalLength, 0);
    }
}

TEST(ImageResourceTest, ListCopiesAndReleasesItsRecords) {
    IRBList list;
    for (uint16_t id : {2000, 2999}) {
        ImageResource *r = psys::New<ImageResource>();
        ReadOne(Resource(id, "n", Bytes{9}), *r);
        ASSERT_EQ(list.Add(r), 0);
    }
    // Each record has 4 + 2 + 1 + 1 + 4 = 12 header bytes, as a one-letter name needs no pad, then
    // one data byte and its pad.
    EXPECT_EQ(list.GetTotalLength(), 2 * 14);

    IRBList copy;
    EXPECT_EQ(copy.AppendCopies(list), 0);
    ASSERT_EQ(copy.GetCount(), 2);
    EXPECT_EQ(copy.GetAt(1)->GetId(), 2999);
    EXPECT_NE(copy.GetAt(1)->block, list.GetAt(1)->block);

    IRBList failed;
    {
        psys::ScopedAllocFailure fail(1);
        EXPECT_EQ(failed.AppendCopies(list), 0x70019);
    }
    failed.ReleaseAll();
    copy.ReleaseAll();
    list.ReleaseAll();
    EXPECT_EQ(list.GetCount(), 0);
}

} // namespace image_resource_test
