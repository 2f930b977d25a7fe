// The permission record: set and equality tests, and the tagged stream in both directions.
#include "base/core/stream/PtrReader.h"
#include "base/core/stream/PtrWriter.h"
#include "base/core/stream/ZTReader.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "base/core/stream/ZTWriter.h"
#include "managers/impl/UserPerm.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace user_perm_test {

// The callback writes into a 256-byte buffer, and the block handed back is cut to the bytes
// written, so a reader meets no zero padding after the last tag. A failed write is reported with
// EXPECT because ASSERT cannot be used in a function that returns a value.
std::vector<uint8_t> Written(const std::function<int32_t(ZTTagWriter &)> &write) {
    std::vector<uint8_t> block(256);
    PtrWriter out(block.data(), static_cast<uint32_t>(block.size()));
    out.Open();
    ZTTagWriter tags(out);
    EXPECT_EQ(write(tags), 0);
    block.resize(out.GetWritten());
    return block;
}

TEST(UserPermTest, AnySetAndEqualityLookAtAllFourWords) {
    EXPECT_EQ(UserPerm().IsAnySet(), 0);
    EXPECT_EQ(UserPerm().IsNoneSet(), 1);
    EXPECT_EQ(UserPerm(0, 0, 0x80000, 0).IsAnySet(), 1);
    EXPECT_EQ(UserPerm(1, 2, 3, 4).Equals(UserPerm(1, 2, 3, 4)), 1);
    EXPECT_EQ(UserPerm(1, 2, 3, 4).Differs(UserPerm(1, 2, 3, 5)), 1);
    EXPECT_EQ(UserPerm(1, 2, 3, 4).Equals(UserPerm(9, 2, 3, 4)), 0);
}

// A tag's number is the word's position counted from 1, while Word counts from 0: tag 2 with value
// 5 arrives in Word(1).
TEST(UserPermTest, StreamRoundTripAnyTagOrderAndAnUnknownTagWithAValue) {
    const UserPerm original(0xFFFFFFFFu, 2, 0x80000, 7);
    const auto block = Written([&](ZTTagWriter &w) {
        const int32_t rc = original.WriteValues(w);
        return rc ? rc : w.WriteEnd();
    });
    {
        PtrReader in(block.data(), static_cast<uint32_t>(block.size()));
        in.Open();
        ZTTagReader tags(in);
        UserPerm read;
        EXPECT_EQ(read.ReadValues(tags), 0);
        EXPECT_EQ(read.Equals(original), 1);
    }
    const auto reversed = Written([](ZTTagWriter &w) {
        // Tag 4 goes out before tag 1, and tags 2 and 3 are left out, so the expected record is
        // 10, 0, 0, 40: the missing words keep the zeros of a default record.
        int32_t rc = w.WriteLong(4, 40);
        if (!rc)
            rc = w.WriteLong(1, 10);
        return rc ? rc : w.WriteEnd();
    });
    {
        PtrReader in(reversed.data(), static_cast<uint32_t>(reversed.size()));
        in.Open();
        ZTTagReader tags(in);
        UserPerm read;
        EXPECT_EQ(read.ReadValues(tags), 0);
        EXPECT_EQ(read.Equals(UserPerm(10, 0, 0, 40)), 1);
    }
    const auto unknown = Written([](ZTTagWriter &w) {
        int32_t rc = w.WriteLong(2, 5);
        if (!rc)
            rc = w.WriteLong(7, 1);
        return rc ? rc : w.WriteEnd();
    });
    PtrReader in(unknown.data(), static_cast<uint32_t>(unknown.size()));
    in.Open();
    ZTTagReader tags(in);
    UserPerm read;
    // Tag 7 belongs to no word, so reading ends with this code although the tag carries a value.
    EXPECT_EQ(read.ReadValues(tags), 0x70035);
    EXPECT_EQ(read.Word(1), 5u); // read before the failure
}

TEST(UserPermTest, MasksWithoutTagKeepTheirValue) {
    const auto onlySecond = Written([](ZTTagWriter &w) {
        const int32_t rc = w.WriteLong(2, 20);
        return rc ? rc : w.WriteEnd();
    });
    PtrReader in(onlySecond.data(), static_cast<uint32_t>(onlySecond.size()));
    in.Open();
    ZTTagReader tags(in);
    // Four different non-zero words at the start let a word left alone be told from one reset to
    // 0; only the second changes, from 2 to 20.
    UserPerm read(1, 2, 3, 4);
    EXPECT_EQ(read.ReadValues(tags), 0);
    EXPECT_EQ(read.Equals(UserPerm(1, 20, 3, 4)), 1);
}

} // namespace user_perm_test
