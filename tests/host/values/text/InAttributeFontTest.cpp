/*
 * Exercises a font attribute made of an id, a font name, a list of 32-bit values and an extra
 * short. In the stored form the value count precedes the values, and a read is refused when the
 * two disagree. Further tests fix the result codes of Compare, what Clone and Clear carry over,
 * and what is left when an allocation fails.
 */
#include "host/values/text/InAttributeFont.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"
#include "tests/host/values/ValueBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace in_attribute_font_test {

using valuebytes::ReadHex;
using valuebytes::WriteHex;

constexpr int32_t kFontFace = 0x1B02;

// "30 67 00 00 00 0v" for each value: the stored entries of a value list.
std::string Entries(int n) {
    std::string hex;
    for (int i = 0; i < n; ++i) {
        char entry[32];
        std::snprintf(entry, sizeof entry, " 30 67 %02x %02x %02x %02x", (i >> 24) & 0xFF, (i >> 16) & 0xFF,
                      (i >> 8) & 0xFF, i & 0xFF);
        hex += entry;
    }
    return hex;
}

TEST(InAttributeFontTest, WritesTheIdTheNameTheCountAndEachValue) {
    InAttributeFont font(kFontFace);
    EXPECT_EQ(WriteHex(font), "30 01 00 00 1b 02 6f ff");
    // The id is written but is not content: an attribute with nothing but an id still counts as
    // empty.
    EXPECT_TRUE(font.IsEmpty());

    font.SetFontName(u"Arial");
    const int32_t values[] = {1, -2, 3};
    font.SetValues(values, 3);
    font.SetExtraValue(5);
    EXPECT_EQ(WriteHex(font), "30 01 00 00 1b 02 90 65 00 00 00 05 00 41 00 72 00 69 00 61 00 6c "
                              "30 66 00 00 00 03 30 67 00 00 00 01 30 67 ff ff ff fe 30 67 00 00 00 03 "
                              "20 68 00 05 6f ff");
    InAttributeFont back;
    // `back` is made without an id and takes it from the stream.
    EXPECT_EQ(ReadHex(back, WriteHex(font)), 0);
    EXPECT_EQ(back.Compare(font), 0);
    EXPECT_EQ(back.GetId(), kFontFace);
    EXPECT_EQ(back.GetExtraValue(), 5);
    ASSERT_EQ(back.GetValueCount(), 3);
    EXPECT_EQ(back.GetValues()[1], -2);
    EXPECT_FALSE(back.IsEmpty());
}

TEST(InAttributeFontTest, ManyValuesReadBackWhole) {
    std::vector<int32_t> values(5000);
    // The product is unsigned and wraps for i below 15. The cast to 32 bits brings the negative
    // number back, -100 for i = 0 and -2 for i = 14, so the list holds both signs.
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<int32_t>(i * 7 - 100);
    InAttributeFont font(kFontFace);
    font.SetValues(values.data(), static_cast<int32_t>(values.size()));
    InAttributeFont back;
    EXPECT_EQ(ReadHex(back, WriteHex(font)), 0);
    ASSERT_EQ(back.GetValueCount(), 5000);
    EXPECT_EQ(std::vector<int32_t>(back.GetValues(), back.GetValues() + 5000), values);
}

// A stored count that the stream does not hold is refused without reserving room for it, and
// leaves the attribute cleared.
TEST(InAttributeFontTest, ACountThatDisagreesWithTheStoredValuesIsRefused) {
    // 7f ff ff ff announces 2147483647 values, about 8 GiB at four bytes each, while the stream
    // holds two. The count therefore can't be used as an allocation size before the data bears it
    // out.
    struct Case {
        const char *what;
        std::string hex;
    } cases[] = {
        {"more values than announced", "30 66 00 00 00 02" + Entries(3) + " 6f ff"},
        {"a value before any count", Entries(1) + " 30 66 00 00 00 01 6f ff"},
        {"a huge count and two values", "30 66 7f ff ff ff" + Entries(2) + " 6f ff"},
        {"a count beyond the end of the data", "30 66 40 00 00 00" + Entries(1)},
        {"fewer values than announced", "30 66 00 00 00 03" + Entries(2) + " 6f ff"},
        {"a negative count", "30 66 ff ff ff fe 6f ff"},
    };
    for (const Case &c : cases) {
        InAttributeFont font(kFontFace);
        font.SetFontName(u"Old");
        const int32_t old[] = {9};
        font.SetValues(old, 1);
        // The id and the name "A" in front of each case read well, so the failure comes when part
        // of the new content is already in place. Neither that nor the old name and value may
        // remain.
        EXPECT_EQ(ReadHex(font, "30 01 00 00 1b 02 90 65 00 00 00 01 00 41 " + c.hex), ZTErr::SQL_BLSTRUCT) << c.what;
        EXPECT_EQ(font.GetError(), ZTErr::SQL_BLSTRUCT) << c.what;
        EXPECT_EQ(font.GetValueCount(), 0) << c.what;
        EXPECT_EQ(font.GetValues(), nullptr) << c.what;
        // Clear on its own keeps the name, as a later test shows, so a failed read has to drop it
        // in addition.
        EXPECT_TRUE(font.GetFontName().IsEmpty()) << c.what;
    }
}

