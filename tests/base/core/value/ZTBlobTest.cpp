/*
 * Checks what a blob gets from its base through Write alone: its length, its checksum and the
 * comparison of two blobs. A small record notes the checksum flag it sees and can report an error
 * after writing, which shows how Write is driven.
 */
#include "base/core/value/ZTBlob.h"

#include "base/core/stream/ZTCrc32.h"
#include "base/core/stream/ZTWriter.h"
#include "base/core/value/ZTBinary.h"
#include "tests/base/core/stream/TestStreams.h"

#include <gtest/gtest.h>

#include <string>

namespace zt_blob_test {

using streamtest::Pattern;

// A record whose stamp is left out of its checksum, and which can be told to fail.
class Record : public ZTBlob {
public:
    int32_t Clear() override { return m_error = 0; }
    int32_t Read(ZTReader &) override { return m_error = 0; }
    int32_t Write(ZTWriter &w) override {
        // Noted on each Write, so a test can tell the modes apart: 0 during GetLength, 1 during
        // GetChecksum.
        sawPass = GetChecksumPass();
        int32_t rc = w.Write(body.data(), static_cast<uint16_t>(body.size()));
        if (rc == 0 && !GetChecksumPass())
            rc = w.Write(stamp.data(), static_cast<uint16_t>(stamp.size()));
        // The error comes after the bytes have gone out, so a failing record differs from a good
        // one in its return code alone.
        if (rc == 0)
            rc = failWith;
        return m_error = rc;
    }
    std::string body = "body";
    std::string stamp = "@12:00";
    int32_t failWith = 0;
    int32_t sawPass = -1;
};

TEST(ZTBlob, LengthAndChecksumThroughWrite) {
    Record r;
    r.SetError(0x70004);
    EXPECT_FALSE(r.IsEmpty());
    EXPECT_EQ(r.GetLength(), 10); // body and stamp
    EXPECT_EQ(r.sawPass, 0);
    EXPECT_EQ(r.GetChecksum(), ZTCrc32("body", 4, 0)); // the stamp is left out
    EXPECT_EQ(r.sawPass, 1);
    EXPECT_EQ(r.GetChecksumPass(), 0);
    EXPECT_EQ(r.GetError(), 0x70004);
}

TEST(ZTBlobEqual, ComparesWrittenBytes) {
    // 40000 bytes take ZTBinary three write calls, so the pair that differs in its last byte is
    // told apart in the third.
    std::string big = Pattern(40000);
    struct Case {
        std::string a, b;
        bool equal;
    } cases[] = {
        {"", "", true},         {"abc", "abc", true}, {"abc", "abd", false},
        {"abc", "abcd", false}, {big, big, true},     {big, big.substr(0, 39999) + "x", false},
    };
    for (const Case &c : cases) {
        ZTBinary a, b;
        ASSERT_EQ(a.SetData(c.a.data(), static_cast<uint32_t>(c.a.size())), 0);
        ASSERT_EQ(b.SetData(c.b.data(), static_cast<uint32_t>(c.b.size())), 0);
        EXPECT_EQ(ZTBlobEqual(a, b), c.equal) << c.a.size() << "/" << c.b.size();
        // Asked both ways round, since "abc" is a mere prefix of "abcd" and the longer side may be
        // either argument.
        EXPECT_EQ(ZTBlobEqual(b, a), c.equal);
    }

    Record ok, failing;
    failing.failWith = 0x70007;
    EXPECT_TRUE(ZTBlobEqual(ok, ok));
    EXPECT_FALSE(ZTBlobEqual(ok, failing)); // same bytes, but a write failed
    EXPECT_FALSE(ZTBlobEqual(failing, ok));
}

} // namespace zt_blob_test
