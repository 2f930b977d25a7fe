/*
 * Stores objects in binary values, plain or compressed, and reads them back, checking bytes,
 * return codes and what becomes of old content. WriteObjectToBlob follows the switch set by
 * SetBlobCompression, while WriteObjectToBlobMode is told the mode; reading depends on neither and
 * goes by the first bytes of the value. A ZTBinary as object is passed through by sharing its
 * block. Targets often start with "old" or "stale" content, so that leftovers from before the call
 * become visible.
 */
#include "base/core/value/ZTObjectBlob.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagWriter.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTWStringWR.h"
#include "tests/base/core/stream/TestStreams.h"
#include "tests/base/core/value/TestBlobs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace zt_object_blob_test {

using blobtest::TextBlob;

// Built with the size, because the data may contain zero bytes.
std::string Bytes(const ZTBinary &value) {
    return std::string(reinterpret_cast<const char *>(value.GetData()), value.GetSize());
}

ZTBinary Binary(const std::string &bytes) {
    ZTBinary value;
    EXPECT_EQ(value.SetData(bytes.data(), static_cast<uint32_t>(bytes.size())), 0);
    return value;
}

// The bytes of the blob's own Write, as the uncompressed value must hold them.
std::string Serialised(TextBlob &blob) {
    streamtest::RecordingWriter writer;
    EXPECT_EQ(blob.Write(writer), 0);
    return writer.bytes;
}

class ObjectBlobTest : public ::testing::Test {
protected:
    // The switch outlives a single test. TearDown also runs after a failed ASSERT, so the next
    // test starts uncompressed in that case too.
    void TearDown() override { SetBlobCompression(0); }
};

TEST_F(ObjectBlobTest, RoundTripInBothModes) {
    const size_t sizes[] = {1, 1000, 70000};
    for (int32_t compress : {0, 1}) {
        for (size_t size : sizes) {
            SetBlobCompression(compress);
            TextBlob source(streamtest::Pattern(size), 3000);
            ZTBinary value;
            ASSERT_EQ(WriteObjectToBlob(source, value), 0) << compress << "/" << size;
            // Holds for a single byte as well: there is no falling back to the plain form when
            // compression gains nothing.
            EXPECT_EQ(IsCompressedBlob(value), compress) << size;
            if (!compress) {
                EXPECT_EQ(Bytes(value), Serialised(source)) << "exactly the serialised bytes, nothing behind";
            }

            // Read back with the switch in the other position: values are recognised by their header.
            SetBlobCompression(!compress);
            TextBlob target("stale");
            ASSERT_EQ(ReadObjectFromBlob(value, target), 0) << compress << "/" << size;
            // One clear is expected, which removes the stale text before the new one is read.
            EXPECT_EQ(target.clears, 1);
            EXPECT_EQ(target.text, source.text) << compress << "/" << size;
        }
    }
}

TEST_F(ObjectBlobTest, BinaryObjectsShareTheirBlockAndAreNeverCompressed) {
    for (int32_t compress : {0, 1}) {
        // These bytes begin like a compressed value, so a read that went by the header alone would
        // try to inflate them.
        ZTBinary object = Binary("\x78\x9C raw bytes that look compressed");
        ZTBinary value;
        ASSERT_EQ(WriteObjectToBlobMode(object, compress, value), 0);
        // Equal addresses prove that nothing was copied or compressed, even with compress set to
        // 1.
        EXPECT_EQ(value.GetData(), object.GetData()) << "the block is shared";

        ZTBinary back;
        ASSERT_EQ(ReadObjectFromBlob(value, back), 0);
        EXPECT_EQ(back.GetData(), value.GetData()) << "read back by sharing, not decompressed";
    }
}

TEST_F(ObjectBlobTest, EmptyObjectsAndEmptyValues) {
    TextBlob empty;
    ZTBinary value = Binary("old");
    // Even in compressed mode an empty object leaves an empty value, not a compressed stream of
    // nothing.
    EXPECT_EQ(WriteObjectToBlobMode(empty, 1, value), 0);
    EXPECT_TRUE(value.IsEmpty());

    TextBlob target("old");
    EXPECT_EQ(ReadObjectFromBlob(value, target), 0);
    EXPECT_TRUE(target.text.empty());
    EXPECT_EQ(target.clears, 1);
}