TEST(InAttributeFontTest, ComparesIdsNamesCountsAndValuesButNotTheExtraValue) {
    InAttributeFont a(kFontFace), b(kFontFace);
    a.SetFontName(u"Minion");
    b.SetFontName(u"Minion");
    a.SetExtraValue(1);
    b.SetExtraValue(2);
    EXPECT_EQ(a.Compare(b), 0);

    // The result tells what differs: -3 for a value, -1 for the count, -2 for the id. {4, 5}
    // against {4, 5, 6} gives -1 although the shared values agree. For a name only a nonzero
    // result is fixed.
    const int32_t two[] = {4, 5}, other[] = {4, 8}, three[] = {4, 5, 6};
    a.SetValues(two, 2);
    b.SetValues(other, 2);
    EXPECT_EQ(a.Compare(b), -3);
    b.SetValues(three, 3);
    EXPECT_EQ(a.Compare(b), -1);
    b.SetValues(two, 2);
    EXPECT_EQ(a.Compare(b), 0);
    b.SetFontName(u"minion");
    EXPECT_NE(a.Compare(b), 0);
    InAttributeFont c(kFontFace + 2);
    c.SetFontName(u"Minion");
    c.SetValues(two, 2);
    EXPECT_EQ(a.Compare(c), -2);
}

TEST(InAttributeFontTest, CloneCopiesEverythingAndClearKeepsTheName) {
    InAttributeFont font(kFontFace);
    font.SetFontName(u"Futura");
    const int32_t values[] = {7, 8};
    font.SetValues(values, 2);
    font.SetExtraValue(3);
    // The caller owns the clone, and the unique_ptr deletes it.
    std::unique_ptr<IxAttribute> copy(font.Clone());
    ASSERT_TRUE(copy);
    auto &clone = static_cast<InAttributeFont &>(*copy);
    EXPECT_EQ(clone.Compare(font), 0);
    EXPECT_EQ(clone.GetExtraValue(), 3);
    // The clone has an array of its own, so clearing or refilling one attribute can't pull the
    // values from under the other.
    EXPECT_NE(clone.GetValues(), font.GetValues());

    font.Clear();
    EXPECT_EQ(font.GetValueCount(), 0);
    EXPECT_EQ(font.GetExtraValue(), 0);
    EXPECT_TRUE(ZTWStringEqual(font.GetFontName(), u"Futura"));
    EXPECT_EQ(font.GetId(), kFontFace);
}

TEST(InAttributeFontTest, WithoutMemoryThereIsNoCloneAndNoValues) {
    InAttributeFont font(kFontFace);
    const int32_t values[] = {1, 2};
    font.SetValues(values, 2);
    {
        // The number tells how many allocations still succeed: 0 fails the first one, 1 lets one
        // through.
        psys::ScopedAllocFailure fail(0);
        EXPECT_EQ(font.Clone(), nullptr);
    }
    {
        // The attribute itself, then not its values.
        psys::ScopedAllocFailure fail(1);
        // An attribute without its values would pass for a full copy, so the result is null here
        // too.
        EXPECT_EQ(font.Clone(), nullptr);
    }
    {
        psys::ScopedAllocFailure fail(0);
        font.SetValues(values, 2);
    }
    // The old list {1, 2} does not survive the failed call. Count and pointer are reset together,
    // so no caller walks a null array by a stale count.
    EXPECT_EQ(font.GetValueCount(), 0);
    EXPECT_EQ(font.GetValues(), nullptr);
    {
        InAttributeFont back;
        psys::ScopedAllocFailure fail(0);
        // The data is well formed here, so the error is ALLOCERR; SQL_BLSTRUCT stays the sign of
        // malformed data.
        EXPECT_EQ(ReadHex(back, "30 66 00 00 00 01" + Entries(1) + " 6f ff"), ZTErr::ALLOCERR);
        EXPECT_EQ(back.GetValueCount(), 0);
    }
}

} // namespace in_attribute_font_test
