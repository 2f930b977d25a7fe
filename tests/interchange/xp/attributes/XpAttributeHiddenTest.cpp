// Hidden-text runs: each data buffer stored only when it holds bytes, read by its size, and the
// order of ids, then begin data, then end data.
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBuffer.h"
#include "interchange/xp/attributes/XpAttributeHidden.h"

#include "tests/interchange/xp/XpStreamBytes.h"

#include <gtest/gtest.h>

#include <memory>

namespace xp_attribute_hidden_test {

using xp_stream_bytes::Hex;
using xp_stream_bytes::ReadHex;

ZTBuffer Bytes(const char *text) {
    ZTBuffer buffer;
    EXPECT_EQ(0, buffer.SetData(text, static_cast<int32_t>(std::char_traits<char>::length(text))));
    return buffer;
}

TEST(XpAttributeHiddenTest, WritesEachBufferOnlyWhenItHoldsBytes) {
    struct Case {
        const char *begin;
        const char *end;
        const char *bytes;
    };
    const Case cases[] = {
        {"", "", "30 01 00 00 00 41 6F FF"},
        {"AB", "", "30 01 00 00 00 41 30 65 00 00 00 02 70 66 00 00 00 02 41 42 6F FF"},
        {"", "C", "30 01 00 00 00 41 30 67 00 00 00 01 70 68 00 00 00 01 43 6F FF"},
        {"AB", "C",
         "30 01 00 00 00 41 30 65 00 00 00 02 70 66 00 00 00 02 41 42 "
         "30 67 00 00 00 01 70 68 00 00 00 01 43 6F FF"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bytes);
        XpAttributeHidden hidden(0x41);
        ASSERT_EQ(0, hidden.SetBeginData(Bytes(c.begin)));
        ASSERT_EQ(0, hidden.SetEndData(Bytes(c.end)));
        EXPECT_EQ(c.bytes, Hex(hidden));
        XpAttributeHidden back;
        ASSERT_EQ(0, ReadHex(back, c.bytes));
        EXPECT_EQ(0, back.Compare(hidden));
        EXPECT_EQ(c.bytes, Hex(back));
    }
}

TEST(XpAttributeHiddenTest, ReadsBytesBySizeAndRefusesASizeBeyondThem) {
    XpAttributeHidden hidden;
    // No size before the bytes: they are passed over.
    ASSERT_EQ(0, ReadHex(hidden, "30 01 00 00 00 41 70 66 00 00 00 02 41 42 6F FF"));
    EXPECT_TRUE(hidden.IsEmpty());
    // A size of 1 takes the first byte only.
    ASSERT_EQ(0, ReadHex(hidden, "30 65 00 00 00 01 70 66 00 00 00 02 41 42 6F FF"));
    EXPECT_EQ(1, hidden.GetBeginData().GetSize());
    // A size beyond the bytes is a damaged record; the run is cleared.
    EXPECT_EQ(ZTErr::SQL_BLSTRUCT, ReadHex(hidden, "30 65 00 00 00 09 70 66 00 00 00 02 41 42 6F FF"));
    EXPECT_TRUE(hidden.IsEmpty());
}

TEST(XpAttributeHiddenTest, ComparesIdsThenBeginThenEndAndClonesBoth) {
    XpAttributeHidden a(0x41);
    ASSERT_EQ(0, a.SetBeginData(Bytes("AB")));
    ASSERT_EQ(0, a.SetEndData(Bytes("X")));
    std::unique_ptr<IxAttribute> clone(a.Clone());
    ASSERT_NE(nullptr, clone);
    EXPECT_EQ(0, clone->Compare(a));
    XpAttributeHidden b(0x42);
    EXPECT_LT(a.Compare(b), 0);
    XpAttributeHidden shorter(0x41);
    ASSERT_EQ(0, shorter.SetBeginData(Bytes("A")));
    ASSERT_EQ(0, shorter.SetEndData(Bytes("ZZZ")));
    EXPECT_GT(a.Compare(shorter), 0);
    XpAttributeHidden otherEnd(0x41);
    ASSERT_EQ(0, otherEnd.SetBeginData(Bytes("AB")));
    ASSERT_EQ(0, otherEnd.SetEndData(Bytes("Y")));
    EXPECT_LT(a.Compare(otherEnd), 0);
    a.Clear();
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(0x41, a.GetId());
}

} // namespace xp_attribute_hidden_test