TEST_F(ObjectBlobTest, ShortValueWithTheHeaderBytesIsReadAsItIs) {
    const struct {
        // Built with explicit lengths, since a literal alone would end at its zero byte. A value
        // counts as compressed when it starts with 78 9C and has at least one byte more; other
        // pairs such as 78 DA do not count.
        std::string bytes;
        int32_t compressed;
    } cases[] = {
        {std::string("\x78\x9C", 2), 0},
        {std::string("\x78\x9C\x03", 3), 1},
        {std::string("\x78\xDA\x03\x00", 4), 0},
        {std::string("\x9C\x78\x03\x00", 4), 0},
        {std::string(), 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsCompressedBlob(Binary(c.bytes)), c.compressed) << c.bytes.size();

    blobtest::RawBlob raw;
    // Two bytes are too few to be compressed data, so they reach the object unchanged instead of
    // failing to inflate.
    EXPECT_EQ(ReadObjectFromBlob(Binary(std::string("\x78\x9C", 2)), raw), 0);
    EXPECT_EQ(raw.bytes, std::string("\x78\x9C", 2));
    EXPECT_EQ(IsZlibHeader(nullptr), 0);
}

TEST_F(ObjectBlobTest, ObjectsThatAnnounceTheWrongLengthAreWrittenExactly) {
    const struct {
        // The length the object claims, which may be too small, zero, negative or far above the
        // 5000 bytes of text. The value must end up as long as what was really written, with
        // neither lost nor spare bytes.
        int32_t announced;
        size_t piece;
    } cases[] = {{3, 7}, {0, 100}, {-5, 1}, {10, 65535}, {100000, 50}};
    std::string text = streamtest::Pattern(5000);
    for (const auto &c : cases) {
        blobtest::MisreportingBlob object(text, c.announced, c.piece);
        ZTBinary value;
        ASSERT_EQ(WriteObjectToBlobMode(object, 0, value), 0) << c.announced << "/" << c.piece;
        EXPECT_EQ(Bytes(value), Serialised(object)) << c.announced << "/" << c.piece;
    }
}

TEST_F(ObjectBlobTest, OtherOutOfMemoryFailuresEndTheWrite) {
    blobtest::OutOfMemoryBlob object;
    ZTBinary value = Binary("old");
    EXPECT_EQ(WriteObjectToBlobMode(object, 0, value), ZTErr::ALLOCERR);
    EXPECT_LE(object.writes, 3) << "no endless retry when the block was not what ran short";
    // A failed write does not keep the earlier "old"; the caller finds an empty value.
    EXPECT_TRUE(value.IsEmpty());

    EXPECT_EQ(WriteObjectToBlobMode(object, 1, value), ZTErr::ALLOCERR);
    EXPECT_TRUE(value.IsEmpty()) << "no half-written compressed value";
}

TEST_F(ObjectBlobTest, DamagedCompressedValuesAreErrors) {
    TextBlob source(streamtest::Pattern(20000));
    ZTBinary value;
    ASSERT_EQ(WriteObjectToBlobMode(source, 1, value), 0);
    std::string good = Bytes(value);
    std::string flipped = good;
    // XOR with a non-zero number is sure to change the byte.
    flipped[good.size() / 2] = char(flipped[good.size() / 2] ^ 0x55);
    // A zlib stream ends with a checksum of four bytes. Cutting off two leaves the compressed data
    // itself whole, yet the read must still fail.
    const struct {
        const char *what;
        std::string bytes;
    } cases[] = {
        {"truncated", good.substr(0, good.size() / 3)},
        {"checksum cut", good.substr(0, good.size() - 2)},
        {"flipped", flipped},
        {"header only", good.substr(0, 3)},
    };
    for (const auto &c : cases) {
        TextBlob target;
        int32_t rc = ReadObjectFromBlob(Binary(c.bytes), target);
        EXPECT_NE(rc, 0) << c.what;
        // Either code will do, as damage can show while inflating or in the structure of the bytes
        // that come out.
        EXPECT_TRUE(rc == ZTErr::BIN_DECOMPRESSION_ERR || rc == ZTErr::SQL_BLSTRUCT) << c.what << " " << rc;
    }
}

TEST_F(ObjectBlobTest, CompressBlobDeflatesTheBytes) {
    const size_t sizes[] = {1, 1024, 1025, 50000};
    for (size_t size : sizes) {
        std::string data = streamtest::Pattern(size);
        ZTBinary source = Binary(data);
        ZTBinary target = Binary("old");
        ASSERT_EQ(CompressBlob(source, target), 0) << size;
        EXPECT_EQ(IsCompressedBlob(target), 1);
        blobtest::RawBlob raw;
        ASSERT_EQ(ReadObjectFromBlob(target, raw), 0) << size;
        EXPECT_EQ(raw.bytes, data) << size;

        // Compressing a value in place.
        ASSERT_EQ(CompressBlob(source, source), 0);
        EXPECT_EQ(Bytes(source), Bytes(target));
    }
    ZTBinary empty;
    ZTBinary target = Binary("old");
    EXPECT_EQ(CompressBlob(empty, target), 0);
    EXPECT_TRUE(target.IsEmpty());
}

TEST_F(ObjectBlobTest, WritingAValueIntoItselfKeepsIt) {
    ZTBinary value = Binary("keep");
    // Object and target are one: clearing the target first would destroy the bytes to be stored.
    EXPECT_EQ(WriteObjectToBlob(value, value), 0);
    EXPECT_EQ(ReadObjectFromBlob(value, value), 0);
    EXPECT_EQ(Bytes(value), "keep");
}

TEST_F(ObjectBlobTest, WideStringWrapperRoundTrips) {
    for (int32_t compress : {0, 1}) {
        ZTWString text(u"Palette \u20AC \u4E2D\r\nzweite Zeile");
        ZTWStringWR source(&text);
        ZTBinary value;
        ASSERT_EQ(WriteObjectToBlobMode(source, compress, value), 0);
        EXPECT_EQ(IsCompressedBlob(value), compress);

        ZTWString back(u"stale");
        // The wrapper works on the string it points to, so the text read arrives in back, which
        // has to outlive the wrapper.
        ZTWStringWR target(&back);
        EXPECT_EQ(ReadObjectFromBlob(value, target), 0);
        EXPECT_EQ(target.GetStatus(), 0);
        EXPECT_TRUE(back == text) << compress;
    }

    ZTWString empty;
    ZTWStringWR wrapper(&empty);
    ZTBinary value = Binary("old");
    EXPECT_EQ(WriteObjectToBlob(wrapper, value), 0);
    EXPECT_TRUE(value.IsEmpty()) << "an empty string stores nothing";
    ZTWStringWR detached(nullptr);
    // A wrapper without a string counts as empty and does not follow the null pointer.
    EXPECT_TRUE(detached.IsEmpty());
}

// A stream written member by member with the tag writer.
ZTBinary TagStream(const std::function<void(ZTTagWriter &)> &members) {
    streamtest::RecordingWriter bytes;
    ZTTagWriter writer(bytes);
    members(writer);
    // Ends the stream after the members, so the functions passed in write nothing but their
    // members.
    EXPECT_EQ(writer.WriteEnd(), 0);
    return Binary(bytes.bytes);
}

TEST_F(ObjectBlobTest, WideStringWrapperReadsEightBitTextAndRefusesOtherMembers) {
    const struct {
        const char *what;
        std::function<void(ZTTagWriter &)> members;
        // Matters for member 0, the 8-bit text: the byte C0 becomes U+0410 under 2. Member 1 is
        // already wide, and member 5 is refused.
        int32_t codePage;
        int32_t rc;
        // After a refused member the string is empty; the stale text does not stay behind.
        std::u16string text;
    } cases[] = {
        {"8-bit Western", [](ZTTagWriter &w) { w.WriteString(0, ZTString("gr\xFC\xDF")); }, 0, 0, u"gr\u00FC\u00DF"},
        {"8-bit Cyrillic", [](ZTTagWriter &w) { w.WriteString(0, ZTString("\xC0")); }, 2, 0, u"\u0410"},
        {"wide", [](ZTTagWriter &w) { w.WriteWString(1, ZTWString(u"wide")); }, 0, 0, u"wide"},
        {"unknown member", [](ZTTagWriter &w) { w.WriteLong(5, 7); }, 0, ZTErr::SQL_BLSTRUCT, u""},
    };
    for (const auto &c : cases) {
        ZTBinary value = TagStream(c.members);
        ZTWString text(u"stale");
        ZTWStringWR wrapper(&text, c.codePage);
        EXPECT_EQ(ReadObjectFromBlob(value, wrapper), c.rc) << c.what;
        // The wrapper keeps the result of the read, so it can still be asked for after the call.
        EXPECT_EQ(wrapper.GetStatus(), c.rc) << c.what;
        EXPECT_EQ(std::u16string(text.GetText(), size_t(text.GetLength())), c.text) << c.what;
    }
}

} // namespace zt_object_blob_test
